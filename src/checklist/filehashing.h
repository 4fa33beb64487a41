#pragma once

#include "checksumstream.h"

#include <atomic>
#include <string>

namespace checklist {

// What reading one listed file gave.
struct FileOutcome
{
    enum class State {
        Computed,
        // Nothing exists under the name.
        Missing,
        // It exists but could not be opened or read to its end.
        Unreadable,
        Cancelled,
    };

    State state = State::Cancelled;
    std::string checksum;
    long long size = 0;
    // Why it could not be read, as the system words it; empty when it was read.
    std::string reason;
};

// Computes the checksum of the file at path, in the system's own form, "-" being standard
// input; gives up soon after cancel turns true. Keeps the bytes read so far in bytesRead,
// when given, for a progress display. The reason for a failure is that of the open or the read that failed.
FileOutcome hashFile(int algorithm, const std::string &path, const std::atomic<bool> &cancel,
                     std::atomic<long long> *bytesRead = nullptr);
// The same for what read gives until its end; a failed read leaves its reason in errno.
FileOutcome hashStream(int algorithm, const ChecksumRead &read, const std::atomic<bool> &cancel,
                       std::atomic<long long> *bytesRead = nullptr);

} // namespace checklist
