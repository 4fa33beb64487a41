#pragma once

#include "languageinfo.h"

#include <QList>
#include <QString>

class QTranslator;
class QTreeWidget;

// Finds the translations in the "locale" folder beside the executable, installs the chosen
// one and keeps the choice in the "Language" setting.
class LanguageManager
{
public:
    static LanguageManager *instance();
    static void destroy();

    // Builds the language list and installs the saved language; once per run.
    void loadLanguages();
    // The first language with this code, or null.
    LanguageInfo *findLanguage(const QString &code);
    // The first language with this code, else the first in the same language (de_AT gives
    // de_DE), or null.
    LanguageInfo *closestLanguage(const QString &code);
    void setLanguage(const QString &code);
    // Appends one row per language (code, language, country) and selects the current one.
    void fillLanguageTree(QTreeWidget *tree);

    const QList<LanguageInfo *> &availableLanguages() const { return languages; }
    QString localeDirectory() const { return localeDir; }

    // The code a translation file stands for: the name without its last extension, cut
    // after its first "-".
    static QString codeFromFileName(const QString &fileName);
    // "de" for "de_AT", "de-AT" and "de".
    static QString languagePart(const QString &code);

private:
    LanguageManager();
    ~LanguageManager();
    LanguageManager(const LanguageManager &) = delete;
    LanguageManager &operator=(const LanguageManager &) = delete;

    void scanTranslationFiles();
    // Replaces the installed translations by the program's own for this language and Qt's
    // for its texts (file dialogs, context menus); none for the built-in English entry.
    void installTranslation(const LanguageInfo *info);

    QList<LanguageInfo *> languages;
    QTranslator *translator;
    QTranslator *qtTranslator;
    QString localeDir;
};
