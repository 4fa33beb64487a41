#pragma once

#include "configkey.h"

#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QRecursiveMutex>
#include <QString>
#include <QVariant>

// An XML document bound to one settings file, named by its whole path: the store makes
// nothing of the current directory. A key path such as "Window/Opacity" names one element
// per level below the root; the value is the innermost element's text.
class XmlSettings
{
public:
    // Makes no folder: a save makes the file's folder where it is missing.
    explicit XmlSettings(const QString &filePath);
    virtual ~XmlSettings();

    void setFileName(const QString &filePath);
    QString fileName() const { return filePath; }

    // A file that cannot be used (unreadable, not XML, another root, over 1 MiB or nested
    // deeper than 16 levels) leaves the store as it is; the first save after that keeps
    // the file beside the new one as NAME.xml.bad, and saves nothing while it cannot.
    // Something other than a regular file under that name (a link, a folder, a FIFO, a
    // device) is neither read nor written.
    void load();
    void save();

    QVariant valueAt(const QString &keyPath, const QVariant &defaultValue);
    void setValueAt(const QString &keyPath, const QVariant &value);

    QVariant value(ConfigKey key, const QVariant &defaultValue);
    void setValue(ConfigKey key, const QVariant &value);

protected:
    QMap<ConfigKey, QString> keys;

private:
    bool refusesEntry() const;
    bool loadFrom(QFile &file);
    bool keepUnreadableFile();
    bool copyFile(const QString &copyPath) const;

    QDomDocument document;
    QDomElement root;
    QString filePath;
    QRecursiveMutex mutex;
    bool unreadable = false;
};
