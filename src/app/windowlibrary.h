#pragma once

#include "boxtext.h"

// What the window library (libkestrune-gui) offers the program. ksv loads it only when a
// window or a box has to be shown, so that the command line starts without the GUI. Texts
// cross in UTF-8, the tail as the system gave it.
struct WindowLibrary
{
    // Changes whenever this structure or one of its signatures changes.
    static constexpr int CurrentInterfaceVersion = 2;

    int interfaceVersion;
    const char *applicationVersion;

    // The windowed program, opening the entry the tail names, if any; returns the exit
    // code. Exceptions reach the caller's last-resort handler after the teardown.
    int (*runWindowed)(const char *tail);
    // A command-line message box; returns at once where nobody can see one.
    void (*showBox)(commandline::BoxIcon icon, const char *title, const char *text,
                    commandline::BoxFormat format);
    // The last-resort box, shown without the program's own application object.
    void (*showFatalError)(const char *caption, const char *text);
};

// The name of the library's exported function that returns its WindowLibrary.
inline constexpr char WindowLibraryEntry[] = "kestruneWindowLibrary";

// Loads the window library the first time; null, after saying why on standard error,
// when it is missing or does not belong to this program.
const WindowLibrary *windowLibrary();
