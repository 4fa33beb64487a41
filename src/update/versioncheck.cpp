#include "versioncheck.h"

#include "buildconfig.h"
#include "configstore.h"

#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QDesktopServices>
#include <QHash>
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

// Reply records look like "key|value" and are joined by '#'; the value may hold '|'.
QHash<QString, QString> parseReply(const QByteArray &body)
{
    QString text = QString::fromLatin1(body);
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    text = text.simplified();

    QHash<QString, QString> fields;
    const QStringList records = text.split(QLatin1Char('#'), Qt::SkipEmptyParts);
    for (const QString &record : records) {
        const qsizetype separator = record.indexOf(QLatin1Char('|'));
        if (separator <= 0)
            continue;
        fields.insert(record.left(separator), record.mid(separator + 1));
    }
    return fields;
}

bool isWebAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

} // namespace

VersionCheck::VersionCheck(QWidget *parent, bool manualCheck)
    : QObject(parent)
    , manual(manualCheck)
{
    connect(&manager, &QNetworkAccessManager::finished, this, &VersionCheck::downloadFinished);

    const QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    versionMajor = parts.value(0).toUInt(nullptr, 10);
    versionMinor = parts.value(1).toUInt(nullptr, 10);
    versionRelease = parts.value(2).toUInt(nullptr, 10);
    versionBuild = parts.value(3).toUInt(nullptr, 10);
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
        if (lastCheck.isValid() && lastCheck.daysTo(QDate::currentDate()) == 0)
            return;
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

    manager.get(QNetworkRequest(url));
}

void VersionCheck::downloadFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    QWidget *parentWidget = qobject_cast<QWidget *>(parent());

    const QString failureTitle = tr("Version check failed");
    const QString failureText = tr("Could not connect to server.") + QLatin1Char('\n')
        + tr("Please check your internet/firewall settings or look for yourself at: %1 for a new "
             "version.")
              .arg(QString::fromLatin1(buildconfig::websiteUrl));

    if (reply->error() != QNetworkReply::NoError) {
        if (manual)
            QMessageBox::warning(parentWidget, failureTitle, failureText, QMessageBox::Ok,
                                 QMessageBox::NoButton);
        qDebug().noquote() << "*fail*version check failed";
        return;
    }

    const QHash<QString, QString> fields = parseReply(reply->readAll());
    const QString latest = fields.value(QStringLiteral("version"));
    const QStringList latestParts = latest.split(QLatin1Char('.'));
    if (latestParts.size() != 4) {
        QMessageBox::warning(parentWidget, failureTitle, failureText, QMessageBox::Ok,
                             QMessageBox::NoButton);
        return;
    }

    const quint32 current[4] = {versionMajor, versionMinor, versionRelease, versionBuild};
    bool newer = false;
    for (int i = 0; i < 4; ++i) {
        const quint32 part = latestParts.at(i).toUInt(nullptr, 10);
        if (part != current[i]) {
            newer = part > current[i];
            break;
        }
    }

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
        const QString changes = fields.value(QStringLiteral("changes")).toHtmlEscaped();
        const QString log = fields.value(QStringLiteral("log")).toHtmlEscaped();
        const QString downloadUrl = fields.value(QStringLiteral("url"));

        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        box.setIcon(QMessageBox::Question);
        box.setText(tr("New version available:") + QStringLiteral(" <b>")
                    + QCoreApplication::applicationName() + QLatin1Char(' ')
                    + latest.toHtmlEscaped() + QStringLiteral("</b>"));
        box.setInformativeText(
            QStringLiteral("<b style=\"color:#444\">") + changes + QStringLiteral("</b><br/>")
            + QStringLiteral("<a href=\"") + log + QStringLiteral("\">") + log
            + QStringLiteral("</a><br/><br/>")
            + tr("Do you want to download the latest version from our website?"));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(tr("Yes"));
        box.button(QMessageBox::No)->setText(tr("No"));
        box.setDefaultButton(QMessageBox::Yes);
        if (box.exec() == QMessageBox::Yes && isWebAddress(downloadUrl))
            QDesktopServices::openUrl(QUrl(downloadUrl, QUrl::StrictMode));
    }

    ConfigStore::instance().setValue(ConfigKey::VersionCheckTimeStamp,
                                     QDate::currentDate().toString(timeStampFormat));
    qDebug().noquote() << "*success*version check successful";
}
