#include "listrecognition.h"

#include "hashalgorithm.h"
#include "listreader.h"
#include "platform.h"

#include <algorithm>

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
    return endsWith(name, "sums") || name == "checksum" || endsWith(name, "-checksum");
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
    std::string prefix(static_cast<std::size_t>(PrefixRead), '\0');
    std::size_t filled = 0;
    long long n = 0;
    while (filled < prefix.size()
           && (n = platform::readFile(descriptor, &prefix[filled],
                                      static_cast<long long>(prefix.size() - filled)))
               > 0)
        filled += static_cast<std::size_t>(n);
    platform::closeFile(descriptor);
    if (n < 0)
        return false;
    prefix.resize(filled);
    // A clear-signed list starts with its armour header, which ends at an empty line.
    std::string_view text = prefix;
    static constexpr std::string_view Armour = "-----BEGIN PGP SIGNED MESSAGE-----";
    if (text.substr(0, Armour.size()) == Armour) {
        const std::size_t blank = text.find("\n\n");
        const std::size_t blankCrLf = text.find("\n\r\n");
        const std::size_t end = std::min(blank == text.npos ? text.npos : blank + 2,
                                         blankCrLf == text.npos ? text.npos : blankCrLf + 3);
        text = end == text.npos ? std::string_view() : text.substr(end);
    }
    ListReader reader(textRead(text));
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
    return isList && result != ListReader::Result::ReadError;
}

} // namespace checklist
