#pragma once

#include "filehashing.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace checklist {

// The number of workers for a list whose files lie where sample points: requested when it
// is positive, else one where the sample's data would come from a rotational disk
// (parallel reads make it seek: the disk reports itself rotational and the file's first
// block is not in the page cache), and one per core elsewhere.
int defaultWorkerCount(int requested, const std::string &sample);

// Hashes files on a fixed set of threads, one file per worker at a time. Paths are in the
// system's own form.
class VerifierPool
{
public:
    // Called on a worker thread when a file is done (or was cancelled while it was read).
    using Finished = std::function<void(std::size_t ticket, const FileOutcome &outcome)>;

    VerifierPool(int workers, Finished finished);
    // Cancels what is left and waits for the workers, which stop within one read.
    ~VerifierPool();

    VerifierPool(const VerifierPool &) = delete;
    VerifierPool &operator=(const VerifierPool &) = delete;

    // Queues a file; wakeWorkers() sets what is queued going. Waking them once per batch
    // keeps a list of many small files from spending its time handing them over.
    void submit(std::size_t ticket, int algorithm, std::string path);
    void wakeWorkers();
    // Drops the files not yet started; those being read stop and report Cancelled.
    void cancel();

    // A file a worker is reading at this moment, and how far it has got.
    struct Reading
    {
        std::size_t ticket;
        long long bytesRead;
    };
    // What the workers are reading now, for a progress display; a file that has just ended
    // may still be among them.
    std::vector<Reading> reading() const;

private:
    struct Task
    {
        std::size_t ticket;
        int algorithm;
        std::string path;
    };

    // One worker's file; on a cache line of its own, since it changes with every read.
    struct alignas(64) WorkerState
    {
        static constexpr std::size_t Idle = ~std::size_t(0);
        std::atomic<std::size_t> ticket{Idle};
        std::atomic<long long> bytesRead{0};
    };

    void work(WorkerState &state);

    Finished finished;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Task> tasks;
    // Queued since the last wakeWorkers().
    std::size_t unannounced = 0;
    bool stopping = false;
    std::atomic<bool> cancelled{false};
    std::unique_ptr<WorkerState[]> states;
    std::vector<std::thread> threads;
};

// Hashes files in parallel and hands the outcomes back in the order they were pushed.
// At most capacity() files are between push and takeFront, so memory does not grow with
// the list. With one worker the files are read on the calling thread, in takeFront.
class OrderedVerifier
{
public:
    // A run given stop ends soon after it turns true: takeFront then gives Cancelled.
    explicit OrderedVerifier(int workers, const std::atomic<bool> *stop = nullptr);
    ~OrderedVerifier();

    // Sixteen files per worker: a slow file at the front leaves the others something to do,
    // and the output can go out in batches.
    std::size_t capacity() const { return ring.size(); }
    std::size_t pending() const { return pushed - taken; }

    // Call only while pending() < capacity().
    void push(int algorithm, std::string path);
    // Sets the files pushed so far going and waits for the oldest still pending; call only
    // while pending() > 0.
    FileOutcome takeFront();

private:
    struct Slot
    {
        bool done = false;
        FileOutcome outcome;
        // What a sequential run reads when the slot's turn comes.
        int algorithm = 0;
        std::string path;
    };

    std::mutex mutex;
    std::condition_variable ready;
    std::vector<Slot> ring;
    std::size_t pushed = 0;
    std::size_t taken = 0;
    static constexpr std::size_t NoTicket = ~std::size_t(0);
    // The ticket takeFront waits for, so that a worker wakes it only for that one.
    std::size_t awaited = NoTicket;
    const std::atomic<bool> neverStopped{false};
    const std::atomic<bool> &stop;
    // Null for a sequential run; else its workers use the members above until it is reset.
    std::unique_ptr<VerifierPool> pool;
};

} // namespace checklist
