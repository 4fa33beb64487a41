#include "datadirectory.h"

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
    probe.setAutoRemove(false);
    if (!probe.open())
        return false;
    return probe.remove();
}

} // namespace

QString prepareDataDirectory()
{
    return prepareDataDirectory(QCoreApplication::applicationDirPath());
}

QString prepareDataDirectory(const QString &applicationDir)
{
    const bool portable = QFileInfo::exists(applicationDir + QStringLiteral("/portable"))
        || QFileInfo::exists(applicationDir + QStringLiteral("/portable.txt"));

    QString dataDir;
    if (portable) {
        if (!canWriteTo(applicationDir))
            throw "You must have write permission to the application directory for portable use.";
        dataDir = applicationDir;
    } else {
        QString folder = QDir::cleanPath(
            QDir::fromNativeSeparators(QString::fromStdString(platform::userDataFolder())));
        if (folder.isEmpty())
            folder = QStringLiteral(".");
        dataDir = folder + QStringLiteral("/Tarnwick/Kestrune");
        if (!QFileInfo(dataDir).isDir())
            QDir().mkpath(dataDir);
    }
    return dataDir;
}
