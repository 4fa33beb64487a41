/*
 * Builds folders that hold a download and its checksum lists, and pairs each with the result
 * expected from searching it. fixtures() keeps the list texts with placeholders such as {sha256};
 * layOut() fills them in through expand() and checksumOf() as it writes the files, so that lists
 * and download both follow Content. addRows() offers the fixtures as test rows, and a LaidOut puts
 * one on disk; ask its isValid() before relying on the folder. File names stay raw bytes, since
 * one of them is not valid UTF-8.
 */
#include "listfixtures.h"

#include "hashalgorithm.h"
#include "nativefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace listfixtures {

namespace {

using Outcome = Fixture::Outcome;
using Extra = Fixture::Extra;

// Text without placeholders comes back unchanged. The checksums put in are hex digits without
// braces, so no replacement can form another placeholder and their order does not matter.
QByteArray expand(QByteArray text)
{
    text.replace("{md5}", checksumOf(HashAlgorithm::Md5));
    text.replace("{sha1}", checksumOf(HashAlgorithm::Sha1));
    text.replace("{sha256}", checksumOf(HashAlgorithm::Sha256));
    text.replace("{sha512}", checksumOf(HashAlgorithm::Sha512));
    text.replace("{blake2b}", checksumOf(HashAlgorithm::Blake2b));
    // 64 hex digits like a right SHA-256, so a line holding it differs from a right one only in
    // the value.
    text.replace("{wrong256}",
                 QCryptographicHash::hash("other", QCryptographicHash::Sha256).toHex());
    return text;
}

} // namespace

QByteArray checksumOf(int algorithm)
{
    // The conversion stops before the terminating NUL. layOut() turns Content into a QByteArray
    // the same way, so the bytes hashed here are the bytes on disk.
    const QByteArray data(Content);
    switch (algorithm) {
    case HashAlgorithm::Md5:
        return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
    case HashAlgorithm::Sha1:
        return QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex();
    case HashAlgorithm::Sha256:
        return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
    case HashAlgorithm::Sha512:
        return QCryptographicHash::hash(data, QCryptographicHash::Sha512).toHex();
    case HashAlgorithm::Blake2b:
        // 64 bytes, so 128 hex digits, the same length as a SHA-512 checksum.
        return QCryptographicHash::hash(data, QCryptographicHash::Blake2b_512).toHex();
    default:
        return {};
    }
}

// Rows that expect NotFound or Disagreement carry -1, an empty list name and false in the result
// columns. Folder prefixes do not set names apart: in "two lines of one list disagree" the right
// checksum for debian-12.iso meets a wrong one for old/debian-12.iso, and the row expects
// Disagreement.
QList<Fixture> fixtures()
{
    const QByteArray iso = "debian-12.iso";
    const QByteArray line256 = "{sha256}  debian-12.iso\n";
    // Stands before line256 in the first row, so that the matching line is not the first one in
    // the list.
    const QByteArray others = "{wrong256}  debian-12-netinst.iso\n";
    // One row a fixture, as the columns of Fixture read.
    // clang-format off
    return {
        {"SHA256SUMS", iso, {{"SHA256SUMS", others + line256}}, Extra::None, Outcome::Found,
         HashAlgorithm::Sha256, "SHA256SUMS", true},
        {"binary mark", iso, {{"SHA256SUMS", "{sha256} *debian-12.iso\n"}}, Extra::None,
         Outcome::Found, HashAlgorithm::Sha256, "SHA256SUMS", true},
        {"sha256sums in lower case", iso, {{"sha256sums", line256}}, Extra::None, Outcome::Found,
         HashAlgorithm::Sha256, "sha256sums", true},
        {"sha256sum.txt", iso, {{"sha256sum.txt", line256}}, Extra::None, Outcome::Found,
         HashAlgorithm::Sha256, "sha256sum.txt", true},
        {"SHA256SUMS.TXT", iso, {{"SHA256SUMS.TXT", line256}}, Extra::None, Outcome::Found,
         HashAlgorithm::Sha256, "SHA256SUMS.TXT", true},
        {"CHECKSUM in tag form, clear-signed", iso,
         {{"Fedora-Workstation-39-x86_64-CHECKSUM",
           "-----BEGIN PGP SIGNED MESSAGE-----\nHash: SHA256\n\n"
           "# Fedora-Workstation-Live-x86_64-39.iso: 2186 MiB\n"
           "SHA256 (debian-12.iso) = {sha256}\n"
           "-----BEGIN PGP SIGNATURE-----\n\niQIzBAEBCAAdFiEE\n-----END PGP SIGNATURE-----\n"}},
         Extra::None, Outcome::Found, HashAlgorithm::Sha256,
         "Fedora-Workstation-39-x86_64-CHECKSUM", true,
         ", signatures cannot be checked: the signature could not be read"},
        {"NAME.sha256", iso, {{"debian-12.iso.sha256", line256}}, Extra::None, Outcome::Found,
         HashAlgorithm::Sha256, "debian-12.iso.sha256", true},
        {"NAME.md5", iso, {{"debian-12.iso.md5", "{md5}  debian-12.iso\n"}}, Extra::None,
         Outcome::Found, HashAlgorithm::Md5, "debian-12.iso.md5", true},
        {"NAME.SHA1 in upper case", iso, {{"debian-12.iso.SHA1", "{sha1}  debian-12.iso\n"}},
         Extra::None, Outcome::Found, HashAlgorithm::Sha1, "debian-12.iso.SHA1", true},
        {"MD5SUMS", iso, {{"MD5SUMS", "{md5}  debian-12.iso\n"}}, Extra::None, Outcome::Found,
         HashAlgorithm::Md5, "MD5SUMS", true},
        {".sums with SHA-512", iso, {{"release.sums", "{sha512}  debian-12.iso\n"}}, Extra::None,
         Outcome::Found, HashAlgorithm::Sha512, "release.sums", true},
        {"./ prefix", iso, {{"SHA256SUMS", "{sha256}  ./debian-12.iso\n"}}, Extra::None,
         Outcome::Found, HashAlgorithm::Sha256, "SHA256SUMS", true},
        {"folder prefix", iso, {{"SHA256SUMS", "{sha256}  images/amd64/debian-12.iso\n"}},
         Extra::None, Outcome::Found, HashAlgorithm::Sha256, "SHA256SUMS", true},
        {"wrong checksum", iso, {{"SHA256SUMS", "{wrong256}  debian-12.iso\n"}}, Extra::None,
         Outcome::Found, HashAlgorithm::Sha256, "SHA256SUMS", false},
        {"two lists agree", iso,
         {{"SHA256SUMS", line256}, {"debian-12.iso.sha256", "{sha256}  debian-12.iso\n"}},
         Extra::None, Outcome::Found, HashAlgorithm::Sha256, "debian-12.iso.sha256", true},
        {"two lists disagree", iso,
         {{"SHA256SUMS", line256}, {"debian-12.iso.sha256", "{wrong256}  debian-12.iso\n"}},
         Extra::None, Outcome::Disagreement, -1, "", false},
        {"two lines of one list disagree", iso,
         {{"SHA256SUMS", line256 + "{wrong256}  old/debian-12.iso\n"}}, Extra::None,
         Outcome::Disagreement, -1, "", false},
        {"strongest wins", iso,
         {{"MD5SUMS", "{md5}  debian-12.iso\n"},
          {"SHA1SUMS", "{sha1}  debian-12.iso\n"},
          {"SHA512SUMS", "{sha512}  debian-12.iso\n"},
          {"SHA256SUMS", line256}},
         Extra::None, Outcome::Found, HashAlgorithm::Sha512, "SHA512SUMS", true},
        {"a weaker list disagrees", iso,
         {{"MD5SUMS", "{md5}  debian-12.iso\n"},
          {"debian-12.iso.md5", "d41d8cd98f00b204e9800998ecf8427e  debian-12.iso\n"},
          {"SHA512SUMS", "{sha512}  debian-12.iso\n"}},
         Extra::None, Outcome::Disagreement, -1, "", false},
        {"listed under another name only", "debian-12(1).iso", {{"SHA256SUMS", line256}},
         Extra::None, Outcome::NotFound, -1, "", false},
        {"listed in another letter case", "Debian-12.iso", {{"SHA256SUMS", line256}},
         Extra::None, Outcome::NotFound, -1, "", false},
        {"no list's name", iso, {{"notes.txt", line256}}, Extra::None, Outcome::NotFound, -1, "",
         false},
        {"no list at all", iso, {}, Extra::None, Outcome::NotFound, -1, "", false},
        {"list of 2 MiB", iso, {}, Extra::LargeList, Outcome::NotFound, -1, "", false},
        {"FIFO named SHA256SUMS", iso, {{"debian-12.iso.md5", "{md5}  debian-12.iso\n"}},
         Extra::Fifo, Outcome::Found, HashAlgorithm::Md5, "debian-12.iso.md5", true},
        {"folder named SHA256SUMS", iso, {}, Extra::FolderWithListName, Outcome::NotFound, -1, "",
         false},
        {"10 000 files in the folder", iso, {{"SHA256SUMS", line256}}, Extra::ManyFiles,
         Outcome::Found, HashAlgorithm::Sha256, "SHA256SUMS", true},
        {"more than 64 lists, the file's own first", iso,
         {{"debian-12.iso.sha256", line256}}, Extra::ManyLists, Outcome::Found,
         HashAlgorithm::Sha256, "debian-12.iso.sha256", true},
        {"more than 64 lists, the 71st not read", iso, {{"zz.sums", line256}}, Extra::ManyLists,
         Outcome::NotFound, -1, "", false},
        {"name that is not UTF-8", "caf\xe9.iso", {{"SHA256SUMS", "{sha256}  caf\xe9.iso\n"}},
         Extra::None, Outcome::Found, HashAlgorithm::Sha256, "SHA256SUMS", true},
        // 128 digits: the list's name tells BLAKE2b-512 from SHA-512.
        {"b2sums.txt", iso, {{"b2sums.txt", "{blake2b}  debian-12.iso\n"}}, Extra::None,
         Outcome::Found, HashAlgorithm::Blake2b, "b2sums.txt", true},
    };
    // clang-format on
}

void addRows()
{
    // QTest handles the column through its meta-type, hence the Q_DECLARE_METATYPE for Fixture in
    // the header.
    QTest::addColumn<Fixture>("fixture");
    for (const Fixture &fixture : fixtures())
        QTest::newRow(fixture.row) << fixture;
}

// Members are built in the order the class declares them, so ok must stay declared after fixture
// and dir, which its initialiser reads. If layOut() fails half way, ok is false and the files
// already written stay until destruction.
LaidOut::LaidOut(const Fixture &laid)
    : fixture(laid)
    , ok(dir.isValid() && layOut(fixture, dir.path()))
{
}

// The body runs before dir is destroyed, so the names QTemporaryDir cannot handle are gone when it
// removes the rest, extras included. The results of unlink() are ignored because a failed layout
// may lack some files.
LaidOut::~LaidOut()
{
    // QTemporaryDir cannot remove names that are not UTF-8.
    const QByteArray base = QFile::encodeName(dir.path()) + '/';
    ::unlink((base + fixture.fileName).constData());
    for (const auto &list : fixture.lists)
        ::unlink((base + list.first).constData());
}

QByteArray LaidOut::filePath() const
{
    return QFile::encodeName(dir.path()) + '/' + fixture.fileName;
}

// Stops at the first failure and leaves what is already written. Fifo, LargeList and
// FolderWithListName take the name SHA256SUMS, so their fixtures must not also list it: mkfifo()
// and mkdir() would fail, and the large list would overwrite it.
bool layOut(const Fixture &fixture, const QString &folder)
{
    const QByteArray base = QFile::encodeName(folder) + '/';
    if (!writeNativeFile(base + fixture.fileName, Content))
        return false;
    for (const auto &[name, text] : fixture.lists) {
        if (!writeNativeFile(base + name, expand(text)))
            return false;
    }
    switch (fixture.extra) {
    case Extra::None:
        return true;
    case Extra::Fifo:
        // Nothing here opens the FIFO for writing, so a reader opening it in blocking mode would
        // wait without end.
        return ::mkfifo((base + "SHA256SUMS").constData(), 0644) == 0;
    case Extra::LargeList:
        // The first line has 64 + 2 + 13 + 1 = 80 bytes; 2 << 20 = 2097152 bytes follow, all '#'
        // but for a line break at offset 4096. The right checksum stands at the very front, yet
        // the row expects NotFound.
        return writeNativeFile(base + "SHA256SUMS",
                               expand("{sha256}  debian-12.iso\n")
                                   + QByteArray(2 << 20, '#').replace(4096, 1, "\n"));
    case Extra::ManyFiles:
        for (int i = 0; i < 10000; ++i) {
            if (!writeNativeFile(
                    base + "file-" + QByteArray::number(i).rightJustified(5, '0') + ".bin", {}))
                return false;
        }
        return true;
    case Extra::ManyLists:
        // Makes decoy-00.sums to decoy-69.sums. In byte order debian-12.iso.sha256 sorts before
        // them and zz.sums after them, as the 71st list.
        for (int i = 0; i < 70; ++i) {
            if (!writeNativeFile(base + "decoy-" + QByteArray::number(i).rightJustified(2, '0')
                                     + ".sums",
                                 expand("{wrong256}  other.iso\n")))
                return false;
        }
        return true;
    case Extra::FolderWithListName:
        return QDir(folder).mkdir(QStringLiteral("SHA256SUMS"));
    }
    // Reached only by a value outside the enum. Without a default branch the compiler can warn
    // about an enumerator that has no case.
    return false;
}

} // namespace listfixtures
