#pragma once

#include <QString>

// Whether a computed checksum and the one the user expects are the same hexadecimal number
// written with the same digits, in either letter case. Only ASCII letters fold, so no other
// character can stand in for a digit; an empty computed checksum (no algorithm ran) matches
// nothing.
bool checksumsMatch(const QString &computed, const QString &expected);
