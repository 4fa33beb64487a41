/*
 * Runs the verify mode: runVerify parses the arguments into Options and passes each file to
 * Verification::add. That looks up the expected checksum and checks the file's own signature
 * straight away, and queues the file for hashing only if a list gave a checksum. Results leave in
 * the order the files were given, through emitFront, which pairs each waiting item with its hash.
 * report then weighs the list, the hash and the signature, writes the line and updates allGood,
 * from which the exit status is made.
 */
#include "verifymode.h"

#include "gpgv.h"
#include "hashalgorithm.h"
#include "hexmatch.h"
#include "listfinder.h"
#include "listsignature.h"
#include "modeoutput.h"
#include "namequoting.h"
#include "optionparser.h"
#include "verifierpool.h"

#include <cstring>
#include <deque>
#include <memory>

namespace listfinder {

namespace {

const char Usage[]
    = "Usage: ksv --verify [OPTION]... FILE...\n"
      "Verifies each FILE against the checksum list beside it (SHA256SUMS, ...-CHECKSUM,\n"
      "FILE.sha256 and the like in the file's folder); of several lists the strongest\n"
      "algorithm counts, and lists that disagree verify nothing. A FILE with a signature of\n"
      "its own (FILE.sig, FILE.asc) by a trusted key is genuine whatever the lists say; a\n"
      "bad one fails it.\n"
      "\n"
      "      --verify          this mode (the first argument)\n"
      "      --quiet           no line for files that match\n"
      "      --status          nothing on standard output: the exit status tells\n"
      "      --jobs N          N files at a time (default: one per processor core, one\n"
      "                        where they must be read from a rotational disk)\n"
      "      --help            this text\n"
      "\n"
      "Exit status: 0 when every FILE was read and matched its list, 1 otherwise.\n";

enum Option { Verify, Quiet, Status, Jobs, Help };

// The last field marks the option that takes a value. The verify switch has an entry because it is
// itself among the arguments that are parsed.
const std::vector<checklist::OptionSpec> OptionTable = {
    {"verify", 0, Verify, false}, {"quiet", 0, Quiet, false}, {"status", 0, Status, false},
    {"jobs", 0, Jobs, true},      {"help", 0, Help, false},
};

struct Options
{
    bool quiet = false;
    bool status = false;
    bool help = false;
    // Stays 0 without --jobs, which leaves the number of workers to defaultWorkerCount.
    int jobs = 0;
    std::vector<std::string> files;
};

// Of --quiet and --status the last one given counts, as for --check.
std::string apply(int option, const std::string &value, Options &options)
{
    switch (option) {
    case Quiet:
        options.quiet = true;
        options.status = false;
        break;
    case Status:
        options.status = true;
        options.quiet = false;
        break;
    case Jobs:
        // A returned text is a problem that ends the run as a usage error; an empty one means the
        // option was taken.
        return checklist::readJobs(value, options.jobs);
    case Help:
        options.help = true;
        break;
    default:
        break;
    }
    return {};
}

class Verification
{
public:
    Verification(const Options &chosen, checklist::ModeOutput &modeOutput)
        : options(chosen)
        , output(modeOutput)
    {
    }

    void add(const std::string &file);
    // True when every file matched.
    bool finish();

private:
    struct Pending
    {
        std::string file;
        Finding finding;
        // The file's own detached signature, and what it says; empty and NotSigned for none.
        std::string ownSignature;
        signature::Verdict own;
    };

    signature::Verdict checkOwnSignature(const std::string &file, const std::string &signature);

    // Asked in add to decide on the push and again in emitFront to decide on the takeFront, so an
    // item's outcome must not change in between.
    bool hashed(const Pending &item) const
    {
        return item.finding.outcome == Finding::Outcome::Found;
    }
    void emitFront();
    void report(const Pending &item, const checklist::FileOutcome &outcome);

    // Both are references, so the caller's options and output must outlive this object.
    const Options &options;
    checklist::ModeOutput &output;
    std::unique_ptr<checklist::OrderedVerifier> verifier;
    // The files added but not yet reported, in the order given. Those with a checksum are also in
    // the verifier, in the same order.
    std::deque<Pending> pending;
    ListCache lists;
    // Made for the first file that has a signature of its own.
    std::unique_ptr<signature::Gpgv> gpgv;
    bool allGood = true;
};

signature::Verdict Verification::checkOwnSignature(const std::string &file,
                                                   const std::string &signatureFile)
{
    // The verifier program and the keyrings are looked up once and serve all later files of the
    // run.
    if (!gpgv) {
        const std::string keys = signature::defaultKeyFolder();
        gpgv = std::make_unique<signature::Gpgv>(signature::findGpgv(),
                                                 signature::trustedKeyrings(keys), keys);
    }
    return gpgv->checkDetached(signatureFile, file);
}

void Verification::add(const std::string &file)
{
    Pending item{file, findBeside(file, lists), signature::fileSignatureOf(file), {}};
    if (!item.ownSignature.empty())
        item.own = checkOwnSignature(file, item.ownSignature);
    if (hashed(item)) {
        // The worker count is settled by the first file that has a checksum; later files on other
        // disks don't change it.
        if (!verifier)
            verifier = std::make_unique<checklist::OrderedVerifier>(
                checklist::defaultWorkerCount(options.jobs, file));
        // A full verifier drains to half, so that its files are handed out in batches.
        if (verifier->pending() >= verifier->capacity()) {
            // With a capacity of 8, the ninth file finds 8 waiting, and results go out until 4
            // remain. Items without a checksum that come up in front are reported on the way and
            // don't lower the verifier's count.
            while (verifier->pending() > verifier->capacity() / 2)
                emitFront();
        }
        verifier->push(item.finding.algorithm, file);
    }
    pending.push_back(std::move(item));
    // What waits for no file goes out at once.
    while (!pending.empty() && !hashed(pending.front()))
        emitFront();
}

// Needs a non-empty queue. The verifier is asked only for an item that was pushed to it; taking a
// result for any other would give every later file its neighbour's hash.
void Verification::emitFront()
{
    const Pending item = std::move(pending.front());
    pending.pop_front();
    report(item, hashed(item) ? verifier->takeFront() : checklist::FileOutcome());
}

bool Verification::finish()
{
    while (!pending.empty())
        emitFront();
    return allGood;
}

// The state of a file's own signature, in the list mode's words for a list's.
std::string ownStateText(const std::string &signatureFile, const signature::Verdict &verdict)
{
    // Only the name is shown: "/iso/a.iso.sig" becomes "a.iso.sig".
    const std::size_t slash = signatureFile.find_last_of('/');
    const std::string name = slash == std::string::npos ? signatureFile
                                                        : signatureFile.substr(slash + 1);
    const std::string state = verdict.state == signature::State::Bad
        ? std::string("BAD signature: the file was changed after it was signed")
        : signature::listStateLine(verdict);
    return name + ": " + state;
}

// Settles one file's verdict before deciding what to print, so that the early returns for --quiet
// and --status never lose a failure from the exit status.
void Verification::report(const Pending &item, const checklist::FileOutcome &outcome)
{
    const Finding &finding = item.finding;
    const bool signedByItself = !item.ownSignature.empty();
    const std::string own = signedByItself ? ownStateText(item.ownSignature, item.own)
                                           : std::string();
    // A good signature of the file's own makes it genuine, and a bad one makes it fail,
    // whatever a list says.
    const bool genuine = signedByItself && signature::isAuthentic(item.own.state);
    const bool forged = signedByItself && item.own.state == signature::State::Bad;
    std::string text;
    switch (finding.outcome) {
    case Finding::Outcome::NotFound:
    case Finding::Outcome::Disagreement: {
        const std::string why = finding.outcome == Finding::Outcome::NotFound
            ? "no checksum list names this file"
            : "the checksum lists beside this file disagree";
        // Returning ahead of the update of allGood is harmless, as a genuine file would leave it
        // unchanged.
        if (genuine && options.quiet)
            return;
        if (genuine || forged) {
            text = std::string(genuine ? ": OK (" : ": FAILED (") + own + ")\n";
        } else {
            // Reached without a signature, or with one that proves nothing either way, whose state
            // is then added in parentheses. The file counts as not verified.
            text = ": " + why + (signedByItself ? " (" + own + ")" : std::string()) + "\n";
        }
        allGood = allGood && genuine;
        break;
    }
    case Finding::Outcome::Found: {
        // The signature's state where the list has one, in the list mode's words.
        std::string notes = finding.signature.state == signature::State::NotSigned
            ? std::string()
            : ", " + signature::listStateLine(finding.signature);
        // Each note brings its own leading comma, so list state and own state can follow the
        // list's name in any combination, as in " (SHA-256 from SHA256SUMS, a.iso.sig: ...)".
        if (signedByItself)
            notes += ", " + own;
        const std::string source = " (" + std::string(algorithmName(finding.algorithm)) + " from "
            + finding.listName + notes + ")\n";
        const bool read = outcome.state == checklist::FileOutcome::State::Computed;
        const bool matched = read && checksumsMatch(outcome.checksum, finding.checksum);
        if (!read)
            output.warning(checklist::quoteForMessage(item.file) + ": " + outcome.reason);
        // A bad signature of its own fails the file even when the checksum matches, and a good one
        // passes it even when the checksum differs.
        const bool ok = !forged && (genuine || matched);
        allGood = allGood && ok;
        if (ok && options.quiet)
            return;
        text = ok ? ": OK" + source : read ? ": FAILED" + source : ": FAILED open or read" + source;
        break;
    }
    }
    // Comes last because --status silences only the result line; the warning for an unreadable
    // file has already gone out.
    if (options.status)
        return;
    // Each text starts with ": " and ends the line, so the name is printed without either.
    output.printName(item.file);
    output.print(text);
}

} // namespace

bool isVerifySwitch(const char *argument)
{
    // At least one letter must follow the dashes: "--v" starts the mode, "--" does not. In
    // "--verifyx" the comparison reaches the end of "--verify" and fails; a null argument counts
    // as empty.
    const std::size_t length = argument ? std::strlen(argument) : 0;
    return length > 2 && std::strncmp(argument, "--verify", length) == 0;
}

int runVerify(const std::vector<std::string> &arguments, std::FILE *out, std::FILE *err)
{
    Options options;
    const std::string problem = checklist::readOptions(
        arguments, OptionTable,
        [&options](int id, const std::string &value) { return apply(id, value, options); },
        [&options](const std::string &file) { options.files.push_back(file); });
    // --help needs no file, and a problem with the options is reported in preference to a missing
    // file.
    if (problem.empty() && !options.help && options.files.empty())
        return checklist::reportUsageError(err, "no file to verify", "verify");
    if (!problem.empty())
        return checklist::reportUsageError(err, problem, "verify");
    if (options.help) {
        std::fputs(Usage, out);
        std::fflush(out);
        return 0;
    }

    checklist::ModeOutput output(out, err);
    Verification verification(options, output);
    for (const std::string &file : options.files)
        verification.add(file);
    return output.finish(verification.finish() ? 0 : 1);
}

} // namespace listfinder
