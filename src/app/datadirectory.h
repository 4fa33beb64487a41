#pragma once

#include <QString>

// The data directory, made where missing: the application directory when a "portable" or
// "portable.txt" entry lies there, else the per-user folder ".../Tarnwick/Kestrune". Throws
// a character string when portable use lacks write access. The current directory stays
// as it is.
QString prepareDataDirectory();
QString prepareDataDirectory(const QString &applicationDir);
