#pragma once

#include <optional>
#include <string>

// The command line's tail, "/a ALGORITHM /c CHECKSUM /f FILE", read as the bytes the
// system gave. Every character the grammar looks at is ASCII, which no byte of a longer
// UTF-8 sequence (nor a stray byte) can be taken for.
namespace commandline {

// How the tail is cut into the three switches. Where paths contain "/", the file switch
// runs to the end of the tail instead of stopping at the next "/".
enum class Grammar {
    CutAtEverySlash,
    FileRunsToEnd,
};

Grammar nativeGrammar();

// The text with every dropped character left out: the blanks of the algorithm and the
// checksum, the quotes of the file.
std::string without(const std::string &text, char dropped);

struct Arguments
{
    int algorithm = 0;
    std::string expected;
    // The file as given, double quotes included; the path is this without them.
    std::string fileArgument;
};

// Empty for an argument error.
std::optional<Arguments> parseTail(const std::string &tail, Grammar grammar);

// True when the whole tail, unchanged, names a file or folder: the program opens it in
// the window.
bool tailNamesEntry(const std::string &tail);

} // namespace commandline
