#pragma once

#include "checksumline.h"
#include "checksumstream.h"
#include "filehashing.h"
#include "listreader.h"

#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace checklist {

class ModeOutput;
class OrderedVerifier;
}

namespace signature {
class Gpgv;
}

namespace checklist {

// Runs `ksv --check [OPTION]... [LIST]...`: arguments follow the program's name, the first
// being a check switch, as the system gave them. Verifies every list as coreutils' md5sum
// -c and its siblings do, with their output on out and err, and returns the exit status: 0
// when every listed file matched, else 1. Plain C++: needs no toolkit and no display.
int runCheck(const std::vector<std::string> &arguments, std::FILE *out = stdout,
             std::FILE *err = stderr);

struct CheckOptions
{
    bool status = false;
    bool quiet = false;
    bool warn = false;
    bool strict = false;
    bool ignoreMissing = false;
    // Files read at a time; 0 chooses by where they lie (defaultWorkerCount).
    int jobs = 0;
    // The algorithm of every line, as --algorithm names it; -1 for each line's own.
    int algorithm = -1;
    // A signed list's state goes to standard error before its results; one whose
    // signature does not match is not checked.
    bool signatures = false;
    // Fails every list without a good signature by a trusted key.
    bool requireSignature = false;
    // Trusted for this run besides the data directory's keys and the release keyrings.
    std::vector<std::string> keyrings;
};

// Verifies lists one after another as md5sum -c does, the files of each in parallel and
// the output in the list's order; for every mode that checks what a list holds.
class ListCheck
{
public:
    // standardInputClosed: the process started without standard input (see
    // platform::occupyClosedStandardInput), which then reads as a bad descriptor.
    ListCheck(const CheckOptions &options, ModeOutput &output, bool standardInputClosed = false);
    ~ListCheck();

    // The list at path, in the system's own form, or standard input for "-". True when
    // every file it lists was read and matched. A listed file "-" is standard input too,
    // read when its line's turn comes.
    bool checkList(const std::string &path);
    // A list read through read; quotedName names it in messages, and listAlgorithm (or
    // -1) is the algorithm its name tells. A name "-" is no file where fromStdin.
    bool checkList(const ChecksumRead &read, const std::string &quotedName, int listAlgorithm,
                   bool fromStdin);
    // After the last list: as the coreutils tools close standard input once they read it,
    // a closed one is reported then. False when it was.
    bool finishStandardInput();

private:
    // One line of the list on its way to the output, which keeps the list's order.
    struct Pending
    {
        ListLine line;
        // The algorithm the message about an improper line names; -1 for none.
        int algorithmHint;
    };

    struct Counts
    {
        long long misformatted = 0;
        long long unreadable = 0;
        long long mismatched = 0;
        bool properlyFormatted = false;
        bool matched = false;
    };

    // The list after its signature, where it has one; see CheckOptions::signatures.
    bool checkSignedList(const std::string &path, int descriptor, const std::string &quoted,
                         int listAlgorithm);
    void enqueue(Pending pending);
    void emitFront();
    void report(const Pending &pending, const FileOutcome &outcome);
    static bool readsStandardInput(const ListLine &line);
    ChecksumRead standardInput();

    const CheckOptions options;
    ModeOutput &output;
    const bool standardInputClosed;
    bool standardInputRead = false;
    std::unique_ptr<OrderedVerifier> verifier;
    // Found once, for the first list that is looked at.
    std::unique_ptr<signature::Gpgv> gpgv;
    std::deque<Pending> pending;
    // As the coreutils tools do, the form a first list uses holds for the lists after it.
    ChecksumLineParser parser;
    std::string quotedList;
    Counts counts;
};

} // namespace checklist
