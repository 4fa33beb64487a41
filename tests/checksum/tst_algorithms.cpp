/*
 * Compares the program's algorithm table with a list of expected rows, and checks the lookups,
 * digit counts and same-length pairs that go with it. The data test goes from the expected rows to
 * the table, and everyRowTested goes the other way, so a row added to the table without an entry
 * here fails. Content is fed from memory through the same read callbacks the streaming functions
 * take, which makes the end of input and the number of reads visible to the tests.
 */
#include "hashalgorithm.h"

#include <QSet>
#include <QTest>

#include <string>

namespace {

// The callback copies as much as fits and returns the count, then 0 at the end. For "abc" the
// first call gives 3 bytes if the buffer has room, and the next gives 0, which ends the stream.
std::string checksumOf(int algorithm, const QByteArray &content)
{
    qsizetype offset = 0;
    return streamChecksum(algorithm, [&](char *buffer, long long size) {
        // The type is spelled out because qsizetype and long long need not be the same type, and
        // std::min takes two of one type.
        const long long n = std::min<long long>(size, content.size() - offset);
        std::memcpy(buffer, content.constData() + offset, std::size_t(n));
        offset += qsizetype(n);
        return n;
    });
}

QByteArray bytes(std::string_view text)
{
    // A string_view need not end in a null character, so the length is passed along.
    return QByteArray(text.data(), qsizetype(text.size()));
}

struct Expected
{
    int algorithm;
    const char *word;
    const char *tag;
    const char *name;
    // The checksum of "abc", as the program writes it.
    const char *abc;
};

// The order is free, as everyRowTested searches by value. Letter case counts, because digests are
// compared exactly: SHA-1 is the one written in capitals.
const Expected Rows[] = {
    {HashAlgorithm::Md5, "md5", "MD5", "MD5", "900150983cd24fb0d6963f7d28e17f72"},
    {HashAlgorithm::Sha1, "sha1", "SHA1", "SHA-1", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
    {HashAlgorithm::Sha256, "sha256", "SHA256", "SHA-256",
     "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {HashAlgorithm::Sha512, "sha512", "SHA512", "SHA-512",
     "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
     "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
    {HashAlgorithm::Sha224, "sha224", "SHA224", "SHA-224",
     "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7"},
    {HashAlgorithm::Sha384, "sha384", "SHA384", "SHA-384",
     "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed"
     "8086072ba1e7cc2358baeca134c825a7"},
    {HashAlgorithm::Blake2b, "blake2b", "BLAKE2b", "BLAKE2b-512",
     "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d1"
     "7d87c5392aab792dc252d5de4533cc9518d38aa8dbf1925ab92386edd4009923"},
    {HashAlgorithm::Blake3, "blake3", "BLAKE3", "BLAKE3",
     "6437b3ac38465133ffb63b75273a8db548c558465d79db03fd359c6cd5bd9d85"},
};

} // namespace

// Each row of the algorithm table and the views derived from it.
class TestAlgorithms : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void everyRowTested();
    void lookupsMissNothingElse();
    void sameLengthPairs();
};

void TestAlgorithms::rows_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("abc");
    for (const Expected &row : Rows) {
        QTest::newRow(row.name) << row.algorithm << QByteArray(row.word) << QByteArray(row.tag)
                                << QByteArray(row.name) << QByteArray(row.abc);
    }
}

void TestAlgorithms::rows()
{
    QFETCH(int, algorithm);
    QFETCH(QByteArray, word);
    QFETCH(QByteArray, tag);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, abc);

    const AlgorithmInfo *info = algorithmInfo(algorithm);
    QVERIFY(info);
    QCOMPARE(bytes(info->word), word);
    QCOMPARE(bytes(algorithmTag(algorithm)), tag);
    QCOMPARE(bytes(algorithmName(algorithm)), name);
    QCOMPARE(algorithmForWord(word.toStdString()), algorithm);
    QCOMPARE(QByteArray::fromStdString(checksumOf(algorithm, "abc")), abc);
    QCOMPARE(std::size_t(abc.size()), info->hexDigits());
    QVERIFY(info->hexDigits() <= longestHexDigits());
    // A digit count names the first row that has it.
    const int byLength = algorithmForHexLength(std::size_t(abc.size()));
    QVERIFY(byLength >= 0);
    // Both pointers lead into the one table, so comparing them compares row order. SHA-256 and
    // BLAKE3 both have 64 digits, and for either the lookup must return whichever stands first.
    QVERIFY(algorithmInfo(byLength) <= info);
    QCOMPARE(algorithmInfo(byLength)->hexDigits(), info->hexDigits());
}

void TestAlgorithms::everyRowTested()
{
    // The values 0 and 1 are stored in settings files and command lines, and the window
    // lists the rows in table order.
    QCOMPARE(Algorithms[0].algorithm, int(HashAlgorithm::Md5));
    QCOMPARE(Algorithms[1].algorithm, int(HashAlgorithm::Sha1));
    QSet<int> values;
    QSet<QByteArray> words;
    QSet<QByteArray> tags;
    for (const AlgorithmInfo &info : Algorithms) {
        // Sets drop duplicates, so a size equal to the row count below proves that no value, word
        // or tag occurs twice.
        values << info.algorithm;
        words << bytes(info.word);
        tags << bytes(info.tag);
        const bool tested = std::any_of(std::begin(Rows), std::end(Rows), [&info](const Expected &row) {
            return row.algorithm == info.algorithm;
        });
        QVERIFY2(tested, info.name.data());
    }
    const qsizetype rows = qsizetype(std::size(Algorithms));
    QCOMPARE(values.size(), rows);
    QCOMPARE(words.size(), rows);
    QCOMPARE(tags.size(), rows);
}

void TestAlgorithms::lookupsMissNothingElse()
{
    QCOMPARE(algorithmInfo(-1), nullptr);
    QCOMPARE(algorithmInfo(int(std::size(Algorithms)) + 100), nullptr);
    // Words are matched with their case: sha256 is found, while its tag SHA256 is not a word.
    QCOMPARE(algorithmForWord("SHA256"), -1);
    QCOMPARE(algorithmForWord(""), -1);
    QCOMPARE(algorithmForHexLength(0), -1);
    // One digit more than MD5's 32, so a near miss must not be rounded to a neighbour.
    QCOMPARE(algorithmForHexLength(33), -1);
    QVERIFY(algorithmTag(-1).empty());
    // An unknown algorithm gives an empty checksum and no exception.
    QVERIFY(checksumOf(-1, "abc").empty());
}

// The digit counts two rows share are exactly the pairs, each with both checksums from one
// pass over the input.
void TestAlgorithms::sameLengthPairs()
{
    for (const AlgorithmInfo &a : Algorithms) {
        for (const AlgorithmInfo &b : Algorithms) {
            // Passes over a row paired with itself and the mirrored order, so each pair is seen
            // once with the earlier row as a.
            if (&a >= &b || a.hexDigits() != b.hexDigits())
                continue;
            // One pair can name only one partner, so a third row with the same digit count would
            // fail here until the pairs are reworked.
            const SameLengthPair *pair = sameLengthPair(a.algorithm);
            QVERIFY2(pair && pair->second == b.algorithm, a.name.data());
        }
    }
    QByteArray content(300000, Qt::Uninitialized);
    // The product alone repeats every 256 bytes. The added term rises by one every 1024 bytes, so
    // byte 0 is 0 but byte 1024 is 1, and swapped blocks change the digest.
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 7 + (i >> 10));
    for (const SameLengthPair &pair : SameLength) {
        QCOMPARE(algorithmInfo(pair.first)->hexDigits(), algorithmInfo(pair.second)->hexDigits());
        QCOMPARE(algorithmForHexLength(algorithmInfo(pair.second)->hexDigits()), pair.first);
        qsizetype offset = 0;
        int ends = 0;
        std::string also;
        const std::string first = streamChecksumPair(pair.first, [&](char *buffer, long long size) {
            const long long n = std::min<long long>(size, content.size() - offset);
            std::memcpy(buffer, content.constData() + offset, std::size_t(n));
            offset += qsizetype(n);
            // Counts the calls that found nothing left. One is expected: the reader must not be
            // asked again after it has reported the end.
            ends += n == 0;
            return n;
        }, {}, also);
        QCOMPARE(offset, content.size());
        QCOMPARE(ends, 1);
        QCOMPARE(first, checksumOf(pair.first, content));
        QCOMPARE(also, checksumOf(pair.second, content));
    }
    // Starts with text in it to show that the output is cleared. No other row has MD5's 32 digits,
    // so there is no second checksum to put there.
    std::string also = "left over";
    QCOMPARE(streamChecksumPair(HashAlgorithm::Md5, [](char *, long long) { return 0LL; }, {}, also),
             checksumOf(HashAlgorithm::Md5, QByteArray()));
    QVERIFY(also.empty());
}

QTEST_APPLESS_MAIN(TestAlgorithms)
#include "tst_algorithms.moc"
