#include "checklistwindow.h"
#include "resources.h"
#include "timelimit.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Collects the addresses the window asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

class TestChecklistWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fillsRowsWithBadAndMissingFiles();
    void problemsOnlyFilter();
    void doubleClickOpensTheFolder();
    void cancelStopsCleanly();
    void closingDuringARunEndsPromptly();
    void unreadableList();
    void tabLeavesTheTable();
    void placement_data();
    void placement();

private:
    QString writeList(const QByteArray &content, const QString &name = QStringLiteral("list.md5"));
    // Large sparse files: reading them takes seconds, so a run is still going when the
    // test acts on it.
    QByteArray slowList(int files);

    std::unique_ptr<QTemporaryDir> folder;
    QDir dir;
};

namespace {

QByteArray md5Line(const QByteArray &content, const QByteArray &name)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex() + "  " + name + '\n';
}

QTableWidget *table(ChecklistWindow &window)
{
    return window.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
}

} // namespace

void TestChecklistWindow::initTestCase()
{
    resources::registerImages();
    QLocale::setDefault(QLocale::c());
}

void TestChecklistWindow::init()
{
    // A folder per test: the lists and files of one never meet another's.
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    dir.setPath(folder->path());
}

void TestChecklistWindow::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    folder.reset();
}

QString TestChecklistWindow::writeList(const QByteArray &content, const QString &name)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the list");
    file.write(content);
    return file.fileName();
}

QByteArray TestChecklistWindow::slowList(int files)
{
    QByteArray list;
    for (int i = 0; i < files; ++i) {
        const QByteArray name = "huge" + QByteArray::number(i);
        QFile file(dir.filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(16) << 30))
            qFatal("cannot make a sparse file");
        list += QByteArray(32, '0') + "  " + name + '\n';
    }
    return list;
}

void TestChecklistWindow::fillsRowsWithBadAndMissingFiles()
{
    QVERIFY(dir.mkpath(QStringLiteral("sub")));
    QFile good(dir.filePath(QStringLiteral("sub/good.iso")));
    QVERIFY(good.open(QIODevice::WriteOnly));
    good.write("good content");
    good.close();
    QFile bad(dir.filePath(QStringLiteral("bad.iso")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(1536, 'x'));
    bad.close();
    const QString list = writeList(md5Line("good content", "sub/good.iso")
                                   + md5Line("original", "bad.iso")
                                   + md5Line("whatever", "missing.iso") + "not a checksum line\n");

    ChecklistWindow window(list);
    QSignalSpy finished(&window, &ChecklistWindow::finished);
    QCOMPARE(window.rowCount(), 3);
    QTRY_COMPARE(finished.count(), 1);

    QCOMPARE(window.verdict(0), ChecklistWindow::Verdict::Valid);
    QCOMPARE(window.verdict(1), ChecklistWindow::Verdict::Invalid);
    QCOMPARE(window.verdict(2), ChecklistWindow::Verdict::Missing);
    QCOMPARE(window.filePath(0), dir.filePath(QStringLiteral("sub/good.iso")));

    QTableWidget *rows = table(window);
    QCOMPARE(rows->item(0, 0)->text(), QStringLiteral("sub/good.iso"));
    QCOMPARE(rows->item(0, 1)->text(), QStringLiteral("MD5"));
    QCOMPARE(rows->item(0, 2)->text(), QStringLiteral("12 bytes"));
    QCOMPARE(rows->item(0, 3)->text(), QStringLiteral("Valid"));
    QCOMPARE(rows->item(1, 3)->text(), QStringLiteral("Invalid"));
    QCOMPARE(rows->item(2, 3)->text(), QStringLiteral("Missing"));
    // One decimal, as the main window gives sizes; a file never read has no size.
    QCOMPARE(rows->item(1, 2)->text(), QStringLiteral("1.5 KiB"));
    QCOMPARE(rows->item(2, 2)->text(), QStringLiteral("–"));
    for (int row = 0; row < 3; ++row)
        QVERIFY(!rows->item(row, 3)->icon().isNull());

    const QString summary = QStringLiteral(
        "1 valid, 1 invalid, 1 missing, lines not understood: 1");
    QCOMPARE(window.summary(), summary);
    QCOMPARE(window.statusBar()->currentMessage(), summary);
    QCOMPARE(window.findChild<QProgressBar *>()->value(), 3);
    QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("pushButtonCancel"))->text(),
             QStringLiteral("Close"));
}

void TestChecklistWindow::problemsOnlyFilter()
{
    QFile good(dir.filePath(QStringLiteral("a")));
    QVERIFY(good.open(QIODevice::WriteOnly));
    good.write("a");
    good.close();
    const QString list = writeList(md5Line("a", "a") + md5Line("b", "a") + md5Line("c", "gone"));
    ChecklistWindow window(list);
    QSignalSpy finished(&window, &ChecklistWindow::finished);
    QTRY_COMPARE(finished.count(), 1);

    QTableWidget *rows = table(window);
    auto *filter = window.findChild<QCheckBox *>(QStringLiteral("checkBoxProblemsOnly"));
    filter->setChecked(true);
    QVERIFY(rows->isRowHidden(0));
    QVERIFY(!rows->isRowHidden(1));
    QVERIFY(!rows->isRowHidden(2));
    filter->setChecked(false);
    QVERIFY(!rows->isRowHidden(0));
}

void TestChecklistWindow::doubleClickOpensTheFolder()
{
    QVERIFY(dir.mkpath(QStringLiteral("deep/er")));
    const QString list = writeList(md5Line("x", "deep/er/file"));
    ChecklistWindow window(list);
    QSignalSpy finished(&window, &ChecklistWindow::finished);
    QTRY_COMPARE(finished.count(), 1);

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    emit table(window)->cellDoubleClicked(0, 0);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.urls,
             QList<QUrl>{QUrl::fromLocalFile(dir.filePath(QStringLiteral("deep/er")))});
}

void TestChecklistWindow::cancelStopsCleanly()
{
    const QString list = writeList(slowList(3));
    ChecklistWindow window(list);
    QSignalSpy finished(&window, &ChecklistWindow::finished);
    QVERIFY(window.isRunning());

    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("pushButtonCancel")),
                      Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!window.isRunning());
    for (int row = 0; row < window.rowCount(); ++row)
        QCOMPARE(window.verdict(row), ChecklistWindow::Verdict::NotChecked);
    QCOMPARE(window.summary(), QStringLiteral("0 valid, 0 invalid, 0 missing"));
    // Results already on their way change nothing.
    QTest::qWait(50);
    for (int row = 0; row < window.rowCount(); ++row)
        QCOMPARE(table(window)->item(row, 3)->text(), QStringLiteral("Not checked"));
}

void TestChecklistWindow::closingDuringARunEndsPromptly()
{
    const QString list = writeList(slowList(4));
    auto *window = ChecklistWindow::openList(list, nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->isRunning());
    QTest::qWait(100);
    QPointer<ChecklistWindow> guard(window);

    QElapsedTimer timer;
    timer.start();
    window->close();
    QTRY_VERIFY(guard.isNull());
    // The workers stop at their next read instead of finishing gigabytes.
    QVERIFY2(timer.elapsed() < timeLimit(200), qPrintable(QString::number(timer.elapsed())));
}

void TestChecklistWindow::unreadableList()
{
    ChecklistWindow window(dir.filePath(QStringLiteral("no such list.md5")));
    QCOMPARE(window.rowCount(), 0);
    QVERIFY(!window.isRunning());
    QCOMPARE(window.summary(), QStringLiteral("The list could not be read."));
}

void TestChecklistWindow::tabLeavesTheTable()
{
    const QString list = writeList(md5Line("a", "a") + md5Line("b", "b") + md5Line("c", "c"));
    ChecklistWindow window(list);
    QSignalSpy finished(&window, &ChecklistWindow::finished);
    QTRY_COMPARE(finished.count(), 1);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTableWidget *rows = table(window);
    auto *filter = window.findChild<QCheckBox *>(QStringLiteral("checkBoxProblemsOnly"));
    auto *close = window.findChild<QPushButton *>(QStringLiteral("pushButtonCancel"));
    rows->setFocus();
    rows->setCurrentCell(0, 0);
    // The arrows still walk the rows; Tab goes on to the next control, not the next cell.
    QTest::keyClick(rows, Qt::Key_Down);
    QCOMPARE(rows->currentRow(), 1);
    const QList<QWidget *> order{filter, close, rows};
    for (QWidget *expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
    QTest::keyClick(rows, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), close);
}

void TestChecklistWindow::placement_data()
{
    QTest::addColumn<bool>("parentShown");
    QTest::addColumn<bool>("parentPlacedLate");
    QTest::newRow("over its parent") << true << false;
    // What the window manager does with a window just mapped: it moves it before it is
    // exposed, as with a list given at start-up.
    QTest::newRow("parent placed after being shown") << true << true;
    QTest::newRow("hidden parent") << false << false;
}

void TestChecklistWindow::placement()
{
    QFETCH(bool, parentShown);
    QFETCH(bool, parentPlacedLate);

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget parent;
    parent.resize(200, 100);
    // Off the screen's centre either way, so that a window centred on the screen is told
    // apart from one centred over the parent; near enough that neither has to be pulled
    // back onto the screen.
    const QPoint first = available.center() + QPoint(-30, -40);
    const QPoint placed = available.center() + QPoint(30, 40);
    parent.move(first - QPoint(100, 50));
    if (parentShown) {
        parent.show();
        if (!parentPlacedLate)
            QVERIFY(QTest::qWaitForWindowExposed(&parent));
    }

    const QString list = writeList(md5Line("a", "a"));
    ChecklistWindow *window = ChecklistWindow::openList(list, &parent);
    if (parentPlacedLate)
        parent.move(placed - QPoint(100, 50));
    QTRY_VERIFY(window->isVisible());
    QVERIFY(available.contains(window->frameGeometry()));
    const QPoint expected = parentShown ? parent.frameGeometry().center() : available.center();
    // Within the frame a window gets only once it is shown.
    const QPoint off = window->frameGeometry().center() - expected;
    QVERIFY2(off.manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1, %2").arg(off.x()).arg(off.y())));
    window->close();
}

QTEST_MAIN(TestChecklistWindow)
#include "tst_checklistwindow.moc"
