#include "configstore.h"
#include "mainwindow.h"
#include "resources.h"
#include "settingsfixture.h"
#include "versioncheck.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <memory>

namespace {

enum Verdict { Incomplete, Match, NoMatch, Unreadable };

const QString IncompleteText = QStringLiteral("Two checksums are needed for verification..");

QString md5Of(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

QString sha1Of(const QByteArray &data)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex().toUpper());
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formAtStart();
    void verdicts_data();
    void verdicts();
    void clearingAndRecomputing();
    void readFailureClearsThePreviousResult();
    void drops_data();
    void drops();
    void statusTipReplacesVerdict();
    void languageChangeEmptiesTheChecksums();
    void opacityMenuIndex_data();
    void opacityMenuIndex();
    void windowMenu();
    void saveAndRestore();
    void offScreenPositionIsMovedBack();
    void layoutRestoredWithoutGeometry();
    void firstStartUsesMinimumSize();
    void tickStartsTheAutomaticCheck_data();
    void tickStartsTheAutomaticCheck();

private:
    std::unique_ptr<MainWindow> makeWindow();
    template <typename T>
    T *child(const char *name) const
    {
        return window->findChild<T *>(QLatin1String(name));
    }
    void checkVerdict(Verdict verdict);
    void runWhenPopupOpens(const std::function<void(QMenu *)> &action);

    QTemporaryDir dir;
    QString abcPath;
    std::unique_ptr<MainWindow> window;
};

void TestMainWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
    QDir::setCurrent(dir.path());
    resources::registerImages();
    abcPath = dir.filePath(QStringLiteral("abc.txt"));
    QFile file(abcPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("abc");
}

void TestMainWindow::init()
{
    QVERIFY(loadSettingsFrom());
}

void TestMainWindow::cleanup()
{
    window.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty()
            || std::none_of(QApplication::topLevelWidgets().cbegin(),
                            QApplication::topLevelWidgets().cend(),
                            [](QWidget *w) { return w->isVisible(); }));
}

std::unique_ptr<MainWindow> TestMainWindow::makeWindow()
{
    auto w = std::make_unique<MainWindow>();
    w->initialize();
    return w;
}

void TestMainWindow::checkVerdict(Verdict verdict)
{
    QStatusBar *status = window->statusBar();
    const QPixmap picture = child<QLabel>("labelValid")->pixmap();
    switch (verdict) {
    case Incomplete:
        QCOMPARE(status->currentMessage(), IncompleteText);
        QCOMPARE(status->styleSheet(), QStringLiteral("color:#33a"));
        QVERIFY(picture.isNull());
        break;
    case Match:
        QCOMPARE(status->currentMessage(), QStringLiteral("VALID - Checksums do match"));
        QCOMPARE(status->styleSheet(), QStringLiteral("color:#3a3"));
        QCOMPARE(
            picture.toImage(),
            QImage(QStringLiteral(":/img/enable.png")).convertToFormat(picture.toImage().format()));
        break;
    case NoMatch:
        QCOMPARE(status->currentMessage(), QStringLiteral("INVALID - Checksums do not match"));
        QCOMPARE(status->styleSheet(), QStringLiteral("color:#a33"));
        QCOMPARE(
            picture.toImage(),
            QImage(QStringLiteral(":/img/disable.png")).convertToFormat(picture.toImage().format()));
        break;
    case Unreadable:
        QCOMPARE(status->currentMessage(), QStringLiteral("Could not open file.."));
        QCOMPARE(status->styleSheet(), QStringLiteral("color:#33a"));
        QVERIFY(picture.isNull());
        break;
    }
}

void TestMainWindow::formAtStart()
{
    window = makeWindow();
    QCOMPARE(window->minimumWidth(), 600);
    QComboBox *combo = child<QComboBox>("comboBox");
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("MD5  (Message-Digest Algorithm)"));
    QCOMPARE(combo->itemData(0), QVariant(0));
    QCOMPARE(combo->itemText(1), QStringLiteral("SHA-1 (Secure Hashing Algorithm)"));
    QCOMPARE(combo->itemData(1), QVariant(1));
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(window->statusBar()->styleSheet(), QStringLiteral("color:#444"));
    // The start-up's first call has no file: it only compares.
    window->calculateChecksum(QString());
    checkVerdict(Incomplete);
    QVERIFY(child<QLineEdit>("lineEditCheckSumOut")->text().isEmpty());
    QCOMPARE(child<QToolBar>("toolBar")->contextMenuPolicy(), Qt::NoContextMenu);
}

void TestMainWindow::verdicts_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("generated");
    QTest::addColumn<int>("verdict");

    const QString md5 = md5Of("abc");
    const QString sha1 = sha1Of("abc");
    const QString abc = QStringLiteral("abc.txt");
    QTest::newRow("md5 pasted") << 0 << abc << md5 << md5 << int(Match);
    QTest::newRow("md5 in upper case") << 0 << abc << md5.toUpper() << md5 << int(Match);
    QTest::newRow("sha1 pasted") << 1 << abc << sha1 << sha1 << int(Match);
    QTest::newRow("sha1 in lower case") << 1 << abc << sha1.toLower() << sha1 << int(Match);
    QTest::newRow("blanks and line break around") << 0 << abc << "  " + md5 + "\t\n"
                                                  << md5 << int(Match);
    QTest::newRow("one digit changed") << 0 << abc << md5.left(31) + "0" << md5 << int(NoMatch);
    QTest::newRow("inner blank") << 0 << abc << md5.left(16) + " " + md5.mid(16) << md5
                                 << int(NoMatch);
    QTest::newRow("sha1 against md5") << 0 << abc << sha1 << md5 << int(NoMatch);
    QTest::newRow("nothing pasted") << 0 << abc << QString() << md5 << int(Incomplete);
    QTest::newRow("only blanks pasted")
        << 0 << abc << QStringLiteral("   ") << md5 << int(Incomplete);
    QTest::newRow("no file") << 0 << QString() << md5 << QString() << int(Incomplete);
    QTest::newRow("missing file") << 0 << QStringLiteral("missing.txt") << md5 << QString()
                                  << int(Unreadable);
    QTest::newRow("folder") << 1 << QStringLiteral(".") << md5 << QString() << int(Unreadable);
}

void TestMainWindow::verdicts()
{
    QFETCH(int, algorithm);
    QFETCH(QString, path);
    QFETCH(QString, pasted);
    QFETCH(QString, generated);
    QFETCH(int, verdict);

    window = makeWindow();
    child<QComboBox>("comboBox")->setCurrentIndex(algorithm);
    QLineEdit *pathEdit = child<QLineEdit>("lineEditPath");
    QLineEdit *in = child<QLineEdit>("lineEditCheckSumIn");
    in->setText(pasted);
    QTest::keyClicks(pathEdit, path.isEmpty() ? QString() : dir.filePath(path));
    // Typing alone computes nothing.
    QVERIFY(child<QLineEdit>("lineEditCheckSumOut")->text().isEmpty());
    QTest::keyClick(pathEdit, Qt::Key_Return);

    QCOMPARE(child<QLineEdit>("lineEditCheckSumOut")->text(), generated);
    checkVerdict(Verdict(verdict));
}

void TestMainWindow::clearingAndRecomputing()
{
    window = makeWindow();
    QLineEdit *in = child<QLineEdit>("lineEditCheckSumIn");
    QLineEdit *out = child<QLineEdit>("lineEditCheckSumOut");
    window->calculateChecksum(abcPath);
    QCOMPARE(child<QLineEdit>("lineEditPath")->text(), abcPath);
    in->setText(sha1Of("abc"));
    checkVerdict(NoMatch);

    // A change of algorithm recomputes at once and compares again.
    child<QComboBox>("comboBox")->setCurrentIndex(1);
    QCOMPARE(out->text(), sha1Of("abc"));
    checkVerdict(Match);

    in->clear();
    checkVerdict(Incomplete);
    QTRY_COMPARE_WITH_TIMEOUT(window->statusBar()->currentMessage(), QString(), 4000);

    // With no path the algorithm change only compares.
    child<QLineEdit>("lineEditPath")->clear();
    out->clear();
    in->setText(QStringLiteral("x"));
    child<QComboBox>("comboBox")->setCurrentIndex(0);
    QVERIFY(out->text().isEmpty());
    checkVerdict(Incomplete);
}

void TestMainWindow::readFailureClearsThePreviousResult()
{
    window = makeWindow();
    window->calculateChecksum(abcPath);
    child<QLineEdit>("lineEditCheckSumIn")->setText(md5Of("abc"));
    checkVerdict(Match);
    window->calculateChecksum(dir.filePath(QStringLiteral("gone.iso")));
    QCOMPARE(child<QLineEdit>("lineEditPath")->text(), dir.filePath(QStringLiteral("gone.iso")));
    QVERIFY(child<QLineEdit>("lineEditCheckSumOut")->text().isEmpty());
    checkVerdict(Unreadable);
}

void TestMainWindow::drops_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("generated");
    QTest::addColumn<QString>("message");
    const QUrl file = QUrl::fromLocalFile(dir.filePath(QStringLiteral("abc.txt")));
    QTest::newRow("file") << QList<QUrl>{file} << true << md5Of("abc") << IncompleteText;
    QTest::newRow("first of two") << QList<QUrl>{file, QUrl::fromLocalFile(dir.path())} << true
                                  << md5Of("abc") << IncompleteText;
    QTest::newRow("folder") << QList<QUrl>{QUrl::fromLocalFile(dir.path())} << true << QString()
                            << QStringLiteral("Could not open file..");
    QTest::newRow("web address") << QList<QUrl>{QUrl(
        QStringLiteral("https://www.tarnwick.example/a.iso"))}
                                 << false << QString() << QString();
    QTest::newRow("missing file") << QList<QUrl>{QUrl::fromLocalFile(
        dir.filePath(QStringLiteral("no")))}
                                  << false << QString() << QString();
    QTest::newRow("empty list") << QList<QUrl>{} << false << QString() << QString();
}

void TestMainWindow::drops()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, accepted);
    QFETCH(QString, generated);
    QFETCH(QString, message);

    window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->statusBar()->clearMessage();

    QMimeData data;
    data.setUrls(urls);
    if (urls.isEmpty())
        data.setData(QStringLiteral("text/uri-list"), QByteArray());
    QGroupBox *group = child<QGroupBox>("groupBox");
    const QPoint where = group->rect().center();
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(group, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    if (!accepted)
        return;
    QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(group, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(child<QLineEdit>("lineEditCheckSumOut")->text(), generated);
    QCOMPARE(child<QLineEdit>("lineEditPath")->text(), urls.first().toLocalFile());
    QCOMPARE(window->statusBar()->currentMessage(), message);
}

void TestMainWindow::statusTipReplacesVerdict()
{
    window = makeWindow();
    window->calculateChecksum(abcPath);
    child<QLineEdit>("lineEditCheckSumIn")->setText(md5Of("abc"));
    checkVerdict(Match);

    QStatusTipEvent enter(QStringLiteral("Select target file"));
    QApplication::sendEvent(window.get(), &enter);
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Select target file"));
    QCOMPARE(window->statusBar()->styleSheet(), QStringLiteral("color:#444"));
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(window.get(), &leave);
    QCOMPARE(window->statusBar()->currentMessage(), QString());
}

void TestMainWindow::languageChangeEmptiesTheChecksums()
{
    window = makeWindow();
    window->calculateChecksum(abcPath);
    child<QLineEdit>("lineEditCheckSumIn")->setText(md5Of("abc"));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(window.get(), &change);
    QVERIFY(child<QLineEdit>("lineEditCheckSumOut")->text().isEmpty());
    QVERIFY(child<QLineEdit>("lineEditCheckSumIn")->text().isEmpty());
    checkVerdict(Incomplete);
    QVERIFY(!child<QLabel>("label_5")->pixmap().isNull());
    QCOMPARE(child<QComboBox>("comboBox")->itemText(0),
             QStringLiteral("MD5  (Message-Digest Algorithm)"));
}

void TestMainWindow::opacityMenuIndex_data()
{
    QTest::addColumn<double>("opacity");
    QTest::addColumn<int>("index");
    QTest::newRow("0 checks 100 %") << 0.0 << 3;
    QTest::newRow("0.004 rounds to 0") << 0.004 << 3;
    QTest::newRow("0.01") << 0.01 << 0;
    QTest::newRow("0.1") << 0.1 << 0;
    QTest::newRow("0.25") << 0.25 << 0;
    QTest::newRow("0.49") << 0.49 << 0;
    QTest::newRow("0.495 rounds to 50") << 0.495 << 1;
    QTest::newRow("0.5") << 0.5 << 1;
    QTest::newRow("0.6") << 0.6 << 1;
    QTest::newRow("0.74") << 0.74 << 1;
    QTest::newRow("0.75") << 0.75 << 2;
    QTest::newRow("0.99") << 0.99 << 2;
    QTest::newRow("1") << 1.0 << 3;
}

void TestMainWindow::opacityMenuIndex()
{
    QFETCH(double, opacity);
    QFETCH(int, index);
    QCOMPARE(MainWindow::opacityMenuIndex(opacity), index);
}

void TestMainWindow::runWhenPopupOpens(const std::function<void(QMenu *)> &action)
{
    QTimer::singleShot(0, this, [action] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        action(menu);
    });
}

void TestMainWindow::windowMenu()
{
    window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QStringList texts;
    QList<bool> checked;
    const auto openMenuAndChoose = [&](int choice) {
        runWhenPopupOpens([&texts, &checked, choice](QMenu *menu) {
            texts.clear();
            checked.clear();
            const QList<QAction *> actions = menu->actions();
            for (QAction *a : actions) {
                texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
                checked << a->isChecked();
            }
            menu->setActiveAction(actions[choice]);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                                window->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(window.get(), &event);
        QVERIFY(event.isAccepted());
    };

    openMenuAndChoose(1);
    QCOMPARE(texts,
             (QStringList{"Opacity 25%", "Opacity 50%", "Opacity 75%", "Opacity 100%", "-",
                          "Stay On Top"}));
    QCOMPARE(checked, (QList<bool>{false, false, false, true, false, false}));
    // The window keeps its opacity in 8 bits.
    QCOMPARE(qRound(window->windowOpacity() * 100), 50);

    openMenuAndChoose(5);
    QCOMPARE(checked, (QList<bool>{false, true, false, false, false, false}));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window->isVisible());

    openMenuAndChoose(5);
    QCOMPARE(checked.last(), true);
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window->isVisible());
}

void TestMainWindow::saveAndRestore()
{
    ConfigStore &settings = ConfigStore::instance();
    settings.setValue(ConfigKey::RestoreGeometry, true);
    settings.setValue(ConfigKey::IsFirstStart, false);
    window = makeWindow();
    window->setGeometry(120, 90, 640, 360);
    window->setWindowOpacity(0.75);
    window->setWindowFlags(window->windowFlags() | Qt::WindowStaysOnTopHint);
    const QByteArray geometry = window->saveGeometry();
    window.reset();

    QCOMPARE(settings.value(ConfigKey::WindowOpacity, 1).toString(), QStringLiteral("0.75"));
    QCOMPARE(settings.value(ConfigKey::WindowStayOnTop, false).toString(), QStringLiteral("true"));
    QCOMPARE(settings.value(ConfigKey::IsFirstStart, true).toString(), QStringLiteral("false"));
    QCOMPARE(
        QByteArray::fromHex(settings.value(ConfigKey::WindowGeometry, QVariant()).toByteArray()),
        geometry);
    QVERIFY(!settings.value(ConfigKey::WindowState, QVariant()).isValid());

    // The saved file holds the same values.
    settings.load();
    window = makeWindow();
    QCOMPARE(window->geometry(), QRect(120, 90, 640, 360));
}

void TestMainWindow::offScreenPositionIsMovedBack()
{
    ConfigStore &settings = ConfigStore::instance();
    settings.setValue(ConfigKey::RestoreGeometry, true);
    // Positions the toolkit keeps, because a screen lies there, but that are off the
    // primary-anchored desktop area.
    QCOMPARE(QGuiApplication::screens().size(), 2);
    for (const QPoint &position : {QPoint(-900, 40), QPoint(-300, 100)}) {
        MainWindow source;
        source.setGeometry(QRect(position, QSize(610, 350)));
        settings.setValue(ConfigKey::WindowGeometry, source.saveGeometry().toHex());
        source.setWindowOpacity(0.5);

        MainWindow restored;
        restored.restoreSettings();
        QCOMPARE(restored.pos(), QPoint(50, 50));
        QCOMPARE(restored.size(), QSize(610, 350));
    }
}

void TestMainWindow::layoutRestoredWithoutGeometry()
{
    ConfigStore &settings = ConfigStore::instance();
    settings.setValue(ConfigKey::RestoreLayout, true);
    settings.setValue(ConfigKey::IsFirstStart, false);
    window = makeWindow();
    QToolBar *toolBar = child<QToolBar>("toolBar");
    window->addToolBar(Qt::BottomToolBarArea, toolBar);
    window->resize(700, 400);
    window.reset();
    QVERIFY(!settings.value(ConfigKey::WindowGeometry, QVariant()).isValid());

    window = makeWindow();
    QCOMPARE(window->toolBarArea(child<QToolBar>("toolBar")), Qt::BottomToolBarArea);
    QCOMPARE(window->size(), QSize(600, 342));

    // With geometry restoring on as well, the layout is stored but not restored.
    settings.setValue(ConfigKey::RestoreGeometry, true);
    window.reset();
    QVERIFY(settings.value(ConfigKey::WindowState, QVariant()).isValid());
    QVERIFY(settings.value(ConfigKey::WindowGeometry, QVariant()).isValid());
    window = makeWindow();
    QCOMPARE(window->toolBarArea(child<QToolBar>("toolBar")), Qt::TopToolBarArea);
}

void TestMainWindow::firstStartUsesMinimumSize()
{
    window = makeWindow();
    QCOMPARE(window->width(), 600);
    QVERIFY(window->height() < 342);
    QVERIFY(window->height() >= window->minimumSizeHint().height());
}

void TestMainWindow::tickStartsTheAutomaticCheck_data()
{
    QTest::addColumn<QVariant>("automatic");
    QTest::addColumn<int>("checks");
    QTest::newRow("default on") << QVariant() << 1;
    QTest::newRow("switched off") << QVariant(false) << 0;
}

void TestMainWindow::tickStartsTheAutomaticCheck()
{
    QFETCH(QVariant, automatic);
    QFETCH(int, checks);
    if (automatic.isValid())
        ConfigStore::instance().setValue(ConfigKey::VersionCheckAuto, automatic);
    // Nobody answers there: the automatic check fails quietly.
    qputenv("KESTRUNE_UPDATE_URL", "http://127.0.0.1:9");
    window = makeWindow();
    const auto tick = [this](int count) {
        for (int i = 0; i < count; ++i)
            QMetaObject::invokeMethod(window.get(), "timerUpdate");
    };
    // The counter is process-wide: the first row starts it at its initial value, and each
    // row leaves it just after a check.
    if (QTest::currentDataTag() == QLatin1String("default on")) {
        tick(50);
        QCOMPARE(window->findChildren<VersionCheck *>().size(), 0);
        tick(1);
    } else {
        tick(432000);
        QCOMPARE(window->findChildren<VersionCheck *>().size(), 0);
        tick(1);
    }
    QCOMPARE(window->findChildren<VersionCheck *>().size(), checks);
    QTest::qWait(50);
}

int main(int argc, char *argv[])
{
    // Two screens: the primary one and one to its left.
    QTemporaryDir configDir;
    const QString config = configDir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "primary", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96},
        {"name": "left", "x": -1024, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindow.moc"
