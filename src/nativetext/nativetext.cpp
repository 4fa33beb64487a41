#include "nativetext.h"

namespace nativetext {

namespace {

constexpr char16_t KeptByteBase = 0xDC00;

// The length of the well-formed UTF-8 sequence at p, or 0 when there is none.
std::size_t sequenceLength(const unsigned char *p, std::size_t left)
{
    const unsigned lead = p[0];
    if (lead < 0x80)
        return 1;
    std::size_t length;
    char32_t least;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, least = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, least = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, least = 0x10000;
    else
        return 0;
    if (left < length)
        return 0;
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// A kept byte is a low surrogate on its own; one after a high surrogate is half of a
// character outside the Basic Multilingual Plane.
bool isKeptByte(const QString &text, qsizetype i)
{
    const char16_t unit = text.at(i).unicode();
    return unit >= KeptByteBase + 0x80 && unit <= KeptByteBase + 0xFF
        && (i == 0 || !text.at(i - 1).isHighSurrogate());
}

} // namespace

QString fromNative(const std::string &bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const std::size_t size = bytes.size();
    QString text;
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i < size) {
        const std::size_t length = sequenceLength(data + i, size - i);
        if (length) {
            i += length;
            continue;
        }
        text += QString::fromUtf8(bytes.data() + runStart, qsizetype(i - runStart));
        text += QChar(char16_t(KeptByteBase + data[i]));
        runStart = ++i;
    }
    text += QString::fromUtf8(bytes.data() + runStart, qsizetype(size - runStart));
    return text;
}

std::string toNative(const QString &text)
{
    std::string bytes;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isKeptByte(text, i))
            continue;
        bytes += text.mid(runStart, i - runStart).toStdString();
        bytes += char(text.at(i).unicode() - KeptByteBase);
        runStart = i + 1;
    }
    bytes += text.mid(runStart).toStdString();
    return bytes;
}

QString forDisplay(const QString &text)
{
    QString shown = text;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (isKeptByte(text, i))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

} // namespace nativetext
