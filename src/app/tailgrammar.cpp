/*
 * Splits the command line's tail into the parts a, c and f, in that order, and turns them into
 * Arguments. The grammar picks the splitter: where paths contain slashes the file part runs to the
 * end, elsewhere every slash separates. A missing part, another order or an unknown algorithm
 * gives nullopt.
 */
#include "tailgrammar.h"

#include "hashalgorithm.h"
#include "platform.h"

#include <vector>

namespace commandline {

namespace {

using Parts = std::vector<std::string>;

// The tail cut at every "/", empty parts dropped.
Parts splitAtEverySlash(const std::string &tail)
{
    Parts parts;
    std::size_t pos = 0;
    while (pos <= tail.size()) {
        // With no further slash, find gives npos and min turns it into the size; pos then passes
        // the end and the loop stops.
        const std::size_t end = std::min(tail.find('/', pos), tail.size());
        if (end > pos)
            parts.push_back(tail.substr(pos, end - pos));
        pos = end + 1;
    }
    return parts;
}

// As above for the first two parts; the third is the rest of the tail.
Parts splitFileToEnd(const std::string &tail)
{
    Parts parts;
    std::size_t pos = 0;
    while (parts.size() < 3) {
        while (pos < tail.size() && tail[pos] == '/')
            ++pos;
        if (pos >= tail.size())
            break;
        // "/a md5 /c 12 /f /tmp/x" gives "a md5 ", "c 12 " and "f /tmp/x", with the slashes of the
        // path kept.
        if (parts.size() == 2) {
            parts.push_back(tail.substr(pos));
            break;
        }
        const std::size_t end = std::min(tail.find('/', pos), tail.size());
        parts.push_back(tail.substr(pos, end - pos));
        pos = end;
    }
    return parts;
}

// The letter is given in lower case; its capital matches too.
bool hasSwitch(const std::string &part, char letter)
{
    return !part.empty() && (part[0] == letter || part[0] == letter - 'a' + 'A');
}

} // namespace

std::string without(const std::string &text, char dropped)
{
    std::string kept;
    for (char c : text) {
        if (c != dropped)
            kept += c;
    }
    return kept;
}

Grammar nativeGrammar()
{
    return platform::pathsContainSlash() ? Grammar::FileRunsToEnd : Grammar::CutAtEverySlash;
}

std::optional<Arguments> parseTail(const std::string &tail, Grammar grammar)
{
    const Parts parts = grammar == Grammar::CutAtEverySlash ? splitAtEverySlash(tail)
                                                            : splitFileToEnd(tail);
    if (parts.size() < 3)
        return std::nullopt;
    if (!hasSwitch(parts[0], 'a') || !hasSwitch(parts[1], 'c') || !hasSwitch(parts[2], 'f'))
        return std::nullopt;

    Arguments arguments;
    arguments.algorithm = algorithmForWord(without(parts[0].substr(1), ' '));
    if (arguments.algorithm < 0)
        return std::nullopt;

    arguments.expected = without(parts[1].substr(1), ' ');
    const std::string &file = parts[2];
    // The search starts after the switch letter: blanks before the name go, those inside or after
    // it stay. For a lone "f" it finds nothing, min gives 1, and the name is empty.
    arguments.fileArgument = file.substr(std::min(file.find_first_not_of(' ', 1), file.size()));
    return arguments;
}

bool tailNamesEntry(const std::string &tail)
{
    // The tail is tested uncut, so a name with blanks or slashes is found.
    return !tail.empty() && platform::pathExists(tail);
}

} // namespace commandline
