/*
 * Reads a command line in one pass from left to right, looks each switch up in the caller's table
 * and hands options and operands to callbacks as they are met. Problems travel as strings: an
 * empty one means success, anything else is the finished message, so a callback can return what
 * readJobs or readAlgorithm gave it and readOptions passes it on unchanged. What was handed over
 * before a problem stays handed over.
 */
#include "optionparser.h"

#include "hashalgorithm.h"
#include "namequoting.h"
#include "nativebytes.h"

#include <climits>
#include <cstring>

namespace checklist {

namespace {

// The option a long name stands for: itself or an unambiguous abbreviation. Null with the
// candidates in possible when there is none or several.
const OptionSpec *longOption(const std::string &name, const std::vector<OptionSpec> &table,
                             std::string &possible)
{
    // A full match is looked for first, so that an option whose name begins another's, such as
    // "check" beside "check-all", does not count as ambiguous.
    for (const OptionSpec &entry : table) {
        if (name == entry.name)
            return &entry;
    }
    const OptionSpec *found = nullptr;
    int candidates = 0;
    for (const OptionSpec &entry : table) {
        // An empty name, as "--=x" gives, would be the start of every entry, so it matches none
        // and ends as unrecognized.
        if (!name.empty() && std::strncmp(entry.name, name.c_str(), name.size()) == 0) {
            possible += std::string(candidates++ ? " " : "") + "'--" + entry.name + "'";
            found = &entry;
        }
    }
    // With several candidates found holds just the last, so the count decides; the caller tells
    // none from several by whether possible is empty.
    return candidates == 1 ? found : nullptr;
}

} // namespace

// Trims by position, then builds the number digit by digit; number is written only on success, so
// a caller's default survives bad text. " -8 " gives -8, while "8 0" fails at the inner blank.
bool readNumber(const std::string &text, int &number)
{
    const char *blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return false;
    const std::size_t last = text.find_last_not_of(blanks);
    std::size_t i = first;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
        ++i;
    // A sign with nothing after it.
    if (i > last)
        return false;
    long long value = 0;
    for (; i <= last; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
        // Checked after each digit, so value cannot overflow however long the text is. One more
        // than INT_MAX is let through because INT_MIN has that magnitude: "2147483648" passes here
        // and fails below, "-2147483648" passes both.
        if (value > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    value = negative ? -value : value;
    if (value > INT_MAX || value < INT_MIN)
        return false;
    number = int(value);
    return true;
}

// On a number out of range, such as 2000, jobs has already been overwritten; the returned message
// tells whether it may be used.
std::string readJobs(const std::string &value, int &jobs)
{
    if (readNumber(value, jobs) && jobs >= 1 && jobs <= 1024)
        return {};
    return "invalid number of jobs: " + quoteForMessage(value) + " (from 1 to 1024)";
}

std::string readAlgorithm(const std::string &value, int &algorithm)
{
    // Stored before it is checked, so algorithm is negative after a failure.
    algorithm = algorithmForWord(value);
    if (algorithm >= 0)
        return {};
    return "invalid argument " + quoteForMessage(value) + " for '--algorithm'; valid are "
        + algorithmWords();
}

std::string algorithmWords()
{
    std::string words;
    for (const AlgorithmInfo &info : Algorithms)
        words += (words.empty() ? "" : ", ") + std::string(info.word);
    return words;
}

std::string readOptions(const std::vector<std::string> &arguments,
                        const std::vector<OptionSpec> &table,
                        const std::function<std::string(int id, const std::string &value)> &take,
                        const std::function<void(const std::string &operand)> &operand)
{
    bool onlyOperands = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        // The test for an empty argument must come before argument[0] is looked at. After "--"
        // even a second "--" is an operand.
        if (onlyOperands || argument == "-" || argument.empty() || argument[0] != '-') {
            operand(argument);
            continue;
        }
        if (argument == "--") {
            onlyOperands = true;
            continue;
        }
        // At least two characters are left here, as "" and "-" went to operand above.
        if (argument[1] != '-') {
            const auto *bytes = reinterpret_cast<const unsigned char *>(argument.data());
            // Walks a cluster switch by switch. With w a plain switch and j one with a value,
            // "-wj8" takes w at 1, then j at 2 with the value "8", and ends.
            for (std::size_t at = 1; at < argument.size();) {
                const OptionSpec *found = nullptr;
                for (const OptionSpec &entry : table) {
                    if (entry.letter != 0 && entry.letter == argument[at])
                        found = &entry;
                }
                if (!found) {
                    // The whole character, where the byte starts one.
                    const std::size_t length = std::max<std::size_t>(
                        1, nativetext::sequenceLength(bytes + at, argument.size() - at));
                    return "invalid option -- '" + argument.substr(at, length) + "'";
                }
                std::string value;
                if (found->takesValue) {
                    // The rest of the cluster is the value, else the next argument is.
                    if (at + 1 < argument.size())
                        value = argument.substr(at + 1);
                    else if (i + 1 < arguments.size())
                        value = arguments[++i];
                    else
                        return "option requires an argument -- '" + std::string(1, found->letter)
                            + "'";
                }
                const std::string problem = take(found->id, value);
                // An option that ends reading returns here with an empty problem, which the caller
                // sees as success.
                if (!problem.empty() || found->endsReading)
                    return problem;
                at = found->takesValue ? argument.size() : at + 1;
            }
            continue;
        }

        const std::size_t equals = argument.find('=');
        // Split at the first "=", so a value may contain more of them. In "--jobs=8" it stands at
        // 6: the name is the 4 characters from 2, the value starts at 7.
        const std::string name = argument.substr(2, equals == std::string::npos ? std::string::npos
                                                                                : equals - 2);
        std::string possible;
        const OptionSpec *entry = longOption(name, table, possible);
        if (!entry) {
            if (possible.empty())
                return "unrecognized option '" + argument + "'";
            return "option '" + argument + "' is ambiguous; possibilities: " + possible;
        }
        std::string value;
        if (!entry->takesValue) {
            // Even "--name=" with nothing after it counts as giving a value: refused here, and
            // passed on as an empty value by an option that takes one.
            if (equals != std::string::npos)
                return "option '--" + std::string(entry->name) + "' doesn't allow an argument";
        } else if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            return "option '--" + std::string(entry->name) + "' requires an argument";
        }
        const std::string problem = take(entry->id, value);
        if (!problem.empty() || entry->endsReading)
            return problem;
    }
    return {};
}

} // namespace checklist
