/*
 * Checks three functions by table: one tells the algorithm from a checksum's text, one picks the
 * checksum for a given file out of pasted text, and one counts the characters an edit put in. The
 * tests hand over everything as arguments and share only the constants below, so their order does
 * not matter. Rows are built by cutting, joining or changing the case of those constants, which
 * keeps each row down to the one property it tests.
 */
#include "hashalgorithm.h"
#include "pastedchecksum.h"

#include <QTest>

namespace {

// The rows rely on the lengths of these four: 32, 40, 64 and 128 hexadecimal digits.
const QString EmptyMd5 = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
const QString EmptySha1 = QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709");
const QString EmptySha256 = QStringLiteral(
    "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
const QString EmptySha512 = QStringLiteral(
    "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2877"
    "eec2f63b931bd47417a81a538327af927da3e");

} // namespace

class TestPastedChecksum : public QObject
{
    Q_OBJECT

private slots:
    void algorithmOf_data();
    void algorithmOf();
    void extract_data();
    void extract();
    void insertedLength_data();
    void insertedLength();
};

void TestPastedChecksum::algorithmOf_data()
{
    QTest::addColumn<QString>("text");
    // An int and not the enum, so that the same column can hold -1 for text that is no checksum.
    QTest::addColumn<int>("algorithm");
    QTest::newRow("MD5") << EmptyMd5 << int(HashAlgorithm::Md5);
    QTest::newRow("SHA-1") << EmptySha1 << int(HashAlgorithm::Sha1);
    QTest::newRow("SHA-256") << EmptySha256 << int(HashAlgorithm::Sha256);
    QTest::newRow("SHA-512") << EmptySha512 << int(HashAlgorithm::Sha512);
    QTest::newRow("upper case") << EmptySha256.toUpper() << int(HashAlgorithm::Sha256);
    QTest::newRow("mixed case") << EmptyMd5.left(10).toUpper() + EmptyMd5.mid(10)
                                << int(HashAlgorithm::Md5);
    // Blanks at either end are ignored, whereas the blank inside the digits further down spoils
    // the text.
    QTest::newRow("blanks and line break around") << " \t" + EmptySha1 + "\r\n"
                                                  << int(HashAlgorithm::Sha1);
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("one digit short") << EmptyMd5.left(31) << -1;
    QTest::newRow("one digit more") << EmptySha1 + "0" << -1;
    // 48 digits lie between SHA-1 with 40 and SHA-256 with 64. Only an exact length counts, not
    // the nearest one.
    QTest::newRow("between the lengths") << EmptySha256.left(48) << -1;
    // 31 digits and a "g" make 32 characters, so the length is right and only the letter is wrong.
    QTest::newRow("not hexadecimal") << EmptyMd5.left(31) + "g" << -1;
    // mid(17) drops the digit that the blank replaces: 16 + 1 + 15 is still 32, so the length
    // cannot be what rejects it.
    QTest::newRow("inner blank") << EmptyMd5.left(16) + " " + EmptyMd5.mid(17) << -1;
    // U+FF10 is a digit to Unicode and there are 32 of them, so a check that accepts any Unicode
    // digit would take this for MD5.
    QTest::newRow("full-width digits") << QString(32, QChar(0xff10)) << -1;
}

void TestPastedChecksum::algorithmOf()
{
    QFETCH(QString, text);
    QFETCH(int, algorithm);
    QCOMPARE(pastedchecksum::algorithmOf(text), algorithm);
}

void TestPastedChecksum::extract_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("expected");
    const QString name = QStringLiteral("debian-12.iso");
    const QString none; // null: the text stays as it is

    QTest::newRow("bare checksum") << EmptySha256 << name << none;
    QTest::newRow("bare checksum with blanks") << "  " + EmptySha256 + "\n" << name << none;
    QTest::newRow("BSD format") << "SHA256 (debian-12.iso) = " + EmptySha256 << name << EmptySha256;
    QTest::newRow("coreutils format") << EmptySha256 + "  debian-12.iso" << name << EmptySha256;
    QTest::newRow("binary mark") << EmptySha1 + " *debian-12.iso\n" << name << EmptySha1;
    QTest::newRow("prefix") << "sha256:" + EmptySha256 << name << EmptySha256;
    // The digits come back in the case they were pasted in.
    QTest::newRow("label") << "MD5: " + EmptyMd5.toUpper() << name << EmptyMd5.toUpper();
    QTest::newRow("SHA-512 in a sentence")
        << "The SHA-512 checksum is " + EmptySha512 + "." << QString() << EmptySha512;
    // With a single checksum in the text the file name plays no part; it decides only between
    // several.
    QTest::newRow("other file's name is no matter with one run")
        << EmptyMd5 + "  other.iso" << name << EmptyMd5;
    QTest::newRow("hex run of a wrong length") << "sha256:" + EmptySha256.left(63) << name << none;
    // 130 digits must not be cut down to a SHA-512 of 128.
    QTest::newRow("run too long") << EmptySha512 + "ab" << name << none;
    // "beef" and the 32 digits form one run of 36, which fits no algorithm, although its last 32
    // digits alone would.
    QTest::newRow("run glued to hex letters") << "checksum:beef" + EmptyMd5 << name << none;
    QTest::newRow("no hex") << "Download the image and check it" << name << none;
    QTest::newRow("empty") << QString() << name << none;

    // The first two lines carry the same digits in different case, so the result shows which line
    // was chosen. The third line's name merely begins with the wanted one.
    const QString list = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855  "
                         "debian-12.0-amd64.iso\n"
        + EmptySha256.toUpper() + "  debian-12.iso\r\n"
        + "0000000000000000000000000000000000000000000000000000000000000000  debian-12.iso.sig\n";
    QTest::newRow("list, line with the name") << list << name << EmptySha256.toUpper();
    // The folder in front of the name is ignored when the line is matched.
    QTest::newRow("list, name with its folder") << EmptySha256 + "  ./images/debian-12.iso\n"
            + EmptyMd5 + "  other.iso" << name << EmptySha256;
    QTest::newRow("list, BSD lines")
        << "SHA1 (a.iso) = " + EmptySha1 + "\nSHA1 (debian-12.iso) = " + EmptySha1.toUpper() << name
        << EmptySha1.toUpper();
    // When several checksums are present and none can be tied to the file, the answer is null and
    // not the first one found.
    QTest::newRow("list, no line names the file") << list << QStringLiteral("ubuntu.iso") << none;
    QTest::newRow("list, no file open") << list << QString() << none;
    QTest::newRow("list, a name that only contains it")
        << EmptySha256 + "  debian-12.iso.sig\n" + EmptyMd5 + "  other" << name << none;
    // Two different checksums for one name contradict each other, so neither is taken; the same
    // one repeated, as in the next row, is no contradiction.
    QTest::newRow("list, two checksums for the file")
        << EmptySha256 + "  debian-12.iso\n" + EmptyMd5 + "  debian-12.iso" << name << none;
    QTest::newRow("list, the same checksum twice")
        << EmptySha256 + "  debian-12.iso\n" + EmptySha256 + "  debian-12.iso" << name
        << EmptySha256;

    // About 80 characters a line make some 1.6 million in all. The matching line comes last, so
    // the whole text has to be gone through, and its SHA-512 cannot be confused with the lines
    // before it.
    QString megabytes;
    for (int i = 0; i < 20000; ++i)
        megabytes += EmptySha256 + QStringLiteral("  file-%1.iso\n").arg(i);
    QTest::newRow("megabytes, the name at the end") << megabytes + EmptySha512 + "  debian-12.iso\n"
                                                    << name << EmptySha512;
}

void TestPastedChecksum::extract()
{
    QFETCH(QString, text);
    QFETCH(QString, fileName);
    QFETCH(QString, expected);
    const QString result = pastedchecksum::extract(text, fileName);
    QCOMPARE(result, expected);
    // QString treats null and empty as equal, so the comparison above would let an empty result
    // pass where null is expected.
    QCOMPARE(result.isNull(), expected.isNull());
}

void TestPastedChecksum::insertedLength_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("inserted");
    QTest::newRow("typed at the end") << "ab"
                                      << "abc" << 1;
    QTest::newRow("typed in the middle") << "ac"
                                         << "abc" << 1;
    // Only the "a" and the "f" are common to both texts, which leaves the "x" as the one inserted
    // character.
    QTest::newRow("typed over a selection") << "abcdef"
                                            << "axf" << 1;
    // Both letters match from the front and also from the back. Counting them twice would give 3 -
    // 2 - 2 = -1 and not 1.
    QTest::newRow("same letter typed again") << "aa"
                                             << "aaa" << 1;
    // A pure deletion counts as 0, not as a negative number.
    QTest::newRow("deleted") << "abc"
                             << "ab" << 0;
    QTest::newRow("pasted into nothing") << "" << EmptyMd5 << 32;
    QTest::newRow("pasted over everything") << "xyz" << EmptyMd5 << 32;
    QTest::newRow("pasted in the middle") << "ab"
                                          << "a123b" << 3;
}

void TestPastedChecksum::insertedLength()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, inserted);
    // QCOMPARE wants the same type on both sides, hence the conversion of the int column.
    QCOMPARE(pastedchecksum::insertedLength(before, after), qsizetype(inserted));
}

// Only strings are handled, so a run without a GUI application is enough.
QTEST_GUILESS_MAIN(TestPastedChecksum)
#include "tst_pastedchecksum.moc"
