/*
 * Fills the settings dialog from the ConfigStore and writes the check boxes back on destruction,
 * while a language applies as soon as its row is selected. The language change returns to
 * changeEvent() as an event, which renews the texts. An update check runs as a child object, and
 * runningCheck serves both as its owner's handle and as the busy mark for the button. The order in
 * the constructor matters: the widgets are filled first and the signals connected after that.
 */
#include "dialogoptions.h"
#include "ui_dialogoptions.h"

#include "buildconfig.h"
#include "configstore.h"
#include "faderwidget.h"
#include "languagemanager.h"
#include "platform_desktop.h"
#include "versioncheck.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

namespace {

QString link(const QUrl &url, const QString &text)
{
    // Both values go in with one arg() call, so a percent sequence in the address is not taken for
    // a placeholder. The text is escaped because it becomes HTML.
    return QStringLiteral("<a href='%1'>%2</a>").arg(url.toString(), text.toHtmlEscaped());
}

// "http://www.example.org/faq" is shown as "www.example.org/faq".
QString withoutScheme(const QUrl &url)
{
    QString text = url.toString(QUrl::RemoveScheme);
    // Removing the scheme leaves the "//" before the host. A URL without a host part, such as a
    // mailto one, has no slashes there and stays as it is.
    if (text.startsWith(QLatin1String("//")))
        text.remove(0, 2);
    return text;
}

} // namespace

DialogOptions::DialogOptions(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(new Ui::DialogOptions)
{
    ui->setupUi(this);
    ui->listWidget->setCurrentRow(0);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Filled before the selection is connected, so that filling applies no language.
    LanguageManager::instance()->fillLanguageTree(ui->listLocale);
    loadSettings();

    connect(ui->listLocale, &QTreeWidget::itemSelectionChanged, this, &DialogOptions::retranslate);
    // Connected after construction: the first page appears without a fade.
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this, &DialogOptions::fadeInWidget);

    updateInfoPage();
}

DialogOptions::~DialogOptions()
{
    // Reads the check boxes, so it has to come before ui is deleted.
    saveSettings();
    delete ui;
}

void DialogOptions::loadSettings()
{
    // A key that is not stored yet shows its default. saveSettings() compares against the same
    // defaults, so the two must be kept alike.
    ConfigStore &settings = ConfigStore::instance();
    ui->checkBoxDisableSplash->setChecked(
        settings.value(ConfigKey::DisableSplashScreen, configdefault::disableSplashScreen).toBool());
    ui->checkBoxFinal->setChecked(
        settings.value(ConfigKey::VersionCheckAuto, configdefault::versionCheckAuto).toBool());
    ui->checkBoxRestoreLayout->setChecked(
        settings.value(ConfigKey::RestoreLayout, configdefault::restoreLayout).toBool());
    ui->checkBoxRestorePosition->setChecked(
        settings.value(ConfigKey::RestoreGeometry, configdefault::restoreGeometry).toBool());
    ui->checkBoxListBesideFile->setChecked(
        settings.value(ConfigKey::LookForListBesideFile, configdefault::lookForListBesideFile)
            .toBool());
    ui->checkBoxClipboard->setChecked(
        settings
            .value(ConfigKey::TakeChecksumFromClipboard, configdefault::takeChecksumFromClipboard)
            .toBool());
}

void DialogOptions::saveSettings()
{
    ConfigStore &settings = ConfigStore::instance();
    settings.setValue(ConfigKey::DisableSplashScreen, ui->checkBoxDisableSplash->isChecked());
    settings.setValue(ConfigKey::RestoreLayout, ui->checkBoxRestoreLayout->isChecked());
    settings.setValue(ConfigKey::RestoreGeometry, ui->checkBoxRestorePosition->isChecked());
    settings.setValue(ConfigKey::VersionCheckAuto, ui->checkBoxFinal->isChecked());
    // Written once changed, so that a first run's file holds the four options above alone.
    const auto storeChange = [&settings](ConfigKey key, bool fallback, const QCheckBox *box) {
        // With a fallback of false and nothing stored, an unchecked box writes nothing and a
        // checked one writes true. Unchecking it later differs from the stored true, so false is
        // written and the key stays in the file.
        if (settings.value(key, fallback).toBool() != box->isChecked())
            settings.setValue(key, box->isChecked());
    };
    storeChange(ConfigKey::LookForListBesideFile, configdefault::lookForListBesideFile,
                ui->checkBoxListBesideFile);
    storeChange(ConfigKey::TakeChecksumFromClipboard, configdefault::takeChecksumFromClipboard,
                ui->checkBoxClipboard);
}

void DialogOptions::updateInfoPage()
{
    const QUrl home(QString::fromUtf8(buildconfig::websiteUrl));
    const QUrl faq(QString::fromUtf8(buildconfig::faqUrl));
    const QUrl contact(QString::fromUtf8(buildconfig::contactUrl));

    ui->textBrowser->clear();
    // The arg() call binds to the heading alone, so percent signs in the parts joined after it are
    // left untouched. Texts from the build configuration are escaped before they enter the HTML.
    ui->textBrowser->setHtml(
        QStringLiteral("<div style='margin:4px;font-weight:bold'>")
        + QStringLiteral("<h3>%1</h3>")
              .arg(QString::fromUtf8(buildconfig::applicationName).toHtmlEscaped())
        + QStringLiteral("<p style='margin-top:0;'><span style='color:#666'>Version: </span>")
        + QCoreApplication::applicationVersion().toHtmlEscaped() + QStringLiteral("</p>")
        + QStringLiteral("<p><span style='color:#333'>OS Support</span><br/>Windows, Linux</p>")
        + QStringLiteral("<p><span style='color:#333'>Links</span><br/>") + QStringLiteral("Home: ")
        + link(home, home.host()) + QStringLiteral("<br/>") + QStringLiteral("FAQ: ")
        + link(faq, withoutScheme(faq)) + QStringLiteral("<br/>") + QStringLiteral("Feedback: ")
        + link(contact, contact.host()) + QStringLiteral("<br/>")
        + QStringLiteral("<p><span style='color:#333'>")
        + QString::fromUtf8(buildconfig::notice).toHtmlEscaped() + QStringLiteral("</span></p>")
        + QStringLiteral("</div>"));
}

void DialogOptions::retranslate()
{
    // There may be no current row, and then the language stays. The text of the first column is
    // what the LanguageManager identifies the language by.
    if (const QTreeWidgetItem *item = ui->listLocale->currentItem())
        LanguageManager::instance()->setLanguage(item->text(0));
}

void DialogOptions::on_pushButtonUpdate_clicked()
{
    // One check at a time, however often the button is pressed.
    if (runningCheck)
        return;
    // Owned by the dialog: a check still waiting when the dialog goes ends silently.
    runningCheck = new VersionCheck(this, true);
    connect(runningCheck, &VersionCheck::finished, this, [this] {
        // The check is still emitting its signal here, so it may be deleted only once control is
        // back in the event loop.
        runningCheck->deleteLater();
        // Until that deletion the QPointer would still be set, and another press of the button
        // would be ignored, so it is cleared by hand.
        runningCheck = nullptr;
        ui->pushButtonUpdate->setText(checkNowText);
        ui->pushButtonUpdate->setEnabled(true);
    });
    showCheckRunning();
    // Starts the check from the event loop, after this handler has returned. With the check as
    // context, the call is dropped if the check is destroyed before then.
    QTimer::singleShot(0, runningCheck, &VersionCheck::check);
}

void DialogOptions::showCheckRunning()
{
    // Call this only while the button bears its normal label. A second call in a row would keep
    // "Checking…" as the text to restore, and the button would never get its label back.
    checkNowText = ui->pushButtonUpdate->text();
    ui->pushButtonUpdate->setText(tr("Checking…"));
    ui->pushButtonUpdate->setEnabled(false);
}

void DialogOptions::showRestartHint()
{
    QMessageBox::information(this, QCoreApplication::applicationName(),
                             tr("Restart the application so the setting can take effect."),
                             QMessageBox::Ok, QMessageBox::NoButton);
}

void DialogOptions::on_textBrowser_anchorClicked(const QUrl &url)
{
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) {
        QDesktopServices::openUrl(url);
        return;
    }
    // Everything else is taken for a local path; one that does not exist opens nothing.
    // An empty path would mean the current directory to QDir.
    const QString path = url.path();
    if (path.isEmpty())
        return;
    // Resolves symbolic links and ".." parts; for a path that does not exist the result is an
    // empty string.
    const QString canonical = QDir(path).canonicalPath();
    platform::openLocalPath(canonical.toStdString());
}

void DialogOptions::fadeInWidget(int index)
{
    // Ends a fade still in progress, so that quick page changes do not stack one veil on another.
    // The QPointer turns null by itself once a fader is deleted, so no dead widget is closed here.
    if (faderWidget)
        faderWidget->close();
    faderWidget = new FaderWidget(ui->stackedWidget->widget(index), QColor(QStringLiteral("#eee")));
    faderWidget->start();
}

void DialogOptions::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The information page is not translated and stays as it is.
        ui->retranslateUi(this);
        // The form has just given the button its normal label in the new language. Showing the
        // running state again stores that label, so the button does not return to the old language
        // when the check ends.
        if (runningCheck)
            showCheckRunning();
        event->accept();
        return;
    }
    QDialog::changeEvent(event);
}
