/*
 * Turns the arguments of a checksum run into printed lines and an exit status. parse fills
 * Settings, walkArguments hands over one item per name, and a SumWriter gives back each item's
 * result through three events in the order of the walk, which print a line made by sumLine or a
 * warning. The events share the flag failed, which decides between 0 and 1 once the walk has run.
 * writer.finish has to come before output.finish, since results may still be waiting when the walk
 * ends.
 */
#include "summode.h"

#include "checksumline.h"
#include "filewalk.h"
#include "hashalgorithm.h"
#include "modeoutput.h"
#include "namequoting.h"
#include "optionparser.h"
#include "platform.h"
#include "sumwriter.h"

#include <cctype>
#include <cerrno>
#include <cstring>

namespace summing {

namespace {

// Before and after the line that names the algorithms.
const char UsageHead[]
    = "Usage: ksv --sum [OPTION]... [FILE|FOLDER]...\n"
      "Writes the checksum of every FILE as md5sum, sha256sum and their siblings do.\n"
      "No FILE, or -, is standard input.\n"
      "\n"
      "  -a, --algorithm ALG   one of these, sha256 by default:\n"
      "                        ";
const char UsageTail[]
    = "\n"
      "      --tag             lines in the BSD form: ALG (NAME) = HEX\n"
      "  -z, --zero            end each line with NUL, not a line break, and escape no name\n"
      "  -r, --recursive       list the regular files below each FOLDER, sorted by name;\n"
      "                        links inside it are not followed, other special files are\n"
      "                        skipped with a warning\n"
      "  -j, --jobs N          N files at a time (default: one per processor core, one\n"
      "                        where the files lie on a rotational disk)\n"
      "      --help            this text\n"
      "\n"
      "Exit status: 0 when every file was read, 1 otherwise.\n";

enum Option { Algorithm, Tag, Zero, Recursive, Jobs, Help };

// A row holds the long name, the short letter or 0 for none, the number parse switches on, and
// whether a value follows.
const std::vector<checklist::OptionSpec> Options = {
    {"algorithm", 'a', Algorithm, true},  {"tag", 0, Tag, false},    {"zero", 'z', Zero, false},
    {"recursive", 'r', Recursive, false}, {"jobs", 'j', Jobs, true}, {"help", 0, Help, false},
};

struct Settings
{
    int algorithm = HashAlgorithm::Sha256;
    bool tag = false;
    bool zero = false;
    bool recursive = false;
    bool help = false;
    // 0 leaves the count to SumWriter, which picks it by the first file.
    int jobs = 0;
    std::vector<std::string> names;
};

// Empty when the arguments are fine; else the message for standard error.
std::string parse(const std::vector<std::string> &arguments, Settings &settings)
{
    // The first argument is the sum switch itself and is left out, so the vector must hold at
    // least that one element.
    return checklist::readOptions(
        std::vector<std::string>(arguments.begin() + 1, arguments.end()), Options,
        [&](int option, const std::string &value) -> std::string {
            switch (option) {
            case Algorithm:
                return checklist::readAlgorithm(value, settings.algorithm);
            case Tag:
                settings.tag = true;
                break;
            case Zero:
                settings.zero = true;
                break;
            case Recursive:
                settings.recursive = true;
                break;
            case Jobs:
                return checklist::readJobs(value, settings.jobs);
            case Help:
                settings.help = true;
                break;
            }
            return {};
        },
        [&](const std::string &name) { settings.names.push_back(name); });
}

} // namespace

bool isSumSwitch(const char *argument)
{
    const std::size_t length = argument ? std::strlen(argument) : 0;
    // Comparing over the argument's own length accepts abbreviations: "--s" and "--su" match,
    // while "--summary" fails where "--sum" ends. More than two characters are needed because "--"
    // alone would match as well.
    return length > 2 && std::strncmp(argument, "--sum", length) == 0;
}

std::string sumLine(int algorithm, std::string_view hex, std::string_view name, bool tag, bool zero)
{
    // b3sum, BLAKE3's own tool, leaves carriage returns as they are; coreutils escapes them.
    const bool carriageReturns = algorithm != HashAlgorithm::Blake3;
    // A name ended by NUL can hold a line break without looking like two lines, so zero needs no
    // escaping.
    const bool escaped = !zero
        && name.find_first_of(carriageReturns ? "\\\n\r" : "\\\n") != std::string_view::npos;
    std::string shown = escaped ? checklist::escapeName(name, carriageReturns) : std::string(name);
    std::string line;
    // The mark opens the line, ahead of the digits or the tag, and tells a checking tool to undo
    // the escapes.
    if (escaped)
        line += '\\';
    std::string digits(hex);
    // tolower is undefined for negative char values, hence the cast.
    for (char &c : digits)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (tag) {
        line += algorithmTag(algorithm);
        line += " (" + shown + ") = " + digits;
    } else {
        line += digits + "  " + shown;
    }
    // The NUL counts in the string's size; reading the line as a C string would lose it.
    line += zero ? '\0' : '\n';
    return line;
}

int runSum(const std::vector<std::string> &arguments, std::FILE *out, std::FILE *err)
{
    Settings settings;
    const std::string problem = parse(arguments, settings);
    if (!problem.empty())
        return checklist::reportUsageError(err, problem, "sum");
    // Help comes after the check for problems, so a bad option beside it still ends as a usage
    // error. The flush lets a failed write show in the status.
    if (settings.help) {
        std::fputs(UsageHead, out);
        std::fputs(checklist::algorithmWords().c_str(), out);
        std::fputs(UsageTail, out);
        return std::fflush(out) == 0 ? 0 : 1;
    }
    if (settings.names.empty())
        settings.names.push_back("-");

    // The events below capture output, failed and settings by reference; all three are declared
    // before writer and so outlive it.
    checklist::ModeOutput output(out, err);
    bool failed = false;
    SumEvents events;
    events.computed = [&](const WalkItem &item, const std::string &checksum, long long) {
        output.print(sumLine(settings.algorithm, checksum, item.path, settings.tag, settings.zero));
    };
    events.failed = [&](const WalkItem &item, const std::string &reason) {
        output.warning(checklist::quoteForMessage(item.path) + ": " + reason);
        failed = true;
    };
    // Leaves failed alone: a skipped entry does not change the exit status.
    events.skipped = [&](const WalkItem &item) {
        output.warning(checklist::quoteForMessage(item.path) + ": not a regular file, skipped");
    };
    // With standard input closed, the null device holds its place, so that no file opened
    // meanwhile is read as "-"; "-" is then a bad descriptor, as for the coreutils tools.
    const bool standardInputClosed = platform::occupyClosedStandardInput();
    bool standardInputNamed = false;
    SumWriter writer(settings.algorithm, settings.jobs, std::move(events));
    walkArguments(settings.names, settings.recursive, fileno(out), [&](const WalkItem &item) {
        if (item.kind == WalkItem::Kind::StandardInput && standardInputClosed) {
            standardInputNamed = true;
            // Passed through the writer like other items, so that its warning appears in its turn
            // and sets failed.
            writer.add({WalkItem::Kind::Unreadable, item.path, std::strerror(EBADF)});
        } else {
            writer.add(item);
        }
    });
    writer.finish();
    // Told once after the list, however often "-" was named, on top of the warning for each.
    if (standardInputNamed)
        output.warning(std::string("standard input: ") + std::strerror(EBADF));
    return output.finish(failed ? 1 : 0);
}

} // namespace summing
