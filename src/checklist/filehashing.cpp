/*
 * Computes a file's or a stream's checksum and turns each way it can end into a FileOutcome.
 * hashFile opens the path and passes a descriptor reader to hashStream, which wraps the read to
 * catch its errno and uses the progress callback both to publish the byte count and to ask
 * streamChecksum to stop. Cancellation and read failure come back as exceptions and end here as
 * states.
 */
#include "filehashing.h"

#include "checksumstream.h"
#include "listreader.h"
#include "platform.h"

#include <cerrno>
#include <cstring>

namespace checklist {

namespace {

FileOutcome failure(FileOutcome::State state, int error)
{
    FileOutcome outcome;
    outcome.state = state;
    outcome.reason = std::strerror(error);
    return outcome;
}

} // namespace

FileOutcome hashFile(int algorithm, const std::string &path, const std::atomic<bool> &cancel,
                     std::atomic<long long> *bytesRead)
{
    // "-" is standard input, as for the coreutils tools; it stays open. A folder fails on
    // its first read, with the same reason as an open would give.
    const bool standardInput = path == "-";
    const int descriptor = standardInput ? 0 : platform::openToRead(path);
    if (descriptor < 0) {
        // Saved at once, since building the outcome may change errno.
        const int error = errno;
        // A dangling symbolic link counts as missing, as its target is.
        return failure(error == ENOENT ? FileOutcome::State::Missing
                                       : FileOutcome::State::Unreadable,
                       error);
    }
    FileOutcome outcome = hashStream(algorithm, descriptorRead(descriptor), cancel, bytesRead);
    if (!standardInput)
        platform::closeFile(descriptor);
    return outcome;
}

FileOutcome hashStream(int algorithm, const ChecksumRead &read, const std::atomic<bool> &cancel,
                       std::atomic<long long> *bytesRead)
{
    FileOutcome outcome;
    int readError = 0;
    try {
        outcome.checksum = streamChecksum(
            algorithm,
            [&read, &readError](char *buffer, long long size) {
                const long long n = read(buffer, size);
                // Taken right at the failing read, because the unwinding up to the catch below may
                // overwrite errno.
                if (n < 0)
                    readError = errno;
                return n;
            },
            [&outcome, &cancel, bytesRead](long long total) {
                outcome.size = total;
                if (bytesRead)
                    bytesRead->store(total, std::memory_order_relaxed);
                return !cancel.load(std::memory_order_relaxed);
            });
        outcome.state = FileOutcome::State::Computed;
    } catch (const ChecksumCancelled &) {
        outcome.state = FileOutcome::State::Cancelled;
    } catch (const ChecksumReadFailed &) {
        // Replaces the whole outcome, so the size goes back to 0, while a cancelled one keeps the
        // bytes counted so far. EIO serves when the read left no errno.
        outcome = failure(FileOutcome::State::Unreadable, readError ? readError : EIO);
    }
    return outcome;
}

} // namespace checklist
