/*
 * Splits a QIODevice into lines through one fixed buffer, draining the rest of an overlong line so
 * that the next call starts on a fresh one.
 */
#include "linereader.h"

#include <QIODevice>

namespace checklist {

LineReader::LineReader(QIODevice &input)
    : device(input)
    , buffer(MaximumLineLength + 2, Qt::Uninitialized)
{
}

LineReader::Result LineReader::next(QByteArray &line)
{
    // readLine stops after "\n" or when the buffer is full, whichever comes first.
    qint64 n = device.readLine(buffer.data(), buffer.size());
    if (n < 0)
        return device.atEnd() ? Result::End : Result::ReadError;
    if (n == 0)
        return Result::End;

    bool ended = buffer.at(n - 1) == '\n';
    // readLine keeps one byte for a closing NUL, so a full buffer means 16385 bytes, one over the
    // limit. At the end of the input they still count as a line.
    if (!ended && n == buffer.size() - 1 && !device.atEnd()) {
        line = QByteArray(buffer.constData(), n);
        while (!ended) {
            n = device.readLine(buffer.data(), buffer.size());
            if (n <= 0)
                break;
            ended = buffer.at(n - 1) == '\n';
        }
        return Result::TooLong;
    }

    qsizetype length = n;
    if (length > 0 && buffer.at(length - 1) == '\n')
        --length;
    if (length > 0 && buffer.at(length - 1) == '\r')
        --length;
    line = QByteArray(buffer.constData(), length);
    return Result::Line;
}

} // namespace checklist
