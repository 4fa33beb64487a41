#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace checklist {

// Reports a problem with a mode's arguments as the GNU tools do, "ksv: PROBLEM" and "Try
// 'ksv --MODE --help' for more information.", and returns the exit status, 1.
int reportUsageError(std::FILE *err, std::string_view problem, const char *mode);

// The two streams of a command-line mode, written as the coreutils tools write theirs.
class ModeOutput
{
public:
    ModeOutput(std::FILE *out, std::FILE *err);

    // "ksv: TEXT" on standard error, after what standard output holds so far, as the
    // lines were read in that order.
    void warning(std::string_view text);
    // A file's name on standard output: escaped, with a leading backslash, where it holds
    // a line break.
    void printName(std::string_view name);
    void print(std::string_view text);
    // Writes the lines gathered so far; for a caller about to wait, so that a reader of a
    // pipe sees what is known.
    void flushLines();

    // The exit status once all is written: 1 when standard output could not be written
    // (a verdict that never reached its reader is no success), else status.
    int finish(int status);

    std::FILE *const out;
    std::FILE *const err;

private:
    // Into a pipe lines are gathered and written together, as many whole lines as one
    // write keeps whole (0: each goes to the stream as it comes).
    const std::size_t gatherUpTo;
    std::string lines;
    // The length of the whole lines at the start of lines.
    std::size_t whole = 0;
};

} // namespace checklist
