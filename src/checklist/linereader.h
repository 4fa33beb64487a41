#pragma once

#include <QByteArray>

class QIODevice;

namespace checklist {

// Reads a list line by line without ever holding more than one bounded line: a line
// longer than the limit is skipped to its end and reported as too long.
class LineReader
{
public:
    // Longer than any real line: a tag, a 128-digit digest and a path of 4096 bytes with
    // every byte escaped.
    static constexpr qsizetype MaximumLineLength = 16 * 1024;

    enum class Result { Line, TooLong, End, ReadError };

    explicit LineReader(QIODevice &device);

    // The next line, its line end ("\n", then a "\r" before it) removed; for a line that is
    // too long, its first part.
    Result next(QByteArray &line);

private:
    QIODevice &device;
    QByteArray buffer;
};

} // namespace checklist
