/*
 * Shows the state of a file's detached signature, checked on a separate thread so that the window
 * stays responsive. check() looks for the signature file and starts the thread; the verdict
 * returns through the event loop to showVerdict(), which fills the widget. Each run has its own
 * stop flag, shared by widget and thread, and once it is set that run's answer is dropped.
 */
#include "filesignaturestatus.h"

#include "gpgv.h"
#include "keytrust.h"
#include "listsignature.h"
#include "nativetext.h"
#include "platform.h"
#include "resources.h"
#include "signaturetext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QThread>
#include <QToolButton>

#include <algorithm>

namespace {

// gpgv reads the whole file: a large image takes longer than the usual limit.
int timeLimitFor(long long size)
{
    // One second more for each full 100 MiB: 4 GiB gives 30 + 40 = 70 seconds, returned as 70000
    // milliseconds. A negative size counts as 0, and the cap of 3600 seconds keeps the result
    // within an int.
    const long long seconds = 30 + std::max<long long>(0, size) / (100LL << 20);
    return int(std::min<long long>(seconds, 3600) * 1000);
}

} // namespace

FileSignatureStatus::FileSignatureStatus(QWidget *parent)
    : QWidget(parent)
    , shield(new QLabel(this))
    , label(new QLabel(this))
    , trustButton(new QToolButton(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 4, 0);
    layout->setSpacing(4);
    shield->setObjectName(QStringLiteral("signatureShield"));
    label->setObjectName(QStringLiteral("signatureText"));
    trustButton->setObjectName(QStringLiteral("signatureTrust"));
    trustButton->setText(tr("Trust this key…"));
    trustButton->setCursor(Qt::PointingHandCursor);
    trustButton->hide();
    connect(trustButton, &QToolButton::clicked, this, &FileSignatureStatus::trustKey);
    layout->addWidget(shield);
    layout->addWidget(label);
    layout->addWidget(trustButton);
    hide();
}

FileSignatureStatus::~FileSignatureStatus()
{
    stopRunning();
}

void FileSignatureStatus::stopRunning()
{
    // Asks the thread to stop without waiting for it. The thread holds its own reference to the
    // flag, so dropping this one leaves the flag valid.
    if (stop)
        stop->store(true);
    stop.reset();
}

QString FileSignatureStatus::text() const
{
    return isHidden() ? QString() : label->text();
}

void FileSignatureStatus::check(const QString &path)
{
    // Comes first, so that an earlier run can no longer deliver its verdict over the state set
    // below.
    stopRunning();
    const std::string file = nativetext::toNative(path);
    const std::string signatureFile = path.isEmpty() ? std::string() : signature::fileSignatureOf(file);
    shown = signature::Verdict();
    checkedPath = path;
    trustButton->hide();
    if (signatureFile.empty()) {
        checking = false;
        hide();
        return;
    }
    checking = true;
    shield->setPixmap(QPixmap());
    label->setText(tr("Checking the signature…"));
    setToolTip(QString());
    QWidget::show();

    stop = std::make_shared<std::atomic<bool>>(false);
    // The thread works on copies, not on this; gpgv gets a raw pointer to the flag, which lives as
    // long as the lambda that owns stopFlag.
    const std::shared_ptr<std::atomic<bool>> stopFlag = stop;
    const QPointer<FileSignatureStatus> status(this);
    QThread *thread = QThread::create([file, signatureFile, stopFlag, status] {
        const std::string keyFolder = signature::defaultKeyFolder();
        signature::Gpgv gpgv(signature::findGpgv(), signature::trustedKeyrings(keyFolder), keyFolder);
        gpgv.setTimeLimit(timeLimitFor(platform::regularFileSize(file)));
        gpgv.setStopFlag(stopFlag.get());
        const signature::Verdict verdict = gpgv.checkDetached(signatureFile, file);
        // Widgets may be touched in the main thread only, so the verdict is queued there, and
        // status is tested there as well.
        QMetaObject::invokeMethod(qApp, [status, stopFlag, verdict] {
            // Another file came meanwhile, or the window went.
            if (status && !stopFlag->load())
                status->showVerdict(verdict);
        });
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void FileSignatureStatus::showVerdict(const signature::Verdict &verdict)
{
    checking = false;
    shown = verdict;
    const QString picture = SignatureText::shieldPath(verdict.state);
    const qreal ratio = devicePixelRatioF();
    // As tall as the text beside it.
    const int side = label->fontMetrics().height();
    QPixmap small;
    if (!picture.isEmpty()) {
        small = resources::pixmap(picture, ratio).scaled(QSize(side, side) * ratio,
                                                         Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation);
        // Set after scaling, which counts in device pixels: a text height of 16 at ratio 2 is
        // scaled to 32 pixels and drawn 16 high.
        small.setDevicePixelRatio(ratio);
    }
    shield->setPixmap(small);
    label->setText(SignatureText::shortText(verdict));
    trustButton->setVisible(verdict.state == signature::State::UnknownKey);
    setToolTip(SignatureText::stateText(verdict, SignatureText::Subject::File));
    QWidget::show();
    emit checked();
}

void FileSignatureStatus::trustKey()
{
    // check() gets a reference to checkedPath itself, so it must not clear that member while it
    // still needs its argument.
    if (KeyTrust::chooseAndTrust(window(), QString::fromStdString(shown.fingerprint)))
        check(checkedPath);
}

void FileSignatureStatus::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        trustButton->setText(tr("Trust this key…"));
    // showVerdict() would bring a hidden widget back, so one without a signature to show is left
    // alone.
    if (event->type() == QEvent::LanguageChange && !isHidden()) {
        if (checking)
            label->setText(tr("Checking the signature…"));
        else
            showVerdict(shown);
    }
    QWidget::changeEvent(event);
}
