/*
 * Lays out translation files in a locale folder beside the test program and checks which languages
 * LanguageManager lists, which one it installs and what a switch between them does. init() empties
 * the folder and loads blank settings; a test then puts its files, saves a language and calls
 * freshManager(), in that order, because files and setting have to be in place before the
 * languages are loaded. The outcome is read through translated() and qtTranslated(), which ask the
 * translators installed in the application. cleanup() destroys the shared manager and expects the
 * English texts back, so one row cannot leak its language into the next.
 */
#include "configstore.h"
#include "settingsfixture.h"
#include "widgethelpers.h"
#include "languagemanager.h"
#include "mainwindow.h"
#include "resources.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// The lookup goes through the installed translators at run time and returns the source text when
// none of them knows it. "Calculate Checksum" therefore means that no translation of the program
// is in force.
QString translated()
{
    return QCoreApplication::translate("MainWindow", "Calculate Checksum");
}

// A text of Qt's own file dialog.
QString qtTranslated()
{
    // This text comes from Qt's own catalogue, so it can stay English while translated() is
    // already German, as in the Swedish row of qtTranslation().
    return QCoreApplication::translate("QFileDialog", "Look in:");
}

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name without it. Qt Test runs
// init() and cleanup() around each row, so every row starts with an empty locale folder and no
// saved language.
class TestLanguageManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void codeFromFileName_data();
    void codeFromFileName();
    void withoutTranslations_data();
    void withoutTranslations();
    void listsEveryFile();
    void installsOnlyTheSavedLanguage_data();
    void installsOnlyTheSavedLanguage();
    void firstListedCodeWins();
    void switchingMovesTheWindowAndBack();
    void englishCodes_data();
    void englishCodes();
    void brokenTranslation();
    void languageTree();
    void sameLanguageOtherCountry_data();
    void sameLanguageOtherCountry();
    void qtTranslation_data();
    void qtTranslation();

private:
    // Lays out a ready-made translation under a free choice of name. The manager takes the
    // language code from the name, so one German file can pose as French or Portuguese.
    void putTranslation(const QString &source, const QString &name);
    void putFile(const QString &name, const QByteArray &content);
    void saveLanguage(const QVariant &code);
    // The returned pointer is good until the next call or until cleanup(), as both destroy the
    // manager.
    LanguageManager *freshManager();

    // The folder the manager itself looks in, which withoutTranslations() checks against
    // localeDirectory().
    QString localeDir;
    QTemporaryDir dataDir;
};

void TestLanguageManager::initTestCase()
{
    // Sends the standard paths to Qt's test locations, so that the user's own settings are neither
    // read nor written.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dataDir.isValid());
    // Whatever is opened by a relative path from here on lands in the temporary folder.
    QDir::setCurrent(dataDir.path());
    // The flag of the built-in language is an image from these resources; languageTree() also
    // copies it to a file.
    resources::registerImages();
    localeDir = QCoreApplication::applicationDirPath() + QStringLiteral("/locale");
}

void TestLanguageManager::init()
{
    // Removing a folder that does not exist counts as success, so this also works on the first run
    // and after the "no folder" row.
    QDir(localeDir).removeRecursively();
    QVERIFY(QDir().mkpath(localeDir));
    // An invalid QVariant stands for "no language saved".
    saveLanguage(QVariant());
}

void TestLanguageManager::cleanup()
{
    // Windows are dealt with before the manager goes. The list has to be empty, so a window left
    // open makes the test fail.
    QCOMPARE(closeLeftOverWindows(), QStringList());
    LanguageManager::destroy();
    // With the manager gone, both lookups must give the source text again, which shows that it
    // took its translators out of the application.
    QCOMPARE(translated(), QStringLiteral("Calculate Checksum"));
    QCOMPARE(qtTranslated(), QStringLiteral("Look in:"));
}

void TestLanguageManager::cleanupTestCase()
{
    // This folder lies beside the test program and not in the temporary folder, so nothing else
    // removes it.
    QDir(localeDir).removeRecursively();
}

void TestLanguageManager::putTranslation(const QString &source, const QString &name)
{
    // QFile::copy() does not overwrite, so a name can be put once per row; init() clears the way
    // for the next.
    QVERIFY(
        QFile::copy(QStringLiteral(TEST_QM_DIR "/") + source, localeDir + QLatin1Char('/') + name));
}

void TestLanguageManager::putFile(const QString &name, const QByteArray &content)
{
    // The file is closed and flushed when it goes out of scope, so the content is on disk before
    // the manager reads the folder.
    QFile file(localeDir + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestLanguageManager::saveLanguage(const QVariant &code)
{
    // For de_DE this loads <Settings><Language>de_DE</Language></Settings>. The code goes in
    // unescaped, so it must hold no markup characters.
    QVERIFY(loadSettingsFrom(code.isValid() ? "<Settings><Language>" + code.toString().toUtf8()
                                     + "</Language></Settings>"
                                            : QByteArray("<Settings/>")));
}

LanguageManager *TestLanguageManager::freshManager()
{
    // Stands for a new start of the program: the shared object is dropped, made again and told to
    // load. Loading also installs the saved language, so files and setting must be ready before
    // this call.
    LanguageManager::destroy();
    LanguageManager *manager = LanguageManager::instance();
    manager->loadLanguages();
    return manager;
}

void TestLanguageManager::codeFromFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("code");
    QTest::newRow("plain") << "de_DE.qm"
                           << "de_DE";
    QTest::newRow("prefixed") << "app-de_DE.qm"
                              << "de_DE";
    // The cut is made at the first dash: "a-" goes and "b-fr_FR" stays whole.
    QTest::newRow("two dashes") << "a-b-fr_FR.qm"
                                << "b-fr_FR";
    QTest::newRow("no dash") << "nodash.qm"
                             << "nodash";
    // The extension starts at the last dot, so the earlier one remains part of the code.
    QTest::newRow("two dots") << "x.y.qm"
                              << "x.y";
    // The extension has to go before the dash is looked for: "fr.x-y" becomes "fr". The other way
    // round, "y" would be left.
    QTest::newRow("dash after the dot") << "fr.x-y"
                                        << "fr";
}

void TestLanguageManager::codeFromFileName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, code);
    QCOMPARE(LanguageManager::codeFromFileName(fileName), code);
}

void TestLanguageManager::withoutTranslations_data()
{
    QTest::addColumn<bool>("folderExists");
    // This folder still gets a notes.txt, so the row also shows that a file which is no .qm is
    // passed over.
    QTest::newRow("empty folder") << true;
    QTest::newRow("no folder") << false;
}

void TestLanguageManager::withoutTranslations()
{
    QFETCH(bool, folderExists);
    if (folderExists)
        putFile(QStringLiteral("notes.txt"), "not a translation");
    else
        QVERIFY(QDir(localeDir).removeRecursively());
    // The saved language has no file here, so the manager has to settle for the built-in English.
    saveLanguage(QStringLiteral("de_DE"));
    LanguageManager *manager = freshManager();
    // The path is reported even in the row where the folder does not exist.
    QCOMPARE(manager->localeDirectory(), localeDir);
    QCOMPARE(manager->availableLanguages().size(), 1);
    const LanguageInfo *english = manager->availableLanguages().first();
    // The built-in entry is there without any file. Its flag comes from the resources, whereas the
    // flag of a listed language is expected beside its file.
    QCOMPARE(english->code, QStringLiteral("en_UK"));
    QCOMPARE(english->language, QStringLiteral("English"));
    QCOMPARE(english->country, QStringLiteral("United Kingdom"));
    QCOMPARE(english->flagPath, QStringLiteral(":/img/en.png"));
    // No file stands behind this entry, because English is the source text and needs no
    // translator.
    QVERIFY(english->fileName.isEmpty());
    QCOMPARE(translated(), QStringLiteral("Calculate Checksum"));
}

void TestLanguageManager::listsEveryFile()
{
    putTranslation(QStringLiteral("de_DE.qm"), QStringLiteral("de_DE.qm"));
    // The capital F tests the sorting: compared by case, "Fr_FR.qm" would come before the names in
    // small letters.
    putTranslation(QStringLiteral("de_DE.qm"), QStringLiteral("Fr_FR.qm"));
    putTranslation(QStringLiteral("de_DE.qm"), QStringLiteral("a-b-it_IT.qm"));
    LanguageManager *manager = freshManager();
    QStringList codes;
    for (const LanguageInfo *info : manager->availableLanguages())
        codes << info->code;
    // Sorted by name without regard to case, after the built-in entry.
    QCOMPARE(codes, (QStringList{"en_UK", "b-it_IT", "de_DE", "Fr_FR"}));
    // Both names below are worked out from the code. The content plays no part: languageTree()
    // gets "Portuguese" and "Brazil" for a German file named pt_BR.qm.
    const LanguageInfo *german = manager->findLanguage(QStringLiteral("de_DE"));
    QVERIFY(german);
    QCOMPARE(german->language, QStringLiteral("German"));
    QCOMPARE(german->country, QStringLiteral("Germany"));
    QCOMPARE(german->fileName, QStringLiteral("de_DE.qm"));
    // The path is given although no such image was put there, so whoever uses it has to cope with
    // a missing file.
    QCOMPARE(german->flagPath, localeDir + QStringLiteral("/de_DE.png"));
    // This lookup wants the exact case. The choice of the saved language is more lenient, as the
    // row "code in other case" below shows.
    QVERIFY(!manager->findLanguage(QStringLiteral("DE_DE")));
}

void TestLanguageManager::installsOnlyTheSavedLanguage_data()
{
    // A QVariant and not a QString, so that "nothing saved" can be told from a saved text.
    QTest::addColumn<QVariant>("saved");
    QTest::addColumn<QString>("text");
    QTest::newRow("saved de_DE") << QVariant(QStringLiteral("de_DE"))
                                 << QStringLiteral("Prüfsumme berechnen");
    QTest::newRow("nothing saved") << QVariant() << QStringLiteral("Calculate Checksum");
    // A saved language without a file must not bring in the one translation that happens to be
    // there.
    QTest::newRow("another code") << QVariant(QStringLiteral("fr_FR"))
                                  << QStringLiteral("Calculate Checksum");
    // Matched by its language part, which counts in other case too.
    QTest::newRow("code in other case")
        << QVariant(QStringLiteral("de_de")) << QStringLiteral("Prüfsumme berechnen");
}

void TestLanguageManager::installsOnlyTheSavedLanguage()
{
    QFETCH(QVariant, saved);
    QFETCH(QString, text);
    putTranslation(QStringLiteral("de_DE.qm"), QStringLiteral("de_DE.qm"));
    saveLanguage(saved);
    // The returned manager is not needed here; the test looks at what loading installed.
    freshManager();
    QCOMPARE(translated(), text);
}

void TestLanguageManager::firstListedCodeWins()
{
    putTranslation(QStringLiteral("de_DE.qm"), QStringLiteral("de_DE.qm"));
    // Both names give the code de_DE, and "app-de_DE.qm" sorts before "de_DE.qm".
    putTranslation(QStringLiteral("app-de_DE.qm"), QStringLiteral("app-de_DE.qm"));
    saveLanguage(QStringLiteral("de_DE"));
    LanguageManager *manager = freshManager();
    // The later file stays in the list although its code is taken: English and two German entries.
    QCOMPARE(manager->availableLanguages().size(), 3);
    QCOMPARE(manager->findLanguage(QStringLiteral("de_DE"))->fileName,
             QStringLiteral("app-de_DE.qm"));
    // The two files differ in this text, so it shows that loading picked the same file as
    // findLanguage().
    QCOMPARE(translated(), QStringLiteral("Prüfsumme berechnen (app)"));
}

void TestLanguageManager::switchingMovesTheWindowAndBack()
{
    putTranslation(QStringLiteral("de_DE.qm"), QStringLiteral("de_DE.qm"));
    LanguageManager *manager = freshManager();
    // Built while English is in force. It goes at the end of the test, before cleanup() destroys
    // the manager.
    MainWindow window;
    window.initialize();
    auto *group = child<QGroupBox>(&window, "groupBox");
    auto *algorithm = child<QLabel>(&window, "label");
    auto *in = child<QLineEdit>(&window, "lineEditCheckSumIn");
    auto *out = child<QLineEdit>(&window, "lineEditCheckSumOut");
    in->setText(QStringLiteral("abc"));

    manager->setLanguage(QStringLiteral("de_DE"));
    // The choice is stored within setLanguage() itself, so this needs no waiting.
    QCOMPARE(ConfigStore::instance().value(ConfigKey::Language, QVariant()).toString(),
             QStringLiteral("de_DE"));
    // Widgets receive the language change through the event loop.
    QTRY_COMPARE(group->title(), QStringLiteral("Prüfsumme berechnen"));
    // Compared without waiting: the test counts on all texts having changed by the time the title
    // has.
    QCOMPARE(algorithm->text(), QStringLiteral("Algorithmus:"));
    // A change of language empties both checksum fields, so the "abc" entered above is gone.
    QVERIFY(in->text().isEmpty());
    QVERIFY(out->text().isEmpty());

    // Going back loads nothing; the German translator only has to come out.
    manager->setLanguage(QStringLiteral("en_UK"));
    QCOMPARE(ConfigStore::instance().value(ConfigKey::Language, QVariant()).toString(),
             QStringLiteral("en_UK"));
    QTRY_COMPARE(group->title(), QStringLiteral("Calculate Checksum"));
    QCOMPARE(algorithm->text(), QStringLiteral("Algorithm:"));
}

void TestLanguageManager::englishCodes_data()
{
    QTest::addColumn<QString>("code");
    // This code is not in the list, en_UK is the built-in entry and xx_XX is unknown. The result
    // must be English in all three cases.
    QTest::newRow("en_EN") << "en_EN";
    QTest::newRow("en_UK") << "en_UK";
    QTest::newRow("unknown") << "xx_XX";
}

void TestLanguageManager::englishCodes()
{
    QFETCH(QString, code);
    putTranslation(QStringLiteral("de_DE.qm"), QStringLiteral("de_DE.qm"));
    // A file whose code is that of the built-in entry can never be loaded.
    putTranslation(QStringLiteral("de_DE.qm"), QStringLiteral("en_UK.qm"));
    LanguageManager *manager = freshManager();
    // German comes first so that the English text at the end proves a translator was removed, and
    // is not just the state the test began with.
    manager->setLanguage(QStringLiteral("de_DE"));
    QCOMPARE(translated(), QStringLiteral("Prüfsumme berechnen"));
    manager->setLanguage(code);
    // The code is stored as given, even when no listed language has it.
    QCOMPARE(ConfigStore::instance().value(ConfigKey::Language, QVariant()).toString(), code);
    QCOMPARE(translated(), QStringLiteral("Calculate Checksum"));
}

void TestLanguageManager::brokenTranslation()
{
    putTranslation(QStringLiteral("de_DE.qm"), QStringLiteral("de_DE.qm"));
    // The name is valid but the content cannot be loaded. Listing goes by the name, so the
    // language is still found below.
    putFile(QStringLiteral("fr_FR.qm"), "this is no translation");
    saveLanguage(QStringLiteral("fr_FR"));
    LanguageManager *manager = freshManager();
    QVERIFY(manager->findLanguage(QStringLiteral("fr_FR")));
    QCOMPARE(translated(), QStringLiteral("Calculate Checksum"));

    manager->setLanguage(QStringLiteral("de_DE"));
    // The German translator has to go even though the new file fails to load; otherwise German
    // texts would remain under a French setting.
    manager->setLanguage(QStringLiteral("fr_FR"));
    QCOMPARE(ConfigStore::instance().value(ConfigKey::Language, QVariant()).toString(),
             QStringLiteral("fr_FR"));
    QCOMPARE(translated(), QStringLiteral("Calculate Checksum"));
}

void TestLanguageManager::languageTree()
{
    putTranslation(QStringLiteral("de_DE.qm"), QStringLiteral("de_DE.qm"));
    putTranslation(QStringLiteral("de_DE.qm"), QStringLiteral("pt_BR.qm"));
    // Only German gets a flag image, so that pt_BR can show the case without one.
    QVERIFY(QFile::copy(QStringLiteral(":/img/en.png"), localeDir + QStringLiteral("/de_DE.png")));
    LanguageManager *manager = freshManager();

    // Changes the stored language alone, without loading anything, since the tree marks its
    // current row by the stored value. Columns and font are set before filling because the column
    // width depends on the font size.
    const auto fill = [manager](const QVariant &saved, QTreeWidget &tree) {
        ConfigStore::instance().setValue(ConfigKey::Language, saved);
        tree.setColumnCount(3);
        QFont font = tree.font();
        font.setPointSize(9);
        tree.setFont(font);
        manager->fillLanguageTree(&tree);
    };

    QTreeWidget tree;
    fill(QStringLiteral("de_DE"), tree);
    // The rows are en_UK, de_DE and pt_BR, in the order of the manager's list.
    QCOMPARE(tree.topLevelItemCount(), 3);
    QCOMPARE(tree.topLevelItem(2)->text(0), QStringLiteral("pt_BR"));
    QCOMPARE(tree.topLevelItem(2)->text(1), QStringLiteral("Portuguese"));
    QCOMPARE(tree.topLevelItem(2)->text(2), QStringLiteral("Brazil"));
    QCOMPARE(tree.currentItem()->text(0), QStringLiteral("de_DE"));
    // The longest language name, "Portuguese", sets the first column's width.
    QCOMPARE(tree.columnWidth(0), (10 + 4) * QFontInfo(tree.font()).pointSize());
    // The width compared above is (10 letters + 4) * 9 = 126, which holds as long as the font
    // really came out at 9 points.
    QCOMPARE(QFontInfo(tree.font()).pointSize(), 9);
    // The first flag comes from the resources, the second from the copied image; the third has no
    // file and stays empty.
    QVERIFY(!tree.topLevelItem(0)->icon(0).isNull());
    QVERIFY(!tree.topLevelItem(1)->icon(0).isNull());
    QVERIFY(tree.topLevelItem(2)->icon(0).isNull());

    QTreeWidget stale;
    // Neither the code nor its language part is in the list, so the built-in entry becomes the
    // current one.
    fill(QStringLiteral("sv_SE"), stale);
    QCOMPARE(stale.currentItem()->text(0), QStringLiteral("en_UK"));

    // The same language in another country.
    QTreeWidget austrian;
    fill(QStringLiteral("de_AT"), austrian);
    QCOMPARE(austrian.currentItem()->text(0), QStringLiteral("de_DE"));
    QTreeWidget portuguese;
    fill(QStringLiteral("pt_PT"), portuguese);
    QCOMPARE(portuguese.currentItem()->text(0), QStringLiteral("pt_BR"));
    QTreeWidget american;
    fill(QStringLiteral("en_US"), american);
    QCOMPARE(american.currentItem()->text(0), QStringLiteral("en_UK"));
}

void TestLanguageManager::sameLanguageOtherCountry_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("text");
    const QString german = QStringLiteral("Prüfsumme berechnen");
    // app-de_DE.qm, laid out as de_CH.qm, tells which of two German files was taken.
    const QString swiss = QStringLiteral("Prüfsumme berechnen (app)");
    const QString english = QStringLiteral("Calculate Checksum");
    // Put in this order, but listed by name: de_CH comes before de_DE. That is why the row "first
    // of two in the list" expects the Swiss text.
    const QStringList both{QStringLiteral("de_DE.qm"), QStringLiteral("de_CH.qm")};
    QTest::newRow("de_AT") << QStringList{QStringLiteral("de_DE.qm")} << "de_AT" << german;
    QTest::newRow("language alone") << QStringList{QStringLiteral("de_DE.qm")} << "de" << german;
    QTest::newRow("first of two in the list") << both << "de_AT" << swiss;
    // de_CH comes first in the list and shares the language, yet the exact code has to win.
    QTest::newRow("exact before same language") << both << "de_DE" << german;
    QTest::newRow("other language")
        << QStringList{QStringLiteral("de_DE.qm")} << "fr_CA" << english;
    // en_US shares its language with the built-in en_UK, so English is the right match and the
    // German file stays unused.
    QTest::newRow("English elsewhere")
        << QStringList{QStringLiteral("de_DE.qm")} << "en_US" << english;
}

void TestLanguageManager::sameLanguageOtherCountry()
{
    QFETCH(QStringList, files);
    QFETCH(QString, saved);
    QFETCH(QString, text);
    for (const QString &name : std::as_const(files)) {
        putTranslation(name == QLatin1String("de_CH.qm") ? QStringLiteral("app-de_DE.qm")
                                                         : QStringLiteral("de_DE.qm"),
                       name);
    }
    saveLanguage(saved);
    freshManager();
    QCOMPARE(translated(), text);
    // The stored choice is the system's, not the stand-in's.
    QCOMPARE(ConfigStore::instance().value(ConfigKey::Language, QVariant()).toString(), saved);
}

void TestLanguageManager::qtTranslation_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("qtText");
    QTest::newRow("German") << "de_DE"
                            << "Suchen in:";
    // Qt has no Swedish: the program's own translation comes all the same.
    QTest::newRow("no translation from Qt") << "sv_SE"
                                            << "Look in:";
}

void TestLanguageManager::qtTranslation()
{
    QFETCH(QString, code);
    QFETCH(QString, qtText);
    const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Without Qt's German catalogue the German row would fail for a reason outside the program, so
    // the message names what to install.
    QVERIFY2(QFile::exists(qtDir + QStringLiteral("/qtbase_de.qm")),
             "Qt's translations are missing (Debian package qt6-translations-l10n)");
    // The Swedish row rests on Qt having no such file. If one turns up, the test stops here and
    // not at a puzzling text.
    QVERIFY(!QFile::exists(qtDir + QStringLiteral("/qtbase_sv.qm")));
    // The German file goes under the code of the row, so translated() gives German in both rows,
    // for sv_SE too.
    putTranslation(QStringLiteral("de_DE.qm"), code + QStringLiteral(".qm"));
    LanguageManager *manager = freshManager();

    manager->setLanguage(code);
    QCOMPARE(translated(), QStringLiteral("Prüfsumme berechnen"));
    QCOMPARE(qtTranslated(), qtText);
    manager->setLanguage(QStringLiteral("en_UK"));
    QCOMPARE(translated(), QStringLiteral("Calculate Checksum"));
    QCOMPARE(qtTranslated(), QStringLiteral("Look in:"));

    // Installed at start-up as well.
    saveLanguage(code);
    // Here the language arrives by way of the saved setting and not through setLanguage().
    freshManager();
    QCOMPARE(qtTranslated(), qtText);
}

// Creates a QApplication, which the windows and trees of these tests need.
QTEST_MAIN(TestLanguageManager)
#include "tst_languagemanager.moc"
