#pragma once

#include <QString>

#include <atomic>

namespace checklist {

// What reading one listed file gave.
struct FileOutcome
{
    enum class State {
        Computed,
        // Nothing exists under the name.
        Missing,
        // It exists but could not be opened or read to its end.
        Unreadable,
        Cancelled,
    };

    State state = State::Cancelled;
    QString checksum;
    qint64 size = 0;
    // Why it could not be read, as the system words it; empty when it was read.
    QString reason;
};

// Computes the checksum of the file at path; gives up soon after cancel turns true. Keeps
// the bytes read so far in bytesRead, when given, for a progress display.
FileOutcome hashFile(int algorithm, const QString &path, const std::atomic<bool> &cancel,
                     std::atomic<qint64> *bytesRead = nullptr);

} // namespace checklist
