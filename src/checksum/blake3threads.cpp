#include "blake3threads.h"

#include "blake3.h"
#include "blake3digest.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A piece is a whole subtree small enough to stay in the cache between its read and its
// hashing; each thread reads and hashes a run of them per round, so that the threads wait
// for each other seldom.
constexpr std::uint64_t PieceChunks = 256;
constexpr long long PieceBytes = PieceChunks * blake3::ChunkLength;
constexpr int PiecesPerRun = 8;

// One thread's run of pieces: each read whole, unless the input ends in it, and hashed when
// whole. The run stops at the first piece that is not whole, whose bytes stay in buffer.
struct Run
{
    const ChecksumReadAt *readAt;
    unsigned char *buffer;
    long long offset;
    int pieces;
    long long lengths[PiecesPerRun];
    unsigned char halves[PiecesPerRun][64];
    bool failed;

    void run()
    {
        failed = false;
        for (int i = 0; i < pieces; ++i)
            lengths[i] = 0;
        for (int i = 0; i < pieces; ++i) {
            const long long at = offset + PieceBytes * i;
            long long &length = lengths[i];
            while (length < PieceBytes) {
                const long long n = (*readAt)(reinterpret_cast<char *>(buffer) + length,
                                              PieceBytes - length, at + length);
                if (n < 0) {
                    failed = true;
                    return;
                }
                if (n == 0)
                    break;
                length += n;
            }
            if (length < PieceBytes)
                return;
            Blake3Digest::pieceHalves(buffer, PieceChunks,
                                      std::uint64_t(at) / blake3::ChunkLength, halves[i]);
        }
    }
};

// The helper threads, each running its own run of every round; the calling thread runs
// run 0. Stops and joins them however the computation ends.
class Rounds
{
public:
    explicit Rounds(std::vector<Run> &allRuns)
        : pieces(allRuns)
    {
    }

    ~Rounds()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        started.notify_all();
        for (std::thread &t : helpers)
            t.join();
    }

    // Starts the helpers; fewer when the system gives no more threads.
    void start()
    {
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            try {
                helpers.emplace_back([this, i] { help(i); });
            } catch (...) {
                break;
            }
        }
    }

    // Runs runs 0 .. count-1 of the next round and waits for them.
    void run(std::size_t count)
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            pending = count - 1;
            active = count;
            ++round;
        }
        started.notify_all();
        pieces[0].run();
        std::unique_lock<std::mutex> lock(mutex);
        finished.wait(lock, [this] { return pending == 0; });
    }

    // How many runs a round can have: the helpers started, and the calling thread.
    std::size_t width() const { return helpers.size() + 1; }

private:
    void help(std::size_t index)
    {
        unsigned seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                started.wait(lock, [&] { return stopping || round != seen; });
                if (stopping)
                    return;
                seen = round;
                if (index >= active)
                    continue;
            }
            pieces[index].run();
            {
                const std::lock_guard<std::mutex> lock(mutex);
                --pending;
            }
            finished.notify_one();
        }
    }

    std::vector<Run> &pieces;
    std::vector<std::thread> helpers;
    std::mutex mutex;
    std::condition_variable started;
    std::condition_variable finished;
    unsigned round = 0;
    std::size_t active = 0;
    std::size_t pending = 0;
    bool stopping = false;
};

} // namespace

void blake3OnThreads(const ChecksumReadAt &readAt, int threads, const ChecksumProgress &progress,
                     unsigned char digest[32])
{
    const std::size_t width = std::size_t(threads < 1 ? 1 : threads);
    std::unique_ptr<unsigned char[]> buffers(new unsigned char[width * PieceBytes]);
    std::vector<Run> runs(width);
    for (std::size_t i = 0; i < width; ++i) {
        runs[i].readAt = &readAt;
        runs[i].buffer = buffers.get() + i * PieceBytes;
    }

    Blake3Digest hash;
    Rounds rounds(runs);
    long long offset = 0;
    // The first round reads one piece alone: an input shorter than that starts no thread.
    for (std::size_t count = 1;; count = rounds.width()) {
        const int pieces = count == 1 ? 1 : PiecesPerRun;
        for (std::size_t i = 0; i < count; ++i) {
            runs[i].offset = offset + PieceBytes * pieces * (long long)i;
            runs[i].pieces = pieces;
        }
        rounds.run(count);
        const long long before = offset;
        bool ended = false;
        for (std::size_t i = 0; i < count && !ended; ++i) {
            const Run &run = runs[i];
            if (run.failed)
                throw ChecksumReadFailed();
            for (int p = 0; p < pieces && !ended; ++p) {
                if (run.lengths[p] == PieceBytes) {
                    hash.addPiece(run.halves[p], PieceChunks);
                } else {
                    hash.update(run.buffer, std::size_t(run.lengths[p]));
                    ended = true;
                }
                offset += run.lengths[p];
            }
        }
        // As a stream's reads: progress after the reads that gave bytes.
        if (progress && offset > before && !progress(offset))
            throw ChecksumCancelled();
        if (ended)
            break;
        if (count == 1)
            rounds.start();
    }
    hash.final(digest);
}
