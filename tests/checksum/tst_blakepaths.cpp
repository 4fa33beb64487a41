/*
 * Checks each implementation of the BLAKE2b and BLAKE3 compression against known digests and
 * against the portable one. The data tests carry an algorithm and a path name per row; fetchPath
 * turns them back into function pointers, and rows the processor cannot run are skipped. Some
 * tests call the compression functions directly, others select a path and go through the digest
 * classes. The selection is shared by the whole process, so expected values are computed while the
 * portable path is selected, and cleanupTestCase puts the environment's choice back. The threaded
 * BLAKE3 and the choice of the quickest path are tested last.
 */
#include "blake2bdigest.h"
#include "blake3.h"
#include "blake3digest.h"
#include "blake3threads.h"
#include "compress.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#include <unistd.h>
#endif

// BLAKE2b's and BLAKE3's paths: the published vectors through the digests on every path,
// and each vector path against the portable one on the same inputs, at unaligned starts,
// in runs of every shape, and ending at an inaccessible page.

namespace {

enum Algorithm { Blake2b, Blake3 };

// One row for either algorithm. Only the function pointer that belongs to the algorithm is set;
// the other is null and must not be called.
struct AnyPath
{
    Algorithm algorithm;
    QString name;
    bool supported;
    QString needs;
    compress::Blake2bFunction blake2b;
    compress::Blake3Function blake3;
};

QList<AnyPath> allPaths()
{
    QList<AnyPath> paths;
    for (const auto &p : compress::blake2b().paths())
        paths.append({Blake2b, QString::fromLatin1(p.name), p.supported(),
                      QString::fromLatin1(p.needs), p.function, nullptr});
    for (const auto &p : compress::blake3().paths())
        paths.append({Blake3, QString::fromLatin1(p.name), p.supported(),
                      QString::fromLatin1(p.needs), nullptr, p.function});
    return paths;
}

// Bytes that differ from block to block and word to word, so a misplaced one shows.
QByteArray pattern(int n, unsigned seed = 1)
{
    QByteArray data(n, Qt::Uninitialized);
    // The multiplier is odd, so any seed but 0 gives a start other than 0. A seed of 0 would stay
    // 0 through the shifts and fill the array with zero bytes.
    std::uint32_t x = 0x9e3779b9u * seed;
    for (int i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        data[i] = char(x >> 24);
    }
    return data;
}

// The input of the BLAKE3 team's vectors: 0, 1, ..., 250, 0, 1, ...
QByteArray vectorInput(int n)
{
    QByteArray data(n, Qt::Uninitialized);
    // 251 shares no factor with the block and chunk sizes, so neighbouring chunks differ: byte
    // 1024 is 20, where byte 0 is 0.
    for (int i = 0; i < n; ++i)
        data[i] = char(i % 251);
    return data;
}

// Feeds data in pieces of the given sizes, round and round; 0 for all at once.
template<typename Digest>
void feed(Digest &digest, const QByteArray &data, const QList<int> &pieces)
{
    // Sizes are taken in turn and the last piece is cut to what is left: 150 bytes with 63, 65,
    // 1000 go in as 63, 65 and 22. An empty list hands over everything in one update. Sizes must
    // be positive, since a 0 would never advance, and empty data leads to no update at all.
    qsizetype pos = 0;
    for (int i = 0; pos < data.size(); ++i) {
        const qsizetype n = pieces.isEmpty() ? data.size()
                                             : qMin<qsizetype>(pieces[i % pieces.size()],
                                                               data.size() - pos);
        digest.update(data.constData() + pos, std::uint32_t(n));
        pos += n;
    }
}

// Hashes on whichever path was selected last, so callers select first.
QByteArray blake2bHex(const QByteArray &data, const QList<int> &pieces = {})
{
    Blake2bDigest digest;
    feed(digest, data, pieces);
    unsigned char bytes[64];
    digest.final(bytes);
    return QByteArray(reinterpret_cast<const char *>(bytes), 64).toHex();
}

QByteArray blake3Hex(const QByteArray &data, const QList<int> &pieces = {})
{
    Blake3Digest digest;
    feed(digest, data, pieces);
    unsigned char bytes[32];
    digest.final(bytes);
    return QByteArray(reinterpret_cast<const char *>(bytes), 32).toHex();
}

// The state of a BLAKE2b compression run, as hex, from fixed starting words and count.
QByteArray blake2bRun(compress::Blake2bFunction f, const unsigned char *data, std::size_t blocks,
                      std::uint64_t countLow = 0)
{
    // The starting words are arbitrary, as the results are only compared between paths and not
    // with published digests.
    std::uint64_t state[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    std::uint64_t count[2] = {countLow, 0};
    f(state, count, data, blocks, false);
    QByteArray out(reinterpret_cast<const char *>(state), sizeof state);
    // The count is part of the result, so a path that compresses correctly but advances the count
    // wrongly still shows up.
    out += QByteArray(reinterpret_cast<const char *>(count), sizeof count);
    return out.toHex();
}

QByteArray blake3Run(compress::Blake3Function f, const unsigned char *data, std::size_t count,
                     std::size_t blocks, std::uint64_t counter, std::uint32_t flags)
{
    // Each input gives 32 bytes of output, so a count of 0 yields an empty string on every path.
    QByteArray out(int(32 * count), '\0');
    f(data, count, blocks, counter, flags, reinterpret_cast<unsigned char *>(out.data()));
    return out.toHex();
}

struct Blake3Vector
{
    int length;
    const char *hash;
};

// The default-mode hashes of the BLAKE3 team's test_vectors.json (public domain, CC0 or
// Apache-2.0): the first 32 bytes of each "hash".
const Blake3Vector Blake3Vectors[] = {
        {0, "af1349b9f5f9a1a6a0404dea36dcc9499bcb25c9adc112b7cc9a93cae41f3262"},
        {1, "2d3adedff11b61f14c886e35afa036736dcd87a74d27b5c1510225d0f592e213"},
        {2, "7b7015bb92cf0b318037702a6cdd81dee41224f734684c2c122cd6359cb1ee63"},
        {3, "e1be4d7a8ab5560aa4199eea339849ba8e293d55ca0a81006726d184519e647f"},
        {4, "f30f5ab28fe047904037f77b6da4fea1e27241c5d132638d8bedce9d40494f32"},
        {5, "b40b44dfd97e7a84a996a91af8b85188c66c126940ba7aad2e7ae6b385402aa2"},
        {6, "06c4e8ffb6872fad96f9aaca5eee1553eb62aed0ad7198cef42e87f6a616c844"},
        {7, "3f8770f387faad08faa9d8414e9f449ac68e6ff0417f673f602a646a891419fe"},
        {8, "2351207d04fc16ade43ccab08600939c7c1fa70a5c0aaca76063d04c3228eaeb"},
        {63, "e9bc37a594daad83be9470df7f7b3798297c3d834ce80ba85d6e207627b7db7b"},
        {64, "4eed7141ea4a5cd4b788606bd23f46e212af9cacebacdc7d1f4c6dc7f2511b98"},
        {65, "de1e5fa0be70df6d2be8fffd0e99ceaa8eb6e8c93a63f2d8d1c30ecb6b263dee"},
        {127, "d81293fda863f008c09e92fc382a81f5a0b4a1251cba1634016a0f86a6bd640d"},
        {128, "f17e570564b26578c33bb7f44643f539624b05df1a76c81f30acd548c44b45ef"},
        {129, "683aaae9f3c5ba37eaaf072aed0f9e30bac0865137bae68b1fde4ca2aebdcb12"},
        {1023, "10108970eeda3eb932baac1428c7a2163b0e924c9a9e25b35bba72b28f70bd11"},
        {1024, "42214739f095a406f3fc83deb889744ac00df831c10daa55189b5d121c855af7"},
        {1025, "d00278ae47eb27b34faecf67b4fe263f82d5412916c1ffd97c8cb7fb814b8444"},
        {2048, "e776b6028c7cd22a4d0ba182a8bf62205d2ef576467e838ed6f2529b85fba24a"},
        {2049, "5f4d72f40d7a5f82b15ca2b2e44b1de3c2ef86c426c95c1af0b6879522563030"},
        {3072, "b98cb0ff3623be03326b373de6b9095218513e64f1ee2edd2525c7ad1e5cffd2"},
        {3073, "7124b49501012f81cc7f11ca069ec9226cecb8a2c850cfe644e327d22d3e1cd3"},
        {4096, "015094013f57a5277b59d8475c0501042c0b642e531b0a1c8f58d2163229e969"},
        {4097, "9b4052b38f1c5fc8b1f9ff7ac7b27cd242487b3d890d15c96a1c25b8aa0fb995"},
        {5120, "9cadc15fed8b5d854562b26a9536d9707cadeda9b143978f319ab34230535833"},
        {5121, "628bd2cb2004694adaab7bbd778a25df25c47b9d4155a55f8fbd79f2fe154cff"},
        {6144, "3e2e5b74e048f3add6d21faab3f83aa44d3b2278afb83b80b3c35164ebeca205"},
        {6145, "f1323a8631446cc50536a9f705ee5cb619424d46887f3c376c695b70e0f0507f"},
        {7168, "61da957ec2499a95d6b8023e2b0e604ec7f6b50e80a9678b89d2628e99ada77a"},
        {7169, "a003fc7a51754a9b3c7fae0367ab3d782dccf28855a03d435f8cfe74605e7817"},
        {8192, "aae792484c8efe4f19e2ca7d371d8c467ffb10748d8a5a1ae579948f718a2a63"},
        {8193, "bab6c09cb8ce8cf459261398d2e7aef35700bf488116ceb94a36d0f5f1b7bc3b"},
        {16384, "f875d6646de28985646f34ee13be9a576fd515f76b5b0a26bb324735041ddde4"},
        {31744, "62b6960e1a44bcc1eb1a611a8d6235b6b4b78f32e7abc4fb4c6cdcce94895c47"},
        {102400, "bc3e3d41a1146b069abffad3c0d44860cf664390afce4d9661f7902e7943e085"},
};

} // namespace

class TestBlakePaths : public QObject
{
    Q_OBJECT

private slots:
    // Stands first because QTest runs the slots in the order they are declared, and this one has
    // to see the choice before any test selects a path.
    void activeFollowsEnvironment();
    void cleanupTestCase();

    void vectorsOnEachPath_data();
    void vectorsOnEachPath();
    void everyLengthUnaligned_data();
    void everyLengthUnaligned();
    void blockRuns_data();
    void blockRuns();
    void noReadPastEnd_data();
    void noReadPastEnd();
    void blake3TreeBoundaries_data();
    void blake3TreeBoundaries();
    void threadsAgreeWithOne_data();
    void threadsAgreeWithOne();
    void threadsReadFailureAndCancel();
    void request();

private:
    void addPathRows(bool portableToo);
    AnyPath fetchPath();
};

void TestBlakePaths::addPathRows(bool portableToo)
{
    // Rows carry an int and a name, types QTest knows already, and not the function pointers
    // themselves.
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<QString>("path");
    for (const AnyPath &p : allPaths()) {
        // The portable path is the reference in some tests, where comparing it with itself would
        // show nothing.
        if (!portableToo && p.name == QLatin1String("portable"))
            continue;
        QTest::addRow("%s/%s", p.algorithm == Blake2b ? "blake2b" : "blake3", qPrintable(p.name))
            << int(p.algorithm) << p.name;
    }
}

// Reads the columns of the row that is running, so it works only in tests whose data function
// called addPathRows.
AnyPath TestBlakePaths::fetchPath()
{
    QFETCH(int, algorithm);
    QFETCH(QString, path);
    for (const AnyPath &p : allPaths()) {
        if (p.algorithm == algorithm && p.name == path)
            return p;
    }
    // Does not return, so the function needs no value after it.
    qFatal("no path %s", qPrintable(path));
}

void TestBlakePaths::activeFollowsEnvironment()
{
    // Null when the variable is not set, which forRequest answers with the quickest path.
    const char *request = std::getenv(compress::PathVariable);
    QVERIFY(compress::blake2b().active() == compress::blake2b().forRequest(request));
    QVERIFY(compress::blake3().active() == compress::blake3().forRequest(request));
}

void TestBlakePaths::cleanupTestCase()
{
    compress::select(std::getenv(compress::PathVariable));
}

void TestBlakePaths::vectorsOnEachPath_data()
{
    addPathRows(true);
}

// The digests with the path chosen, the input whole and in pieces that cross the block,
// chunk and read sizes: in pieces of a byte BLAKE3 hashes every chunk on its own, whole it
// hashes the subtrees on the path.
void TestBlakePaths::vectorsOnEachPath()
{
    const AnyPath path = fetchPath();
    // An unsupported path must not be called at all: its instructions could end the process.
    if (!path.supported)
        QSKIP(qPrintable(QStringLiteral("this processor lacks ") + path.needs));
    compress::select(qPrintable(path.name));
    // 63 bytes stop one short of a BLAKE3 block, and the next 65 end exactly on a BLAKE2b block at
    // 128. The pair of 5000 and 1 keeps moving the start of the large piece against the chunks.
    const QList<QList<int>> feeds = {{}, {1}, {63, 65, 1000}, {4096}, {5000, 1}};

    if (path.algorithm == Blake2b) {
        // Without this a selection that fell back to another path would go unnoticed, as that path
        // gives the same digests.
        QVERIFY(compress::blake2b().active() == path.blake2b);
        // RFC 7693, appendix A, and the empty message.
        const struct
        {
            QByteArray input;
            const char *digest;
        } vectors[] = {
            {QByteArray(),
             "786a02f742015903c6c6fd852552d272912f4740e15847618a86e217f71f5419"
             "d25e1031afee585313896444934eb04b903a685b1448b755d56f701afe9be2ce"},
            {QByteArray("abc"),
             "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d1"
             "7d87c5392aab792dc252d5de4533cc9518d38aa8dbf1925ab92386edd4009923"},
        };
        for (const auto &v : vectors) {
            for (const QList<int> &pieces : feeds)
                QCOMPARE(blake2bHex(v.input, pieces), QByteArray(v.digest));
        }
        return;
    }

    QVERIFY(compress::blake3().active() == path.blake3);
    for (const Blake3Vector &v : Blake3Vectors) {
        const QByteArray input = vectorInput(v.length);
        for (const QList<int> &pieces : feeds) {
            // Put on both sides of the comparison, so it cannot change the result but names the
            // failing length in the message. The tests below do the same.
            const QByteArray where = QByteArray::number(v.length) + " bytes: ";
            QCOMPARE(where + blake3Hex(input, pieces), where + v.hash);
        }
    }
}

void TestBlakePaths::everyLengthUnaligned_data()
{
    addPathRows(false);
}

// BLAKE2b: every message of 0 to 300 bytes at odd starts through the digest, against the
// portable path. BLAKE3's vector paths take whole chunks and parent nodes: every count of
// inputs up to 40 of 1, 2 and 16 blocks, both kinds, at odd starts, with counters that
// carry into their high word between lanes.
void TestBlakePaths::everyLengthUnaligned()
{
    const AnyPath path = fetchPath();
    if (!path.supported)
        QSKIP(qPrintable(QStringLiteral("this processor lacks ") + path.needs));

    if (path.algorithm == Blake2b) {
        const QByteArray data = pattern(340);
        // 301 entries for the lengths 0 to 300. All are filled before the path under test is
        // selected, since the digest follows the shared selection.
        QByteArray expected[301];
        compress::select("portable");
        for (int length = 0; length <= 300; ++length)
            expected[length] = blake2bHex(data.left(length));
        compress::select(qPrintable(path.name));
        for (int length = 0; length <= 300; ++length) {
            for (int offset : {1, 3, 8, 33}) {
                // The filler in front shifts the start of the message, and the buffer is cut to
                // the message's length.
                const QByteArray buffer = QByteArray(offset, '\xee') + data.left(length);
                Blake2bDigest digest;
                // A byte, then the rest: whole blocks from an odd address.
                const int first = qMin(length, 1);
                // For an empty message both updates pass 0 bytes, which has to give the same
                // digest as no update at all.
                digest.update(buffer.constData() + offset, std::uint32_t(first));
                digest.update(buffer.constData() + offset + first, std::uint32_t(length - first));
                unsigned char bytes[64];
                digest.final(bytes);
                const QByteArray where =
                    QByteArray::number(length) + "@" + QByteArray::number(offset) + ": ";
                QCOMPARE(where + QByteArray(reinterpret_cast<const char *>(bytes), 64).toHex(),
                         where + expected[length]);
            }
        }
        return;
    }

    // Room for 40 chunks, with 64 bytes to spare for the largest offset, 33.
    const QByteArray buffer = pattern(40 * 1024 + 64, 5);
    for (int offset : {0, 1, 7, 33}) {
        const auto *data = reinterpret_cast<const unsigned char *>(buffer.constData()) + offset;
        for (std::size_t blocks : {1, 2, 16}) {
            for (std::size_t count = 0; count <= 40; ++count) {
                // Keeps the inputs within the buffer. The largest case, 40 inputs of 16 blocks, is
                // exactly 40 KiB and still fits; a higher count would need a larger buffer.
                if (count * blocks * 64 > 40 * 1024)
                    break;
                // From 0xfffffffa, the sixth input has the last number that fits in 32 bits and
                // the seventh needs the high word. The last value starts with a high word that is
                // already set.
                for (std::uint64_t counter : {0ull, 7ull, 0xfffffffaull, 0x123456789ull}) {
                    for (std::uint32_t flags : {0u, blake3::Parent}) {
                        const QByteArray where = QByteArray::number(qulonglong(count)) + "x"
                            + QByteArray::number(qulonglong(blocks)) + " from "
                            + QByteArray::number(qulonglong(counter)) + " flags "
                            + QByteArray::number(flags) + "@" + QByteArray::number(offset)
                            + ": ";
                        QCOMPARE(where + blake3Run(path.blake3, data, count, blocks, counter,
                                                   flags),
                                 where + blake3Run(compress::blake3Portable, data, count, blocks,
                                                   counter, flags));
                    }
                }
            }
        }
    }
}

void TestBlakePaths::blockRuns_data()
{
    addPathRows(false);
}

// Long runs in one call and the same runs split over calls; for BLAKE3, parent values
// computed in place over their own children, as the tree's reduction does.
void TestBlakePaths::blockRuns()
{
    const AnyPath path = fetchPath();
    if (!path.supported)
        QSKIP(qPrintable(QStringLiteral("this processor lacks ") + path.needs));

    if (path.algorithm == Blake2b) {
        for (int blocks : {1, 2, 3, 5, 16, 17, 255, 4097}) {
            // One byte more than the blocks need, because the run starts at the second byte to be
            // unaligned.
            const QByteArray buffer = pattern(blocks * 128 + 1, unsigned(blocks));
            const auto *data = reinterpret_cast<const unsigned char *>(buffer.constData()) + 1;
            const QByteArray count = QByteArray::number(blocks) + ": ";
            // A count near 2^64 carries into its high word within the run.
            for (std::uint64_t start : {0ull, ~0ull - 300}) {
                // The second start is 2^64 - 301. Two blocks add 256 and stay below the limit, the
                // third brings the sum to 384 and carries, so only the runs of three blocks or
                // more cross it.
                const QByteArray expected =
                    blake2bRun(compress::blake2bPortable, data, std::size_t(blocks), start);
                QCOMPARE(count + blake2bRun(path.blake2b, data, std::size_t(blocks), start),
                         count + expected);
            }
            std::uint64_t state[8] = {1, 2, 3, 4, 5, 6, 7, 8};
            std::uint64_t total[2] = {0, 0};
            // Pieces grow from 1 to 5 blocks and start over, so 17 blocks go in as 1, 2, 3, 4, 5
            // and 2. State and count are carried from call to call, which must equal one long run.
            for (int done = 0, piece = 1; done < blocks; piece = piece % 5 + 1) {
                const int n = qMin(piece, blocks - done);
                path.blake2b(state, total, data + 128 * done, std::size_t(n), false);
                done += n;
            }
            QByteArray split(reinterpret_cast<const char *>(state), sizeof state);
            split += QByteArray(reinterpret_cast<const char *>(total), sizeof total);
            QCOMPARE(count + split.toHex(),
                     count + blake2bRun(compress::blake2bPortable, data, std::size_t(blocks)));
        }
        // The last block: the final flag, the count left as given.
        const QByteArray block = pattern(128, 9);
        const auto *data = reinterpret_cast<const unsigned char *>(block.constData());
        std::uint64_t expected[8] = {1, 2, 3, 4, 5, 6, 7, 8}, got[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        // With the last block the caller gives the final total, here 77 bytes. The function must
        // use it as it is and not add 128, which the check on count2 confirms.
        std::uint64_t count[2] = {77, 0}, count2[2] = {77, 0};
        compress::blake2bPortable(expected, count, data, 1, true);
        path.blake2b(got, count2, data, 1, true);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(got), 64).toHex(),
                 QByteArray(reinterpret_cast<const char *>(expected), 64).toHex());
        QCOMPARE(count2[0], 77u);
        return;
    }

    for (int count : {16, 17, 31, 64, 100, 1000}) {
        const QByteArray buffer = pattern(count * 1024 + 1, unsigned(count));
        const auto *data = reinterpret_cast<const unsigned char *>(buffer.constData()) + 1;
        const QByteArray where = QByteArray::number(count) + " chunks: ";
        // The same unaligned chunks on both paths, numbered from 3 so that a path that ignores the
        // starting counter is noticed.
        QCOMPARE(where + blake3Run(path.blake3, data, std::size_t(count), 16, 3, 0),
                 where + blake3Run(compress::blake3Portable, data, std::size_t(count), 16, 3, 0));

        // Each parent is 64 bytes, two child values of 32, and is taken from the same odd start.
        QByteArray inPlace = buffer.mid(1, count * 64);
        auto *nodes = reinterpret_cast<unsigned char *>(inPlace.data());
        // Has to be computed before the call below, which overwrites the nodes it reads.
        const QByteArray expected =
            blake3Run(compress::blake3Portable, nodes, std::size_t(count), 1, 0, blake3::Parent);
        // Output and input are the same memory. Result 2 lands at byte 64, where node 1 began, so
        // a path has to load the nodes of a group before it stores any of their results.
        path.blake3(nodes, std::size_t(count), 1, 0, blake3::Parent, nodes);
        QCOMPARE(where + inPlace.left(32 * count).toHex(), where + expected);
    }
}

void TestBlakePaths::noReadPastEnd_data()
{
    addPathRows(true);
}

// The input ends right at an inaccessible page.
void TestBlakePaths::noReadPastEnd()
{
#ifdef Q_OS_UNIX
    const AnyPath path = fetchPath();
    if (!path.supported)
        QSKIP(qPrintable(QStringLiteral("this processor lacks ") + path.needs));

    const long page = sysconf(_SC_PAGESIZE);
    // With pages of 4096 bytes this is 80 KiB, exactly the 80 inputs of 16 blocks that form the
    // largest case below.
    const std::size_t size = 20 * std::size_t(page);
    void *area = mmap(nullptr, size + std::size_t(page), PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    QVERIFY(area != MAP_FAILED);
    auto *bytes = static_cast<unsigned char *>(area);
    const QByteArray fill = pattern(int(size), 7);
    std::memcpy(bytes, fill.constData(), size);
    // Turns the page after the data into a guard: reading even one byte too far ends the process,
    // where ordinary memory would hide it.
    QCOMPARE(mprotect(bytes + size, std::size_t(page), PROT_NONE), 0);
    const unsigned char *end = bytes + size;

    if (path.algorithm == Blake2b) {
        // Each run is placed so that its last block touches the guard page. Lengths from 1 to 6
        // blocks reach the different ways a path may finish a run.
        for (std::size_t blocks = 1; blocks <= 6; ++blocks)
            QCOMPARE(blake2bRun(path.blake2b, end - 128 * blocks, blocks),
                     blake2bRun(compress::blake2bPortable, end - 128 * blocks, blocks));
    } else {
        for (std::size_t count : {1, 4, 8, 16, 17, 31, 32, 33, 63, 64, 80}) {
            for (std::size_t blocks : {1, 16}) {
                // Cases that would start before the mapping are passed over, which matters only
                // where pages are smaller than 4096 bytes.
                if (count * blocks * 64 > size)
                    continue;
                const unsigned char *data = end - count * blocks * 64;
                QCOMPARE(blake3Run(path.blake3, data, count, blocks, 0, 0),
                         blake3Run(compress::blake3Portable, data, count, blocks, 0, 0));
            }
        }
        // The digest on data that ends there, all of it the vector path's.
        compress::select(qPrintable(path.name));
        // A copy for the reference digest, which need not lie near the guard page.
        const QByteArray last(reinterpret_cast<const char *>(end - 16 * 1024), 16 * 1024);
        Blake3Digest digest;
        // Read straight from the mapping and in one update, because a copy would end in ordinary
        // memory and prove nothing.
        digest.update(end - 16 * 1024, 16 * 1024);
        unsigned char got[32];
        digest.final(got);
        compress::select("portable");
        // Fed byte by byte on the portable path, so the reference does not come from the wide code
        // it is compared with.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(got), 32).toHex(), blake3Hex(last, {1}));
    }
    munmap(area, size + std::size_t(page));
#else
    QSKIP("needs mmap and mprotect to place a guard page");
#endif
}

void TestBlakePaths::blake3TreeBoundaries_data()
{
    // Rows are lengths only. The paths are looped over inside the test, so the expected digest is
    // computed once per length.
    QTest::addColumn<int>("length");
    for (int length : {1023, 1024, 1025, 2047, 2048, 2049, 3072, 3073, 4096 * 16 + 1,
                       1024 * 1024, 1024 * 1024 + 1})
        QTest::addRow("%d", length) << length;
}

// Around the chunk and subtree sizes: every path and every way of feeding must build the
// same tree as chunk by chunk on the portable path.
void TestBlakePaths::blake3TreeBoundaries()
{
    QFETCH(int, length);
    const QByteArray data = pattern(length, 11);
    compress::select("portable");
    // Pieces of 1000 bytes are shorter than a chunk, so no update ever holds a whole subtree.
    const QByteArray expected = blake3Hex(data, {1000});
    for (const AnyPath &p : allPaths()) {
        // Passed over and not skipped with QSKIP, which would leave out the remaining paths too.
        if (p.algorithm != Blake3 || !p.supported)
            continue;
        compress::select(qPrintable(p.name));
        // Whole, one chunk at a time, 128 chunks at a time, and 3000 and 7 in turn, where updates
        // begin in the middle of a chunk.
        for (const QList<int> &pieces : QList<QList<int>>{{}, {1024}, {131072}, {3000, 7}}) {
            const QByteArray where = p.name.toLatin1() + ": ";
            QCOMPARE(where + blake3Hex(data, pieces), where + expected);
        }
    }
}

void TestBlakePaths::threadsAgreeWithOne_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("mostPerRead");
    // The lengths below are built on this size. If the threaded code divides its input
    // differently, this has to follow, or the rows no longer fall on its edges.
    const int piece = 256 * 1024;
    // Around a piece, a thread's run of pieces and a round of runs.
    for (int length : {0, 1, 1025, piece - 1, piece, piece + 1, 2 * piece, 8 * piece,
                       8 * piece + 1, 9 * piece, 24 * piece + 3, 40 * piece})
        for (int threads : {1, 2, 3, 16})
            QTest::addRow("%d bytes, %d threads", length, threads) << length << threads << 0;
    // At most 1000 bytes come back per read, so a full piece of 262144 bytes takes 263 reads and
    // the caller has to go on until it is filled.
    QTest::newRow("short reads") << 20 * piece + 5 << 3 << 1000;
}

// The pieces the threads hash join the tree as one thread would build it.
void TestBlakePaths::threadsAgreeWithOne()
{
    QFETCH(int, length);
    QFETCH(int, threads);
    QFETCH(int, mostPerRead);
    const QByteArray data = pattern(length, 13);
    // Each read names its own offset and the lambda changes nothing it captures, so threads can
    // call it at the same time and in any order.
    const ChecksumReadAt readAt = [&](char *buffer, long long size, long long offset) {
        // Gives the smallest of the size asked for, the bytes left and the limit, where a limit of
        // 0 means none. Past the end the bytes left are negative, and the lower bound turns that
        // into 0, the end of input.
        const long long n = qBound(0LL, qMin(size, data.size() - offset),
                                   mostPerRead ? mostPerRead : size);
        std::memcpy(buffer, data.constData() + offset, std::size_t(n));
        return n;
    };
    QList<long long> progress;
    unsigned char digest[32];
    blake3OnThreads(readAt, threads, [&](long long done) {
        progress.append(done);
        return true;
    }, digest);
    // The reference is the ordinary digest on one thread, on whichever path is selected at the
    // time.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(digest), 32).toHex(), blake3Hex(data));
    // As a stream's reads: progress after each round that gave bytes, none for nothing.
    QCOMPARE(progress.isEmpty(), length == 0);
    if (length)
        QCOMPARE(progress.last(), (long long)length);
    // Progress may stand still between two calls but not go back, although the threads can finish
    // their pieces in any order.
    QVERIFY(std::is_sorted(progress.begin(), progress.end()));
}

void TestBlakePaths::threadsReadFailureAndCancel()
{
    const QByteArray data = pattern(50 * 256 * 1024, 17);
    // The reads fail at once, after three pieces, and 5 bytes into the thirty-first piece, when
    // many pieces have been hashed already.
    for (long long failAt : {0LL, 3LL * 256 * 1024, 30LL * 256 * 1024 + 5}) {
        const ChecksumReadAt readAt = [&](char *buffer, long long size, long long offset) {
            // A read that ends exactly at failAt still succeeds; one that would go a byte further
            // reports failure with -1.
            if (offset + size > failAt)
                return -1LL;
            std::memcpy(buffer, data.constData() + offset, std::size_t(size));
            return size;
        };
        unsigned char digest[32];
        // The failed read may happen on a worker thread, yet the exception has to arrive here, in
        // the caller. The empty progress callback is allowed.
        QVERIFY_THROWS_EXCEPTION(ChecksumReadFailed, blake3OnThreads(readAt, 4, {}, digest));
    }
    const ChecksumReadAt readAll = [&](char *buffer, long long size, long long offset) {
        const long long n = qMin(size, data.size() - offset);
        std::memcpy(buffer, data.constData() + offset, std::size_t(n));
        return n;
    };
    int calls = 0;
    unsigned char digest[32];
    // The first call returns true and the second false. The count of 2 afterwards shows that
    // progress is not reported again once it has been refused.
    QVERIFY_THROWS_EXCEPTION(ChecksumCancelled, blake3OnThreads(readAll, 4, [&](long long) {
        return ++calls < 2;
    }, digest));
    QCOMPARE(calls, 2);
}

// A named path where the processor runs it, else the quickest, which the timing chose
// among the paths the processor runs.
void TestBlakePaths::request()
{
    // A generic lambda, because the two algorithms have function pointers of different types.
    const auto check = [](const auto &choice) {
        const auto quickest = choice.quickestPath();
        bool quickestRuns = false;
        for (const auto &p : choice.paths()) {
            // The quickest path has to be in the table and marked as supported in the same entry;
            // being listed alone is not enough.
            quickestRuns |= p.function == quickest && p.supported();
            if (p.supported())
                QVERIFY(choice.forRequest(p.name) == p.function);
        }
        QVERIFY(quickestRuns);
        // No request and an unknown name both end at the quickest path, so a misspelt setting does
        // not stop the program from hashing.
        QVERIFY(choice.forRequest(nullptr) == quickest);
        QVERIFY(choice.forRequest("turbo") == quickest);
        // The blank and the empty entry before the comma are passed over, and the name after it is
        // used. The comparison also relies on the portable path being first in the table.
        QVERIFY(choice.forRequest(" ,portable") == choice.paths().begin()->function);
    };
    check(compress::blake2b());
    check(compress::blake3());
    // Names one algorithm has and the other lacks.
    QVERIFY(compress::blake2b().forRequest("sse41") == compress::blake2b().quickestPath());
}

QTEST_APPLESS_MAIN(TestBlakePaths)
#include "tst_blakepaths.moc"
