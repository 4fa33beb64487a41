#include "checksumsmatch.h"

namespace {

char16_t foldAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

} // namespace

bool checksumsMatch(const QString &computed, const QString &expected)
{
    if (computed.isEmpty() || computed.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < computed.size(); ++i) {
        if (foldAscii(computed.at(i).unicode()) != foldAscii(expected.at(i).unicode()))
            return false;
    }
    return true;
}
