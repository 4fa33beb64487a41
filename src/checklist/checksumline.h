#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace checklist {

// One well-formed line of a checksum list.
struct ChecksumLine
{
    int algorithm = 0;
    // The expected digest as written, in either letter case.
    std::string hex;
    // The file's name as raw bytes, escapes already undone.
    std::string name;
    bool binary = false;
};

// The algorithm a list's file name names ("SHA256SUMS", "x.md5") by its word in
// hashalgorithm.h, in any letter case; -1 for none.
int algorithmFromListName(std::string_view fileName);

// Reads the lines the coreutils digest tools write for every algorithm of hashalgorithm.h:
// "HEX  NAME", "HEX *NAME", the same with a leading backslash for escaped names, and the
// BSD tag form "TAG (NAME) = HEX". It keeps state: once a list uses the one-blank form
// "HEX NAME" the two-blank form reads its second blank as part of the name, and the other
// way round.
class ChecksumLineParser
{
public:
    // line without its line end; empty result for an improperly formatted line.
    std::optional<ChecksumLine> parse(std::string_view line);

private:
    std::optional<ChecksumLine> parseTagged(std::string_view line, std::size_t pos, int algorithm,
                                            bool escaped) const;

    enum class Layout { Unknown, TwoBlanks, OneBlank };
    Layout layout = Layout::Unknown;
};

// Undoes the escapes of a name: \\, \n and \r. Empty result for any other escape, a
// trailing backslash or a NUL byte.
std::optional<std::string> unescapeName(std::string_view escaped);

// True where a name printed as it is would break the one-line-per-file output: it holds a
// line break.
bool nameNeedsEscape(std::string_view name);
// The name with backslashes, line breaks and carriage returns escaped, for the escaped form
// of a line, as unescapeName reads it back.
std::string escapeName(std::string_view name);

} // namespace checklist
