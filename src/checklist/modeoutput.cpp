#include "modeoutput.h"

#include "checksumline.h"
#include "platform.h"

namespace checklist {

namespace {

const char ProgramName[] = "ksv";

} // namespace

int reportUsageError(std::FILE *err, std::string_view problem, const char *mode)
{
    std::fprintf(err, "%s: %.*s\nTry '%s --%s --help' for more information.\n", ProgramName,
                 int(problem.size()), problem.data(), ProgramName, mode);
    return 1;
}

ModeOutput::ModeOutput(std::FILE *output, std::FILE *errors)
    : out(output)
    , err(errors)
    , gatherUpTo(platform::wholeWriteSize(output))
{
    // Processes that share one pipe (xargs -P) must not cut each other's lines; a file
    // keeps the speed of large writes. Gathered lines go out in one write each: the
    // stream's own buffer must then hold them all and flush only when told.
    if (gatherUpTo > 0)
        std::setvbuf(out, nullptr, _IOFBF, 64 * 1024);
    else
        platform::writeWholeLinesUnlessFile(out);
}

void ModeOutput::warning(std::string_view text)
{
    flushLines();
    std::fflush(out);
    std::fprintf(err, "%s: %.*s\n", ProgramName, int(text.size()), text.data());
}

void ModeOutput::print(std::string_view text)
{
    if (gatherUpTo == 0) {
        std::fwrite(text.data(), 1, text.size(), out);
        return;
    }
    lines.append(text.data(), text.size());
    if (text.empty() || text.back() != '\n')
        return;
    // A line is complete: out with those before it when it would make one write too long
    // to stay whole, and with itself when it is too long alone.
    if (lines.size() > gatherUpTo && whole > 0) {
        std::fwrite(lines.data(), 1, whole, out);
        std::fflush(out);
        lines.erase(0, whole);
    }
    whole = lines.size();
    if (whole > gatherUpTo)
        flushLines();
}

void ModeOutput::flushLines()
{
    if (lines.empty())
        return;
    std::fwrite(lines.data(), 1, lines.size(), out);
    std::fflush(out);
    lines.clear();
    whole = 0;
}

void ModeOutput::printName(std::string_view name)
{
    if (nameNeedsEscape(name)) {
        print("\\");
        print(escapeName(name));
    } else {
        print(name);
    }
}

int ModeOutput::finish(int status)
{
    flushLines();
    if (std::fflush(out) != 0 || std::ferror(out)) {
        std::fprintf(err, "%s: write error\n", ProgramName);
        return 1;
    }
    return status;
}

} // namespace checklist
