#pragma once

#include <QLocale>
#include <QString>

// Sizes as the windows show them, in the locale's numbers.
namespace datasize {

// Binary units with one decimal ("1.2 GiB", "812.2 KiB"); whole bytes below a KiB.
QString text(const QLocale &locale, qint64 bytes);

// The throughput in decimal megabytes per second, as drives and networks state their
// speed ("510"); empty before any time has passed.
QString megabytesPerSecond(const QLocale &locale, qint64 bytes, qint64 elapsedMs);

} // namespace datasize
