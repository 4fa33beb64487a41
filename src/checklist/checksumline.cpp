/*
 * Reads one line of a checksum list into algorithm, digest and name, and settles which algorithm a
 * bare digest belongs to when its length fits several. parse hands a line that opens with a tag to
 * parseTagged; for others it counts hex digits and asks algorithmForDigits, which weighs the
 * forced algorithm, then the section, then the list's name. startList and takeComment set that
 * state, so they must run before the lines they apply to. The first untagged line that gets as far
 * as its name fixes the layout for the parser's whole life.
 */
#include "checksumline.h"

#include "hashalgorithm.h"

namespace checklist {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

char lowered(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The bytes from pos up to end or the first NUL, as a C string would end there.
std::string textFrom(std::string_view line, std::size_t pos, std::size_t end)
{
    // A NUL beyond end is ignored: one that follows a tagged name's ")" must not stretch the name
    // past it.
    const std::size_t nul = line.find('\0', pos);
    return std::string(line.substr(pos, (nul == std::string_view::npos || nul > end ? end : nul) - pos));
}

bool allHex(std::string_view text)
{
    for (char c : text) {
        if (!isHexDigit(c))
            return false;
    }
    return true;
}

} // namespace

int algorithmFromListName(std::string_view fileName)
{
    std::string name(fileName);
    for (char &c : name)
        c = lowered(c);
    for (const AlgorithmInfo &info : Algorithms) {
        if (info.listWord.empty())
            continue;
        const std::string sums = std::string(info.listWord) + "sums";
        const std::string suffix = '.' + std::string(info.listWord);
        // "b2sums.txt" matches by its start and "x.b3" by its end; a name that is nothing but
        // ".b3" does not count.
        if (name.compare(0, sums.size(), sums) == 0
            || (name.size() > suffix.size()
                && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0))
            return info.algorithm;
    }
    // The longest word wins, so that "sha1" cannot claim a name that a longer word
    // starting the same way names; of two as long, the later row.
    const AlgorithmInfo *found = nullptr;
    for (const AlgorithmInfo &info : Algorithms) {
        if (name.find(info.word) != std::string::npos
            && (!found || info.word.size() >= found->word.size()))
            found = &info;
    }
    return found ? found->algorithm : -1;
}

int sectionAlgorithm(std::string_view line)
{
    constexpr std::string_view Start = "# ";
    constexpr std::string_view End = " HASH";
    // Start and End take 7 bytes together, so at least 8 are needed. This keeps the two from
    // overlapping, as they would in "# HASH", and leaves a word of at least one byte.
    if (line.size() <= Start.size() + End.size() || line.substr(0, Start.size()) != Start
        || line.substr(line.size() - End.size()) != End)
        return NoSection;
    std::string word(line.substr(Start.size(), line.size() - Start.size() - End.size()));
    for (char &c : word) {
        // A comment such as "# my own HASH" stays a plain comment. As a section of an unknown
        // algorithm it would make the untagged lines below it improper.
        if (c == ' ' || c == '\t')
            return NoSection;
        c = lowered(c);
    }
    return algorithmForWord(word);
}

void ChecksumLineParser::startList(int nameAlgorithm)
{
    // The layout and the forced algorithm stay, so a parser shared by several lists carries both
    // into the next one.
    named = nameAlgorithm;
    section = NoSection;
}

bool ChecksumLineParser::takeComment(std::string_view line)
{
    const int algorithm = sectionAlgorithm(line);
    if (algorithm == NoSection)
        return false;
    // This may be -1, which replaces the section before it, so that lines of an unknown algorithm
    // are not credited to the earlier one.
    section = algorithm;
    return true;
}

int ChecksumLineParser::algorithmForDigits(std::size_t digits) const
{
    const auto has = [digits](int algorithm) {
        const AlgorithmInfo *info = algorithmInfo(algorithm);
        return info && info->hexDigits() == digits;
    };
    if (forced >= 0)
        return has(forced) ? forced : -1;
    // Under "# BLAKE2B HASH" a 128-digit line is BLAKE2b-512. A 64-digit line there does not fit
    // the section and takes the first algorithm of that length; the list's name is not asked.
    if (section != NoSection)
        return has(section) ? section : section < 0 ? -1 : algorithmForHexLength(digits);
    if (has(named))
        return named;
    return algorithmForHexLength(digits);
}

std::optional<std::string> unescapeName(std::string_view escaped)
{
    std::string name;
    name.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        if (c == '\0')
            return std::nullopt;
        if (c != '\\') {
            name += c;
            continue;
        }
        // Steps onto the byte after the backslash, so the loop's own step then passes both.
        if (++i == escaped.size())
            return std::nullopt;
        switch (escaped[i]) {
        case 'n':
            name += '\n';
            break;
        case 'r':
            name += '\r';
            break;
        case '\\':
            name += '\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return name;
}

bool nameNeedsEscape(std::string_view name)
{
    return name.find('\n') != std::string_view::npos;
}

std::string escapeName(std::string_view name, bool carriageReturns)
{
    std::string out;
    out.reserve(name.size() + 8);
    for (char c : name) {
        // Backslashes are doubled so that unescapeName can tell a backslash followed by "n" in a
        // name from an escaped line break.
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r' && carriageReturns)
            out += "\\r";
        else
            out += c;
    }
    return out;
}

std::optional<ChecksumLine> ChecksumLineParser::parse(std::string_view line)
{
    const std::size_t size = line.size();
    std::size_t i = 0;
    while (i < size && isBlank(line[i]))
        ++i;
    bool escaped = false;
    if (i < size && line[i] == '\\') {
        ++i;
        escaped = true;
    }

    for (const AlgorithmInfo &info : Algorithms) {
        // The first tag that matches decides alone: without a "(" after it the line is improper,
        // and neither later rows nor the untagged form are tried.
        if (line.substr(i, info.tag.size()) != info.tag)
            continue;
        std::size_t pos = i + info.tag.size();
        if (pos < size && line[pos] == ' ')
            ++pos;
        if (pos < size && line[pos] == '(' && (forced < 0 || forced == info.algorithm))
            return parseTagged(line, pos + 1, info.algorithm, escaped);
        return std::nullopt;
    }

    std::size_t digits = 0;
    // The count may run one past the longest digest. If that is 128 digits, a run of 200 counts as
    // 129, which fits no algorithm, so the line is refused rather than cut short.
    while (i + digits < size && isHexDigit(line[i + digits]) && digits <= longestHexDigits())
        ++digits;
    const int algorithm = algorithmForHexLength(digits) < 0 ? -1 : algorithmForDigits(digits);
    // A digest, one blank, and a name of at least one byte.
    if (algorithm < 0 || size - i < digits + 2)
        return std::nullopt;

    ChecksumLine result;
    result.algorithm = algorithm;
    result.hex = std::string(line.substr(i, digits));
    i += digits;
    // The size check above leaves at least two bytes from here, so this one and the one after the
    // blank can both be read.
    if (!isBlank(line[i]))
        return std::nullopt;
    ++i;

    // "HEX NAME" with one blank, as BSD's md5 -r writes it. A list sticks to one form,
    // so that a renamed file with a leading blank cannot pass for the other.
    if (size - i == 1 || (line[i] != ' ' && line[i] != '*')) {
        if (layout == Layout::TwoBlanks)
            return std::nullopt;
        // Set before the name is unescaped, so a line refused below for a bad escape still fixes
        // the layout.
        layout = Layout::OneBlank;
    } else if (layout != Layout::OneBlank) {
        layout = Layout::TwoBlanks;
        result.binary = line[i] == '*';
        ++i;
    }

    if (escaped) {
        std::optional<std::string> name = unescapeName(line.substr(i));
        if (!name)
            return std::nullopt;
        result.name = std::move(*name);
    } else {
        result.name = textFrom(line, i, size);
    }
    return result;
}

std::optional<ChecksumLine> ChecksumLineParser::parseTagged(std::string_view line, std::size_t pos,
                                                            int algorithm, bool escaped) const
{
    // The name runs to the last ")", so names holding ")" work.
    const std::size_t close = line.rfind(')');
    if (close == std::string_view::npos || close < pos)
        return std::nullopt;

    ChecksumLine result;
    result.algorithm = algorithm;
    result.binary = false;
    if (escaped) {
        std::optional<std::string> name = unescapeName(line.substr(pos, close - pos));
        if (!name)
            return std::nullopt;
        result.name = std::move(*name);
    } else {
        result.name = textFrom(line, pos, close);
    }

    std::size_t i = close + 1;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    if (i >= line.size() || line[i] != '=')
        return std::nullopt;
    ++i;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    result.hex = textFrom(line, i, line.size());
    // allHex accepts empty text, so it is the exact length that refuses a missing digest. A blank
    // after the digest fails allHex. The algorithm comes from a table row in parse, so its info
    // exists.
    if (!allHex(result.hex) || algorithmInfo(algorithm)->hexDigits() != result.hex.size())
        return std::nullopt;
    return result;
}

} // namespace checklist
