#include "listrecognition.h"

#include "hashalgorithm.h"
#include "listreader.h"
#include "platform.h"

namespace checklist {

namespace {

// Enough lines to tell a list from other text without reading a large file.
constexpr int LinesLookedAt = 3;
constexpr long long PrefixRead = 4 * ListReader::MaximumLineLength;

std::string lowered(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower)
        c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return lower;
}

bool endsWith(const std::string &name, std::string_view suffix)
{
    return name.size() > suffix.size()
        && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

bool hasChecksumListName(std::string_view fileName)
{
    const std::string name = lowered(fileName);
    for (const AlgorithmInfo &info : Algorithms) {
        if (endsWith(name, '.' + std::string(info.word))
            || (!info.listWord.empty() && endsWith(name, '.' + std::string(info.listWord))))
            return true;
    }
    return endsWith(name, "sums") || name == "checksum";
}

bool isChecksumList(const std::string &path)
{
    if (platform::regularFileSize(path) < 0)
        return false;
    const int descriptor = platform::openForReading(path);
    if (descriptor < 0)
        return false;
    // Only the start: a large file without line breaks (a disk image of zeros) must not be
    // read to its end to find where its first line stops.
    long long left = PrefixRead;
    ListReader reader([descriptor, &left](char *buffer, long long size) {
        const long long n = left > 0 ? platform::readFile(descriptor, buffer, std::min(size, left)) : 0;
        left -= n > 0 ? n : 0;
        return n;
    });
    const bool listName = hasChecksumListName(path.substr(path.rfind('/') + 1));
    ListLine line;
    ListReader::Result result = ListReader::Result::End;
    bool isList = false;
    for (int looked = 0; looked < LinesLookedAt; ++looked) {
        result = reader.next(line);
        if (result != ListReader::Result::Line)
            break;
        isList = line.kind == ListLine::Kind::Entry;
        if (!isList || listName)
            break;
    }
    platform::closeFile(descriptor);
    return isList && result != ListReader::Result::ReadError;
}

} // namespace checklist
