#pragma once

#include <functional>
#include <string>
#include <vector>

namespace summing {

// One name that `ksv --sum` lists, or the reason it lists none for it.
struct WalkItem
{
    enum class Kind {
        // A file to read: an argument as given, or a regular file found in a folder.
        File,
        // "-": standard input.
        StandardInput,
        // Something in a folder that is neither a regular file, a folder nor a link.
        Skipped,
        // A folder that could not be read; reason says why.
        Unreadable,
    };

    Kind kind;
    // As the argument gave it, or the argument's folder joined to the names below it.
    std::string path;
    std::string reason;
};

// Expands the command line's names into what is listed, in that order: each argument as
// given, and with recursive the regular files below a folder argument, depth first, each
// folder's entries sorted by the bytes of their names so that every run and machine gives
// the same list. Links inside a folder are not followed; a link given as an argument is
// read as the file it names. The file behind skipDescriptor (the output, when it is a
// file) is never listed. Holds one folder's names per level, never the whole tree.
void walkArguments(const std::vector<std::string> &arguments, bool recursive, int skipDescriptor,
                   const std::function<void(const WalkItem &)> &visit);

} // namespace summing
