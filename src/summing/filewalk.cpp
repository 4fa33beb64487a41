/*
 * Turns command-line arguments into a sequence of items for a visitor, in the order given. With
 * recursion on, a folder is walked depth first, its entries sorted by name; anything else is
 * passed on as it stands. Problems inside a folder become items too, so the walk goes on past
 * them.
 */
#include "filewalk.h"

#include "platform.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace summing {

namespace {

class Walk
{
public:
    // Only a reference to the visitor is kept, so it must outlive the walk.
    Walk(int skip, const std::function<void(const WalkItem &)> &visitor)
        : skipDescriptor(skip)
        , visit(visitor)
    {
    }

    void folder(const std::string &path)
    {
        std::vector<std::string> names;
        // Cleared so that an older error is not reported as this folder's; if none is set, EIO
        // stands in.
        errno = 0;
        if (!platform::forEachFolderEntry(
                path, [&](const std::string &name) { names.push_back(name); })) {
            visit({WalkItem::Kind::Unreadable, path, std::strerror(errno ? errno : EIO)});
            return;
        }
        // Makes the order independent of the file system. It goes by byte value: "B" comes before
        // "a", and "a" before "b.txt".
        std::sort(names.begin(), names.end());
        for (const std::string &name : names) {
            const std::string child = joined(path, name);
            switch (platform::entryType(child)) {
            case platform::EntryType::Regular:
                if (!isSkipped(child))
                    visit({WalkItem::Kind::File, child, {}});
                break;
            case platform::EntryType::Folder:
                // An unreadable subfolder reports itself and returns, and its siblings still get
                // their turn. Links are not followed here, so a link to a parent folder cannot
                // cause an endless walk.
                folder(child);
                break;
            case platform::EntryType::Special:
                visit({WalkItem::Kind::Skipped, child, {}});
                break;
            case platform::EntryType::Link:
            case platform::EntryType::Missing:
                // A link is listed only when named on the command line; an entry gone
                // since the folder was read is not there to list.
                break;
            }
        }
    }

    bool isSkipped(const std::string &path) const
    {
        // Compares with the open file itself, not with a name, so it is recognised under any path.
        // It is left out without an item; a negative descriptor turns this off.
        return skipDescriptor >= 0 && platform::isSameFile(path, skipDescriptor);
    }

private:
    static std::string joined(const std::string &folder, const std::string &name)
    {
        // "d" and "d/" both give "d/x", and the root folder gives "/x" without a doubled
        // separator.
        if (folder.empty() || platform::isPathSeparator(folder.back()))
            return folder + name;
        return folder + '/' + name;
    }

    int skipDescriptor;
    const std::function<void(const WalkItem &)> &visit;
};

} // namespace

void walkArguments(const std::vector<std::string> &arguments, bool recursive, int skipDescriptor,
                   const std::function<void(const WalkItem &)> &visit)
{
    Walk walk(skipDescriptor, visit);
    for (const std::string &argument : arguments) {
        // Tested first, so a file or folder really called "-" has to be given as "./-".
        if (argument == "-") {
            visit({WalkItem::Kind::StandardInput, argument, {}});
        } else if (recursive && platform::isFolder(argument)) {
            walk.folder(argument);
        } else if (!walk.isSkipped(argument)) {
            // Read as given: a missing file or a folder gets its message when it is read.
            visit({WalkItem::Kind::File, argument, {}});
        }
    }
}

} // namespace summing
