/*
 * Keeps the list of languages and the two translators, one for the program's texts and one for
 * Qt's. loadLanguages puts the built-in English first, adds an entry per .qm file and installs the
 * saved language, or the closest to it. Later changes go through setLanguage, which stores the
 * code and installs its translation. fillLanguageTree shows the same list and picks its row by the
 * same fallback, so loadLanguages must have run before either is of use.
 */
#include "languagemanager.h"

#include "configstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <QTreeWidget>

#include <algorithm>

namespace {

LanguageManager *manager = nullptr;

} // namespace

LanguageManager *LanguageManager::instance()
{
    if (!manager)
        manager = new LanguageManager;
    return manager;
}

void LanguageManager::destroy()
{
    // Clearing the pointer lets a later instance() start afresh, with an empty list until
    // loadLanguages runs again. Without a manager this does nothing.
    delete manager;
    manager = nullptr;
}

LanguageManager::LanguageManager()
    : translator(new QTranslator)
    , qtTranslator(new QTranslator)
{
}

// The entries are owned here, so pointers from findLanguage or availableLanguages end with the
// manager. The translators have no parent and are taken out of the application before they are
// deleted.
LanguageManager::~LanguageManager()
{
    QCoreApplication::removeTranslator(translator);
    QCoreApplication::removeTranslator(qtTranslator);
    delete translator;
    delete qtTranslator;
    qDeleteAll(languages);
}

// "app-de_DE.qm" gives "de_DE", and "app-zh-TW.qm" gives "zh-TW", as only the first dash cuts. A
// name without a dash, such as "de.qm", gives "de".
QString LanguageManager::codeFromFileName(const QString &fileName)
{
    QString code = fileName;
    const qsizetype dot = code.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        code.truncate(dot);
    const qsizetype dash = code.indexOf(QLatin1Char('-'));
    if (dash >= 0)
        code.remove(0, dash + 1);
    return code;
}

QString LanguageManager::languagePart(const QString &code)
{
    const qsizetype separator = code.indexOf(QRegularExpression(QStringLiteral("[_-]")));
    return separator < 0 ? code : code.left(separator);
}

void LanguageManager::loadLanguages()
{
    localeDir = QCoreApplication::applicationDirPath() + QStringLiteral("/locale");
    // Added before the folder is looked for, so that the list has an entry even without
    // translations. Its empty file name means there is nothing to load.
    languages.append(new LanguageInfo{QStringLiteral("English"), QStringLiteral("United Kingdom"),
                                      QString(), QStringLiteral(":/img/en.png"),
                                      QStringLiteral("en_UK")});
    if (!QFileInfo(localeDir).isDir())
        return;
    scanTranslationFiles();
    // A system in a language's other country (de_AT, fr_CA) gets that language all the
    // same; the stored code stays as it is, for a translation of its own shipped later.
    const QString saved = ConfigStore::instance().value(ConfigKey::Language, QString()).toString();
    // A saved code with an entry of its own needs nothing here: the scan has installed its file,
    // or it is the built-in English. installTranslation is used rather than setLanguage, which
    // would overwrite de_AT with de_DE in the settings.
    if (!saved.isEmpty() && !findLanguage(saved))
        installTranslation(closestLanguage(saved));
    // Let the language-change events of an installation reach their targets before any
    // window exists.
    QCoreApplication::processEvents();
}

void LanguageManager::scanTranslationFiles()
{
    // QDir sorts by name, which decides between countries of one language: with pt_BR and pt_PT
    // present, a saved pt_AO gets pt_BR.
    const QStringList names = QDir(localeDir).entryList({QStringLiteral("*.qm")});
    for (const QString &name : names) {
        const QString code = codeFromFileName(name);
        const QLocale locale(code);
        languages.append(new LanguageInfo{QLocale::languageToString(locale.language()),
                                          QLocale::territoryToString(locale.territory()), name,
                                          QStringLiteral("%1/%2.png").arg(localeDir, code), code});
        // The entry must already be in the list, because setLanguage looks it up by its code.
        if (ConfigStore::instance().value(ConfigKey::Language, QVariant()) == QVariant(code))
            setLanguage(code);
    }
}

LanguageInfo *LanguageManager::findLanguage(const QString &code)
{
    const auto it = std::find_if(languages.cbegin(), languages.cend(),
                                 [&code](const LanguageInfo *info) { return info->code == code; });
    return it == languages.cend() ? nullptr : *it;
}

LanguageInfo *LanguageManager::closestLanguage(const QString &code)
{
    if (LanguageInfo *exact = findLanguage(code))
        return exact;
    const QString language = languagePart(code);
    const auto it = std::find_if(
        languages.cbegin(), languages.cend(),
        [&language](const LanguageInfo *info) { return languagePart(info->code) == language; });
    return it == languages.cend() ? nullptr : *it;
}

// The code is stored even if no entry has it; the interface then shows its untranslated texts, as
// it does for en_EN.
void LanguageManager::setLanguage(const QString &code)
{
    ConfigStore::instance().setValue(ConfigKey::Language, code);
    installTranslation(code == QLatin1String("en_EN") ? nullptr : findLanguage(code));
}

// Both translators are reused, so they are removed before they load anything new. If the program's
// file can't be loaded, Qt's is not tried either, which keeps Qt's dialogs from appearing in a
// language the program itself doesn't show.
void LanguageManager::installTranslation(const LanguageInfo *info)
{
    QCoreApplication::removeTranslator(translator);
    QCoreApplication::removeTranslator(qtTranslator);
    if (!info || !translator->load(QStringLiteral("%1/%2").arg(localeDir, info->fileName)))
        return;
    QCoreApplication::installTranslator(translator);
    // Without one (Qt has none for some languages) Qt's own texts stay in English.
    if (qtTranslator->load(QLocale(info->code), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTranslator);
}

void LanguageManager::fillLanguageTree(QTreeWidget *tree)
{
    qsizetype longestName = 0;
    for (const LanguageInfo *info : std::as_const(languages)) {
        auto *item = new QTreeWidgetItem;
        // QIcon would keep a missing file as an icon that paints nothing; given the path, it
        // takes the @2x rendering beside the flag on a screen scaled by two.
        if (QFileInfo::exists(info->flagPath))
            item->setIcon(0, QIcon(info->flagPath));
        item->setText(0, info->code);
        item->setText(1, info->language);
        item->setText(2, info->country);
        tree->addTopLevelItem(item);
        longestName = std::max(longestName, info->language.size());
    }
    // QFontInfo gives a point size even for a font set in pixels, where QFont would return -1.
    tree->setColumnWidth(0, static_cast<int>(longestName + 4) * QFontInfo(tree->font()).pointSize());

    // Tries the saved code, then the closest language, then English: de_AT selects the row de_DE
    // if it has none of its own, and en_EN selects en_UK.
    const QString saved = ConfigStore::instance().value(ConfigKey::Language, QString()).toString();
    QList<QTreeWidgetItem *> matches = tree->findItems(
        saved, Qt::MatchExactly | Qt::MatchCaseSensitive, 0);
    if (matches.isEmpty()) {
        if (const LanguageInfo *closest = closestLanguage(saved))
            matches = tree->findItems(closest->code, Qt::MatchExactly | Qt::MatchCaseSensitive, 0);
    }
    if (matches.isEmpty())
        matches = tree->findItems(QStringLiteral("English"),
                                  Qt::MatchExactly | Qt::MatchCaseSensitive, 1);
    if (!matches.isEmpty())
        tree->setCurrentItem(matches.first());
}
