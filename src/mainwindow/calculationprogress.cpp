/*
 * Builds the status bar's progress text and works out the percentage in whole numbers.
 */
#include "calculationprogress.h"

#include "datasize.h"

#include <QCoreApplication>

namespace calculationprogress {

QString text(const QLocale &locale, qint64 bytesRead, qint64 total, qint64 elapsedMs, bool withRate)
{
    const auto size = [&locale](qint64 bytes) { return datasize::text(locale, bytes); };
    // Before any time has passed the throughput is an empty string, so the texts without a rate
    // are used.
    const bool rate = withRate && elapsedMs > 0;
    const QString megabytes = datasize::megabytesPerSecond(locale, bytesRead, elapsedMs);
    if (total < 0) {
        return rate
            ? QCoreApplication::translate("MainWindow", "Calculating… %1 (%2 MB/s)")
                  .arg(size(bytesRead), megabytes)
            : QCoreApplication::translate("MainWindow", "Calculating… %1").arg(size(bytesRead));
    }
    return rate ? QCoreApplication::translate("MainWindow", "Calculating… %1 of %2 (%3 MB/s)")
                      .arg(size(bytesRead), size(total), megabytes)
                : QCoreApplication::translate("MainWindow", "Calculating… %1 of %2")
                      .arg(size(bytesRead), size(total));
}

int percent(qint64 bytesRead, qint64 total)
{
    if (total < 0)
        return -1;
    // Also secures what the loop below relies on: total is above zero and bytesRead below it.
    if (total == 0 || bytesRead >= total)
        return 100;
    // bytesRead * 100 / total, which would overflow past 92 PB: 100 times bytesRead is built
    // by doubling and adding, as a multiple of total and a remainder below it.
    const auto read = quint64(bytesRead);
    const auto whole = quint64(total);
    quint64 quotient = 0;
    quint64 remainder = 0;
    // One subtraction is enough, since doubling the remainder or adding read to it stays below
    // twice whole.
    const auto carry = [&] {
        if (remainder >= whole) {
            remainder -= whole;
            ++quotient;
        }
    };
    // Takes the seven bits of 100 (1100100) from the top. For 1 of 3 bytes the quotient runs 0, 1,
    // 2, 4, 8, 16, 33.
    for (int bit = 6; bit >= 0; --bit) {
        quotient *= 2;
        remainder *= 2;
        carry();
        if ((100 >> bit) & 1) {
            remainder += read;
            carry();
        }
    }
    return int(quotient);
}

} // namespace calculationprogress
