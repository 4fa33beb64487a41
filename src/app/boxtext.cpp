/*
 * Builds the message texts of the command line's boxes and turns their rich text into plain text
 * for standard error. Text quoted from the command line goes through nativetext::displayBytes, and
 * in the rich text through escaping as well, which the plain conversion undoes when it decodes
 * entities. That conversion is one pass over the markup, stepping by whole tags, entities or UTF-8
 * sequences, and a second pass for no-break spaces. The helpers share no state.
 */
#include "boxtext.h"

#include "nativebytes.h"

#include <cstdint>
#include <string_view>

namespace commandline {

namespace {

// The code point of the well-formed sequence at i, and its length; a stray byte stands
// for itself.
char32_t codePointAt(std::string_view text, std::size_t i, std::size_t &length)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data()) + i;
    length = nativetext::sequenceLength(p, text.size() - i);
    // The length is forced to at least 1, so that loops advancing by it always move on.
    if (length <= 1) {
        length = 1;
        return p[0];
    }
    // The mask drops the length bits of the lead byte: for C2 A0 the length is 2, the mask 0x1F,
    // and (2 << 6) | 0x20 gives U+00A0.
    char32_t code = p[0] & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k)
        code = (code << 6) | (p[k] & 0x3F);
    return code;
}

// The toolkit's blanks: ASCII white space and Unicode's separators.
bool isSpace(char32_t c)
{
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
        || c == 0x3000;
}

bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

char lowered(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowered(a[i]) != lowered(b[i]))
            return false;
    }
    return true;
}

// Steps by whole code points, so a blank of several bytes such as U+3000 is cut entire. The result
// is a view into the caller's text.
std::string_view trimmed(std::string_view text)
{
    // While first equals the size, no non-blank has been seen; last is the end of the latest one.
    std::size_t first = text.size();
    std::size_t last = 0;
    std::size_t length;
    for (std::size_t i = 0; i < text.size(); i += length) {
        if (!isSpace(codePointAt(text, i, length))) {
            if (first == text.size())
                first = i;
            last = i + length;
        }
    }
    return first == text.size() ? std::string_view() : text.substr(first, last - first);
}

// Whole names are compared, so "pre" does not pass as "p", and "br" is no block.
bool startsBlock(std::string_view tag)
{
    static const char *const blocks[] = {"p",  "div", "h1", "h2",  "h3",    "h4", "h5",        "h6",
                                         "ul", "ol",  "li", "pre", "table", "tr", "blockquote"};
    for (const char *block : blocks) {
        if (equalsIgnoringCase(tag, block))
            return true;
    }
    return false;
}

// As the toolkit reads a number: blanks around it, a plus sign, "0x" before hexadecimal.
bool parseNumber(std::string_view text, int base, std::uint32_t &value)
{
    while (!text.empty() && isAsciiSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // A bare "0x" keeps its prefix and then fails at the x.
    if (base == 16 && text.size() > 2 && text[0] == '0' && lowered(text[1]) == 'x')
        text.remove_prefix(2);
    if (text.empty())
        return false;
    std::uint64_t number = 0;
    for (char c : text) {
        const char l = lowered(c);
        const int digit = c >= '0' && c <= '9'   ? c - '0'
            : base == 16 && l >= 'a' && l <= 'f' ? l - 'a' + 10
                                                 : -1;
        if (digit < 0)
            return false;
        // The limit is checked after each digit, so the 64-bit product cannot overflow however
        // many digits follow.
        number = number * base + digit;
        if (number > 0xFFFFFFFFu)
            return false;
    }
    value = static_cast<std::uint32_t>(number);
    return true;
}

// Expects a code point up to 0x10FFFF, which decodedEntity checks first. U+00A0 becomes C2 A0:
// 0xC0 | 2, then 0x80 | 0x20.
void appendUtf8(std::string &text, char32_t c)
{
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xF0 | (c >> 18));
        text += char(0x80 | ((c >> 12) & 0x3F));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
}

// Takes the text between the ampersand and the semicolon. Names match in lower case only; an empty
// result means no entity, and plainTextOf then keeps the ampersand as text.
std::string decodedEntity(std::string_view name)
{
    if (name == "lt")
        return "<";
    if (name == "gt")
        return ">";
    if (name == "amp")
        return "&";
    if (name == "quot")
        return "\"";
    if (name == "apos")
        return "'";
    if (name == "nbsp")
        return "\xC2\xA0";
    std::uint32_t code = 0;
    const bool ok = name.size() >= 2 && name[0] == '#' && lowered(name[1]) == 'x'
        ? parseNumber(name.substr(2), 16, code)
        : !name.empty() && name[0] == '#' ? parseNumber(name.substr(1), 10, code)
                                          : false;
    if (!ok || code == 0 || code > 0x10FFFF)
        return {};
    std::string text;
    // A lone surrogate has no UTF-8 form.
    appendUtf8(text, code >= 0xD800 && code <= 0xDFFF ? 0xFFFD : code);
    return text;
}

// Keeps quoted text from being read as markup: an angle bracket in the tail reaches the box as a
// character.
std::string htmlEscaped(const std::string &text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

std::string argumentErrorText(const std::string &tail)
{
    return "<p>Error in arguments</b>: '" + htmlEscaped(nativetext::displayBytes(tail))
        + "'</p>"
          "<b>Usage:</b><br/><em>start /wait ksv.exe /a ALGORITHM /c CHECKSUM /f FILE</em>"
          "<br/>Error Level: Valid=0 | Invalid=1 | Error=-1";
}

std::string notFoundText(const std::string &fileArgument)
{
    return "File '" + nativetext::displayBytes(fileArgument) + "' not found.";
}

std::string plainTextOf(const std::string &richText)
{
    // As the toolkit's own conversion does it: blanks run together into one, a break
    // starts a line, and every block starts on a line of its own.
    const std::string_view rich = richText;
    std::string plain;
    bool lineStart = true;
    std::size_t i = 0;
    // lineStart holds while nothing stands on the current line. Output goes through these two
    // lambdas to keep it right; plain.back() below relies on it, since a false lineStart means
    // plain is not empty.
    const auto append = [&](std::string_view part) {
        plain += part;
        lineStart = false;
    };
    const auto newLine = [&] {
        plain += '\n';
        lineStart = true;
    };
    while (i < rich.size()) {
        const char c = rich[i];
        if (c == '<') {
            const std::size_t end = rich.find('>', i);
            // An unclosed tag ends the conversion, and the rest of the text is dropped.
            if (end == std::string_view::npos)
                break;
            std::string_view tag = trimmed(rich.substr(i + 1, end - i - 1));
            // Closing tags count as well: a closing p ends the line, and an opening p right after
            // it adds no second break.
            if (!tag.empty() && tag.front() == '/')
                tag.remove_prefix(1);
            std::size_t nameEnd = 0;
            while (nameEnd < tag.size()
                   && ((tag[nameEnd] >= '0' && tag[nameEnd] <= '9')
                       || (lowered(tag[nameEnd]) >= 'a' && lowered(tag[nameEnd]) <= 'z')))
                ++nameEnd;
            const std::string_view name = tag.substr(0, nameEnd);
            // A br breaks even an empty line, a block only one that holds text.
            if (equalsIgnoringCase(name, "br") || (startsBlock(name) && !lineStart))
                newLine();
            i = end + 1;
        } else if (c == '&') {
            // At most 9 characters may stand between the ampersand and the semicolon, enough for
            // #x10FFFF, so a distant semicolon is not taken as the end.
            const std::size_t end = rich.find(';', i);
            const std::string decoded = end != std::string_view::npos && end - i <= 10
                ? decodedEntity(rich.substr(i + 1, end - i - 1))
                : std::string();
            if (decoded.empty()) {
                // Only the ampersand is consumed; what follows it is read as ordinary text.
                append("&");
                ++i;
            } else {
                append(decoded);
                i = end + 1;
            }
        } else {
            std::size_t length;
            if (isSpace(codePointAt(rich, i, length))) {
                // A run of blanks leaves one, and none at the start of a line. A decoded nbsp ends
                // in the byte A0, not in a blank, so a blank after it is still added.
                if (!lineStart && plain.back() != ' ')
                    append(" ");
            } else {
                append(rich.substr(i, length));
            }
            i += length;
        }
    }
    // A no-break space is kept apart from the blanks around it, and shown as a blank.
    std::string shown;
    shown.reserve(plain.size());
    for (std::size_t k = 0; k < plain.size(); ++k) {
        // In UTF-8, C2 is only ever a lead byte, so this pair cannot straddle two characters.
        if (plain.compare(k, 2, "\xC2\xA0") == 0) {
            shown += ' ';
            ++k;
        } else {
            shown += plain[k];
        }
    }
    return shown;
}

} // namespace commandline
