#include "listloader.h"

#include "checksumline.h"
#include "listreader.h"
#include "nativetext.h"
#include "platform.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {

// Text blocks of this size hold many lines each; a line longer than the reader's limit
// never reaches them.
constexpr std::size_t BlockSize = 64 * 1024;
static_assert(BlockSize > checklist::ListReader::MaximumLineLength + 256);

// The first lines go to the window at once, so that the workers start; later ones in
// larger batches.
constexpr std::size_t FirstBatch = 256;
constexpr std::size_t LaterBatch = 8192;

enum class ReadEnd { End, ReadError, Stopped };

// Each line of the list in turn, until stop turns true: visit gets the entry, or null for
// a line that is not understood.
template<typename Visit>
ReadEnd forEachLine(ChecksumRead read, int nameAlgorithm, const std::atomic<bool> &stop,
                    Visit visit)
{
    checklist::ListReader reader(std::move(read), nameAlgorithm);
    checklist::ListLine line;
    while (!stop.load(std::memory_order_relaxed)) {
        switch (reader.next(line)) {
        case checklist::ListReader::Result::End:
            return ReadEnd::End;
        case checklist::ListReader::Result::ReadError:
            return ReadEnd::ReadError;
        case checklist::ListReader::Result::Line:
            visit(line.kind == checklist::ListLine::Kind::Entry ? &line.entry : nullptr);
            break;
        }
    }
    return ReadEnd::Stopped;
}

} // namespace

ListLoader::ListLoader(const QString &listPath, Notify onReady)
    : notify(std::move(onReady))
    , thread(&ListLoader::run, this, listPath)
{
}

ListLoader::~ListLoader()
{
    stop();
}

void ListLoader::stop()
{
    stopping = true;
    if (thread.joinable())
        thread.join();
}

ChecklistModel::Batch ListLoader::take(int &improperLines)
{
    const std::lock_guard<std::mutex> lock(mutex);
    improperLines = readyImproper;
    readyImproper = 0;
    return std::exchange(ready, {});
}

void ListLoader::hand(ChecklistModel::Batch &batch, int &improper)
{
    bool first = false;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        ready.entries.insert(ready.entries.end(), batch.entries.begin(), batch.entries.end());
        std::move(batch.blocks.begin(), batch.blocks.end(), std::back_inserter(ready.blocks));
        readyImproper += improper;
        first = !std::exchange(handedAny, true);
    }
    batch.entries.clear();
    batch.blocks.clear();
    improper = 0;
    if (first)
        notify();
}

std::optional<signature::ListSignature> ListLoader::signature()
{
    const std::lock_guard<std::mutex> lock(mutex);
    return listSignature;
}

void ListLoader::run(const QString &listPath)
{
    const std::string keyFolder = signature::defaultKeyFolder();
    signature::Gpgv gpgv(signature::findGpgv(), signature::trustedKeyrings(keyFolder), keyFolder);
    gpgv.setStopFlag(&stopping);
    signature::ListSignature checked = signature::checkListSignature(nativetext::toNative(listPath), gpgv);
    const std::string signedText = std::move(checked.signedText);
    checked.signedText.clear();
    // No file of a list whose signature does not match is checked.
    const bool unusable = checked.verdict.state == signature::State::Bad;
    const bool clearSigned = checked.clearSigned;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        listSignature = std::move(checked);
    }
    notify();

    const int descriptor = unusable || clearSigned
        ? -1 : platform::openForReading(nativetext::toNative(listPath));
    ReadEnd end = unusable ? ReadEnd::End : ReadEnd::ReadError;
    ChecklistModel::Batch batch;
    int improper = 0;
    if (!unusable && (clearSigned || descriptor >= 0)) {
        const QDir folder = QFileInfo(listPath).absoluteDir();
        char *block = nullptr;
        std::size_t blockUsed = BlockSize;
        std::size_t batchSize = FirstBatch;
        // The list's name tells a BLAKE2b or BLAKE3 list from a SHA one of as many digits.
        const int nameAlgorithm =
            checklist::algorithmFromListName(nativetext::toNative(QFileInfo(listPath).fileName()));
        // A clear-signed list is read only as far as its signature covers it.
        end = forEachLine(clearSigned ? checklist::textRead(signedText)
                                      : checklist::descriptorRead(descriptor),
                          nameAlgorithm, stopping,
                          [&](const checklist::ChecksumLine *line) {
            if (!line) {
                ++improper;
                return;
            }
            const std::size_t length = std::size_t(line->hex.size() + line->name.size());
            if (blockUsed + length > BlockSize) {
                batch.blocks.push_back(std::make_unique<char[]>(BlockSize));
                block = batch.blocks.back().get();
                blockUsed = 0;
            }
            char *text = block + blockUsed;
            std::memcpy(text, line->hex.data(), line->hex.size());
            std::memcpy(text + line->hex.size(), line->name.data(), line->name.size());
            blockUsed += length;

            ChecklistModel::Entry entry;
            entry.text = text;
            entry.hexLength = std::uint8_t(line->hex.size());
            entry.nameLength = std::uint32_t(line->name.size());
            entry.algorithm = std::int8_t(line->algorithm);
            // One look at each file as the list is read gives the size to measure progress
            // by, and finds the streams, which are not opened at all.
            const std::string path = nativetext::toNative(
                folder.filePath(nativetext::fromNative(line->name)));
            entry.size = platform::regularFileSize(path);
            if (entry.size < 0 && platform::isStream(path))
                entry.verdict = ChecklistModel::Verdict::NotRegular;
            batch.entries.push_back(entry);
            if (batch.entries.size() >= batchSize) {
                // The block being filled goes with the batch; the next line starts another.
                hand(batch, improper);
                blockUsed = BlockSize;
                batchSize = LaterBatch;
            }
        });
        if (descriptor >= 0)
            platform::closeFile(descriptor);
    }
    hand(batch, improper);
    readFailed = end == ReadEnd::ReadError;
    ended.store(true, std::memory_order_release);
    notify();
}
