/*
 * Hands requests to a worker on its own thread and passes on its reports. Each start or cancel
 * raises generation, which tells the worker to give up older work and lets the take methods drop
 * reports still on their way.
 */
#include "checksumcalculation.h"

#include "checksumworker.h"

ChecksumCalculation::ChecksumCalculation(QObject *parent)
    : QObject(parent)
    , worker(std::make_unique<ChecksumWorker>())
{
    // Reports cross threads as queued calls, so the take methods run on this object's thread and
    // its fields need no lock.
    worker->moveToThread(&thread);
    connect(worker.get(), &ChecksumWorker::progressed, this, &ChecksumCalculation::takeProgress);
    connect(worker.get(), &ChecksumWorker::finished, this, &ChecksumCalculation::takeResult);
    connect(worker.get(), &ChecksumWorker::failed, this, &ChecksumCalculation::takeFailure);
}

ChecksumCalculation::~ChecksumCalculation()
{
    stop();
}

void ChecksumCalculation::start(int algorithm, const QString &path, qint64 size,
                                bool bothCandidates)
{
    // Whatever still runs belongs to an older request: it stops, and its result is dropped.
    worker->setWanted(++generation);
    running = true;
    total = size;
    read = 0;
    elapsed = 0;
    if (!thread.isRunning())
        thread.start();
    ChecksumWorker *target = worker.get();
    // The request number is copied now; a later start can't change it.
    QMetaObject::invokeMethod(
        target,
        [target, request = generation, algorithm, path, bothCandidates] {
            target->compute(request, algorithm, path, bothCandidates);
        },
        Qt::QueuedConnection);
}

bool ChecksumCalculation::cancel()
{
    worker->setWanted(++generation);
    return std::exchange(running, false);
}

void ChecksumCalculation::stop()
{
    // Without the cancel, the wait would last until the whole file was read.
    cancel();
    thread.quit();
    thread.wait();
}

void ChecksumCalculation::takeProgress(quint64 request, qint64 bytesRead, qint64 elapsedMs)
{
    if (!isCurrent(request))
        return;
    read = bytesRead;
    elapsed = elapsedMs;
    emit progressed(bytesRead, elapsedMs);
}

void ChecksumCalculation::takeResult(quint64 request, const QString &checksum,
                                     const QString &also)
{
    if (!isCurrent(request))
        return;
    // Cleared before the signal, so that a receiver may start the next calculation at once.
    running = false;
    emit finished(checksum, also);
}

void ChecksumCalculation::takeFailure(quint64 request, const QString &error)
{
    if (!isCurrent(request))
        return;
    running = false;
    emit failed(error);
}
