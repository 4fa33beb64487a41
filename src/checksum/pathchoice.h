#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdlib>

// The choice among the implementations ("paths") of one compression function: all give the
// same results and differ in speed and in the instructions they need. Without a request the
// quickest is taken, timed once per process on first use: processors that run the same
// instructions differ in how fast (a rotate takes one cycle on some and two on others), so
// no fixed order is right on all of them.
namespace compress {

template<typename Function>
struct Path
{
    const char *name;
    Function function;
    bool (*supported)();
    // What the processor must have, for messages; empty when any will do.
    const char *needs;
};

template<typename Function>
struct PathList
{
    const Path<Function> *first;
    std::size_t count;

    const Path<Function> *begin() const { return first; }
    const Path<Function> *end() const { return first + count; }
};

// Names the paths to use, as a comma-separated list: each algorithm takes the first named
// path it has and the processor runs, else the quickest. "portable" names every portable one.
constexpr const char PathVariable[] = "KESTRUNE_HASH_PATH";

// The path to take, given how long each one took on the same work (negative for a path
// not timed). Within TieMargin of the quickest counts as a tie, which the later path (the
// one expected faster) wins; nothing timed gives the first.
std::size_t quickest(const double *seconds, std::size_t count);
constexpr double TieMargin = 0.01;

// The index of the first path in the request that names one of paths and that the
// processor runs; count when there is none.
std::size_t requestedIndex(const char *request, const char *const *names,
                           const bool *supported, std::size_t count);

// The timing: each path the processor runs compresses the same SampleBytes, TimingRounds
// times, in turn and in alternating order, so that a clock that speeds up or a neighbour
// that starts meanwhile affects every path alike; the first round only warms up. The least
// time of each path counts, so a round the system interrupted does not. A path more than
// DropFactor times slower than the quickest after DropRound is timed no more: one
// interrupted round cannot drop a path, two in a row are rare. Over 300 fresh processes on
// a busy 16-core machine this chose SHA-1's and SHA-256's quickest path every time, MD5's
// and SHA-512's (12% and 2% ahead) in 295 to 300 (bench/pathchoice.sh), at a median cost
// of 70 to 120 microseconds per algorithm.
constexpr std::size_t SampleBytes = 4096;
constexpr int TimingRounds = 6;
constexpr int DropRound = 2;
constexpr double DropFactor = 1.5;
// The most paths one algorithm may have.
constexpr std::size_t MostPaths = 8;

// The path the timing rule above takes among count (at most MostPaths) paths:
// time(context, i) runs path i once and gives the seconds it took; it is called only for
// supported paths, and not at all when fewer than two are.
using PathTimer = double (*)(const void *context, std::size_t index);
std::size_t timedChoice(const bool *supported, std::size_t count, PathTimer time,
                        const void *context);

// The sample of zero bytes the timing compresses, SampleBytes long and 64-byte aligned.
const unsigned char *timingSample();

// How the timing runs a path: compresses all `bytes` bytes of sample, a whole number of
// the algorithm's blocks.
template<typename Function>
using Trial = void (*)(Function function, const unsigned char *sample, std::size_t bytes);

// The trial of a block function (state, data, number of blocks) on a state of eight words.
template<typename Word, std::size_t BlockBytes>
void blockTrial(void (*function)(Word *, const unsigned char *, std::size_t),
                const unsigned char *sample, std::size_t bytes)
{
    Word state[8] = {};
    function(state, sample, bytes / BlockBytes);
}

// One algorithm's paths, the portable one first and the one expected fastest last, and
// the path in use. Safe to use from any thread.
template<typename Function>
class PathChoice
{
public:
    template<std::size_t Count>
    PathChoice(const Path<Function> (&table)[Count], Trial<Function> trialFunction)
        : first(table)
        , count(Count)
        , trial(trialFunction)
    {
        static_assert(Count <= MostPaths, "raise MostPaths");
    }

    PathChoice(const PathChoice &) = delete;
    PathChoice &operator=(const PathChoice &) = delete;

    PathList<Function> paths() const { return {first, count}; }

    // The path in use: on first use the one PathVariable gives.
    Function active() const
    {
        const Function function = current.load(std::memory_order_relaxed);
        return function ? function : activate();
    }

    // The path a request (PathVariable's form; null for none) gives on this processor.
    Function forRequest(const char *request) const
    {
        const char *names[MostPaths];
        bool supported[MostPaths];
        for (std::size_t i = 0; i < count; ++i) {
            names[i] = first[i].name;
            supported[i] = first[i].supported();
        }
        const std::size_t named = requestedIndex(request, names, supported, count);
        return named < count ? first[named].function : quickestPath();
    }

    // The quickest path the processor runs, timed on first call, the same for the rest of
    // the process.
    Function quickestPath() const
    {
        Function function = timed.load(std::memory_order_acquire);
        if (function)
            return function;
        const Function measured = measure();
        // Two threads may time at once; the first result stands.
        return timed.compare_exchange_strong(function, measured, std::memory_order_acq_rel)
            ? measured
            : function;
    }

    // Chooses again, as PathVariable would. Safe while other threads hash: every path
    // computes the same function, so a digest may switch paths between blocks.
    void select(const char *request)
    {
        current.store(forRequest(request), std::memory_order_relaxed);
    }

private:
    Function activate() const
    {
        const Function function = forRequest(std::getenv(PathVariable));
        Function none = nullptr;
        return current.compare_exchange_strong(none, function, std::memory_order_relaxed)
            ? function
            : none;
    }

    double secondsFor(std::size_t index) const
    {
        const auto start = std::chrono::steady_clock::now();
        trial(first[index].function, timingSample(), SampleBytes);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        return took.count();
    }

    Function measure() const
    {
        bool supported[MostPaths];
        for (std::size_t i = 0; i < count; ++i)
            supported[i] = first[i].supported();
        const auto time = [](const void *context, std::size_t index) {
            return static_cast<const PathChoice *>(context)->secondsFor(index);
        };
        return first[timedChoice(supported, count, time, this)].function;
    }

    const Path<Function> *first;
    std::size_t count;
    Trial<Function> trial;
    mutable std::atomic<Function> current{nullptr};
    mutable std::atomic<Function> timed{nullptr};
};

} // namespace compress
