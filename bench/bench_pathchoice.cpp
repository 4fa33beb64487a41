// The path each algorithm takes in a fresh process and how long timing the paths took;
// with --reference also each path's throughput on a long run, which the choice should
// agree with. bench/pathchoice.sh runs it many times and counts the choices.

#include "compress.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

template<typename Function>
void report(const char *algorithm, const compress::PathChoice<Function> &choice,
            compress::Trial<Function> trial, bool reference)
{
    const auto start = Clock::now();
    const Function chosen = choice.quickestPath();
    const std::chrono::duration<double, std::micro> took = Clock::now() - start;
    for (const auto &path : choice.paths()) {
        if (path.function == chosen)
            std::printf("%s %s %.1f\n", algorithm, path.name, took.count());
    }
    if (!reference)
        return;
    // 64 MiB a megabyte at a time, the best of five runs.
    static const std::vector<unsigned char> data(1 << 20, 0x5a);
    for (const auto &path : choice.paths()) {
        if (!path.supported())
            continue;
        double best = 1e9;
        for (int attempt = 0; attempt < 5; ++attempt) {
            const auto begin = Clock::now();
            for (int i = 0; i < 64; ++i)
                trial(path.function, data.data(), data.size());
            const std::chrono::duration<double> seconds = Clock::now() - begin;
            best = std::min(best, seconds.count());
        }
        std::printf("reference %s %s %.0f MB/s\n", algorithm, path.name,
                    64.0 * double(data.size()) / best / 1e6);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const bool reference = argc > 1 && std::strcmp(argv[1], "--reference") == 0;
    report("md5", compress::md5(), compress::blockTrial<std::uint32_t, 64>, reference);
    report("sha1", compress::sha1(), compress::blockTrial<std::uint32_t, 64>, reference);
    report("sha256", compress::sha256(), compress::blockTrial<std::uint32_t, 64>, reference);
    report("sha512", compress::sha512(), compress::blockTrial<std::uint64_t, 128>, reference);
    return 0;
}
