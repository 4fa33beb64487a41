#include "verifierpool.h"

#include "platform.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace checklist {

int defaultWorkerCount(int requested, const QString &sample)
{
    if (requested > 0)
        return requested;
    const QFileInfo info(sample);
    const QString existing = info.exists() ? info.absoluteFilePath() : info.absolutePath();
    if (platform::isOnRotationalDisk(QFile::encodeName(existing).toStdString()))
        return 1;
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

VerifierPool::VerifierPool(int workers, Finished onFinished)
    : finished(std::move(onFinished))
{
    threads.reserve(std::size_t(std::max(1, workers)));
    for (int i = 0; i < std::max(1, workers); ++i)
        threads.emplace_back(&VerifierPool::work, this);
}

VerifierPool::~VerifierPool()
{
    cancel();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread &thread : threads)
        thread.join();
}

void VerifierPool::submit(std::size_t ticket, int algorithm, const QString &path)
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        tasks.push_back({ticket, algorithm, path});
    }
    wake.notify_one();
}

void VerifierPool::cancel()
{
    cancelled = true;
    const std::lock_guard<std::mutex> lock(mutex);
    tasks.clear();
}

void VerifierPool::work()
{
    for (;;) {
        Task task;
        {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [this] { return stopping || !tasks.empty(); });
            if (tasks.empty())
                return;
            task = std::move(tasks.front());
            tasks.pop_front();
        }
        finished(task.ticket, hashFile(task.algorithm, task.path, cancelled));
    }
}

OrderedVerifier::OrderedVerifier(int workers)
    : ring(std::size_t(std::max(1, workers)) * 2)
    , pool(workers, [this](std::size_t ticket, const FileOutcome &outcome) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            Slot &slot = ring[ticket % ring.size()];
            slot.outcome = outcome;
            slot.done = true;
        }
        ready.notify_all();
    })
{
}

void OrderedVerifier::push(int algorithm, const QString &path)
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        ring[pushed % ring.size()].done = false;
    }
    pool.submit(pushed++, algorithm, path);
}

FileOutcome OrderedVerifier::takeFront()
{
    std::unique_lock<std::mutex> lock(mutex);
    Slot &slot = ring[taken % ring.size()];
    ready.wait(lock, [&slot] { return slot.done; });
    ++taken;
    return std::move(slot.outcome);
}

} // namespace checklist
