#pragma once

#include <QObject>
#include <QString>

#include <atomic>

// Computes file checksums on the thread it lives on, one request at a time. Each request
// carries a generation number; a computation stops at its next read once the wanted
// generation is another, so a newer request or a cancel ends it without waiting for it.
class ChecksumWorker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The one generation whose computation may run and report. Set from any thread.
    void setWanted(quint64 generation) { wanted.store(generation); }

    // Reports progress at most every ProgressInterval milliseconds, then exactly one of
    // finished or failed; a computation that stops early reports nothing more. The path is
    // native text, opened by the bytes it keeps. With bothCandidates, an algorithm whose
    // digit count another shares also gives the other's checksum, from the same read.
    void compute(quint64 generation, int algorithm, const QString &path, bool bothCandidates);

    static constexpr qint64 ProgressInterval = 50;

signals:
    void progressed(quint64 generation, qint64 bytesRead, qint64 elapsedMs);
    // also: the other candidate's checksum, empty when none was asked or there is none.
    void finished(quint64 generation, const QString &checksum, const QString &also);
    void failed(quint64 generation, const QString &error);

private:
    std::atomic<quint64> wanted{0};
};
