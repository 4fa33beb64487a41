/*
 * Passes files to an ordered verifier and tells every item's result in the order of add. pending
 * holds all items not yet told, the verifier only those to be read, in the same order, so a file
 * at the front of pending belongs to the verifier's front result. add fills both queues and
 * tellFront empties both, which keeps them in step.
 */
#include "sumwriter.h"

#include "verifierpool.h"

namespace summing {

SumWriter::SumWriter(int chosenAlgorithm, int chosenJobs, SumEvents chosenEvents,
                     const std::atomic<bool> *stopWhen)
    : algorithm(chosenAlgorithm)
    , jobs(chosenJobs)
    , events(std::move(chosenEvents))
    , stop(stopWhen)
{
    if (jobs > 0)
        verifier = std::make_unique<checklist::OrderedVerifier>(jobs, stop);
}

// Defined here because the header only declares OrderedVerifier, and unique_ptr needs the whole
// type to delete it.
SumWriter::~SumWriter() = default;

void SumWriter::add(WalkItem item)
{
    const bool read = item.kind == WalkItem::Kind::File
        || item.kind == WalkItem::Kind::StandardInput;
    if (read) {
        if (!verifier) {
            // The first file tells where the files lie.
            verifier = std::make_unique<checklist::OrderedVerifier>(
                checklist::defaultWorkerCount(jobs, item.path), stop);
        }
        // A full window drains to half, so that files go out and come back in batches.
        if (verifier->pending() >= verifier->capacity()) {
            // With a capacity of 8, this tells items until 4 files are left; unread items told on
            // the way do not lower the count.
            while (verifier->pending() > verifier->capacity() / 2)
                tellFront();
        }
        // Has to come before the item is moved into pending, which empties its path.
        verifier->push(algorithm, item.path);
    }
    pending.push_back(std::move(item));
    // Nothing waits before it: what is not read is told at once.
    while (!pending.empty() && pending.front().kind != WalkItem::Kind::File
           && pending.front().kind != WalkItem::Kind::StandardInput)
        tellFront();
}

long long SumWriter::bytesInFlight() const
{
    return verifier ? verifier->bytesInFlight() : 0;
}

void SumWriter::finish()
{
    while (!pending.empty())
        tellFront();
}

void SumWriter::tellFront()
{
    const WalkItem item = std::move(pending.front());
    pending.pop_front();
    switch (item.kind) {
    case WalkItem::Kind::Skipped:
        events.skipped(item);
        return;
    case WalkItem::Kind::Unreadable:
        events.failed(item, item.reason);
        return;
    case WalkItem::Kind::File:
    case WalkItem::Kind::StandardInput:
        break;
    }
    const checklist::FileOutcome outcome = verifier->takeFront();
    if (outcome.state == checklist::FileOutcome::State::Computed)
        events.computed(item, outcome.checksum, outcome.size);
    else
        events.failed(item, outcome.reason);
}

} // namespace summing
