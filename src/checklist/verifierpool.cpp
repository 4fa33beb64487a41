#include "verifierpool.h"

#include "platform.h"

#include <algorithm>
#include <chrono>

namespace checklist {

namespace {

// How long reading the first 4 KiB of the regular file at path took; negative when it
// failed. The block is read anyway once the file's turn comes, and is then in the cache.
double firstReadSeconds(const std::string &path)
{
    // Never a FIFO, whose open would wait for a writer, nor anything else but a file.
    if (platform::regularFileSize(path) < 0)
        return -1;
    const int descriptor = platform::openToRead(path);
    if (descriptor < 0)
        return -1;
    char block[4096];
    const auto start = std::chrono::steady_clock::now();
    const long long n = platform::readFile(descriptor, block, sizeof block);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    platform::closeFile(descriptor);
    return n < 0 ? -1 : took.count();
}

} // namespace

int workersFor(bool rotational, bool cached, double firstReadSeconds, int cores)
{
    if (rotational && !cached && (firstReadSeconds < 0 || firstReadSeconds >= SeekSeconds))
        return 1;
    return std::max(1, cores);
}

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
    const int cores = int(std::thread::hardware_concurrency());
    if (!platform::isOnRotationalDisk(existing))
        return workersFor(false, false, -1, cores);
    const bool cached = platform::isFileStartCached(sample);
    return workersFor(true, cached, cached ? 0 : firstReadSeconds(sample), cores);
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

namespace {

constexpr std::size_t NoTicket = ~std::size_t(0);
// Files pushed before they are handed out together.
constexpr std::size_t PublishEvery = 8;
// Files waiting for each sleeping worker woken while the caller goes on reading the list.
constexpr std::size_t WakeFor = 16;
// How often a thread with nothing to do looks again before it sleeps, giving its core away
// every 64 looks: the caller hands out files every few microseconds while it reads the
// list, and a file of a few KiB is done as soon, while a sleep and a wake-up cost two
// system calls and, on a virtual machine, an interrupt between cores.
constexpr int LooksBeforeSleeping = 2048;

} // namespace

OrderedVerifier::OrderedVerifier(int workers, const std::atomic<bool> *stopWhen)
    : helpers(std::size_t(std::max(1, workers) - 1))
    , ringSize(std::size_t(std::max(1, workers)) * 64)
    , ring(std::make_unique<Slot[]>(ringSize))
    , awaited(NoTicket)
    , stop(stopWhen ? *stopWhen : neverStopped)
{
    threads.reserve(helpers);
}

OrderedVerifier::~OrderedVerifier()
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping.store(true);
    }
    workToDo.notify_all();
    for (std::thread &thread : threads)
        thread.join();
}

void OrderedVerifier::push(int algorithm, const std::string &path)
{
    Slot &slot = ring[pushed % ringSize];
    slot.algorithm = algorithm;
    // Into the slot's own storage, which keeps its size from file to file.
    slot.path.assign(path);
    ++pushed;
    if (pushed % PublishEvery == 0)
        publish(false);
}

void OrderedVerifier::publish(bool aboutToWait)
{
    if (pushed != published.load(std::memory_order_relaxed))
        published.store(pushed);
    // Pairs with work, which counts itself sleeping before it looks for files.
    const std::size_t waiting = pushed - claimed.load();
    const std::size_t idle = sleeping.load();
    if (idle > 0) {
        // A sleeper is woken for a run of files worth the wake-up, unless the caller is
        // about to wait: then for every file left.
        const std::size_t wanted = std::min(idle, aboutToWait ? waiting : waiting / WakeFor);
        if (wanted == 0)
            return;
        {
            const std::lock_guard<std::mutex> lock(mutex);
        }
        if (wanted == idle)
            workToDo.notify_all();
        else
            for (std::size_t i = 0; i < wanted; ++i)
                workToDo.notify_one();
    } else if (waiting > 1 && threads.size() < helpers) {
        // More files wait than the caller will read itself, and every thread is busy.
        threads.emplace_back(&OrderedVerifier::work, this);
    }
}

bool OrderedVerifier::claim(std::size_t &ticket)
{
    std::size_t next = claimed.load();
    while (next < published.load() && !stop.load(std::memory_order_relaxed)) {
        if (claimed.compare_exchange_weak(next, next + 1)) {
            ticket = next;
            return true;
        }
    }
    return false;
}

void OrderedVerifier::hash(std::size_t ticket)
{
    Slot &slot = ring[ticket % ringSize];
    slot.outcome = hashFile(slot.algorithm, slot.path, stop, &slot.bytesRead);
    slot.done.store(true);
    // Pairs with takeFront, which sets awaited before it looks at done for the last time.
    if (awaited.load() == ticket) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
        }
        frontDone.notify_one();
    }
}

bool OrderedVerifier::lookAWhile(const std::atomic<bool> &flag)
{
    for (int look = 1; look <= LooksBeforeSleeping; ++look) {
        if (flag.load(std::memory_order_acquire))
            return true;
        if (look % 64 == 0)
            std::this_thread::yield();
    }
    return flag.load(std::memory_order_acquire);
}

bool OrderedVerifier::workAvailable() const
{
    return claimed.load() < published.load() && !stop.load(std::memory_order_relaxed);
}

void OrderedVerifier::work()
{
    while (!stopping.load(std::memory_order_relaxed)) {
        std::size_t ticket;
        if (claim(ticket)) {
            hash(ticket);
            continue;
        }
        bool more = false;
        for (int look = 1; look <= LooksBeforeSleeping && !more; ++look) {
            if (look % 64 == 0)
                std::this_thread::yield();
            more = workAvailable();
        }
        if (more)
            continue;
        std::unique_lock<std::mutex> lock(mutex);
        // Pairs with publish, which stores published before it reads sleeping.
        sleeping.fetch_add(1);
        workToDo.wait(lock, [this] { return stopping.load() || workAvailable(); });
        sleeping.fetch_sub(1);
    }
}

bool OrderedVerifier::frontReady() const
{
    return pending() > 0 && ring[taken % ringSize].done.load(std::memory_order_acquire);
}

bool OrderedVerifier::frontBeingRead() const
{
    return pending() > 0 && !frontReady() && claimed.load() > taken;
}

FileOutcome OrderedVerifier::takeFront()
{
    publish(!frontReady());
    Slot &slot = ring[taken % ringSize];
    std::size_t front = taken;
    // Files are taken in order, so the front is the next to take when no one has it yet.
    // After a stop it is not read: no one will.
    bool ours = false;
    if (!slot.done.load(std::memory_order_acquire) && claimed.load() == front
        && claimed.compare_exchange_strong(front, front + 1)) {
        ours = true;
        if (stop.load(std::memory_order_relaxed))
            slot.outcome = FileOutcome();
        else
            hash(taken);
    }
    if (!ours && !lookAWhile(slot.done)) {
        std::unique_lock<std::mutex> lock(mutex);
        awaited.store(taken);
        // The worker that has it gives up within one read once stop turns true.
        frontDone.wait(lock, [&slot] { return slot.done.load(); });
        awaited.store(NoTicket);
    }
    slot.bytesRead.store(0, std::memory_order_relaxed);
    slot.done.store(false, std::memory_order_relaxed);
    ++taken;
    return std::move(slot.outcome);
}

long long OrderedVerifier::bytesInFlight() const
{
    // A file done counts no more; one taken has its counter back at zero.
    long long total = 0;
    for (std::size_t i = 0; i < ringSize; ++i) {
        if (!ring[i].done.load(std::memory_order_acquire))
            total += ring[i].bytesRead.load(std::memory_order_relaxed);
    }
    return total;
}

} // namespace checklist
