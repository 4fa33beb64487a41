#pragma once

// How the program reaches the list mode, in plain C++: the mode itself needs QtCore and
// lives in a library of its own (libkestrune-check), loaded only for `ksv --check`.
namespace checklist {

// True for the first arguments that start the list mode: "--check" (or an abbreviation
// of it) and short option clusters holding "-c", such as "-c" and "-cw".
bool isCheckSwitch(const char *argument);

} // namespace checklist

struct CheckLibrary
{
    // Changes whenever this structure or one of its signatures changes.
    static constexpr int CurrentInterfaceVersion = 1;

    int interfaceVersion;
    const char *applicationVersion;

    // checklist::runCheck for the program's own arguments, argv[1] being a check switch;
    // returns the exit status.
    int (*runCheck)(int argc, char *argv[]);
};

// The name of the library's exported function that returns its CheckLibrary.
inline constexpr char CheckLibraryEntry[] = "kestruneCheckLibrary";
