#pragma once

#include "checksumline.h"
#include "checksumstream.h"

#include <string>
#include <string_view>

namespace checklist {

// One line of a list that counts: an entry, or a line that is not one.
struct ListLine
{
    enum class Kind {
        Entry,
        // Not a checksum line.
        Improper,
        // Longer than ListReader::MaximumLineLength: skipped without being held.
        TooLong,
    };

    Kind kind = Kind::Improper;
    // From 1, counting every line of the list.
    long long number = 0;
    // Set for an entry.
    ChecksumLine entry;
};

// The one reader of checksum lists, for the list mode, the list window and the recognition
// alike. It reads the bytes as they come, from a file or a pipe, NUL bytes included, holds
// no more than one bounded line, and skips what the coreutils tools skip: empty lines and
// comments (a line starting with "#").
class ListReader
{
public:
    // Longer than any real line: a tag, a 128-digit digest and a path of 4096 bytes with
    // every byte escaped.
    static constexpr std::size_t MaximumLineLength = 16 * 1024;

    enum class Result { Line, End, ReadError };

    // read as for streamChecksum: the number of bytes, 0 at the end, negative on failure.
    explicit ListReader(ChecksumRead read);
    // For a list whose name names an algorithm (algorithmFromListName; -1 for none).
    ListReader(ChecksumRead read, int nameAlgorithm);
    // With a parser whose state carries over from list to list.
    ListReader(ChecksumRead read, ChecksumLineParser &parser);

    // The next line that counts; the lines of a list that fails to read end with ReadError.
    Result next(ListLine &line);

private:
    enum class Raw { Line, TooLong, End, ReadError };
    // The next line into text, without its line end ("\n", then a "\r" before it); for a
    // line that is too long, only its first byte.
    Raw nextRaw();
    bool fill();

    ChecksumRead read;
    ChecksumLineParser ownParser;
    ChecksumLineParser &parser;
    std::string buffer;
    std::size_t start = 0;
    std::size_t end = 0;
    bool atEnd = false;
    bool failed = false;
    long long number = 0;
    std::string text;
};

// A reader of the file behind an open descriptor, through the platform layer.
ChecksumRead descriptorRead(int descriptor);
// A reader of text in memory, which must outlive it.
ChecksumRead textRead(std::string_view text);

} // namespace checklist
