#pragma once

#include <QLocale>
#include <QString>

// Sizes as the windows show them, in the locale's numbers.
namespace datasize {

// Binary units with one decimal ("1.2 GiB", "812.2 KiB"); whole bytes below a KiB.
QString text(const QLocale &locale, qint64 bytes);

} // namespace datasize
