/*
 * Picks the folder for the program's data and makes it where missing. In portable use a write
 * probe must first succeed in the program's folder; otherwise datafolder names a folder below the
 * user's, and mkpath makes it together with its parents.
 */
#include "datadirectory.h"

#include "datafolder.h"
#include "nativetext.h"
#include "platform_desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

bool canWriteTo(const QString &dir)
{
    // A uniquely named probe never touches an entry that already lies there.
    QTemporaryFile probe(dir + QStringLiteral("/writable.XXXXXX"));
    // Removal is done by hand so that its result counts: a folder where files can be made but not
    // deleted fails too.
    probe.setAutoRemove(false);
    if (!probe.open())
        return false;
    return probe.remove();
}

} // namespace

QString prepareDataDirectory()
{
    // applicationDirPath needs the application object to exist already.
    return prepareDataDirectory(QCoreApplication::applicationDirPath());
}

QString prepareDataDirectory(const QString &applicationDir)
{
    const std::string program = nativetext::toNative(applicationDir);
    if (datafolder::isPortable(program)) {
        if (!canWriteTo(applicationDir))
            throw "You must have write permission to the application directory for portable use.";
        return applicationDir;
    }
    const QString user = QDir::cleanPath(
        QDir::fromNativeSeparators(QString::fromStdString(platform::userDataFolder())));
    const QString dataDir = nativetext::fromNative(
        datafolder::dataFolder(program, nativetext::toNative(user)));
    if (!QFileInfo(dataDir).isDir())
        QDir().mkpath(dataDir);
    return dataDir;
}
