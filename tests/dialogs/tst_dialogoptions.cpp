/*
 * Tests the DialogOptions dialog: its check boxes and language list against the stored settings,
 * the fade between its pages, the links on its information page and the update check behind its
 * button. init() loads the settings afresh and empties the URL recorders. A test then makes the
 * dialog, hidden or shown, acts on it with mouse, keys or signals, and reads the result from
 * ConfigStore, the widgets or the recorders. cleanup() destroys the dialog and goes back to
 * English, so that no test inherits another's state. The update tests start a server on the local
 * host and name it in an environment variable before they press the button.
 */
#include "dialogoptions.h"

#include "buildconfig.h"
#include "configstore.h"
#include "settingsfixture.h"
#include "urlrecorder.h"
#include "widgethelpers.h"
#include "faderwidget.h"
#include "languagemanager.h"
#include "resources.h"
#include "versioncheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// The ways to close the dialog, passed through the int column of
// storesOptionsHoweverClosed_data().
enum CloseWay { CloseButton, Escape, CloseEvent, WindowSystemClose };

const char *const CheckBoxes[] = {"checkBoxDisableSplash", "checkBoxFinal", "checkBoxRestoreLayout",
                                  "checkBoxRestorePosition"};
// Position i belongs to position i of the "before" and "after" lists in
// hiddenInstanceStoresTheOptions_data(). A change of the order here has to be made there too.
const ConfigKey Keys[] = {ConfigKey::DisableSplashScreen, ConfigKey::VersionCheckAuto,
                          ConfigKey::RestoreLayout, ConfigKey::RestoreGeometry};

} // namespace

class TestDialogOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaultsWithoutSettings();
    void hiddenInstanceStoresTheOptions_data();
    void hiddenInstanceStoresTheOptions();
    void storesOptionsHoweverClosed_data();
    void storesOptionsHoweverClosed();
    void expectedChecksumOptions_data();
    void expectedChecksumOptions();
    void languageListSortedByCodeDescending();
    void pickingALanguageTranslatesTheDialog();
    void pagesFadeIn();
    void infoPage();
    void linkRule_data();
    void linkRule();
    void clickingAWebLinkOpensTheBrowser();
    void closingEndsAWaitingCheckSilently();
    void buttonWaitsForTheRunningCheck();
    void restartHint();

private:
    std::unique_ptr<DialogOptions> makeShownDialog();
    QStringList codesInOrder() const;
    void clickRow(const QString &code);
    void showPage(int row);
    // A key that is not stored gives an invalid QVariant and so an empty string, which the tests
    // take as "not written".
    QString setting(ConfigKey key)
    {
        return ConfigStore::instance().value(key, QVariant()).toString();
    }

    QTemporaryDir dir;
    // One recorder for each URL scheme, so that a test can tell where a link went and also that
    // nothing went to the others.
    UrlRecorder web{{QStringLiteral("http")}};
    UrlRecorder secureWeb{{QStringLiteral("https")}};
    UrlRecorder mail{{QStringLiteral("mailto")}};
    UrlRecorder local{{QStringLiteral("file")}};
    // Declared last and so destroyed first, while the recorders and the folder still exist.
    std::unique_ptr<DialogOptions> dialog;
};

void TestDialogOptions::initTestCase()
{
    // Test mode moves the standard paths to folders of their own, away from the user's settings.
    // It is switched on before the ConfigStore is first used.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
    // linkRule() depends on this folder: its relative link "sub" is expected to resolve against
    // it.
    QDir::setCurrent(dir.path());
    // The information page shows this name and version. buttonWaitsForTheRunningCheck() lets its
    // server answer with the same version, so that no update is found.
    QCoreApplication::setApplicationName(QStringLiteral("Kestrune"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.6.2"));
    resources::registerImages();
    ConfigStore::instance();
    LanguageManager::instance()->loadLanguages();
    // The language tests name en_UK, de_DE and fr_FR, so a missing one is reported here first.
    QCOMPARE(LanguageManager::instance()->availableLanguages().size(), 3);
}

void TestDialogOptions::init()
{
    // Called without an argument, this leaves no stored options behind, the state on which
    // defaultsWithoutSettings() relies.
    QVERIFY(loadSettingsFrom());
    for (UrlRecorder *recorder : {&web, &secureWeb, &mail, &local})
        recorder->urls.clear();
}

void TestDialogOptions::cleanup()
{
    dialog.reset();
    // A language test that fails half-way would otherwise leave German texts to the tests after
    // it, which compare English ones.
    LanguageManager::instance()->setLanguage(QStringLiteral("en_UK"));
    // Delivers what is still queued, such as the events of a language change, before the next test
    // makes its dialog.
    QCoreApplication::processEvents();
    QCOMPARE(closeLeftOverWindows(), QStringList());
}

std::unique_ptr<DialogOptions> TestDialogOptions::makeShownDialog()
{
    auto d = std::make_unique<DialogOptions>(nullptr, Qt::Dialog);
    d->show();
    // This only warns, because QVERIFY cannot be used in a function that returns a value. The
    // checks of the calling test then decide.
    if (!QTest::qWaitForWindowExposed(d.get()))
        qWarning("options dialog not exposed");
    return d;
}

QStringList TestDialogOptions::codesInOrder() const
{
    auto *tree = child<QTreeWidget>(dialog.get(), "listLocale");
    QStringList codes;
    // The index follows the order shown, so the result reflects the current sorting and not the
    // order of insertion.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        codes.append(tree->topLevelItem(i)->text(0));
    return codes;
}

// The language page has to be shown first, by showPage(1), for the row to have a place to click.
// The rectangle is in viewport coordinates, so the click goes to the viewport and not to the tree.
void TestDialogOptions::clickRow(const QString &code)
{
    auto *tree = child<QTreeWidget>(dialog.get(), "listLocale");
    const auto items = tree->findItems(code, Qt::MatchExactly, 0);
    QVERIFY(!items.isEmpty());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualItemRect(items.first()).center());
}

// A row of the list and the page of the stack share one index: 1 is the language page and 2 the
// information page. The comparison fails inside this helper only, and the calling test continues.
void TestDialogOptions::showPage(int row)
{
    auto *list = child<QListWidget>(dialog.get(), "listWidget");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
    QCOMPARE(child<QStackedWidget>(dialog.get(), "stackedWidget")->currentIndex(), row);
}

void TestDialogOptions::defaultsWithoutSettings()
{
    // Not shown at all, so these are the values that the constructor alone sets up.
    dialog = std::make_unique<DialogOptions>(nullptr, Qt::Dialog);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(child<QCheckBox>(dialog.get(), "checkBoxFinal")->isChecked());
    QVERIFY(!child<QCheckBox>(dialog.get(), "checkBoxDisableSplash")->isChecked());
    QVERIFY(!child<QCheckBox>(dialog.get(), "checkBoxRestoreLayout")->isChecked());
    QVERIFY(!child<QCheckBox>(dialog.get(), "checkBoxRestorePosition")->isChecked());
    QCOMPARE(child<QListWidget>(dialog.get(), "listWidget")->currentRow(), 0);
    QCOMPARE(child<QStackedWidget>(dialog.get(), "stackedWidget")->currentIndex(), 0);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Settings"));
    // Filling the language list applied no language and wrote no setting.
    QVERIFY(!ConfigStore::instance().value(ConfigKey::Language, QVariant()).isValid());
    // English is selected although no language is stored: the selection shows the language in use.
    QCOMPARE(child<QTreeWidget>(dialog.get(), "listLocale")->currentItem()->text(0),
             QStringLiteral("en_UK"));
    // The first page is there at once, without a fade.
    QVERIFY(dialog->findChildren<FaderWidget *>().isEmpty());
}

void TestDialogOptions::hiddenInstanceStoresTheOptions_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    // An empty "before" list stores nothing, so saving has to write the defaults, of which only
    // the second, VersionCheckAuto, is true.
    QTest::newRow("no settings: the defaults")
        << QStringList() << QStringList({"false", "true", "false", "false"});
    QTest::newRow("stored values are kept") << QStringList({"true", "false", "true", "true"})
                                            << QStringList({"true", "false", "true", "true"});
    QTest::newRow("mixed") << QStringList({"false", "false", "true", "false"})
                           << QStringList({"false", "false", "true", "false"});
}

void TestDialogOptions::hiddenInstanceStoresTheOptions()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    for (int i = 0; i < before.size(); ++i)
        ConfigStore::instance().setValue(Keys[i], before.at(i));

    {
        // The parent is declared first and so destroyed last. In the other order it would delete a
        // child that lives on the stack.
        QWidget mainWindow;
        DialogOptions hidden(&mainWindow, Qt::Dialog);
        hidden.saveSettings();
        QVERIFY(!hidden.isVisible());
        // Checked while the dialog exists and again after the block, so that its destruction is
        // shown to leave the stored values alone.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(setting(Keys[i]), after.at(i));
    }
    for (int i = 0; i < 4; ++i)
        QCOMPARE(setting(Keys[i]), after.at(i));
}

void TestDialogOptions::storesOptionsHoweverClosed_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("Close button") << int(CloseButton);
    QTest::newRow("Escape") << int(Escape);
    QTest::newRow("close event") << int(CloseEvent);
    QTest::newRow("window system close") << int(WindowSystemClose);
}

void TestDialogOptions::storesOptionsHoweverClosed()
{
    QFETCH(int, way);
    dialog = std::make_unique<DialogOptions>(nullptr, Qt::Dialog);

    QWidget *modal = nullptr;
    // exec() blocks, so the actions are queued first and run inside its event loop. The captured
    // references stay valid because exec() returns before the locals go.
    QTimer::singleShot(0, dialog.get(), [&] {
        // Only stored here and compared after exec(): a failing QCOMPARE would leave just the
        // lambda and keep the dialog open.
        modal = QApplication::activeModalWidget();
        // Every box the other way round.
        for (const char *name : CheckBoxes)
            QTest::mouseClick(child<QCheckBox>(dialog.get(), name), Qt::LeftButton);
        switch (way) {
        case CloseButton:
            QTest::mouseClick(child<QPushButton>(dialog.get(), "pushButton"), Qt::LeftButton);
            break;
        case Escape:
            // A real key press goes to the widget with the focus, and the dialog sees it only if
            // that widget does not use it. Without a focus widget the key goes to the dialog
            // itself.
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog.get(),
                            Qt::Key_Escape);
            break;
        case CloseEvent: {
            QCloseEvent event;
            // sendEvent() delivers at once, so the dialog has handled the event when the call
            // returns.
            QApplication::sendEvent(dialog.get(), &event);
            break;
        }
        case WindowSystemClose:
            // Closes the native window behind the dialog, the route a window manager's close
            // button takes.
            dialog->windowHandle()->close();
            break;
        }
        if (dialog->isVisible()) {
            // qFail() records the failure without returning, so that done() below still runs.
            // Without that call exec() would not return and the test would hang.
            QTest::qFail("the dialog stayed open", __FILE__, __LINE__);
            dialog->done(QDialog::Accepted);
        }
    });
    dialog->exec();
    QCOMPARE(modal, dialog.get());
    QVERIFY(!dialog->isVisible());

    // The settings are read only after the destruction, so it makes no difference whether closing
    // or destroying the dialog saves them. Each expected value is the opposite of its default.
    dialog.reset();
    // No cancel: every way of closing keeps the changes.
    QCOMPARE(setting(ConfigKey::DisableSplashScreen), QStringLiteral("true"));
    QCOMPARE(setting(ConfigKey::VersionCheckAuto), QStringLiteral("false"));
    QCOMPARE(setting(ConfigKey::RestoreLayout), QStringLiteral("true"));
    QCOMPARE(setting(ConfigKey::RestoreGeometry), QStringLiteral("true"));
}

void TestDialogOptions::expectedChecksumOptions_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::newRow("list beside the file")
        << QStringLiteral("checkBoxListBesideFile") << int(ConfigKey::LookForListBesideFile);
    QTest::newRow("clipboard") << QStringLiteral("checkBoxClipboard")
                               << int(ConfigKey::TakeChecksumFromClipboard);
}

void TestDialogOptions::expectedChecksumOptions()
{
    QFETCH(QString, box);
    // The key travels as an int, because the column is of that type, and is cast back for each
    // lookup.
    QFETCH(int, key);
    const QByteArray name = box.toLatin1();

    // On by default, and left out of the file until changed.
    dialog = makeShownDialog();
    QVERIFY(child<QCheckBox>(dialog.get(), name.constData())->isChecked());
    // Opened and destroyed without a change: the setting must still be absent, which setting()
    // shows as an empty string.
    dialog.reset();
    QCOMPARE(setting(ConfigKey(key)), QString());

    dialog = makeShownDialog();
    QTest::mouseClick(child<QCheckBox>(dialog.get(), name.constData()), Qt::LeftButton);
    dialog.reset();
    QCOMPARE(setting(ConfigKey(key)), QStringLiteral("false"));
    // A new dialog has to read the stored "false" back. The second click then returns to the
    // default.
    dialog = makeShownDialog();
    QVERIFY(!child<QCheckBox>(dialog.get(), name.constData())->isChecked());
    QTest::mouseClick(child<QCheckBox>(dialog.get(), name.constData()), Qt::LeftButton);
    dialog.reset();
    // The value is stored although it equals the default again: only an option that was never
    // changed stays out of the file.
    QCOMPARE(setting(ConfigKey(key)), QStringLiteral("true"));
}

void TestDialogOptions::languageListSortedByCodeDescending()
{
    dialog = makeShownDialog();
    showPage(1);
    auto *tree = child<QTreeWidget>(dialog.get(), "listLocale");
    // Listed as en_UK, de_DE, fr_FR; shown sorted.
    QCOMPARE(codesInOrder(), QStringList({"fr_FR", "en_UK", "de_DE"}));
    QCOMPARE(tree->currentItem()->text(0), QStringLiteral("en_UK"));

    // A click on "Language" sorts by the language names.
    QHeaderView *header = tree->header();
    // Ten pixels into the second column keeps clear of its edge, where a press would start to
    // resize the column.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    QCOMPARE(tree->sortColumn(), 1);
    QStringList names;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        names.append(tree->topLevelItem(i)->text(1));
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    // A first click may sort in either direction, so the expectation follows the indicator.
    if (header->sortIndicatorOrder() == Qt::DescendingOrder)
        std::reverse(sorted.begin(), sorted.end());
    QCOMPARE(names, sorted);
    // Compared as sets, because the order was checked just before and only the names themselves
    // matter here.
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()),
             QSet<QString>({"English", "German", "French"}));
    // Sorting is no selection: no language was applied.
    QVERIFY(!ConfigStore::instance().value(ConfigKey::Language, QVariant()).isValid());
}

void TestDialogOptions::pickingALanguageTranslatesTheDialog()
{
    dialog = makeShownDialog();
    showPage(1);
    auto *browser = child<QTextBrowser>(dialog.get(), "textBrowser");
    // Kept as HTML, so that a change in the format or the links would show as well as one in the
    // text.
    const QString infoBefore = browser->toHtml();

    clickRow(QStringLiteral("de_DE"));
    QCOMPARE(setting(ConfigKey::Language), QStringLiteral("de_DE"));
    // The new texts may arrive only through the event loop, so the title is awaited. The other
    // texts are compared once it has changed.
    QTRY_COMPARE(dialog->windowTitle(), QStringLiteral("Einstellungen"));
    QCOMPARE(child<QListWidget>(dialog.get(), "listWidget")->item(0)->text(),
             QStringLiteral("Allgemein"));
    QCOMPARE(child<QPushButton>(dialog.get(), "pushButton")->text(), QStringLiteral("Schließen"));
    QCOMPARE(child<QTreeWidget>(dialog.get(), "listLocale")->headerItem()->text(0),
             QStringLiteral("Kürzel"));
    // The page list keeps its order and its page.
    QCOMPARE(child<QListWidget>(dialog.get(), "listWidget")->item(1)->text(),
             QStringLiteral("Localisation"));
    QCOMPARE(child<QStackedWidget>(dialog.get(), "stackedWidget")->currentIndex(), 1);
    // The information page is not translated.
    QCOMPARE(browser->toHtml(), infoBefore);

    // The way back shows that the same dialog can be translated more than once.
    clickRow(QStringLiteral("en_UK"));
    QTRY_COMPARE(dialog->windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(child<QTreeWidget>(dialog.get(), "listLocale")->headerItem()->text(0),
             QStringLiteral("Code"));
}

void TestDialogOptions::pagesFadeIn()
{
    dialog = makeShownDialog();
    auto *stack = child<QStackedWidget>(dialog.get(), "stackedWidget");

    showPage(1);
    // The faders delete themselves when they are done. A QPointer becomes null then, where a plain
    // pointer would dangle.
    QPointer<FaderWidget> first = stack->widget(1)->findChild<FaderWidget *>();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    // Light grey at full strength in its first frame.
    QImage frame(first->size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. A transparent ground makes sure that the colour read
    // below was painted by the fader.
    frame.fill(Qt::transparent);

    // A second switch while the first fade runs removes that fader at once.
    showPage(2);
    // Either state will do: already deleted, or hidden and waiting for its deletion.
    QVERIFY(!first || !first->isVisible());
    QPointer<FaderWidget> second = stack->widget(2)->findChild<FaderWidget *>();
    QVERIFY(second);
    QVERIFY(second->isVisible());
    // Painted straight into the image and compared at the centre. The exact colour holds only
    // while the fader is at full strength, so nothing may wait for the fade before this.
    second->render(&frame);
    QCOMPARE(frame.pixelColor(frame.width() / 2, frame.height() / 2),
             QColor(QStringLiteral("#eee")));

    // Both faders must be gone in the end, the interrupted one as well as the one that ran to its
    // end.
    QTRY_VERIFY(first.isNull() && second.isNull());
}

void TestDialogOptions::infoPage()
{
    dialog = std::make_unique<DialogOptions>(nullptr, Qt::Dialog);
    auto *browser = child<QTextBrowser>(dialog.get(), "textBrowser");
    const QString text = browser->toPlainText();
    // The expected addresses come from the build configuration, so the test holds for whatever
    // values are built in.
    const QUrl home(QString::fromUtf8(buildconfig::websiteUrl));
    const QUrl faq(QString::fromUtf8(buildconfig::faqUrl));
    const QUrl contact(QString::fromUtf8(buildconfig::contactUrl));

    QVERIFY(text.startsWith(QStringLiteral("Kestrune")));
    QVERIFY(text.contains(QStringLiteral("Version: 1.1.6.2")));
    QVERIFY(text.contains(QStringLiteral("OS Support\nWindows, Linux")));
    QVERIFY(text.contains(QStringLiteral("Home: ") + home.host()));
    QVERIFY(text.contains(QStringLiteral("FAQ: ") + faq.host() + faq.path()));
    QVERIFY(text.contains(QStringLiteral("Feedback: ") + contact.host()));
    QVERIFY(text.trimmed().endsWith(QString::fromUtf8(buildconfig::notice)));

    QStringList hrefs;
    // Walks the text blocks and their fragments in reading order. A link split into several
    // fragments would be added more than once, so the comparison also requires each link to be in
    // one piece.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor())
                hrefs.append(format.anchorHref());
        }
    }
    QCOMPARE(hrefs, QStringList({home.toString(), faq.toString(), contact.toString()}));
}

void TestDialogOptions::linkRule_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("toBrowser");
    QTest::addColumn<QString>("localPath");

    QTest::newRow("web page") << "http://www.tarnwick.example/faq" << true << QString();
    QTest::newRow("secure web page")
        << "https://www.tarnwick.example/no-such-page" << true << QString();
    QTest::newRow("secure web site") << "https://www.tarnwick.example" << true << QString();
    // QUrl turns the scheme into lower case, so this link has to be treated like the other https
    // rows.
    QTest::newRow("upper-case scheme") << "HTTPS://www.tarnwick.example/faq" << true << QString();
    // Neither browser nor local file: a mail link is expected to open nothing.
    QTest::newRow("mail") << "mailto:support@tarnwick.example" << false << QString();
    QTest::newRow("missing file") << "file:///no/such/kestrune/file.txt" << false << QString();
    // linkRule() puts the real folder in place of %1. The detour through "sub/.." must be gone
    // from the path that is opened.
    QTest::newRow("existing file") << "file://%1/sub/../readme.txt" << false << "%1/readme.txt";
    QTest::newRow("existing folder, relative") << "sub" << false << "%1/sub";
}

void TestDialogOptions::linkRule()
{
    QFETCH(QString, link);
    QFETCH(bool, toBrowser);
    QFETCH(QString, localPath);
    // The temporary folder may be reached through a symbolic link. The resolved path is used for
    // the link and the expectation alike, so that both agree.
    const QString base = QDir(dir.path()).canonicalPath();
    QVERIFY(QDir(base).mkpath(QStringLiteral("sub")));
    QFile readme(base + QStringLiteral("/readme.txt"));
    QVERIFY(readme.open(QIODevice::WriteOnly));
    readme.close();
    // QString::arg() prints a warning for a text without a placeholder, so it is called only where
    // there is one.
    if (link.contains(QLatin1String("%1")))
        link = link.arg(base);
    if (!localPath.isEmpty())
        localPath = localPath.arg(base);

    dialog = std::make_unique<DialogOptions>(nullptr, Qt::Dialog);
    // The signal is emitted by hand, so the dialog need not be shown and the link need not be on
    // its page.
    emit child<QTextBrowser>(dialog.get(), "textBrowser")->anchorClicked(QUrl(link));

    // Both lists together must hold exactly this one address, so a link that is opened twice fails
    // too.
    QCOMPARE(web.urls + secureWeb.urls, toBrowser ? QList<QUrl>({QUrl(link)}) : QList<QUrl>());
    QVERIFY(mail.urls.isEmpty());
    if (localPath.isEmpty())
        QVERIFY(local.urls.isEmpty());
    else
        QCOMPARE(local.urls, QList<QUrl>({QUrl::fromLocalFile(localPath)}));
}

void TestDialogOptions::clickingAWebLinkOpensTheBrowser()
{
    dialog = makeShownDialog();
    showPage(2);
    auto *browser = child<QTextBrowser>(dialog.get(), "textBrowser");
    const QString source = browser->toHtml();

    // The "Home" link, clicked where it is drawn.
    const QString home = QUrl(QString::fromUtf8(buildconfig::websiteUrl)).host();
    const QTextCursor found = browser->document()->find(home);
    QVERIFY(!found.isNull());
    QTextCursor inside(browser->document());
    // Two characters into the host name, so that the click lands on the link and not on its edge.
    // cursorRect() gives viewport coordinates, which is why the viewport gets the click.
    inside.setPosition(found.selectionStart() + 2);
    const QPoint at = browser->cursorRect(inside).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);

    QCOMPARE(web.urls, QList<QUrl>({QUrl(QString::fromUtf8(buildconfig::websiteUrl))}));
    // The browser did not follow the link itself.
    QCOMPARE(browser->toHtml(), source);
    QVERIFY(local.urls.isEmpty());
}

void TestDialogOptions::closingEndsAWaitingCheckSilently()
{
    // An update server that takes the request and never answers.
    QTcpServer server;
    // Without a port number the system picks a free one, which the address below then carries.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    qputenv("KESTRUNE_UPDATE_URL",
            QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()).toUtf8());
    // Runs on every return, including the early one of a failed check, so that later tests do not
    // use this server's address.
    const auto restore = qScopeGuard([] { qunsetenv("KESTRUNE_UPDATE_URL"); });

    dialog = makeShownDialog();
    auto *button = child<QPushButton>(dialog.get(), "pushButtonUpdate");
    QTest::mouseClick(button, Qt::LeftButton);
    const QList<VersionCheck *> checks = dialog->findChildren<VersionCheck *>(
        Qt::FindDirectChildrenOnly);
    QCOMPARE(checks.size(), 1);
    // Becomes null when the check is destroyed, which is how the end of the check is observed
    // below.
    QPointer<VersionCheck> check = checks.at(0);

    // The check starts from the event loop and reaches the server.
    QSignalSpy connected(&server, &QTcpServer::newConnection);
    QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 5000);
    // The socket belongs to the server and is deleted with it.
    QTcpSocket *request = server.nextPendingConnection();
    QVERIFY(request);
    // The request is sent and waits for its answer.
    QTRY_VERIFY(request->bytesAvailable() > 0);

    dialog->close();
    dialog.reset();
    // The check is a child of the dialog and has to go with it, although its request was not
    // answered.
    QVERIFY(check.isNull());
    // A failure box would come from the event loop: give it the time to appear.
    QTest::qWait(100);
    QVERIFY(!QApplication::activeModalWidget());
}

// While a manual check runs its button says so and takes no click; pressing it again, or
// the slot run by other means, never opens a second connection.
void TestDialogOptions::buttonWaitsForTheRunningCheck()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    qputenv("KESTRUNE_UPDATE_URL",
            QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()).toUtf8());
    const auto restore = qScopeGuard([] { qunsetenv("KESTRUNE_UPDATE_URL"); });
    QSignalSpy connected(&server, &QTcpServer::newConnection);
    QStringList shown;
    QTimer dismisser;
    // A message box would block until someone closes it. The repeating timer closes any that
    // appears and keeps its text, so an unexpected box would show up in the list.
    connect(&dismisser, &QTimer::timeout, this, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown.append(box->text());
            box->close();
        }
    });
    dismisser.start(5);

    dialog = makeShownDialog();
    auto *button = child<QPushButton>(dialog.get(), "pushButtonUpdate");
    QCOMPARE(button->text(), QStringLiteral("Check now"));
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 5000);
    QTcpSocket *request = server.nextPendingConnection();
    QVERIFY(request);
    QTRY_VERIFY(request->bytesAvailable() > 0);
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Checking…"));

    QTest::mouseClick(button, Qt::LeftButton);
    // Calls the slot by its name, past the disabled button, so that the slot itself has to refuse
    // a second check.
    QVERIFY(QMetaObject::invokeMethod(dialog.get(), "on_pushButtonUpdate_clicked"));
    QCOMPARE(dialog->findChildren<VersionCheck *>(Qt::FindDirectChildrenOnly).size(), 1);

    request->write("HTTP/1.1 200 OK\r\nContent-Length: 15\r\nConnection: close\r\n\r\n"
                   "version|1.1.6.2");
    // Closes only after the pending bytes are written, so the answer is not cut off.
    request->disconnectFromHost();
    QTRY_COMPARE(shown, QStringList{QStringLiteral("No updates are available.")});
    QTRY_VERIFY(button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Check now"));
    // The finished check may be deleted a little after the button is enabled again, so its end is
    // awaited.
    QTRY_COMPARE(dialog->findChildren<VersionCheck *>(Qt::FindDirectChildrenOnly).size(), 0);
    QCOMPARE(connected.count(), 1);

    // Once it is over, the button checks again.
    QTest::mouseClick(button, Qt::LeftButton);
    // The spy counts from the start of the test, so 2 means one new connection.
    QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 2, 5000);
}

void TestDialogOptions::restartHint()
{
    dialog = makeShownDialog();
    QString title;
    QString text;
    QStringList buttons;
    // showRestartHint() blocks until its box is closed, so the reader is queued first. It copies
    // the texts because the box may not outlive the call.
    QTimer::singleShot(0, dialog.get(), [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Without a box the strings stay empty and the comparisons below fail, which reports the
        // missing hint.
        if (!box)
            return;
        title = box->windowTitle();
        text = box->text();
        // An OK button is recognised by its role, since its label may vary with style or language.
        // Any other button is listed by its label and so shows up in the failure.
        for (QAbstractButton *button : box->buttons())
            buttons.append(box->standardButton(button) == QMessageBox::Ok ? "Ok" : button->text());
        box->close();
    });
    dialog->showRestartHint();
    QCOMPARE(title, QStringLiteral("Kestrune"));
    QCOMPARE(text, QStringLiteral("Restart the application so the setting can take effect."));
    QCOMPARE(buttons, QStringList({"Ok"}));
}

// The dialogs need a QApplication and its event loop, which QTEST_MAIN provides when QtWidgets is
// in use.
QTEST_MAIN(TestDialogOptions)
#include "tst_dialogoptions.moc"
