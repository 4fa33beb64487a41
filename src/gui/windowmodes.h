#pragma once

#include "boxtext.h"

#include <QString>

// What the window library does for ksv (see WindowLibrary).
namespace gui {

int runWindowed(const QString &entry);
void showCommandLineBox(commandline::BoxIcon icon, const QString &title, const QString &text,
                        Qt::TextFormat format);
void showFatalError(const char *caption, const char *text);

} // namespace gui
