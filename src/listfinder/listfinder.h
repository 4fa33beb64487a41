#pragma once

#include "signaturestate.h"

#include <memory>
#include <string>
#include <string_view>

// Finds a file's expected checksum in the checksum lists that came with it and lie in its
// folder (SHA256SUMS, Fedora-…-CHECKSUM, FILE.sha256). Plain C++, for the window and the
// command line alike.
namespace listfinder {

// Larger files are no list: a list beside a download is a few kilobytes.
inline constexpr long long MaximumListSize = 1 << 20;
// Of more files with a list's name, the ones named after the file come first.
inline constexpr int MaximumCandidates = 64;

struct Finding
{
    enum class Outcome {
        NotFound,
        Found,
        // Two lists, or two lines, give different checksums for the file.
        Disagreement,
    };

    Outcome outcome = Outcome::NotFound;
    int algorithm = -1;
    // As the list writes it.
    std::string checksum;
    // The file name of the list, as the system gives it.
    std::string listName;
    // The list's own signature, or the one beside it; NotSigned for none.
    signature::Verdict signature;
};

// True for the names checksum lists have, in any letter case: *SUMS, *CHECKSUM*, *.sums,
// NAME.ALGORITHM and ALGORITHMsum.txt / ALGORITHMsums.txt for every algorithm.
bool hasListName(std::string_view name);

// True when a list's entry names the file: after a leading "./" or any folder prefix, the
// entry's name equals the file's name byte for byte.
bool entryNamesFile(std::string_view entryName, std::string_view fileName);

// Looks for the file at path (in the system's form) in the lists beside it: the folder is
// read once, at most MaximumCandidates regular files of at most MaximumListSize bytes are
// read, never a stream. A list signed by a trusted key (of signature::defaultKeyFolder())
// wins over the others, one whose signature is bad counts for nothing, and of a
// clear-signed list only the signed text is read. The strongest algorithm wins; any
// disagreement fills nothing.
Finding findBeside(const std::string &path);

// What looking beside files learns of their folders, so that the files of one folder read
// the folder, each list and its signature once. One per run, on one thread at a time.
class ListCache
{
public:
    ListCache();
    ~ListCache();
    ListCache(const ListCache &) = delete;
    ListCache &operator=(const ListCache &) = delete;

    struct Data;
    const std::unique_ptr<Data> data;
};

// The same, with what cache already knows; folders and lists changed meanwhile are not
// read again.
Finding findBeside(const std::string &path, ListCache &cache);

} // namespace listfinder
