#include "checksumworker.h"

#include "filechecksum.h"

#include <QElapsedTimer>

void ChecksumWorker::compute(quint64 generation, int algorithm, const QString &path)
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
        const QString checksum = fileChecksum(algorithm, path, progress);
        emit finished(generation, checksum);
    } catch (const QString &error) {
        emit failed(generation, error);
    } catch (const ChecksumCancelled &) {
    }
}
