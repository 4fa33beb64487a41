#include "checksumworker.h"

#include "filechecksum.h"
#include "nativetext.h"
#include "platform.h"

#include <QElapsedTimer>
#include <QFile>

void ChecksumWorker::compute(quint64 generation, int algorithm, const QString &path,
                             bool bothCandidates)
{
    // A request that was overtaken while it waited in the queue.
    if (wanted.load() != generation)
        return;

    QElapsedTimer clock;
    clock.start();
    qint64 lastReport = 0;
    const auto progress = [&](qint64 bytesRead) {
        if (wanted.load(std::memory_order_relaxed) != generation)
            return false;
        const qint64 now = clock.elapsed();
        if (now - lastReport >= ProgressInterval) {
            lastReport = now;
            emit progressed(generation, bytesRead, now);
        }
        return true;
    };
    try {
        QFile file;
        // A file left closed fails as one that cannot be opened.
        nativetext::openForReading(file, path, QIODevice::Unbuffered);
        QString also;
        // One file at a time: all cores, unless they would make a spinning disk seek.
        const bool allCores = platform::parallelReadsPay(nativetext::toNative(path));
        const QString checksum =
            fileChecksum(algorithm, file, progress, allCores, bothCandidates ? &also : nullptr);
        emit finished(generation, checksum, also);
    } catch (const QString &error) {
        emit failed(generation, error);
    } catch (const ChecksumCancelled &) {
    }
}
