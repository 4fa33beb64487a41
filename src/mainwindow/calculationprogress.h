#pragma once

#include <QLocale>
#include <QString>

// What the status bar shows while a checksum is calculated, kept apart from the widgets.
namespace calculationprogress {

// "Calculating… 1.2 GiB of 6.0 GiB", without the size when total is negative (unknown, as
// for a device), with the throughput in MB/s appended when withRate and time has passed.
QString text(const QLocale &locale, qint64 bytesRead, qint64 total, qint64 elapsedMs, bool withRate);

// How much of the file is read, 0 to 100; -1 when the size is unknown. An empty file, or
// one that grew while it was read, counts as done.
int percent(qint64 bytesRead, qint64 total);

} // namespace calculationprogress
