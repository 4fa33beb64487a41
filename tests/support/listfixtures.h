#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// Folders holding a download and the checksum lists beside it, shared by the tests of the
// finder, the window and `ksv --verify`.
namespace listfixtures {

// What each fixture's download holds.
inline constexpr char Content[] = "Kestrune, a download to verify\n";

// The checksum of Content, in lower case; "" for an algorithm it does not know.
QByteArray checksumOf(int algorithm);

struct Fixture
{
    enum class Outcome { NotFound, Found, Disagreement };
    enum class Extra {
        None,
        // A FIFO named SHA256SUMS beside the lists.
        Fifo,
        // A SHA256SUMS of 2 MiB whose first line names the file rightly.
        LargeList,
        // 10 000 other files in the folder.
        ManyFiles,
        // 70 lists named decoy-NN.sums that name only other files.
        ManyLists,
        // A folder named SHA256SUMS.
        FolderWithListName,
    };

    const char *row;
    QByteArray fileName;
    // Each list's name and text; {md5}, {sha1}, {sha256} and {sha512} stand for the
    // checksums of Content, {wrong256} for a SHA-256 of other data.
    QList<std::pair<QByteArray, QByteArray>> lists;
    Extra extra;
    Outcome outcome;
    int algorithm;
    QByteArray listName;
    // Whether the checksum found is the one of Content.
    bool matches;
    // What the list's signature adds to the source `ksv --verify` names, if anything.
    QByteArray signatureNote = {};
};

QList<Fixture> fixtures();

// Writes the download and its lists into folder, named by their bytes; false on failure.
[[nodiscard]] bool layOut(const Fixture &fixture, const QString &folder);
// Removes the files whose names QTemporaryDir cannot remove: those that are not UTF-8.
void removeNativeNames(const Fixture &fixture, const QString &folder);

} // namespace listfixtures
