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

// The bytes from pos up to the end or the first NUL, as a C string would end there.
QByteArray textFrom(const QByteArray &line, qsizetype pos, qsizetype end)
{
    const qsizetype nul = line.indexOf('\0', pos);
    return line.mid(pos, (nul < 0 || nul > end ? end : nul) - pos);
}

bool allHex(const QByteArray &text)
{
    for (char c : text) {
        if (!isHexDigit(c))
            return false;
    }
    return true;
}

} // namespace

int algorithmFromListName(const QString &fileName)
{
    const QString name = fileName.toLower();
    // The longest word wins, so that "sha1" cannot claim a name that a longer word
    // starting the same way names; of two as long, the later row.
    const AlgorithmInfo *found = nullptr;
    for (const AlgorithmInfo &info : Algorithms) {
        if (name.contains(QLatin1String(info.word.data(), qsizetype(info.word.size())))
            && (!found || info.word.size() >= found->word.size()))
            found = &info;
    }
    return found ? found->algorithm : -1;
}

std::optional<QByteArray> unescapeName(const QByteArray &escaped)
{
    QByteArray name;
    name.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const char c = escaped.at(i);
        if (c == '\0')
            return std::nullopt;
        if (c != '\\') {
            name.append(c);
            continue;
        }
        if (++i == escaped.size())
            return std::nullopt;
        switch (escaped.at(i)) {
        case 'n':
            name.append('\n');
            break;
        case 'r':
            name.append('\r');
            break;
        case '\\':
            name.append('\\');
            break;
        default:
            return std::nullopt;
        }
    }
    return name;
}

bool nameNeedsEscape(const QByteArray &name)
{
    return name.contains('\n');
}

QByteArray escapeName(const QByteArray &name)
{
    QByteArray out;
    out.reserve(name.size() + 8);
    for (char c : name) {
        if (c == '\\')
            out.append("\\\\");
        else if (c == '\n')
            out.append("\\n");
        else
            out.append(c);
    }
    return out;
}

std::optional<ChecksumLine> ChecksumLineParser::parse(const QByteArray &line)
{
    const qsizetype size = line.size();
    qsizetype i = 0;
    while (i < size && isBlank(line.at(i)))
        ++i;
    bool escaped = false;
    if (i < size && line.at(i) == '\\') {
        ++i;
        escaped = true;
    }

    for (const AlgorithmInfo &info : Algorithms) {
        const qsizetype tagLength = qsizetype(info.tag.size());
        if (!QByteArrayView(line.constData() + i, size - i).startsWith(QByteArrayView(info.tag)))
            continue;
        qsizetype pos = i + tagLength;
        if (pos < size && line.at(pos) == ' ')
            ++pos;
        if (pos < size && line.at(pos) == '(')
            return parseTagged(line, pos + 1, info.algorithm, escaped);
        return std::nullopt;
    }

    qsizetype digits = 0;
    while (i + digits < size && isHexDigit(line.at(i + digits))
           && std::size_t(digits) <= longestHexDigits())
        ++digits;
    const int algorithm = algorithmForHexLength(std::size_t(digits));
    // A digest, one blank, and a name of at least one byte.
    if (algorithm < 0 || size - i < digits + 2)
        return std::nullopt;

    ChecksumLine result;
    result.algorithm = algorithm;
    result.hex = line.mid(i, digits);
    i += digits;
    if (!isBlank(line.at(i)))
        return std::nullopt;
    ++i;

    // "HEX NAME" with one blank, as BSD's md5 -r writes it. A list sticks to one form,
    // so that a renamed file with a leading blank cannot pass for the other.
    if (size - i == 1 || (line.at(i) != ' ' && line.at(i) != '*')) {
        if (layout == Layout::TwoBlanks)
            return std::nullopt;
        layout = Layout::OneBlank;
    } else if (layout != Layout::OneBlank) {
        layout = Layout::TwoBlanks;
        result.binary = line.at(i) == '*';
        ++i;
    }

    if (escaped) {
        std::optional<QByteArray> name = unescapeName(line.mid(i));
        if (!name)
            return std::nullopt;
        result.name = *name;
    } else {
        result.name = textFrom(line, i, size);
    }
    return result;
}

std::optional<ChecksumLine> ChecksumLineParser::parseTagged(const QByteArray &line, qsizetype pos,
                                                            int algorithm, bool escaped) const
{
    // The name runs to the last ")", so names holding ")" work.
    const qsizetype close = line.lastIndexOf(')');
    if (close < pos)
        return std::nullopt;

    ChecksumLine result;
    result.algorithm = algorithm;
    result.binary = false;
    if (escaped) {
        std::optional<QByteArray> name = unescapeName(line.mid(pos, close - pos));
        if (!name)
            return std::nullopt;
        result.name = *name;
    } else {
        result.name = textFrom(line, pos, close);
    }

    qsizetype i = close + 1;
    while (i < line.size() && isBlank(line.at(i)))
        ++i;
    if (i >= line.size() || line.at(i) != '=')
        return std::nullopt;
    ++i;
    while (i < line.size() && isBlank(line.at(i)))
        ++i;
    result.hex = textFrom(line, i, line.size());
    if (!allHex(result.hex) || algorithmForHexLength(std::size_t(result.hex.size())) != algorithm)
        return std::nullopt;
    return result;
}

} // namespace checklist
