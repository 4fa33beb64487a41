#pragma once

#include "filewalk.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace checklist {
class OrderedVerifier;
}

namespace summing {

// What became of each name of a walk, told in the walk's order.
struct SumEvents
{
    // A file was read; checksum in the letter case of the algorithm's row.
    std::function<void(const WalkItem &item, const std::string &checksum, long long size)> computed;
    // A file or folder could not be read, for this reason as the system words it.
    std::function<void(const WalkItem &item, const std::string &reason)> failed;
    // Something in a folder that is not a regular file was left out.
    std::function<void(const WalkItem &item)> skipped;
};

// Hashes the files of a walk in parallel and tells what became of each in the order they
// were added. At most the verifier's window of files is between add and its event, so
// memory does not grow with the walk.
class SumWriter
{
public:
    // The worker count as the list mode chooses it, by the first file, when jobs is 0;
    // given, the workers start at once. A writer given stop ends soon after it turns true;
    // what is left is then told as Cancelled failures or not at all.
    SumWriter(int algorithm, int jobs, SumEvents events, const std::atomic<bool> *stop = nullptr);
    // Stops what is still being read; nothing more is told.
    ~SumWriter();

    SumWriter(const SumWriter &) = delete;
    SumWriter &operator=(const SumWriter &) = delete;

    void add(WalkItem item);
    // Tells what is left, waiting for the files still being read.
    void finish();
    // The bytes read so far of the files being read now. Callable from any thread for a
    // writer given its number of jobs.
    long long bytesInFlight() const;

private:
    void tellFront();

    const int algorithm;
    const int jobs;
    SumEvents events;
    const std::atomic<bool> *stop;
    std::unique_ptr<checklist::OrderedVerifier> verifier;
    std::deque<WalkItem> pending;
};

} // namespace summing
