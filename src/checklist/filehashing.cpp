#include "filehashing.h"

#include "filechecksum.h"
#include "nativetext.h"
#include "platform.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace checklist {

namespace {

// The system's wording of why the file cannot be read, as a second open reports it.
QString unreadableReason(const QString &path)
{
    if (QFileInfo(path).isDir())
        return QString::fromLocal8Bit(std::strerror(EISDIR));
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        return probe.errorString();
    return QString::fromLocal8Bit(std::strerror(EIO));
}

} // namespace

FileOutcome hashFile(int algorithm, const QString &path, const std::atomic<bool> &cancel,
                     std::atomic<qint64> *progress)
{
    FileOutcome outcome;
    qint64 bytesRead = 0;
    try {
        // By the bytes the list gave, UTF-8 or not; a file left closed fails to open.
        QFile file;
        nativetext::openForReading(file, path, QIODevice::Unbuffered);
        outcome.checksum = fileChecksum(algorithm, file, [&](qint64 total) {
            bytesRead = total;
            if (progress)
                progress->store(total, std::memory_order_relaxed);
            return !cancel.load(std::memory_order_relaxed);
        });
        outcome.state = FileOutcome::State::Computed;
        outcome.size = bytesRead;
    } catch (const ChecksumCancelled &) {
        outcome.state = FileOutcome::State::Cancelled;
    } catch (...) {
        // A dangling symbolic link counts as missing, as its target is.
        const bool missing = !platform::pathExists(nativetext::toNative(path));
        outcome.state = missing ? FileOutcome::State::Missing : FileOutcome::State::Unreadable;
        outcome.reason = missing ? QString::fromLocal8Bit(std::strerror(ENOENT))
                                 : unreadableReason(path);
    }
    return outcome;
}

} // namespace checklist
