/*
 * Decides which of several paths to use, by name or by timing. The functions share one numbering:
 * names, supported flags and seconds at the same index belong to the same path. requestedIndex()
 * reports no match as count, while timedChoice() measures the supported paths and leaves the
 * verdict to quickest().
 */
#include "pathchoice.h"

#include <cstring>

namespace compress {

namespace {

// The next name of a comma-separated list, spaces around it dropped; false at the end.
bool nextName(const char *&p, const char *&name, std::size_t &length)
{
    while (*p == ' ' || *p == ',')
        ++p;
    if (!*p)
        return false;
    name = p;
    while (*p && *p != ',')
        ++p;
    // The first character is neither space nor comma, so this stops within the name: "avx2 ,shani"
    // gives length 4.
    const char *stop = p;
    while (stop[-1] == ' ')
        --stop;
    length = std::size_t(stop - name);
    return true;
}

} // namespace

// A negative time means out of the running; if all are negative the result is 0.
std::size_t quickest(const double *seconds, std::size_t count)
{
    double least = -1;
    for (std::size_t i = 0; i < count; ++i) {
        if (seconds[i] >= 0 && (least < 0 || seconds[i] < least))
            least = seconds[i];
    }
    std::size_t chosen = 0;
    // The last index within the margin wins, so near ties go to the later path, even over a
    // slightly faster one.
    for (std::size_t i = 0; i < count; ++i) {
        if (seconds[i] >= 0 && seconds[i] <= least * (1 + TieMargin))
            chosen = i;
    }
    return chosen;
}

std::size_t requestedIndex(const char *request, const char *const *names,
                           const bool *supported, std::size_t count)
{
    // Earlier names in the request win, so walk the request rather than the table.
    const char *name;
    std::size_t length;
    for (const char *p = request ? request : ""; nextName(p, name, length);) {
        for (std::size_t i = 0; i < count; ++i) {
            // Comparing lengths first keeps "sha" from matching "shani". An unsupported name is
            // passed over for the next one requested.
            if (std::strlen(names[i]) == length && std::strncmp(names[i], name, length) == 0
                && supported[i])
                return i;
        }
    }
    return count;
}

// count must not exceed MostPaths, the size of the local array.
std::size_t timedChoice(const bool *supported, std::size_t count, PathTimer time,
                        const void *context)
{
    double seconds[MostPaths];
    std::size_t timed = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // 1e9 stands for not yet timed, so the first time that counts replaces it.
        seconds[i] = supported[i] ? 1e9 : -1;
        timed += supported[i];
    }
    if (timed < 2)
        return quickest(seconds, count);
    for (int round = 0; round < TimingRounds; ++round) {
        for (std::size_t step = 0; step < count; ++step) {
            // Odd rounds run backwards, so a drift in processor speed does not always favour the
            // same path.
            const std::size_t i = round % 2 ? count - 1 - step : step;
            if (seconds[i] < 0)
                continue;
            const double s = time(context, i);
            // Round 0 only warms up. After it the least time is kept, since interruptions can only
            // lengthen a run.
            if (round > 0 && s < seconds[i])
                seconds[i] = s;
        }
        if (round == DropRound) {
            const double least = seconds[quickest(seconds, count)];
            for (std::size_t i = 0; i < count; ++i) {
                // Paths far behind become negative, and the remaining rounds skip them.
                if (seconds[i] > least * DropFactor)
                    seconds[i] = -1;
            }
        }
    }
    return quickest(seconds, count);
}

const unsigned char *timingSample()
{
    alignas(64) static const unsigned char sample[SampleBytes] = {};
    return sample;
}

} // namespace compress
