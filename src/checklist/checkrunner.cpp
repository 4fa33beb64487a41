/*
 * Runs the list mode: each checksum list is read line by line, and the files it names are hashed
 * and compared. Lines wait in a queue while workers hash the files; results leave at the queue's
 * front, so output keeps the list's order whichever worker ends first. Queue and workers must stay
 * in step: a queued file other than standard input is pushed to the verifier once and taken from
 * it once. One checker serves all lists of a run, keeping its workers and parser between them,
 * while the counts start afresh for each list.
 */
#include "checkrunner.h"

#include "buildconfig.h"
#include "checksumline.h"
#include "hashalgorithm.h"
#include "hexmatch.h"
#include "listreader.h"
#include "gpgv.h"
#include "listsignature.h"
#include "modeoutput.h"
#include "namequoting.h"
#include "optionparser.h"
#include "platform.h"
#include "verifierpool.h"

#include <atomic>
#include <cerrno>
#include <clocale>
#include <cstring>

namespace checklist {

namespace {

// What the command line asked for. Only check reaches ListCheck; the other fields are used up in
// this file before any list is opened.
struct Options
{
    CheckOptions check;
    bool help = false;
    bool version = false;
    // Options of md5sum that make no sense when checking, refused as it refuses them:
    // --binary 1, --text 0, neither -1; --tag sets binary as it does there.
    int binary = -1;
    bool tag = false;
    bool zero = false;
    std::vector<std::string> lists;
};

// Kept by hand beside OptionTable: nothing ties the two, so a new option or default has to be
// written in both. The options that the table accepts only to refuse them are left out here.
const char Usage[]
    = "Usage: ksv --check [OPTION]... [LIST]...\n"
      "Verifies every file that checksum lists name; the lists are read in the forms that\n"
      "md5sum, sha1sum, sha224sum, sha256sum, sha384sum, sha512sum, b2sum and b3sum\n"
      "write. No LIST, or -, is standard input.\n"
      "\n"
      "  -c, --check           the list mode (the first argument)\n"
      "      --ignore-missing  files that do not exist neither fail nor show\n"
      "      --quiet           no line for files that match\n"
      "      --status          nothing on standard output: the exit status tells\n"
      "      --strict          improperly formatted lines fail the run\n"
      "  -w, --warn            a warning for each improperly formatted line\n"
      "      --jobs N          N files at a time (default: one per processor core, one\n"
      "                        where they must be read from a spinning disk)\n"
      "  -a, --algorithm ALG   every line is ALG, a word of ksv /a (default: each line's\n"
      "                        tag, its \"# ALG HASH\" section, the list's name, its length)\n"
      "      --require-signature  only a good signature by a trusted key passes\n"
      "      --keyring FILE    trust the keys in FILE too (may be repeated)\n"
      "      --help            this text\n"
      "      --version         the program's name and version\n"
      "\n"
      "A list signed by a detached LIST.sign, LIST.sig, LIST.gpg or LIST.asc, or\n"
      "clear-signed, is checked with gpgv first: its state goes to standard error, and\n"
      "one whose signature does not match is not checked at all. Trusted are the keys in\n"
      "the data directory's keys folder, /usr/share/keyrings/debian-role-keys.gpg and\n"
      "/usr/share/keyrings/archlinux.gpg where present, and those of --keyring.\n"
      "\n"
      "Exit status: 0 when every listed file was read and matched, 1 otherwise.\n";

std::string number(long long value)
{
    return std::to_string(value);
}

} // namespace

ListCheck::ListCheck(const CheckOptions &chosen, ModeOutput &streams, bool closedInput)
    : options(chosen)
    , output(streams)
    , standardInputClosed(closedInput)
{
    // Set once for the whole run; -1 leaves the choice of algorithm to the lists and their lines.
    parser.forceAlgorithm(options.algorithm);
}

// Defined here because the header only declares OrderedVerifier and Gpgv, and a unique_ptr needs
// the complete type to delete what it holds.
ListCheck::~ListCheck() = default;

// Only the exact name "-" counts: an entry "./-" is an ordinary file and goes to the workers.
bool ListCheck::readsStandardInput(const ListLine &line)
{
    return line.kind == ListLine::Kind::Entry && line.entry.name == "-";
}

// Both uses of standard input, as a list and as a listed file, come through here, so that
// finishStandardInput knows whether it was read at all.
ChecksumRead ListCheck::standardInput()
{
    standardInputRead = true;
    if (!standardInputClosed)
        return descriptorRead(0);
    // Descriptor 0 is occupied by then and would not fail by itself, so the failure of a closed
    // descriptor is made by hand: -1 with errno set.
    return [](char *, long long) {
        errno = EBADF;
        return -1LL;
    };
}

// Silent when nothing read standard input: starting without it is no error for a run that names
// only ordinary files.
bool ListCheck::finishStandardInput()
{
    if (!standardInputRead || !standardInputClosed)
        return true;
    output.warning(std::string("standard input: ") + std::strerror(EBADF));
    return false;
}

// Takes the list's next line. Lines that are not files queue too once the verifier exists, since
// their messages must not overtake the results of files before them.
void ListCheck::enqueue(Pending item)
{
    const bool isFile = item.line.kind == ListLine::Kind::Entry;
    if (!verifier) {
        // Before the first file nothing waits, so a line's message can go out at once.
        if (!isFile) {
            // An empty outcome will do, because report looks at it only for entries.
            report(item, FileOutcome());
            return;
        }
        // The first file tells where the list's files lie.
        verifier = std::make_unique<OrderedVerifier>(
            defaultWorkerCount(options.jobs, item.line.entry.name));
    }
    // A full window lets out what is done, down to half at most, so that the workers keep
    // files to read; it waits only when the oldest file is not done.
    if (pending.size() >= verifier->capacity()) {
        // Lets out at least one item, waiting for it if need be, to make room. With a capacity of
        // 8 and 8 items waiting, one goes out for certain; further ones follow while more than 4
        // remain and the front needs no wait. The size test comes first and keeps front() from
        // being called on an empty queue.
        do
            emitFront();
        while (pending.size() > verifier->capacity() / 2
               && (pending.front().line.kind != ListLine::Kind::Entry || verifier->frontReady()));
    }
    // Standard input is read in the list's order, when its line is reported.
    if (isFile && !readsStandardInput(item.line))
        verifier->push(item.line.entry.algorithm, item.line.entry.name);
    // Last, because the move empties the item whose name and algorithm the push above still reads.
    pending.push_back(std::move(item));
}

// Takes the oldest line out and reports it, fetching its result first. An entry "-" was never
// pushed to the verifier, so it must not be taken from there: that would hand it the next file's
// result and shift all later ones.
void ListCheck::emitFront()
{
    const Pending item = std::move(pending.front());
    pending.pop_front();
    FileOutcome outcome;
    // What is known goes out before a wait for another thread or for standard input.
    if (readsStandardInput(item.line)
        || (item.line.kind == ListLine::Kind::Entry && verifier->frontBeingRead()))
        output.flushLines();
    if (readsStandardInput(item.line)) {
        // Hashed on this thread, with nobody to cancel it; the flag is const and stays false.
        static const std::atomic<bool> neverCancelled{false};
        outcome = hashStream(item.line.entry.algorithm, standardInput(), neverCancelled);
    } else if (item.line.kind == ListLine::Kind::Entry) {
        outcome = verifier->takeFront();
    }
    report(item, outcome);
}

// Writes one line's messages and updates the counts of files. Misformatted lines were already
// counted by checkList, so here they only give a message. Messages use quotedList, which must
// still be that of the line's own list.
void ListCheck::report(const Pending &item, const FileOutcome &outcome)
{
    const ChecksumLine &entry = item.line.entry;
    switch (item.line.kind) {
    case ListLine::Kind::TooLong:
        if (!options.status)
            output.warning(quotedList + ": " + number(item.line.number) + ": line too long");
        return;
    case ListLine::Kind::Improper:
        if (options.warn) {
            std::string text = quotedList + ": " + number(item.line.number)
                + ": improperly formatted ";
            if (item.algorithmHint >= 0)
                text += std::string(algorithmTag(item.algorithmHint)) + ' ';
            output.warning(text + "checksum line");
        }
        return;
    case ListLine::Kind::Entry:
        break;
    }

    if (outcome.state != FileOutcome::State::Computed) {
        // A missing file leaves no trace in the counts, so a list whose files are all missing ends
        // with matched still false and fails.
        if (options.ignoreMissing && outcome.state == FileOutcome::State::Missing)
            return;
        output.warning(quoteForMessage(entry.name) + ": " + outcome.reason);
        ++counts.unreadable;
        // With --status the reason still goes to standard error; only the result line is dropped.
        if (!options.status) {
            output.printName(entry.name);
            output.print(": FAILED open or read\n");
        }
        return;
    }

    const bool match = checksumsMatch(outcome.checksum, entry.hex);
    if (match)
        counts.matched = true;
    else
        ++counts.mismatched;
    // --quiet hides matches only; a mismatch shows unless --status is given.
    if (options.status || (match && options.quiet))
        return;
    output.printName(entry.name);
    output.print(match ? ": OK\n" : ": FAILED\n");
}

bool ListCheck::checkList(const std::string &list)
{
    if (list == "-") {
        const std::string quoted = quoteForMessage("standard input");
        // Standard input carries no signature beside it.
        if (options.requireSignature)
            output.warning(quoted + ": not signed");
        // The list is checked before the signature rule is applied, so the files' results are
        // shown even though the run must fail.
        return checkList(standardInput(), quoted, -1, true) && !options.requireSignature;
    }
    // Opened by the bytes it was named with, UTF-8 or not.
    const int descriptor = platform::openForReading(list);
    // Saved at once, since quoting the name may change errno before the message is made.
    const int openError = errno;
    const std::string quoted = quoteForMessage(list);
    if (descriptor < 0) {
        // A folder opens on some systems and fails on the first read on others.
        output.warning(quoted + ": "
                       + (openError == EISDIR ? "read error" : std::strerror(openError)));
        return false;
    }
    // Only the last part of the path tells the algorithm: "dir/SHA256SUMS" gives "SHA256SUMS".
    // Without a "/" rfind returns npos, and adding 1 wraps to 0, which keeps the whole name.
    const int listAlgorithm = algorithmFromListName(list.substr(list.rfind('/') + 1));
    const bool good = options.signatures
        ? checkSignedList(list, descriptor, quoted, listAlgorithm)
        : checkList(descriptorRead(descriptor), quoted, listAlgorithm, false);
    platform::closeFile(descriptor);
    return good;
}

// Judges the signature, then verifies the files unless the signature is bad. The descriptor stays
// the caller's, which closes it on every return from here.
bool ListCheck::checkSignedList(const std::string &path, int descriptor, const std::string &quoted,
                                int listAlgorithm)
{
    if (!gpgv) {
        const std::string keyFolder = signature::defaultKeyFolder();
        gpgv = std::make_unique<signature::Gpgv>(
            signature::findGpgv(), signature::trustedKeyrings(keyFolder, options.keyrings),
            keyFolder);
    }
    const signature::ListSignature checked = signature::checkListSignature(path, *gpgv);
    const signature::State state = checked.verdict.state;
    // An unsigned list reads as it always did, unless a signature is required.
    if (state != signature::State::NotSigned || options.requireSignature)
        output.warning(quoted + ": " + signature::listStateLine(checked.verdict));
    if (state == signature::State::Bad)
        return false;
    bool good;
    if (checked.clearSigned) {
        // Only the signed text gives entries; lines around it are named and left out.
        if (!options.status) {
            for (const long long line : checked.outsideLines)
                output.warning(quoted + ": " + number(line) + ": line outside the signed text, not used");
        }
        // Read from the text the signature check returned, not from the descriptor, which would
        // bring back the lines outside it.
        good = checkList(textRead(checked.signedText), quoted, listAlgorithm, false);
    } else {
        good = checkList(descriptorRead(descriptor), quoted, listAlgorithm, false);
    }
    // Without --require-signature any state but Bad leaves the verdict to the files alone.
    return good && (!options.requireSignature || signature::isAuthentic(state));
}

bool ListCheck::checkList(const ChecksumRead &read, const std::string &quotedName,
                          int listAlgorithm, bool fromStdin)
{
    // Kept in a member because report needs it when a line leaves the queue, which can be long
    // after it was read.
    quotedList = quotedName;
    counts = Counts();
    int lastAlgorithm = -1;
    parser.startList(listAlgorithm);
    if (options.algorithm >= 0)
        listAlgorithm = options.algorithm;
    ListReader reader(read, parser);
    ListLine line;
    ListReader::Result result;
    while ((result = reader.next(line)) == ListReader::Result::Line) {
        // The list itself is coming from standard input, so an entry "-" would eat the rest of the
        // list; it counts as improperly formatted instead.
        if (line.kind == ListLine::Kind::Entry && fromStdin && line.entry.name == "-")
            line.kind = ListLine::Kind::Improper;
        if (line.kind != ListLine::Kind::Entry) {
            ++counts.misformatted;
            // The algorithm named in the warning: that of --algorithm or the list's name, else
            // that of the last good entry, else none. It is worked out before the line is moved
            // away.
            const int hint = line.kind == ListLine::Kind::TooLong ? -1
                : listAlgorithm >= 0                             ? listAlgorithm
                                                                 : lastAlgorithm;
            enqueue({std::move(line), hint});
            continue;
        }
        counts.properlyFormatted = true;
        lastAlgorithm = line.entry.algorithm;
        enqueue({std::move(line), -1});
    }
    // Empties the queue even after a read error, so lines read before it are reported. The totals
    // below are complete only now, and the next list must find nothing left of this one.
    while (!pending.empty())
        emitFront();

    if (result == ListReader::Result::ReadError) {
        output.warning(quotedList + ": read error");
        return false;
    }
    if (!counts.properlyFormatted) {
        output.warning(quotedList + ": no properly formatted checksum lines found");
        return false;
    }
    if (!options.status) {
        if (counts.misformatted)
            output.warning("WARNING: " + number(counts.misformatted)
                           + (counts.misformatted == 1 ? " line is" : " lines are")
                           + " improperly formatted");
        if (counts.unreadable)
            output.warning("WARNING: " + number(counts.unreadable)
                           + (counts.unreadable == 1 ? " listed file" : " listed files")
                           + " could not be read");
        if (counts.mismatched)
            output.warning("WARNING: " + number(counts.mismatched)
                           + (counts.mismatched == 1 ? " computed checksum" : " computed checksums")
                           + " did NOT match");
        if (options.ignoreMissing && !counts.matched)
            output.warning(quotedList + ": no file was verified");
    }
    // At least one match is needed. Three entries with two missing under --ignore-missing and one
    // matching pass; with all three missing nothing was verified, and the list fails.
    return counts.matched && counts.mismatched == 0 && counts.unreadable == 0
        && (!options.strict || counts.misformatted == 0);
}

namespace {

// Unscoped, so that the values turn into the plain int ids that readOptions hands to apply.
enum Option {
    Check, IgnoreMissing, Quiet, Status, Strict, Warn, Jobs, Algorithm, Help, Version, Binary,
    Text, Tag, Zero, RequireSignature, Keyring
};

// md5sum's options, so that abbreviations read as they do there, and ksv's own.
const std::vector<OptionSpec> OptionTable = {
    {"binary", 'b', Binary, false}, {"check", 'c', Check, false},
    {"tag", 0, Tag, false},         {"text", 't', Text, false},
    {"zero", 'z', Zero, false},     {"ignore-missing", 0, IgnoreMissing, false},
    {"quiet", 0, Quiet, false},     {"status", 0, Status, false},
    {"strict", 0, Strict, false},   {"warn", 'w', Warn, false},
    {"jobs", 0, Jobs, true},        {"algorithm", 'a', Algorithm, true},
    {"help", 0, Help, false, true}, {"version", 0, Version, false, true},
    {"require-signature", 0, RequireSignature, false}, {"keyring", 0, Keyring, true},
};

// What md5sum says, in the order it judges them, of options that make no sense when
// checking; empty when none came.
std::string meaninglessOption(const Options &options)
{
    // The order of the options matters: "--tag --text" leaves binary at 0 and stops here, while
    // "--text --tag" sets it back to 1 and gets the --tag message further down.
    if (options.tag && options.binary == 0)
        return "--tag does not support --text mode";
    if (options.zero)
        return "the --zero option is not supported when verifying checksums";
    if (options.tag)
        return "the --tag option is meaningless when verifying checksums";
    if (options.binary >= 0)
        return "the --binary and --text options are meaningless when verifying checksums";
    return {};
}

// Of --quiet, --status and --warn the last one given counts.
std::string apply(int option, const std::string &value, Options &all)
{
    CheckOptions &options = all.check;
    switch (option) {
    case IgnoreMissing:
        options.ignoreMissing = true;
        break;
    case Quiet:
        options.quiet = true;
        options.warn = options.status = false;
        break;
    case Status:
        options.status = true;
        options.warn = options.quiet = false;
        break;
    case Strict:
        options.strict = true;
        break;
    case Warn:
        options.warn = true;
        options.quiet = options.status = false;
        break;
    case Help:
        all.help = true;
        break;
    case Version:
        all.version = true;
        break;
    case Binary:
        all.binary = 1;
        break;
    case Text:
        all.binary = 0;
        break;
    case Tag:
        all.tag = true;
        all.binary = 1;
        break;
    case Zero:
        all.zero = true;
        break;
    case RequireSignature:
        options.requireSignature = true;
        break;
    case Keyring: {
        // gpgv reads binary keyrings only; an armoured one would silently trust nothing.
        std::string content;
        if (!signature::readStoredFile(value, 64LL << 20, content))
            return "cannot read keyring " + quoteForMessage(value);
        // Searched for anywhere in the file, as text may stand before the header. Only the path is
        // kept; the content read here serves this test alone.
        if (content.find("-----BEGIN PGP PUBLIC KEY BLOCK-----") != std::string::npos)
            return "keyring " + quoteForMessage(value)
                + " is armoured; give its binary form (gpg --dearmor) or trust it in the window";
        options.keyrings.push_back(value);
        break;
    }
    case Jobs:
        return readJobs(value, options.jobs);
    case Algorithm:
        return readAlgorithm(value, options.algorithm);
    // Check ends here: the list mode is already running, so the switch has nothing to set.
    default:
        break;
    }
    return {};
}

} // namespace

int runCheck(const std::vector<std::string> &arguments, std::FILE *out, std::FILE *err)
{
    // The locale's character set decides which names messages show as they are.
    std::setlocale(LC_CTYPE, "");
    Options options;
    // Off by default in CheckOptions, so the command line turns it on; no option turns it off.
    options.check.signatures = true;
    const std::string problem = readOptions(
        arguments, OptionTable,
        [&options](int id, const std::string &value) { return apply(id, value, options); },
        [&options](const std::string &list) { options.lists.push_back(list); });
    // Looked at before any problem, so help that was asked for is given even beside a faulty
    // option.
    if (options.help || options.version) {
        if (options.help)
            std::fputs(Usage, out);
        else
            std::fprintf(out, "ksv (%s) %s\n", buildconfig::applicationName,
                         buildconfig::applicationVersion);
        std::fflush(out);
        return 0;
    }
    const std::string refused = problem.empty() ? meaninglessOption(options) : problem;
    if (!refused.empty())
        return reportUsageError(err, refused, "check");
    if (options.lists.empty())
        options.lists.push_back("-");

    // Before any list is opened, so that none takes the place of a closed standard input.
    const bool standardInputClosed = platform::occupyClosedStandardInput();
    ModeOutput output(out, err);
    ListCheck check(options.check, output, standardInputClosed);
    bool allGood = true;
    // The call stands before &&, so a list that failed does not keep later ones from being
    // checked.
    for (const std::string &list : options.lists)
        allGood = check.checkList(list) && allGood;
    allGood = check.finishStandardInput() && allGood;
    return output.finish(allGood ? 0 : 1);
}

} // namespace checklist
