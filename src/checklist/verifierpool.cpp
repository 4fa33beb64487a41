#include "verifierpool.h"

#include "platform.h"

#include <algorithm>
#include <chrono>

namespace checklist {

int defaultWorkerCount(int requested, const std::string &sample)
{
    if (requested > 0)
        return requested;
    // A file not there yet lies where its folder does.
    std::string existing = sample;
    if (!platform::pathExists(existing)) {
        const std::size_t slash = existing.rfind('/');
        existing = slash == std::string::npos ? std::string(".") : existing.substr(0, slash + 1);
    }
    // Virtual machines' disks report themselves rotational whatever lies beneath, and a
    // file just downloaded or checked is read from the cache anyway.
    if (platform::isOnRotationalDisk(existing) && !platform::isFileStartCached(sample))
        return 1;
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

VerifierPool::VerifierPool(int workers, Finished onFinished)
    : finished(std::move(onFinished))
    , states(std::make_unique<WorkerState[]>(std::size_t(std::max(1, workers))))
{
    threads.reserve(std::size_t(std::max(1, workers)));
    for (int i = 0; i < std::max(1, workers); ++i)
        threads.emplace_back(&VerifierPool::work, this, std::ref(states[std::size_t(i)]));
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

void VerifierPool::submit(std::size_t ticket, int algorithm, std::string path)
{
    const std::lock_guard<std::mutex> lock(mutex);
    tasks.push_back({ticket, algorithm, std::move(path)});
    ++unannounced;
}

void VerifierPool::wakeWorkers()
{
    std::size_t count = 0;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        count = unannounced;
        unannounced = 0;
    }
    // One worker per new file at most: waking them all for nothing costs a system call each.
    if (count >= threads.size()) {
        wake.notify_all();
    } else {
        for (std::size_t i = 0; i < count; ++i)
            wake.notify_one();
    }
}

void VerifierPool::cancel()
{
    cancelled = true;
    const std::lock_guard<std::mutex> lock(mutex);
    tasks.clear();
}

std::vector<VerifierPool::Reading> VerifierPool::reading() const
{
    std::vector<Reading> files;
    for (std::size_t i = 0; i < threads.size(); ++i) {
        const std::size_t ticket = states[i].ticket.load(std::memory_order_acquire);
        if (ticket != WorkerState::Idle)
            files.push_back({ticket, states[i].bytesRead.load(std::memory_order_relaxed)});
    }
    return files;
}

void VerifierPool::work(WorkerState &state)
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
        state.bytesRead.store(0, std::memory_order_relaxed);
        state.ticket.store(task.ticket, std::memory_order_release);
        FileOutcome outcome = hashFile(task.algorithm, task.path, cancelled, &state.bytesRead);
        state.ticket.store(WorkerState::Idle, std::memory_order_release);
        finished(task.ticket, outcome);
    }
}

OrderedVerifier::OrderedVerifier(int workers, const std::atomic<bool> *stopWhen)
    : ring(std::size_t(std::max(1, workers)) * 16)
    , stop(stopWhen ? *stopWhen : neverStopped)
{
    // One worker beside a waiting caller would only add hand-overs.
    if (workers <= 1)
        return;
    pool = std::make_unique<VerifierPool>(workers,
                                          [this](std::size_t ticket, const FileOutcome &outcome) {
                                              bool awaitedNow = false;
                                              {
                                                  const std::lock_guard<std::mutex> lock(mutex);
                                                  Slot &slot = ring[ticket % ring.size()];
                                                  slot.outcome = outcome;
                                                  slot.done = true;
                                                  awaitedNow = ticket == awaited;
                                              }
                                              if (awaitedNow)
                                                  ready.notify_one();
                                          });
}

OrderedVerifier::~OrderedVerifier()
{
    pool.reset();
}

void OrderedVerifier::push(int algorithm, std::string path)
{
    if (!pool) {
        Slot &slot = ring[pushed++ % ring.size()];
        slot.algorithm = algorithm;
        slot.path = std::move(path);
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(mutex);
        ring[pushed % ring.size()].done = false;
    }
    pool->submit(pushed++, algorithm, std::move(path));
}

FileOutcome OrderedVerifier::takeFront()
{
    if (!pool) {
        const Slot &slot = ring[taken++ % ring.size()];
        return hashFile(slot.algorithm, slot.path, stop);
    }
    pool->wakeWorkers();
    std::unique_lock<std::mutex> lock(mutex);
    Slot &slot = ring[taken % ring.size()];
    awaited = taken;
    // A stop is looked at now and then while a long file is read.
    while (!ready.wait_for(lock, std::chrono::milliseconds(50), [&slot] { return slot.done; })) {
        if (stop.load(std::memory_order_relaxed)) {
            awaited = NoTicket;
            lock.unlock();
            pool->cancel();
            return FileOutcome();
        }
    }
    awaited = NoTicket;
    ++taken;
    return std::move(slot.outcome);
}

} // namespace checklist
