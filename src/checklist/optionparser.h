#pragma once

#include <functional>
#include <string>
#include <vector>

namespace checklist {

struct OptionSpec
{
    // The long name, without "--".
    const char *name;
    // The short switch, 0 for none. One that takes a value takes the rest of its cluster
    // ("-j8") or else the next argument ("-j 8").
    char letter;
    int id;
    bool takesValue;
    // As --help and --version end a GNU tool at once: the arguments after it are not read.
    bool endsReading = false;
};

// Reads arguments as GNU tools do, for the modes of the command line: long options or
// unambiguous abbreviations of them, their values as "--name=value" or "--name value",
// clusters of short switches, "--" ending the options; "-" and every argument that is not
// an option are operands. Hands each option in turn to take and each operand to operand.
// Stops at the first problem and returns its message as md5sum words it (or what take
// returned); empty when all went well, also when an option that ends reading came.
std::string readOptions(const std::vector<std::string> &arguments,
                        const std::vector<OptionSpec> &table,
                        const std::function<std::string(int id, const std::string &value)> &take,
                        const std::function<void(const std::string &operand)> &operand);

// The number of an option's value as the toolkit reads one: ASCII blanks around it allowed,
// a sign, decimal digits; false for anything else or a number out of int's range.
bool readNumber(const std::string &text, int &number);

// The value of --jobs (1 to 1024) and of --algorithm (a word of hashalgorithm.h), as every
// mode reads them: empty when it is one, else the message for standard error.
std::string readJobs(const std::string &value, int &jobs);
std::string readAlgorithm(const std::string &value, int &algorithm);
// The words --algorithm takes, in the table's order: "md5, sha1, ...".
std::string algorithmWords();

} // namespace checklist
