#include "verifymode.h"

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
      "algorithm counts, and lists that disagree verify nothing.\n"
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

const std::vector<checklist::OptionSpec> Specs = {
    {"verify", 0, Verify, false}, {"quiet", 0, Quiet, false}, {"status", 0, Status, false},
    {"jobs", 0, Jobs, true},      {"help", 0, Help, false},
};

struct Options
{
    bool quiet = false;
    bool status = false;
    bool help = false;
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
        if (!checklist::readNumber(value, options.jobs) || options.jobs < 1 || options.jobs > 1024)
            return "invalid number of jobs: " + checklist::quoteForMessage(value)
                + " (from 1 to 1024)";
        break;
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
    };

    bool hashed(const Pending &item) const
    {
        return item.finding.outcome == Finding::Outcome::Found;
    }
    void emitFront();
    void report(const Pending &item, const checklist::FileOutcome &outcome);

    const Options &options;
    checklist::ModeOutput &output;
    std::unique_ptr<checklist::OrderedVerifier> verifier;
    std::deque<Pending> pending;
    ListCache lists;
    bool allGood = true;
};

void Verification::add(const std::string &file)
{
    Pending item{file, findBeside(file, lists)};
    if (hashed(item)) {
        if (!verifier)
            verifier = std::make_unique<checklist::OrderedVerifier>(
                checklist::defaultWorkerCount(options.jobs, file));
        // A full verifier drains to half, so that its files are handed out in batches.
        if (verifier->pending() >= verifier->capacity()) {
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

void Verification::report(const Pending &item, const checklist::FileOutcome &outcome)
{
    const Finding &finding = item.finding;
    std::string text;
    switch (finding.outcome) {
    case Finding::Outcome::NotFound:
        allGood = false;
        text = ": no checksum list names this file\n";
        break;
    case Finding::Outcome::Disagreement:
        allGood = false;
        text = ": the checksum lists beside this file disagree\n";
        break;
    case Finding::Outcome::Found: {
        // The signature's state where the list has one, in the list mode's words.
        const std::string state = finding.signature.state == signature::State::NotSigned
            ? std::string()
            : ", " + signature::listStateLine(finding.signature);
        const std::string source = " (" + std::string(algorithmName(finding.algorithm)) + " from "
            + finding.listName + state + ")\n";
        if (outcome.state != checklist::FileOutcome::State::Computed) {
            allGood = false;
            output.warning(checklist::quoteForMessage(item.file) + ": " + outcome.reason);
            text = ": FAILED open or read" + source;
        } else if (checksumsMatch(outcome.checksum, finding.checksum)) {
            if (options.quiet)
                return;
            text = ": OK" + source;
        } else {
            allGood = false;
            text = ": FAILED" + source;
        }
        break;
    }
    }
    if (options.status)
        return;
    output.printName(item.file);
    output.print(text);
}

} // namespace

bool isVerifySwitch(const char *argument)
{
    const std::size_t length = argument ? std::strlen(argument) : 0;
    return length > 2 && std::strncmp(argument, "--verify", length) == 0;
}

int runVerify(const std::vector<std::string> &arguments, std::FILE *out, std::FILE *err)
{
    Options options;
    const std::string problem = checklist::readOptions(
        arguments, Specs,
        [&options](int id, const std::string &value) { return apply(id, value, options); },
        [&options](const std::string &file) { options.files.push_back(file); });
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
