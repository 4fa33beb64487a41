#include "versioncheck.h"

#include "buildconfig.h"
#include "configstore.h"
#include "updatereply.h"

#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QDesktopServices>
#include <QLocale>
#include <QMessageBox>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <QWidget>

namespace {

const QString timeStampFormat = QStringLiteral("dd.MM.yyyy");

QUrl latestVersionUrl()
{
    // The environment lets a test or a staging setup point the check elsewhere.
    QString server = qEnvironmentVariable("KESTRUNE_UPDATE_URL");
    if (server.isEmpty())
        server = QString::fromLatin1(buildconfig::updateUrl);
    QUrl url(server);
    url.setPath(QStringLiteral("/latest.php"));
    return url;
}

} // namespace

VersionCheck::VersionCheck(QWidget *parent, bool manualCheck)
    : QObject(parent)
    , manual(manualCheck)
{
    connect(&manager, &QNetworkAccessManager::finished, this, &VersionCheck::downloadFinished);
    // The transfer timeout restarts with every byte; a server that trickles its reply must
    // not hold a check for days.
    deadline.setSingleShot(true);
    deadline.setInterval(60000);

    current = updatereply::versionFromText(QCoreApplication::applicationVersion());
}

VersionCheck::~VersionCheck()
{
    // The manager deletes a pending reply in its own destructor; none may report back to us then.
    manager.disconnect(this);
}

void VersionCheck::check()
{
    QUrl url = latestVersionUrl();

    ConfigStore &settings = ConfigStore::instance();
    if (!manual) {
        const QDate lastCheck = QDate::fromString(
            settings.value(ConfigKey::VersionCheckTimeStamp, QVariant()).toString(),
            timeStampFormat);
        if (lastCheck.isValid() && lastCheck.daysTo(QDate::currentDate()) == 0) {
            emit finished();
            return;
        }
    }

    // QUrlQuery keeps '+' and "%XX" as given; encoding first makes the server read each value unchanged.
    QUrlQuery query;
    const auto addItem = [&query](const QString &key, const QString &value) {
        query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    addItem(QStringLiteral("id"), QStringLiteral("kestrune"));
    addItem(QStringLiteral("version"), QCoreApplication::applicationVersion());
    addItem(QStringLiteral("fresh"),
            settings.value(ConfigKey::IsFirstStart, configdefault::isFirstStart).toBool()
                ? QStringLiteral("1")
                : QStringLiteral("0"));
    // The server wants the user's region, not the interface language.
    addItem(QStringLiteral("lang"), QLocale::system().name());
    addItem(QStringLiteral("beta"), manual || beta ? QStringLiteral("1") : QStringLiteral("0"));
    addItem(QStringLiteral("arch"), QString::number(buildconfig::pointerBits));
    url.setQuery(query);

    QNetworkRequest request(url);
    // Servers move, so redirects are followed, but never from https to http and for at most
    // 5 hops (Qt would follow 50); a loop ends as a network error.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    // Thirty seconds without a byte end the request as a network error; without the limit a
    // server that never answers would leave a manual check showing nothing, for ever.
    request.setTransferTimeout(transferTimeout);
    QNetworkReply *reply = manager.get(request);

    // A server that never stops sending must not grow the process: past the buffer Qt stops
    // reading from the socket, and a reply over the limit is given up as a failed check.
    reply->setReadBufferSize(updatereply::maxReplySize + 1);
    connect(reply, &QNetworkReply::readyRead, reply, [this, reply] {
        // Queued, so that the failure is not reported from inside the reply's own signal.
        if (reply->bytesAvailable() > updatereply::maxReplySize) {
            tooLarge = true;
            QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        }
    });
    connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline.start();
}

void VersionCheck::setTransferTimeout(int msecs)
{
    transferTimeout = msecs;
}

void VersionCheck::setDeadline(int msecs)
{
    deadline.setInterval(msecs);
}

void VersionCheck::downloadFinished(QNetworkReply *reply)
{
    deadline.stop();
    report(reply);
    emit finished();
}

void VersionCheck::showFailure(QWidget *parentWidget, const QString &reason)
{
    QMessageBox box(QMessageBox::Warning, tr("Version check failed"),
                    tr("Could not connect to server.") + QLatin1Char('\n')
                        + tr("Please check your internet/firewall settings or look for yourself "
                             "at: %1 for a new version.")
                              .arg(QString::fromLatin1(buildconfig::websiteUrl)),
                    QMessageBox::Ok, parentWidget);
    box.setInformativeText(reason);
    box.exec();
}

void VersionCheck::report(QNetworkReply *reply)
{
    reply->deleteLater();
    QWidget *parentWidget = qobject_cast<QWidget *>(parent());

    // A reply over the limit that ended before its abort counts as the failure it is.
    const bool networkError = reply->error() != QNetworkReply::NoError;
    const QByteArray body = networkError ? QByteArray()
                                         : reply->read(updatereply::maxReplySize + 1);
    if (networkError || body.size() > updatereply::maxReplySize) {
        // Besides a reply too large, only the deadline and the transfer timeout cancel it.
        const bool timedOut = reply->error() == QNetworkReply::OperationCanceledError && !tooLarge;
        if (manual)
            showFailure(parentWidget, timedOut ? tr("timed out") : QString());
        qDebug().noquote() << "*fail*version check failed";
        return;
    }

    const QHash<QString, QString> fields = updatereply::parseFields(body);
    const QString latest = fields.value(QStringLiteral("version"));
    const std::optional<updatereply::Version> latestVersion = updatereply::replyVersion(latest);
    if (!latestVersion) {
        showFailure(parentWidget, QString());
        return;
    }
    const bool newer = updatereply::isNewer(*latestVersion, current);

    QMessageBox box(parentWidget);
    box.setWindowModality(Qt::WindowModal);
    box.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    box.setWindowTitle(QCoreApplication::applicationName() + QLatin1Char(' ')
                       + QCoreApplication::applicationVersion());

    if (!newer) {
        if (manual) {
            box.setIcon(QMessageBox::Information);
            box.setText(tr("No updates are available."));
            box.setStandardButtons(QMessageBox::Ok);
            box.button(QMessageBox::Ok)->setText(tr("Okay"));
            box.exec();
        }
    } else {
        // Everything from the reply is escaped: the server's text must not become markup.
        // A long description is cut: laying out megabytes would freeze the window.
        const QString changes
            = updatereply::shownChanges(fields.value(QStringLiteral("changes"))).toHtmlEscaped();
        const QString log = fields.value(QStringLiteral("log"));
        const QString downloadUrl = fields.value(QStringLiteral("url"));
        // The change log is a link only when it is a web address, like the download address.
        QString logLink;
        if (updatereply::isWebAddress(log)) {
            const QString escaped = log.toHtmlEscaped();
            logLink = QStringLiteral("<a href=\"") + escaped + QStringLiteral("\">") + escaped
                + QStringLiteral("</a><br/>");
        }

        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        box.setIcon(QMessageBox::Question);
        box.setText(tr("New version available:") + QStringLiteral(" <b>")
                    + QCoreApplication::applicationName() + QLatin1Char(' ')
                    + latest.toHtmlEscaped() + QStringLiteral("</b>"));
        box.setInformativeText(
            QStringLiteral("<b style=\"color:#444\">") + changes + QStringLiteral("</b><br/>")
            + logLink + QStringLiteral("<br/>")
            + tr("Do you want to download the latest version from our website?"));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(tr("Yes"));
        box.button(QMessageBox::No)->setText(tr("No"));
        box.setDefaultButton(QMessageBox::Yes);
        if (box.exec() == QMessageBox::Yes && updatereply::isWebAddress(downloadUrl))
            QDesktopServices::openUrl(QUrl(downloadUrl, QUrl::StrictMode));
    }

    ConfigStore::instance().setValue(ConfigKey::VersionCheckTimeStamp,
                                     QDate::currentDate().toString(timeStampFormat));
    qDebug().noquote() << "*success*version check successful";
}
