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
// is positive, else one where the sample's data would come from a spinning disk (parallel
// reads make it seek), and one per core elsewhere. See workersFor for the rule.
int defaultWorkerCount(int requested, const std::string &sample);

// The rule of defaultWorkerCount: one worker when the disk reports itself rotational, the
// sample's first block is not in the page cache and reading it took at least SeekSeconds
// (firstReadSeconds, negative when it failed); else cores. Virtual machines' disks report
// themselves rotational whatever lies beneath, and answer in a fraction of that.
int workersFor(bool rotational, bool cached, double firstReadSeconds, int cores);
// Less than any seek and turn of a spinning disk, several times a read from flash or from
// a virtual disk that the host caches.
constexpr double SeekSeconds = 0.001;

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
// At most capacity() files are between push and takeFront, in a ring of slots, so memory
// does not grow with the list. Without locks on the way: each worker takes the next file
// with one atomic step and leaves its outcome in the file's slot, where takeFront finds
// it; a thread sleeps only when it has nothing to do. The calling thread counts as one
// of the workers: it reads the file it waits for itself when no one has taken it, so one
// worker means no thread at all, and the threads start only as the list needs them.
class OrderedVerifier
{
public:
    // A run given stop ends soon after it turns true: takeFront then gives Cancelled for
    // every file not done.
    explicit OrderedVerifier(int workers, const std::atomic<bool> *stop = nullptr);
    ~OrderedVerifier();

    OrderedVerifier(const OrderedVerifier &) = delete;
    OrderedVerifier &operator=(const OrderedVerifier &) = delete;

    // Sixty-four files per worker: a slow file at the front leaves the others something to
    // do while the output goes out in batches.
    std::size_t capacity() const { return ringSize; }
    std::size_t pending() const { return pushed - taken; }

    // True when the oldest file still pending is done, so that takeFront will not wait.
    bool frontReady() const;
    // True when a worker is reading the oldest file still pending, so that takeFront
    // waits for it (else it is done, or takeFront reads it on the caller's thread).
    bool frontBeingRead() const;

    // Call only while pending() < capacity().
    void push(int algorithm, const std::string &path);
    // Sets the files pushed so far going and waits for the oldest still pending; call only
    // while pending() > 0.
    FileOutcome takeFront();
    // The bytes read so far of the files being read now, for a progress display; callable
    // from any thread.
    long long bytesInFlight() const;

private:
    // On cache lines of its own: different workers fill neighbouring slots.
    struct alignas(64) Slot
    {
        std::atomic<bool> done{false};
        // How far the file has been read while it is read.
        std::atomic<long long> bytesRead{0};
        int algorithm = 0;
        std::string path;
        FileOutcome outcome;
    };

    // Hands out the files pushed since the last call, waking sleeping workers or starting
    // a thread where files wait and no worker is free.
    void publish(bool aboutToWait);
    // Takes the next file handed out and not yet taken; false when there is none.
    bool claim(std::size_t &ticket);
    // True once done turns true or, after a while of looking, false.
    static bool lookAWhile(const std::atomic<bool> &done);
    bool workAvailable() const;
    void hash(std::size_t ticket);
    void work();

    const std::size_t helpers;
    const std::size_t ringSize;
    std::unique_ptr<Slot[]> ring;
    // Only the calling thread touches these two.
    std::size_t pushed = 0;
    std::size_t taken = 0;
    // Each on a cache line of its own: every worker reads them, and writes claimed.
    alignas(64) std::atomic<std::size_t> published{0};
    alignas(64) std::atomic<std::size_t> claimed{0};
    alignas(64) std::atomic<std::size_t> awaited;
    std::atomic<std::size_t> sleeping{0};
    std::atomic<bool> stopping{false};
    // Only for sleeping: a worker without a file, the caller waiting for the front.
    std::mutex mutex;
    std::condition_variable workToDo;
    std::condition_variable frontDone;
    const std::atomic<bool> neverStopped{false};
    const std::atomic<bool> &stop;
    std::vector<std::thread> threads;
};

} // namespace checklist
