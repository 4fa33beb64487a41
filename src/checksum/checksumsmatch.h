#pragma once

#include <QString>

// The comparison of hexmatch.h, for checksums held as QString.
bool checksumsMatch(const QString &computed, const QString &expected);
