#pragma once

#include <string>

// The texts of the command line's boxes, in UTF-8, made without Qt.
namespace commandline {

enum class BoxIcon {
    Information,
    Warning,
};

enum class BoxFormat {
    Plain,
    Rich,
};

inline constexpr char BoxTitle[] = "Command Line Interface";

// The rich text of an argument error, quoting the tail as the system gave it.
std::string argumentErrorText(const std::string &tail);

// The plain text of a file that is not there, quoting the file switch as given.
std::string notFoundText(const std::string &fileArgument);

// A box's rich text as standard error shows it: the text a person reads, without markup.
// Tag names are read as ASCII, as the boxes' own markup is: a letter of another script
// ends a name, where the toolkit would count it in.
std::string plainTextOf(const std::string &richText);

} // namespace commandline
