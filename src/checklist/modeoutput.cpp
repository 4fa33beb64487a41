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
{
    // Processes that share one pipe (xargs -P) must not cut each other's lines; a file
    // keeps the speed of large writes.
    platform::writeWholeLinesUnlessFile(out);
}

void ModeOutput::warning(std::string_view text)
{
    std::fflush(out);
    std::fprintf(err, "%s: %.*s\n", ProgramName, int(text.size()), text.data());
}

void ModeOutput::print(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), out);
}

void ModeOutput::printName(std::string_view name)
{
    if (nameNeedsEscape(name)) {
        std::fputc('\\', out);
        print(escapeName(name));
    } else {
        print(name);
    }
}

int ModeOutput::finish(int status)
{
    if (std::fflush(out) != 0 || std::ferror(out)) {
        std::fprintf(err, "%s: write error\n", ProgramName);
        return 1;
    }
    return status;
}

} // namespace checklist
