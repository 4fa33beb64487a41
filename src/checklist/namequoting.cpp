#include "namequoting.h"

#include <QChar>
#include <QList>
#include <QString>

#include <vector>

namespace checklist {

namespace {

// One character of the name: a printable UTF-8 sequence, or a single byte.
struct Unit
{
    qsizetype start;
    qsizetype length;
    bool printable;
};

std::vector<Unit> splitUnits(const QByteArray &name)
{
    std::vector<Unit> units;
    qsizetype i = 0;
    while (i < name.size()) {
        const auto lead = static_cast<unsigned char>(name.at(i));
        if (lead < 0x80) {
            units.push_back({i, 1, lead >= 0x20 && lead < 0x7f});
            ++i;
            continue;
        }
        const qsizetype length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
        bool printable = false;
        if (length > 0 && i + length <= name.size()) {
            const QString decoded = QString::fromUtf8(name.constData() + i, length);
            const QList<uint> codes = decoded.toUcs4();
            printable = codes.size() == 1 && codes.first() != QChar::ReplacementCharacter
                && QChar::isPrint(char32_t(codes.first()));
        }
        if (printable) {
            units.push_back({i, length, true});
            i += length;
        } else {
            units.push_back({i, 1, false});
            ++i;
        }
    }
    return units;
}

QByteArray escapeByte(unsigned char c)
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
        char octal[5] = {'\\', char('0' + (c >> 6)), char('0' + ((c >> 3) & 7)),
                         char('0' + (c & 7)), 0};
        return octal;
    }
    }
}

} // namespace

QByteArray quoteForMessage(const QByteArray &name)
{
    if (name.isEmpty())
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
        switch (name.at(unit.start)) {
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
            if (unit.start == 0)
                quote = true;
            else
                doubleQuotesDo = false;
            break;
        case '{':
        case '}':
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
        return name;
    if (singleQuote && doubleQuotesDo)
        return '"' + name + '"';

    QByteArray out = "'";
    bool inEscape = false;
    for (const Unit &unit : units) {
        if (!unit.printable) {
            if (!inEscape)
                out += "'$'";
            inEscape = true;
            out += escapeByte(static_cast<unsigned char>(name.at(unit.start)));
            continue;
        }
        if (inEscape)
            out += "''";
        inEscape = false;
        if (unit.length == 1 && name.at(unit.start) == '\'')
            out += "'\\''";
        else
            out += name.mid(unit.start, unit.length);
    }
    out += '\'';
    return out;
}

} // namespace checklist
