#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QTemporaryDir>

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

// The fixtures as the rows of a _data() function, in the column "fixture".
void addRows();

// A fixture laid out in a folder of its own, which goes with it.
class LaidOut
{
public:
    explicit LaidOut(const Fixture &fixture);
    ~LaidOut();

    bool isValid() const { return ok; }
    QString folder() const { return dir.path(); }
    // The download's path, by its bytes.
    QByteArray filePath() const;

private:
    const Fixture fixture;
    QTemporaryDir dir;
    bool ok = false;
};

// Writes the download and its lists into folder, named by their bytes; false on failure.
[[nodiscard]] bool layOut(const Fixture &fixture, const QString &folder);

} // namespace listfixtures

Q_DECLARE_METATYPE(listfixtures::Fixture)
