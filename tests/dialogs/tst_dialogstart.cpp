/*
 * Drives the first-start dialog through simulated clicks, keys, drags and close requests, then
 * checks its pages, texts, position and stored settings. A test first writes the settings it
 * needs, then assigns the result of makeDialog() to the shared dialog member; the click helpers
 * work on that member, so they must not be called earlier. Settings, the active language and the
 * dialog outlive a single test function, so init() and cleanup() put them back between data rows.
 */
#include "dialogstart.h"

#include "buildconfig.h"
#include "configstore.h"
#include "settingsfixture.h"
#include "widgethelpers.h"
#include "faderwidget.h"
#include "languagemanager.h"
#include "resources.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// CustomizeWindowHint switches off the default title bar hints, so the dialog has to offer its own
// way of being moved, which dragging() checks.
const Qt::WindowFlags StartFlags = Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint;

// The values travel through the data table as int, so the enum needs no metatype of its own.
enum CloseAttempt { EscapeOnDialog, EscapeOnFocusWidget, CloseEvent, CloseCall, WindowSystemClose };

} // namespace

// Qt Test runs the private slots as tests and feeds each slot that has a _data partner from that
// partner's rows. init() and cleanup() run around each row, not just around each function.
class TestDialogStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensInTheSavedLanguage_data();
    void opensInTheSavedLanguage();
    void refusesToCloseBeforeTheEnd_data();
    void refusesToCloseBeforeTheEnd();
    void nextWalksThroughBothPagesAndEndsTheRun();
    void storesAutomaticCheckWhenDestroyed_data();
    void storesAutomaticCheckWhenDestroyed();
    void switchesLanguageFromTheList();
    void dragging_data();
    void dragging();

private:
    // Kept out of the slots section, because Qt Test would otherwise try to run helpers as tests.
    std::unique_ptr<DialogStart> makeDialog();
    QTreeWidgetItem *row(const QString &code) const;
    void clickRow(const QString &code);
    void clickNext();

    QTemporaryDir dir;
    // A member rather than a local: a failed check returns from the test early, and cleanup() can
    // still destroy the dialog.
    std::unique_ptr<DialogStart> dialog;
};

void TestDialogStart::initTestCase()
{
    // Test mode and the temporary working directory come before the first use of the store, so
    // that standard or relative paths resolved from here on stay away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
    QDir::setCurrent(dir.path());
    resources::registerImages();
    ConfigStore::instance();
    LanguageManager::instance()->loadLanguages();
    QStringList codes;
    for (const LanguageInfo *info : LanguageManager::instance()->availableLanguages())
        codes.append(info->code);
    // The comparison covers order as well as content. Other tests build on this set: the list must
    // show three rows, and "xx_XX" must match none of them.
    QCOMPARE(codes, QStringList({"en_UK", "de_DE", "fr_FR"}));
}

void TestDialogStart::init()
{
    // A store without values, as after a first start.
    QVERIFY(loadSettingsFrom());
}

void TestDialogStart::cleanup()
{
    // The dialog goes first: its destructor can still write a setting, it should not be
    // retranslated by the reset below, and it must not count as a left-over window.
    dialog.reset();
    // The manager is shared by all tests, so a language picked in one would still be active when
    // the next one starts.
    LanguageManager::instance()->setLanguage(QStringLiteral("en_UK"));
    QCoreApplication::processEvents();
    QCOMPARE(closeLeftOverWindows(), QStringList());
}

// There is no show() call, since the dialog is expected to be visible once constructed. A missed
// exposure gives just a warning, because QVERIFY contains a bare return and cannot be used in a
// function with a result.
std::unique_ptr<DialogStart> TestDialogStart::makeDialog()
{
    auto d = std::make_unique<DialogStart>(nullptr, StartFlags);
    if (!QTest::qWaitForWindowExposed(d.get()))
        qWarning("first-start dialog not exposed");
    return d;
}

QTreeWidgetItem *TestDialogStart::row(const QString &code) const
{
    const auto items
        = child<QTreeWidget>(dialog.get(), "listLocale")->findItems(code, Qt::MatchExactly, 0);
    // Gives a null pointer when no row has this code in column 0.
    return items.value(0);
}

void TestDialogStart::clickRow(const QString &code)
{
    auto *tree = child<QTreeWidget>(dialog.get(), "listLocale");
    QTreeWidgetItem *item = row(code);
    // On failure this leaves the helper but not the calling test, which carries on with the
    // failure recorded.
    QVERIFY(item);
    // Item views take mouse input on their viewport, and visualItemRect() is in viewport
    // coordinates.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

void TestDialogStart::clickNext()
{
    QTest::mouseClick(child<QPushButton>(dialog.get(), "buttonNext"), Qt::LeftButton);
}

void TestDialogStart::opensInTheSavedLanguage_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("nextText");
    QTest::addColumn<QString>("checkText");
    // An empty string means that the test writes no value at all, rather than storing an empty
    // one.
    QTest::newRow("nothing saved") << QString() << "en_UK"
                                   << "&Next"
                                   << "Automatically check for updates";
    QTest::newRow("system locale without translation") << "xx_XX"
                                                       << "en_UK"
                                                       << "&Next"
                                                       << "Automatically check for updates";
    QTest::newRow("system locale with translation") << "de_DE"
                                                    << "de_DE"
                                                    << "&Weiter"
                                                    << "Automatisch nach Updates suchen";
}

void TestDialogStart::opensInTheSavedLanguage()
{
    QFETCH(QString, saved);
    QFETCH(QString, selected);
    QFETCH(QString, nextText);
    QFETCH(QString, checkText);
    if (!saved.isEmpty())
        ConfigStore::instance().setValue(ConfigKey::Language, saved);

    dialog = makeDialog();
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    QCOMPARE(child<QStackedWidget>(dialog.get(), "stackedWidget")->currentIndex(), 0);
    // QWidget::focusWidget() names the child that would get the focus, so this holds even if the
    // window is not active.
    QCOMPARE(dialog->focusWidget(), child<QPushButton>(dialog.get(), "buttonNext"));
    QVERIFY(dialog->windowTitle().isEmpty());

    auto *tree = child<QTreeWidget>(dialog.get(), "listLocale");
    QCOMPARE(tree->topLevelItemCount(), 3);
    QVERIFY(tree->currentItem());
    QCOMPARE(tree->currentItem()->text(0), selected);
    // The selection made while filling is applied and stored.
    QCOMPARE(ConfigStore::instance().value(ConfigKey::Language, QVariant()).toString(), selected);
    // Retries while events are processed, as the new texts may arrive after construction. The
    // plain comparisons that follow rely on this wait.
    QTRY_COMPARE(child<QPushButton>(dialog.get(), "buttonNext")->text(), nextText);
    QCOMPARE(child<QCheckBox>(dialog.get(), "checkBoxFinal")->text(), checkText);

    // Link targets appear in the HTML and the readable labels in the plain text, so both forms are
    // checked.
    const QString html = child<QTextBrowser>(dialog.get(), "textBrowser")->toHtml();
    const QString site = QString::fromUtf8(buildconfig::websiteUrl);
    QVERIFY(html.contains(QStringLiteral("href=\"%1/products\"").arg(site)));
    QVERIFY(html.contains(QStringLiteral("href=\"%1/contact\"").arg(site)));
    const QString plain = child<QTextBrowser>(dialog.get(), "textBrowser")->toPlainText();
    QVERIFY(plain.contains(QStringLiteral("tarnwick.example/products")));
    QVERIFY(plain.contains(QStringLiteral("tarnwick.example/contact")));
}

void TestDialogStart::refusesToCloseBeforeTheEnd_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("attempt");
    const QList<std::pair<const char *, CloseAttempt>> attempts = {
        {"Escape on the dialog", EscapeOnDialog},
        {"Escape on the focused button", EscapeOnFocusWidget},
        {"close event", CloseEvent},
        {"close()", CloseCall},
        {"window system close", WindowSystemClose},
    };
    for (int page : {0, 1}) {
        // Two pages times five attempts give ten rows, such as "page 1, close()". The cast
        // matters: the streamed type must match the int column.
        for (const auto &[name, attempt] : attempts)
            QTest::addRow("page %d, %s", page, name) << page << int(attempt);
    }
}

void TestDialogStart::refusesToCloseBeforeTheEnd()
{
    QFETCH(int, page);
    QFETCH(int, attempt);
    dialog = makeDialog();
    auto *stack = child<QStackedWidget>(dialog.get(), "stackedWidget");
    if (page == 1)
        clickNext();
    QCOMPARE(stack->currentIndex(), page);

    // Each case enters at a different point. Escape on the button has to propagate up to the
    // dialog, a sent event reaches the handler without QWidget::close(), and the last case starts
    // at the native window. A QCloseEvent begins accepted, so the dialog must actively ignore it.
    switch (attempt) {
    case EscapeOnDialog:
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        break;
    case EscapeOnFocusWidget:
        QVERIFY(dialog->focusWidget());
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        break;
    case CloseEvent: {
        QCloseEvent event;
        QApplication::sendEvent(dialog.get(), &event);
        QVERIFY(!event.isAccepted());
        break;
    }
    case CloseCall:
        QVERIFY(!dialog->close());
        break;
    case WindowSystemClose:
        QVERIFY(dialog->windowHandle());
        QVERIFY(!dialog->windowHandle()->close());
        break;
    }
    // Lets any queued closing take effect before the dialog is checked to be still open.
    QCoreApplication::processEvents();
    QVERIFY(dialog->isVisible());
    QCOMPARE(stack->currentIndex(), page);

    // The last page's button still ends it.
    if (page == 0)
        clickNext();
    clickNext();
    QVERIFY(!dialog->isVisible());
}

void TestDialogStart::nextWalksThroughBothPagesAndEndsTheRun()
{
    dialog = makeDialog();
    auto *stack = child<QStackedWidget>(dialog.get(), "stackedWidget");
    QVERIFY(dialog->findChildren<FaderWidget *>().isEmpty());

    QWidget *modal = nullptr;
    int pageAfterFirstClick = -1;
    // Turns null when the fader is deleted, which is how its removal is noticed.
    QPointer<FaderWidget> fader;
    bool fadingIn = false;
    bool fadedOut = false;
    bool stillOpenAfterFirstClick = false;
    // exec() blocks, so the steps run from a timer inside its event loop. Results go into locals
    // and are checked afterwards, because a failing QVERIFY in here would just leave the lambda
    // and keep the dialog waiting.
    QTimer::singleShot(0, dialog.get(), [&] {
        modal = QApplication::activeModalWidget();
        clickNext();
        pageAfterFirstClick = stack->currentIndex();
        fader = stack->widget(1)->findChild<FaderWidget *>();
        fadingIn = fader && fader->isVisible() && fader->geometry() == stack->widget(1)->rect();
        stillOpenAfterFirstClick = dialog->isVisible();
        // Also true at once if no fader was ever found, so it means something only together with
        // fadingIn.
        fadedOut = QTest::qWaitFor([&] { return fader.isNull(); }, 2000);
        clickNext();
        // Never leave the test waiting on a dialog that refuses to close.
        if (dialog->isVisible())
            dialog->done(QDialog::Rejected);
    });
    dialog->exec();

    QCOMPARE(modal, dialog.get());
    QCOMPARE(pageAfterFirstClick, 1);
    QVERIFY(stillOpenAfterFirstClick);
    QVERIFY(!dialog->isVisible());
    // The second page faded in under a fader that removed itself.
    QVERIFY(fadingIn);
    QVERIFY(fadedOut);
}

void TestDialogStart::storesAutomaticCheckWhenDestroyed_data()
{
    QTest::addColumn<QVariant>("storedBefore");
    QTest::addColumn<bool>("clearBox");
    QTest::addColumn<bool>("finish");
    QTest::addColumn<QString>("stored");
    // Settings are compared as strings: a stored bool reads "true" or "false", a missing one reads
    // "".
    QTest::newRow("left checked") << QVariant() << false << true << "true";
    QTest::newRow("cleared") << QVariant() << true << true << "false";
    // The dialog does not read the setting: its box starts checked.
    QTest::newRow("earlier false, left checked") << QVariant(false) << false << true << "true";
    // Destroyed while it waits, as at an end by the system.
    QTest::newRow("cleared, not finished") << QVariant() << true << false << "";
    QTest::newRow("earlier false, not finished") << QVariant(false) << false << false << "false";
}

// Row "cleared", for example: nothing is stored, the box is unticked on the second page, the
// second click closes the dialog with the setting still "", and destroying it writes "false".
// Without the finishing click the earlier value must survive.
void TestDialogStart::storesAutomaticCheckWhenDestroyed()
{
    QFETCH(QVariant, storedBefore);
    QFETCH(bool, clearBox);
    QFETCH(bool, finish);
    QFETCH(QString, stored);
    if (storedBefore.isValid())
        ConfigStore::instance().setValue(ConfigKey::VersionCheckAuto, storedBefore);

    dialog = makeDialog();
    clickNext();
    auto *box = child<QCheckBox>(dialog.get(), "checkBoxFinal");
    QVERIFY(box->isChecked());
    if (clearBox)
        QTest::mouseClick(box, Qt::LeftButton);
    if (finish)
        clickNext();
    QCOMPARE(dialog->isVisible(), !finish);
    // Written by the destructor, not when the dialog closes.
    QCOMPARE(ConfigStore::instance().value(ConfigKey::VersionCheckAuto, QVariant()).toString(),
             storedBefore.toString());
    dialog.reset();
    QCOMPARE(ConfigStore::instance().value(ConfigKey::VersionCheckAuto, QVariant()).toString(),
             stored);
}

void TestDialogStart::switchesLanguageFromTheList()
{
    dialog = makeDialog();
    auto *browser = child<QTextBrowser>(dialog.get(), "textBrowser");
    auto *next = child<QPushButton>(dialog.get(), "buttonNext");
    auto *tree = child<QTreeWidget>(dialog.get(), "listLocale");
    QCOMPARE(next->text(), QStringLiteral("&Next"));

    clickRow(QStringLiteral("de_DE"));
    QCOMPARE(tree->currentItem()->text(0), QStringLiteral("de_DE"));
    // The choice must be stored as soon as the click returns, while the texts below may follow
    // later.
    QCOMPARE(ConfigStore::instance().value(ConfigKey::Language, QVariant()).toString(),
             QStringLiteral("de_DE"));
    QTRY_COMPARE(next->text(), QStringLiteral("&Weiter"));
    QCOMPARE(child<QCheckBox>(dialog.get(), "checkBoxFinal")->text(),
             QStringLiteral("Automatisch nach Updates suchen"));
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Kürzel"));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Danke für Ihr Vertrauen")));

    clickRow(QStringLiteral("fr_FR"));
    QTRY_COMPARE(next->text(), QStringLiteral("&Suivant"));
    // Texts without a French translation fall back to English.
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Code"));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("We would like to thank you")));

    // Going back to German shows that the English fallback texts are replaced again.
    clickRow(QStringLiteral("de_DE"));
    QTRY_COMPARE(next->text(), QStringLiteral("&Weiter"));
    clickNext();
    QCOMPARE(child<QStackedWidget>(dialog.get(), "stackedWidget")->currentIndex(), 1);
    QVERIFY(browser->isVisible());
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Danke für Ihr Vertrauen")));

    clickNext();
    QVERIFY(!dialog->isVisible());
}

void TestDialogStart::dragging_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("moves");
    QTest::newRow("left button") << Qt::LeftButton << true;
    QTest::newRow("right button") << Qt::RightButton << false;
}

void TestDialogStart::dragging()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, moves);
    dialog = makeDialog();
    dialog->move(100, 100);
    // A window system may apply a move late, so the start position is awaited before the drag.
    QTRY_COMPARE(dialog->pos(), QPoint(100, 100));

    // Grabbed by the title picture, which handles no mouse events of its own.
    QWidget *title = child<QWidget>(dialog.get(), "labelVersion");
    const QPoint grab = title->rect().center();
    QTest::mousePress(title, button, {}, grab);
    QTest::mouseMove(title, grab + QPoint(40, 25));
    QTest::mouseRelease(title, button, {}, grab + QPoint(40, 25));

    // The pointer travels 40 right and 25 down, so a left drag from (100, 100) ends at (140, 125),
    // while a right drag changes nothing.
    const QPoint expected = moves ? QPoint(140, 125) : QPoint(100, 100);
    QTRY_COMPARE(dialog->pos(), expected);
    clickNext();
    clickNext();
}

// The class is declared in a source file, so its moc output has to be included below for Q_OBJECT
// to link.
QTEST_MAIN(TestDialogStart)
#include "tst_dialogstart.moc"
