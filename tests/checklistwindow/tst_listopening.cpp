/*
 * Runs the real main window against files written to a temporary folder and checks which of them
 * end up in a list window of their own. The folder and the file abc in it last for the whole run,
 * since the lists written later name abc. Each test, and each data row, gets a new main window
 * from init, and cleanup waits until no top-level widget is left. A test that opens a list window
 * therefore has to close it itself.
 */
#include "checklistwindow.h"
#include "mainwindow.h"
#include "resources.h"
#include "settingsfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The main window hands a checksum list to a list window, however the file arrives.
class TestListOpening : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listsOpenTheirWindow_data();
    void listsOpenTheirWindow();
    void droppedListOpensItsWindow();
    void classifiedWhenNamed();

private:
    QString write(const QString &name, const QByteArray &content) const;
    QList<ChecklistWindow *> listWindows() const;

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
};

void TestListOpening::initTestCase()
{
    // Test mode moves Qt's standard locations to separate folders, so it has to be on before
    // anything asks for one.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
    QDir::setCurrent(dir.path());
    resources::registerImages();
    // The three bytes whose MD5 and SHA-1 stand in the lists below, so a row for this file can
    // come out as valid.
    write(QStringLiteral("abc"), "abc");
}

void TestListOpening::init()
{
    QVERIFY(loadSettingsFrom());
    window = std::make_unique<MainWindow>();
    window->initialize();
}

void TestListOpening::cleanup()
{
    window.reset();
    // Polled, because a closed window that is deleted later only goes once events are handled.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

QString TestListOpening::write(const QString &name, const QByteArray &content) const
{
    QFile file(dir.filePath(name));
    // QVERIFY returns without a value and so cannot be used in a function that returns one; qFatal
    // ends the run instead.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(name));
    file.write(content);
    return file.fileName();
}

QList<ChecklistWindow *> TestListOpening::listWindows() const
{
    QList<ChecklistWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Hidden windows are top-level widgets too, so a list window that is closed but not yet
        // deleted still counts here.
        if (auto *list = qobject_cast<ChecklistWindow *>(widget))
            windows << list;
    }
    return windows;
}

void TestListOpening::listsOpenTheirWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("opensList");
    const QByteArray line = "900150983cd24fb0d6963f7d28e17f72  abc\n";
    QTest::newRow("md5 list") << QStringLiteral("files.md5") << line << true;
    QTest::newRow("checksum lines in a .txt") << QStringLiteral("notes.txt") << line << true;
    // A name that looks like a list is not enough: without a checksum line the file is treated as
    // a plain one.
    QTest::newRow("list name, other text")
        << QStringLiteral("SHA256SUMS") << QByteArray("no checksums here\n") << false;
    QTest::newRow("plain file") << QStringLiteral("readme.txt") << QByteArray("hello\n") << false;
}

void TestListOpening::listsOpenTheirWindow()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, opensList);

    // The start-up's argument, the folder button and a drop all end here.
    const QString path = write(name, content);
    window->calculateChecksum(path);
    const QList<ChecklistWindow *> windows = listWindows();
    QCOMPARE(windows.size(), opensList ? 1 : 0);
    QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("lineEditPath"))->text(),
             opensList ? QString() : path);
    if (opensList) {
        QVERIFY(windows.first()->isVisible());
        // The row is waited for, so it may be filled in after the window has appeared.
        QTRY_COMPARE(windows.first()->rowCount(), 1);
        windows.first()->close();
    }
}

void TestListOpening::droppedListOpensItsWindow()
{
    const QString path = write(QStringLiteral("dropped.sha1"),
                               "A9993E364706816ABA3E25717850C26C9CD0D89D  abc\n");
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The events keep only a pointer to this object, so it has to outlive both of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    auto *group = window->findChild<QGroupBox *>(QStringLiteral("groupBox"));
    const QPoint where = group->rect().center();
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(group, &enter);
    // sendEvent would deliver the drop even after a refused enter, so acceptance is checked on its
    // own.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(group, &drop);

    const QList<ChecklistWindow *> windows = listWindows();
    QCOMPARE(windows.size(), 1);
    QTRY_COMPARE(windows.first()->rowCount(), 1);
    QTRY_COMPARE(windows.first()->verdict(0), ChecklistWindow::Verdict::Valid);
    windows.first()->close();
}

void TestListOpening::classifiedWhenNamed()
{
    const QString path = write(QStringLiteral("becomes.txt"), "hello\n");
    window->calculateChecksum(path);
    // The first calculation has to be over, or the change of algorithm below would meet one still
    // running.
    QTRY_VERIFY(!window->isCalculating());
    // What the file was when it was named holds for another algorithm: it is not read
    // again to see whether it has become a list since.
    write(QStringLiteral("becomes.txt"), "900150983cd24fb0d6963f7d28e17f72  abc\n");
    QSignalSpy started(window.get(), &MainWindow::calculationStarted);
    auto *algorithms = window->findChild<QComboBox *>(QStringLiteral("comboBox"));
    // Index 0 becomes 1 and any other becomes 0, so the index really changes; setting the current
    // one again would emit nothing.
    algorithms->setCurrentIndex(algorithms->currentIndex() == 0 ? 1 : 0);
    QCOMPARE(started.count(), 1);
    QCOMPARE(listWindows().size(), 0);
    QTRY_VERIFY(!window->isCalculating());
    // Named again, it is looked at again.
    window->calculateChecksum(path);
    QCOMPARE(listWindows().size(), 1);
    listWindows().first()->close();
}

QTEST_MAIN(TestListOpening)
#include "tst_listopening.moc"
