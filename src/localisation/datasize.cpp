/*
 * Formats sizes and speeds for display; 510,000,000 bytes in 1000 ms are 510,000 per ms, shown as
 * 510.
 */
#include "datasize.h"

namespace datasize {

QString text(const QLocale &locale, qint64 bytes)
{
    return locale.formattedDataSize(bytes, 1, QLocale::DataSizeIecFormat);
}

QString megabytesPerSecond(const QLocale &locale, qint64 bytes, qint64 elapsedMs)
{
    return elapsedMs > 0 ? locale.toString(double(bytes) / double(elapsedMs) / 1000.0, 'f', 0)
                         : QString();
}

} // namespace datasize
