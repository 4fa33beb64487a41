#pragma once

#include <QObject>
#include <QString>
#include <QThread>

#include <memory>

class ChecksumWorker;

// The main window's calculation: one file's checksum at a time on a thread of its own.
// Starting another or cancelling ends the one running, and nothing more of it is reported;
// each calculation reports progress, then exactly one of finished or failed.
class ChecksumCalculation : public QObject
{
    Q_OBJECT

public:
    explicit ChecksumCalculation(QObject *parent = nullptr);
    // Stops the running calculation and joins the thread.
    ~ChecksumCalculation() override;

    // Starts on the file at path (native text, nativetext.h); size is its size in bytes,
    // -1 when unknown, for the progress. With bothCandidates, an algorithm whose digit
    // count another shares also gives the other's checksum, from the same read.
    void start(int algorithm, const QString &path, qint64 size, bool bothCandidates = false);
    // Ends the running calculation; false when none ran.
    bool cancel();
    // Ends the running calculation and joins the thread, which a later start brings back.
    void stop();

    bool isRunning() const { return running; }
    qint64 size() const { return total; }
    qint64 bytesRead() const { return read; }
    qint64 elapsedMs() const { return elapsed; }

signals:
    void progressed(qint64 bytesRead, qint64 elapsedMs);
    // also: the other candidate's checksum, empty when none was asked or there is none.
    void finished(const QString &checksum, const QString &also);
    void failed(const QString &error);

private:
    void takeProgress(quint64 request, qint64 bytesRead, qint64 elapsedMs);
    void takeResult(quint64 request, const QString &checksum, const QString &also);
    void takeFailure(quint64 request, const QString &error);
    // Whether a report belongs to the calculation running now.
    bool isCurrent(quint64 request) const { return running && request == generation; }

    QThread thread;
    std::unique_ptr<ChecksumWorker> worker;
    // Numbers the requests; only the latest may report.
    quint64 generation = 0;
    bool running = false;
    qint64 total = -1;
    qint64 read = 0;
    qint64 elapsed = 0;
};
