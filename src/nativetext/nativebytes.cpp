/*
 * Steps through bytes one UTF-8 sequence at a time, copying the well-formed ones for display and
 * replacing the others byte by byte.
 */
#include "nativebytes.h"

namespace nativetext {

// The first byte is read before left is looked at, so left must be at least 1.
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
    // The mask keeps the lead byte's payload: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    // Refuses overlong forms, such as E0 80 80 for 0, and encoded surrogates.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

std::string displayBytes(const std::string &bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    std::string shown;
    shown.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t length = sequenceLength(data + i, bytes.size() - i);
        if (length) {
            shown.append(bytes, i, length);
            i += length;
        } else {
            shown += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return shown;
}

} // namespace nativetext
