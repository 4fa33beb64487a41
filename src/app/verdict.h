#pragma once

#include "boxtext.h"
#include "tailgrammar.h"

#include <string>

// The command-line verdict, in plain C++: the program runs it without loading Qt.
namespace commandline {

// Shows a box; texts in UTF-8.
using BoxSink = void (*)(BoxIcon icon, const std::string &title, const std::string &text,
                         BoxFormat format);

// Writes the box's text to standard error and, where a person can see it, shows the box
// through the window library.
void showBoxOrText(BoxIcon icon, const std::string &title, const std::string &text,
                   BoxFormat format);

// Verifies one file as the tail asks; returns 0 valid, 1 invalid, -1 error.
int runVerdict(const std::string &tail, Grammar grammar, BoxSink showBox = showBoxOrText);

// Reports an argument error quoting the tail; returns -1.
int reportArgumentError(const std::string &tail, BoxSink showBox = showBoxOrText);

} // namespace commandline
