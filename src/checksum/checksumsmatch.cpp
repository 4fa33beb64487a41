/*
 * Passes both strings to hexTextsMatch as UTF-16 code units with explicit lengths.
 */
#include "checksumsmatch.h"

#include "hexmatch.h"

bool checksumsMatch(const QString &computed, const QString &expected)
{
    return hexTextsMatch(computed.utf16(), std::size_t(computed.size()), expected.utf16(),
                         std::size_t(expected.size()));
}
