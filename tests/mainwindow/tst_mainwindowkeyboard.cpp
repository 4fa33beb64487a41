/*
 * Drives a real MainWindow with synthetic key and mouse events and checks focus order, shortcuts,
 * accessible names and where the tool bar ends up. Tests build the window through showWindow(),
 * look widgets up by object name and leave the window in a member that cleanup() destroys.
 * Settings that a test depends on go into ConfigStore before that window is created. The two tool
 * bar tests go one step further: they produce a saved layout with one window and then check how a
 * second one comes up from it.
 */
#include "configstore.h"
#include "dialogoptions.h"
#include "mainwindow.h"
#include "resources.h"
#include "settingsfixture.h"
#include "widgethelpers.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>

// The main window used without a mouse, and as a screen reader presents it.
class TestMainWindowKeyboard : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these three by name: initTestCase() runs once before the first test, init()
    // and cleanup() run around each test function and again around each data row.
    void initTestCase();
    void init();
    void cleanup();

    void tabOrder();
    void generatedChecksumCanBeSelected();
    void settingsShortcut();
    // A slot ending in _data fills the table first; its partner then runs once per row, with a new
    // window each time.
    void namesForIconButtons_data();
    void namesForIconButtons();
    void labelsNameTheirFields_data();
    void labelsNameTheirFields();
    void floatingToolBarComesBackDocked();
    void toolBarInAForbiddenAreaComesBackDocked();

private:
    // Kept out of the private slots, since Qt Test would run them as tests there.
    void showWindow();
    QWidget *settingsButton() const;

    // Serves as the working directory for the whole run, so relative paths land here.
    QTemporaryDir dir;
    // Null between tests. Widgets fetched from it die with it, so pointers to them must be fetched
    // again after a reset.
    std::unique_ptr<MainWindow> window;
};

void TestMainWindowKeyboard::initTestCase()
{
    // Has to come before any standard path is asked for, so that those paths lead to test
    // locations and not to the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
    QDir::setCurrent(dir.path());
    resources::registerImages();
}

void TestMainWindowKeyboard::init()
{
    // When this fails, Qt Test leaves out the test function that would have followed.
    QVERIFY(loadSettingsFrom());
}

void TestMainWindowKeyboard::cleanup()
{
    // Destroyed before the check below, so that the test's own main window cannot count as left
    // over. This also runs after a failed test, which keeps one failure from spreading to the
    // next.
    window.reset();
    QCOMPARE(closeLeftOverWindows(), QStringList());
}

// Puts a new window in the member and returns once it is active, which the tests need because key
// presses are aimed at the focus widget.
void TestMainWindowKeyboard::showWindow()
{
    window = std::make_unique<MainWindow>();
    window->initialize();
    window->show();
    QApplication::setActiveWindow(window.get());
    // Without an active window there is no focus widget, and QApplication::focusWidget() would
    // return null.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

// The tool bar creates this button itself for the action, so it is reached through the action and
// not by an object name.
QWidget *TestMainWindowKeyboard::settingsButton() const
{
    return child<QToolBar>(window.get(), "toolBar")
        ->widgetForAction(child<QAction>(window.get(), "actionConfig"));
}

void TestMainWindowKeyboard::tabOrder()
{
    showWindow();
    // Listed in the order in which Tab must visit them.
    const QList<QWidget *> expected = {
        child<QComboBox>(window.get(), "comboBox"),
        child<QLineEdit>(window.get(), "lineEditPath"),
        child<QToolButton>(window.get(), "toolButtonFolder"),
        child<QLineEdit>(window.get(), "lineEditCheckSumOut"),
        child<QLineEdit>(window.get(), "lineEditCheckSumIn"),
        child<QPushButton>(window.get(), "pushButtonWebsite"),
        settingsButton(),
    };
    // widgetForAction() returns null for an action that is not on the tool bar; this stops the
    // test before such a pointer is used.
    QVERIFY(!expected.contains(nullptr));

    // The window opens on the algorithm, and Tab comes back to it after the last control.
    QCOMPARE(QApplication::focusWidget(), expected.first());
    // Starting on the last control makes the first Tab prove the wrap-around. Seven presses then
    // visit indices 0 to 6 and end on the settings button again.
    expected.last()->setFocus(Qt::OtherFocusReason);
    for (QWidget *next : expected) {
        // The key goes to whichever widget has the focus now, so a control that keeps Tab for
        // itself fails the comparison below.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), next);
    }
    // And backwards.
    for (qsizetype i = expected.size() - 2; i >= 0; --i) {
        // The focus is on index 6 when the loop begins, so the first press must land on 5 and the
        // sixth on 0. The index is signed, which lets the loop end at -1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTRY_COMPARE(QApplication::focusWidget(), expected.at(i));
    }
}

void TestMainWindowKeyboard::generatedChecksumCanBeSelected()
{
    QFile file(dir.filePath(QStringLiteral("abc.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("abc");
    // Closing flushes the three bytes to disk before the window reads the file.
    file.close();
    showWindow();
    window->calculateChecksum(file.fileName());
    QLineEdit *generated = child<QLineEdit>(window.get(), "lineEditCheckSumOut");
    // Polled, so the result may arrive after calculateChecksum() has returned. The expected text
    // is the well-known MD5 of "abc", so the test relies on MD5 being the selected algorithm.
    QTRY_COMPARE(generated->text(), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));

    // This button comes right before the generated checksum in the Tab order, so a single Tab must
    // reach it.
    child<QToolButton>(window.get(), "toolButtonFolder")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), generated);
    QTest::keyClick(generated, Qt::Key_A, Qt::ControlModifier);
    // The text is known not to be empty from the check above, so equality here means that
    // something was really selected.
    QCOMPARE(generated->selectedText(), generated->text());
    // Read-only all the same.
    QTest::keyClick(generated, Qt::Key_Delete);
    // Everything was selected when Delete was pressed, so an editable field would now be empty.
    QCOMPARE(generated->text(), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
}

void TestMainWindowKeyboard::settingsShortcut()
{
    showWindow();
    QAction *settings = child<QAction>(window.get(), "actionConfig");
    QCOMPARE(settings->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    QCOMPARE(settings->toolTip(), QStringLiteral("Settings"));

    // From inside a field, as a user typing a path would.
    QLineEdit *path = child<QLineEdit>(window.get(), "lineEditPath");
    path->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), path);
    bool opened = false;
    // Armed before the key press, because a modal dialog holds up keyClick() until it is closed.
    // The callback then runs from the dialog's own event loop, notes what it found and closes it,
    // which lets the test go on.
    QTimer::singleShot(0, this, [&opened] {
        // The cast gives null both for no modal widget and for one of another class, so only this
        // dialog counts as opened.
        auto *dialog = qobject_cast<DialogOptions *>(QApplication::activeModalWidget());
        opened = dialog != nullptr;
        if (dialog)
            dialog->close();
    });
    QTest::keyClick(path, Qt::Key_Comma, Qt::ControlModifier);
    QVERIFY(opened);
}

void TestMainWindowKeyboard::namesForIconButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    // An empty object name stands for settingsButton() in the test below.
    QTest::newRow("settings") << QString() << QStringLiteral("Settings");
    QTest::newRow("folder") << QStringLiteral("toolButtonFolder")
                            << QStringLiteral("Choose a file");
    QTest::newRow("logo") << QStringLiteral("pushButtonWebsite")
                          << QStringLiteral("Open the maker's website");
}

void TestMainWindowKeyboard::namesForIconButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    showWindow();
    QWidget *widget = button.isEmpty() ? settingsButton() : window->findChild<QWidget *>(button);
    QVERIFY(widget);
    QCOMPARE(widget->toolTip(), name);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    // An icon says nothing to a screen reader, so the accessible name must carry the same words as
    // the tool tip.
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QVERIFY(accessible->state().focusable);
}

void TestMainWindowKeyboard::labelsNameTheirFields_data()
{
    // Both columns hold object names: the QLabel first, then the field it describes.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    QTest::newRow("algorithm") << "label"
                               << "comboBox";
    QTest::newRow("path") << "label_2"
                          << "lineEditPath";
    QTest::newRow("generated") << "label_3"
                               << "lineEditCheckSumOut";
    QTest::newRow("expected") << "label_4"
                              << "lineEditCheckSumIn";
}

void TestMainWindowKeyboard::labelsNameTheirFields()
{
    QFETCH(QString, label);
    QFETCH(QString, field);
    showWindow();
    auto *caption = window->findChild<QLabel *>(label);
    auto *widget = window->findChild<QWidget *>(field);
    QVERIFY(caption && widget);
    QCOMPARE(caption->buddy(), widget);
    // A screen reader announces the field by its caption.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    const auto labels = accessible->relations(QAccessible::Label);
    // Each relation pairs an accessible object with its role. Further labels would do no harm; one
    // that is the caption itself is enough.
    QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [caption](const auto &relation) {
        return relation.first->object() == caption;
    }));
}

void TestMainWindowKeyboard::floatingToolBarComesBackDocked()
{
    ConfigStore &settings = ConfigStore::instance();
    // Stored before either window exists, so that both the one that saves the layout and the one
    // that restores it see the same values.
    settings.setValue(ConfigKey::RestoreLayout, true);
    settings.setValue(ConfigKey::IsFirstStart, false);
    showWindow();

    // Dragged off by its handle and dropped far from any dock area, as a user would.
    QToolBar *bar = child<QToolBar>(window.get(), "toolBar");
    // Four pixels in from the left edge at half the height, where a horizontal tool bar has its
    // handle.
    const QPoint handle(4, bar->height() / 2);
    // The global position is worked out anew for each event, so the offsets are relative to where
    // the bar is at that moment. A move names no button as its cause and reports the held one only
    // in the button state.
    const auto send = [bar](QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, bar->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    };
    send(QEvent::MouseButtonPress, handle, Qt::LeftButton);
    // The first move is already 50 pixels long (30 across, 40 down), and the tenth reaches the
    // offset (300, 400) at which the button is released.
    for (int step = 1; step <= 10; ++step)
        send(QEvent::MouseMove, handle + QPoint(30 * step, 40 * step), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, handle + QPoint(300, 400), Qt::NoButton);
    QTRY_VERIFY(bar->isFloating());
    window.reset();
    // The invalid default comes back when nothing is stored, so this proves that closing the
    // window saved a state. Otherwise the rest would pass without restoring anything.
    QVERIFY(settings.value(ConfigKey::WindowState, QVariant()).isValid());

    window = std::make_unique<MainWindow>();
    window->initialize();
    // The old pointer died with the first window, and the copy inside the lambda with it.
    bar = child<QToolBar>(window.get(), "toolBar");
    // Checked before show(), so the bar must be docked as soon as initialize() is done.
    QVERIFY(!bar->isFloating());
    QCOMPARE(window->toolBarArea(bar), Qt::TopToolBarArea);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(bar->isVisible());
    QVERIFY(settingsButton()->isVisible());
    QWidget *button = settingsButton();
    // A visible button can still be cut off, so its rectangle, mapped to window coordinates, must
    // lie wholly inside the window.
    QVERIFY(window->rect().contains(QRect(button->mapTo(window.get(), QPoint()), button->size())));
}

void TestMainWindowKeyboard::toolBarInAForbiddenAreaComesBackDocked()
{
    // A state in which the tool bar is hidden on the left, where it may not dock.
    ConfigStore &settings = ConfigStore::instance();
    // Declared outside the block so that it outlives the window it is taken from.
    QByteArray state;
    {
        MainWindow source;
        QToolBar *bar = child<QToolBar>(&source, "toolBar");
        source.addToolBar(Qt::LeftToolBarArea, bar);
        bar->hide();
        // restoreState() turns down a state saved under another version number, so this 0 has to
        // match the number used there.
        state = source.saveState(0);
        settings.setValue(ConfigKey::RestoreLayout, true);
        settings.setValue(ConfigKey::IsFirstStart, false);
    }
    // Written only after the block has ended, so that nothing the source window stores while
    // closing can replace it. The state is kept as hex digits.
    settings.setValue(ConfigKey::WindowState, state.toHex());

    showWindow();
    QToolBar *bar = child<QToolBar>(window.get(), "toolBar");
    // Asks the bar itself which areas it allows, so the test holds even if that set changes.
    QVERIFY(bar->isAreaAllowed(window->toolBarArea(bar)));
    QVERIFY(bar->isVisible());
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestMainWindowKeyboard)
#include "tst_mainwindowkeyboard.moc"
