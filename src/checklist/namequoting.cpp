/*
 * Quotes a file name for a message so that a shell would read it back as the same bytes, and
 * leaves it bare where nothing calls for quotes. splitUnits cuts the name into printable
 * characters and single unprintable bytes, judged by the range table in a UTF-8 locale and by the
 * C library in others. quoteForMessage goes over these units twice: first to choose between no
 * quotes, double quotes and single quotes, then to write the single-quoted form with its escapes.
 */
#include "namequoting.h"

#include "nativebytes.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <vector>

namespace checklist {

namespace {

struct Range
{
    char32_t first;
    char32_t last;
};

// The ranges must be in ascending order and must not overlap, as isPrintable searches them by
// halves.
constexpr Range NotPrintable[] = {
#include "nonprintable.inc"
};

// Whether a character from U+0080 on is printable, as the window's toolkit judges it.
bool isPrintable(char32_t code)
{
    // Finds the first range that starts after code; only the one before it can hold code.
    const Range *after = std::upper_bound(std::begin(NotPrintable), std::end(NotPrintable), code,
                                          [](char32_t c, const Range &range) { return c < range.first; });
    return after == std::begin(NotPrintable) || code > (after - 1)->last;
}

// One character of the name: a printable UTF-8 sequence, or a single byte.
struct Unit
{
    std::size_t start;
    std::size_t length;
    // False only for units of one byte, so a single escapeByte call covers such a unit.
    bool printable;
};

char32_t decode(const unsigned char *p, std::size_t length)
{
    // The mask keeps the lead byte's payload, for sequences of two bytes or more. For C3 BC it is
    // 0x1F, giving 3; shifted by 6 and joined with 0x3C that makes 0xFC.
    char32_t code = p[0] & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i)
        code = (code << 6) | (p[i] & 0x3F);
    return code;
}

// Whether the user's locale writes text in UTF-8.
bool localeIsUtf8()
{
    std::mbstate_t state{};
    wchar_t character = 0;
    // A UTF-8 locale takes both bytes as the one character U+00FC; a single-byte one such as
    // Latin-1 takes only the first and returns 1.
    return std::mbrtowc(&character, "\xc3\xbc", 2, &state) == 2 && character == 0xFC;
}

// From i on, a character of another character set than UTF-8 (the C locale's ASCII, for
// one), which the C library judges as it does for the coreutils tools.
void addLocaleUnit(std::string_view name, std::size_t &i, std::vector<Unit> &units)
{
    std::mbstate_t state{};
    wchar_t character = 0;
    const std::size_t length = std::mbrtowc(&character, name.data() + i, name.size() - i, &state);
    // mbrtowc reports an invalid or incomplete sequence as a huge size_t value, which the upper
    // bound rules out.
    const bool valid = length > 0 && length <= name.size() - i;
    if (valid && std::iswprint(static_cast<std::wint_t>(character))) {
        units.push_back({i, length, true});
        i += length;
        return;
    }
    // Shown byte by byte.
    for (const std::size_t end = i + (valid ? length : 1); i < end; ++i)
        units.push_back({i, 1, false});
}

std::vector<Unit> splitUnits(std::string_view name)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(name.data());
    const bool utf8 = localeIsUtf8();
    std::vector<Unit> units;
    std::size_t i = 0;
    while (i < name.size()) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            units.push_back({i, 1, lead >= 0x20 && lead < 0x7f});
            ++i;
            continue;
        }
        if (!utf8) {
            addLocaleUnit(name, i, units);
            continue;
        }
        const std::size_t length = nativetext::sequenceLength(bytes + i, name.size() - i);
        // A U+FFFD in a name stands for bytes lost on the way: it is quoted as bytes.
        const char32_t code = length > 0 ? decode(bytes + i, length) : 0xFFFD;
        if (code != 0xFFFD && isPrintable(code)) {
            units.push_back({i, length, true});
            i += length;
        } else {
            units.push_back({i, 1, false});
            ++i;
        }
    }
    return units;
}

std::string escapeByte(unsigned char c)
{
    switch (c) {
    case '\a':
        return "\\a";
    case '\b':
        return "\\b";
    case '\f':
        return "\\f";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    case '\v':
        return "\\v";
    default: {
        // Three digits in every case, so a digit that follows in the name is not read as part of
        // the escape: 0x1B gives \033.
        const char octal[5] = {'\\', char('0' + (c >> 6)), char('0' + ((c >> 3) & 7)),
                               char('0' + (c & 7)), 0};
        return octal;
    }
    }
}

} // namespace

std::string quoteForMessage(std::string_view name)
{
    if (name.empty())
        return "''";
    const std::vector<Unit> units = splitUnits(name);
    bool quote = false;
    // Whether plain double quotes would do: nothing the shell expands inside them.
    bool doubleQuotesDo = true;
    bool singleQuote = false;
    for (const Unit &unit : units) {
        if (!unit.printable) {
            quote = true;
            doubleQuotesDo = false;
            continue;
        }
        if (unit.length > 1)
            continue;
        switch (name[unit.start]) {
        case ' ':
        case ':':
            quote = true;
            break;
        case '\'':
            quote = true;
            singleQuote = true;
            break;
        case '#':
        case '~':
            // These matter to a shell at the start of a word: "#a" is quoted and "a#b" is not.
            // Further on they only rule out double quotes, so "it's#1" becomes 'it'\''s#1'.
            if (unit.start == 0)
                quote = true;
            else
                doubleQuotesDo = false;
            break;
        case '{':
        case '}':
            // A lone brace is quoted, while "a{b}" stays bare unless something else in it asks for
            // quotes.
            if (name.size() == 1)
                quote = true;
            else
                doubleQuotesDo = false;
            break;
        case '!':
        case '"':
        case '$':
        case '&':
        case '(':
        case ')':
        case '*':
        case ';':
        case '<':
        case '=':
        case '>':
        case '?':
        case '[':
        case '\\':
        case '^':
        case '`':
        case '|':
            quote = true;
            doubleQuotesDo = false;
            break;
        default:
            break;
        }
    }

    if (!quote)
        return std::string(name);
    if (singleQuote && doubleQuotesDo)
        return '"' + std::string(name) + '"';

    // A name of "a", a line break and "b" becomes 'a'$'\n''b': the first escape closes the plain
    // quotes and opens $', and the next printable unit closes that and reopens plain ones. A run
    // of escapes shares one $' part.
    std::string out = "'";
    bool inEscape = false;
    for (const Unit &unit : units) {
        if (!unit.printable) {
            if (!inEscape)
                out += "'$'";
            inEscape = true;
            out += escapeByte(static_cast<unsigned char>(name[unit.start]));
            continue;
        }
        if (inEscape)
            out += "''";
        inEscape = false;
        if (unit.length == 1 && name[unit.start] == '\'')
            out += "'\\''";
        else
            out += name.substr(unit.start, unit.length);
    }
    // Closes whichever part is open, the plain one or the $' one.
    out += '\'';
    return out;
}

} // namespace checklist
