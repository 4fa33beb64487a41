#pragma once

#include "boxtext.h"
#include "tailgrammar.h"

#include <QString>

#include <functional>

// The command line for callers that hold the tail as a QString (see nativetext.h): the
// same grammar, texts and verdict as verdict.h, which the program runs without Qt.
namespace commandline {

// The file or folder to open in the window when the whole tail, unchanged, names one:
// its absolute path, since the start-up changes the current directory. Empty otherwise.
QString entryToOpen(const QString &tail);

// Shows a message box (or its text where no person can see one). Replaceable so that
// tests can look at the boxes.
using BoxPresenter = std::function<void(BoxIcon icon, const QString &title, const QString &text,
                                        Qt::TextFormat format)>;
void setBoxPresenter(BoxPresenter presenter);
void presentBox(BoxIcon icon, const QString &title, const QString &text, Qt::TextFormat format);

// A box's rich text as standard error shows it: the text a person reads, without markup.
QString plainText(const QString &richText);

} // namespace commandline

// Verifies one file as the tail asks; returns 0 valid, 1 invalid, -1 error.
int runCommandLine(const QString &tail, commandline::Grammar grammar);

// Reports an argument error quoting the tail; returns -1.
int showCommandLineError(const QString &tail);
