#pragma once

#include <QString>

// Makes the data directory the current directory: the application directory when a
// "portable" or "portable.txt" entry lies there, else the per-user folder
// ".../Tarnwick/Kestrune". Throws a character string when portable use lacks write access.
bool prepareDataDirectory();
bool prepareDataDirectory(const QString &applicationDir);
