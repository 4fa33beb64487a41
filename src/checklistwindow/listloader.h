#pragma once

#include "checklistmodel.h"
#include "listsignature.h"

#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Checks a checksum list's signature and reads the list on a thread of its own: a
// clear-signed list only as far as its signature covers it. Looks up each listed file's
// size and kind as it goes, so that a list of a million lines neither holds up the window nor
// costs more than its records.
class ListLoader
{
public:
    // Called on the loader's thread when the first lines are ready and when the list is
    // read to its end; take() the lines on the window's thread.
    using Notify = std::function<void()>;

    ListLoader(const QString &listPath, Notify notify);
    ~ListLoader();

    // Stops within one line and waits for the thread; what it read stays to be taken.
    void stop();

    ListLoader(const ListLoader &) = delete;
    ListLoader &operator=(const ListLoader &) = delete;

    // Lines read since the last call, and how many lines were not understood.
    ChecklistModel::Batch take(int &improperLines);
    // True once the list is read to its end or could not be read further.
    bool atEnd() const { return ended.load(std::memory_order_acquire); }
    // True when the list could not be opened or read to its end.
    bool failed() const { return readFailed.load(std::memory_order_acquire); }
    // The list's signature, once it is checked, which comes before its first line is read;
    // without the signed text. A bad signature leaves the list unread.
    std::optional<signature::ListSignature> signature();

private:
    void run(const QString &listPath);
    void hand(ChecklistModel::Batch &batch, int &improper);

    Notify notify;
    std::mutex mutex;
    ChecklistModel::Batch ready;
    int readyImproper = 0;
    bool handedAny = false;
    std::optional<signature::ListSignature> listSignature;
    std::atomic<bool> stopping{false};
    std::atomic<bool> ended{false};
    std::atomic<bool> readFailed{false};
    std::thread thread;
};
