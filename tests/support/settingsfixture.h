#pragma once

#include "configstore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// Points the process-wide store at "config/global.xml" below the current directory and
// reloads it from a file holding only the given XML, so that nothing of an earlier test
// remains in memory. Returns false when the file cannot be written.
[[nodiscard]] inline bool loadSettingsFrom(const QByteArray &xml = QByteArrayLiteral("<Settings/>"))
{
    ConfigStore &settings = ConfigStore::instance();
    settings.setFileName(QDir::current().filePath(QStringLiteral("config/global.xml")));
    QDir::current().mkpath(QStringLiteral("config"));
    QFile file(settings.fileName());
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
        return false;
    file.close();
    settings.load();
    return true;
}
