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
// hashalgorithm.h, or by the short word of its tool's lists ("b2sums.txt", "x.b3"), in any
// letter case; -1 for none.
int algorithmFromListName(std::string_view fileName);

// The algorithm a Gentoo section line names ("# BLAKE2B HASH", "# SHA512 HASH"), by its
// word in any letter case; -1 for a section of an algorithm this program lacks, and
// NoSection for a line that is none.
constexpr int NoSection = -2;
int sectionAlgorithm(std::string_view commentLine);

// Reads the lines the coreutils digest tools write for every algorithm of hashalgorithm.h:
// "HEX  NAME", "HEX *NAME", the same with a leading backslash for escaped names, and the
// BSD tag form "TAG (NAME) = HEX". It keeps state: once a list uses the one-blank form
// "HEX NAME" the two-blank form reads its second blank as part of the name, and the other
// way round.
//
// A digit count that two algorithms share (SHA-256 and BLAKE3, SHA-512 and BLAKE2b-512)
// names the one of the section the line is in, else the one the list's name names, else
// the first of the table, as coreutils reads it. A forced algorithm, as cksum -a gives
// it, takes every line: a line of another algorithm is improper.
class ChecksumLineParser
{
public:
    // line without its line end; empty result for an improperly formatted line.
    std::optional<ChecksumLine> parse(std::string_view line);

    // For the lines of a list from here on: the algorithm its name names (-1 for none),
    // no section yet.
    void startList(int nameAlgorithm);
    // A comment line: true when it starts a section, whose algorithm then holds for the
    // lines below it. The lines of a section of an unknown algorithm are improper.
    bool takeComment(std::string_view line);
    // -1 for none.
    void forceAlgorithm(int algorithm) { forced = algorithm; }

private:
    // The algorithm of an untagged line of this many digits; -1 for an improper one.
    int algorithmForDigits(std::size_t digits) const;

    std::optional<ChecksumLine> parseTagged(std::string_view line, std::size_t pos, int algorithm,
                                            bool escaped) const;

    enum class Layout { Unknown, TwoBlanks, OneBlank };
    Layout layout = Layout::Unknown;
    int forced = -1;
    int named = -1;
    int section = NoSection;
};

// Undoes the escapes of a name: \\, \n and \r. Empty result for any other escape, a
// trailing backslash or a NUL byte.
std::optional<std::string> unescapeName(std::string_view escaped);

// True where a name printed as it is would break the one-line-per-file output: it holds a
// line break.
bool nameNeedsEscape(std::string_view name);
// The name with backslashes, line breaks and (unless told otherwise) carriage returns
// escaped, for the escaped form of a line, as unescapeName reads it back.
std::string escapeName(std::string_view name, bool carriageReturns = true);

} // namespace checklist
