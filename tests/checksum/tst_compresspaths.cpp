#include "compress.h"
#include "md5digest.h"
#include "sha1digest.h"

#include <QTest>

#include <cstdlib>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#include <unistd.h>
#endif

// Every compression path this program has, run on the same inputs: the standards' digests,
// every message length from 0 to 300 bytes at unaligned starts, long and split runs of
// blocks, and the choice of path by name.

namespace {

using compress::Md5Function;
using compress::Sha1Function;

enum Algorithm { Md5, Sha1 };

// The message with MD5's or SHA-1's padding: 0x80, zeros, the bit length (little-endian for
// MD5, big-endian for SHA-1), to a whole number of blocks.
QByteArray padded(const QByteArray &message, Algorithm algorithm)
{
    QByteArray out = message;
    out.append(char(0x80));
    while (out.size() % 64 != 56)
        out.append('\0');
    const quint64 bits = quint64(message.size()) * 8;
    for (int i = 0; i < 8; ++i) {
        const int shift = algorithm == Md5 ? 8 * i : 8 * (7 - i);
        out.append(char((bits >> shift) & 0xff));
    }
    return out;
}

struct State
{
    std::uint32_t words[5];
};

State initialState(Algorithm algorithm)
{
    if (algorithm == Md5)
        return {{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0}};
    return {{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0}};
}

QByteArray stateHex(const State &state, Algorithm algorithm)
{
    QByteArray bytes;
    const int words = algorithm == Md5 ? 4 : 5;
    for (int i = 0; i < words; ++i) {
        for (int j = 0; j < 4; ++j) {
            const int shift = algorithm == Md5 ? 8 * j : 8 * (3 - j);
            bytes.append(char((state.words[i] >> shift) & 0xff));
        }
    }
    return bytes.toHex();
}

// Bytes that differ from block to block and word to word, so a misplaced one shows.
QByteArray pattern(int n, unsigned seed = 1)
{
    QByteArray data(n, Qt::Uninitialized);
    std::uint32_t x = 0x9e3779b9u * seed;
    for (int i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        data[i] = char(x >> 24);
    }
    return data;
}

// One path of either algorithm, behind a common face.
struct AnyPath
{
    Algorithm algorithm;
    QString name;
    bool supported;
    QString needs;
    Md5Function md5;
    Sha1Function sha1;

    void run(State &state, const unsigned char *data, std::size_t blocks) const
    {
        if (algorithm == Md5)
            md5(state.words, data, blocks);
        else
            sha1(state.words, data, blocks);
    }
};

QList<AnyPath> allPaths()
{
    QList<AnyPath> paths;
    for (const auto &p : compress::md5Paths())
        paths.append({Md5, QString::fromLatin1(p.name), p.supported(),
                      QString::fromLatin1(p.needs), p.function, nullptr});
    for (const auto &p : compress::sha1Paths())
        paths.append({Sha1, QString::fromLatin1(p.name), p.supported(),
                      QString::fromLatin1(p.needs), nullptr, p.function});
    return paths;
}

AnyPath portableFor(Algorithm algorithm)
{
    return {algorithm, QStringLiteral("portable"), true, QString(), compress::md5Portable,
            compress::sha1Portable};
}

// The digest of a message through a path, the padded message starting `offset` bytes into
// the buffer it is copied to.
QByteArray digestThrough(const AnyPath &path, const QByteArray &message, int offset = 0)
{
    const QByteArray blocks = padded(message, path.algorithm);
    QByteArray buffer(offset + blocks.size(), '\xee');
    std::memcpy(buffer.data() + offset, blocks.constData(), std::size_t(blocks.size()));
    State state = initialState(path.algorithm);
    path.run(state, reinterpret_cast<const unsigned char *>(buffer.constData()) + offset,
             std::size_t(blocks.size() / 64));
    return stateHex(state, path.algorithm);
}

// Md5Function and Sha1Function are one type, so the list to look in is named.
template<typename Function>
QString nameOf(compress::PathList<Function> paths, Function f)
{
    for (const auto &p : paths) {
        if (p.function == f)
            return QString::fromLatin1(p.name);
    }
    return QStringLiteral("?");
}

template<typename Function>
bool runs(compress::PathList<Function> paths, const QString &name)
{
    for (const auto &p : paths) {
        if (QString::fromLatin1(p.name) == name)
            return p.supported();
    }
    return false;
}

template<typename Function>
QString fastest(compress::PathList<Function> paths)
{
    QString name;
    for (const auto &p : paths) {
        if (p.supported())
            name = QString::fromLatin1(p.name);
    }
    return name;
}

// "a>b>c": the first of these this processor runs, "fastest" standing for the fastest.
template<typename Function>
QString expectedPath(compress::PathList<Function> paths, const QString &choices)
{
    for (const QString &name : choices.split(QLatin1Char('>'))) {
        if (name == QLatin1String("fastest"))
            return fastest(paths);
        if (runs(paths, name))
            return name;
    }
    return QStringLiteral("none");
}

} // namespace

class TestCompressPaths : public QObject
{
    Q_OBJECT

private slots:
    void activeFollowsEnvironment();
    void cleanupTestCase();

    void standardDigests_data();
    void standardDigests();
    void everyLengthUnaligned_data();
    void everyLengthUnaligned();
    void blockRuns_data();
    void blockRuns();
    void noReadPastEnd_data();
    void noReadPastEnd();
    void digestsOnEachPath_data();
    void digestsOnEachPath();
    void request_data();
    void request();

private:
    void addPathRows(bool portableToo);
    AnyPath fetchPath();
};

void TestCompressPaths::addPathRows(bool portableToo)
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<QString>("path");
    for (const AnyPath &p : allPaths()) {
        if (!portableToo && p.name == QLatin1String("portable"))
            continue;
        QTest::addRow("%s/%s", p.algorithm == Md5 ? "md5" : "sha1", qPrintable(p.name))
            << int(p.algorithm) << p.name;
    }
}

AnyPath TestCompressPaths::fetchPath()
{
    QFETCH(int, algorithm);
    QFETCH(QString, path);
    for (const AnyPath &p : allPaths()) {
        if (p.algorithm == algorithm && p.name == path)
            return p;
    }
    qFatal("no path %s", qPrintable(path));
}

// Runs before anything here calls select(): the choice made on first use must be the one
// the environment variable asks for, since the test runs under each value rely on it.
void TestCompressPaths::activeFollowsEnvironment()
{
    const char *request = std::getenv(compress::PathVariable);
    QCOMPARE(nameOf(compress::md5Paths(), compress::md5()),
             nameOf(compress::md5Paths(), compress::md5For(request)));
    QCOMPARE(nameOf(compress::sha1Paths(), compress::sha1()),
             nameOf(compress::sha1Paths(), compress::sha1For(request)));
    if (request && QByteArray(request) == "portable") {
        QCOMPARE(nameOf(compress::md5Paths(), compress::md5()), QStringLiteral("portable"));
        QCOMPARE(nameOf(compress::sha1Paths(), compress::sha1()), QStringLiteral("portable"));
    }
}

void TestCompressPaths::cleanupTestCase()
{
    compress::select(std::getenv(compress::PathVariable));
}

void TestCompressPaths::standardDigests_data()
{
    addPathRows(true);
}

void TestCompressPaths::standardDigests()
{
    const AnyPath path = fetchPath();
    if (!path.supported)
        QSKIP(qPrintable(QStringLiteral("this processor lacks ") + path.needs));

    struct Vector
    {
        const char *name;
        QByteArray message;
        const char *md5;
        const char *sha1;
    };
    const QList<Vector> vectors = {
        {"empty", QByteArray(), "d41d8cd98f00b204e9800998ecf8427e",
         "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "abc", "900150983cd24fb0d6963f7d28e17f72",
         "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"message digest", "message digest", "f96b697d7cb7938d525a2f31aaf161d0", nullptr},
        {"alphabet", "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b", nullptr},
        {"digits",
         "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a", nullptr},
        {"448 bits", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "8215ef0796a20bcaaae116d3876c664a", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {"896 bits",
         "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmno"
         "ijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
         "03dd8807a93175fb062dfb55dc7d359c", "a49b2446a02c645bf419f995b67091253a04a259"},
        {"million a", QByteArray(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21",
         "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const Vector &v : vectors) {
        const char *expected = path.algorithm == Md5 ? v.md5 : v.sha1;
        if (!expected)
            continue;
        // The name travels with the digest so that a failure says which vector it was.
        QCOMPARE(QByteArray(v.name) + ": " + digestThrough(path, v.message, 3),
                 QByteArray(v.name) + ": " + expected);
    }
}

void TestCompressPaths::everyLengthUnaligned_data()
{
    addPathRows(false);
}

void TestCompressPaths::everyLengthUnaligned()
{
    const AnyPath path = fetchPath();
    if (!path.supported)
        QSKIP(qPrintable(QStringLiteral("this processor lacks ") + path.needs));
    const AnyPath reference = portableFor(path.algorithm);
    const QByteArray data = pattern(300);
    for (int length = 0; length <= 300; ++length) {
        const QByteArray message = data.left(length);
        const QByteArray expected = digestThrough(reference, message);
        for (int offset : {0, 1, 2, 3, 5, 8, 15, 33}) {
            const QByteArray where = QByteArray::number(length) + "@" + QByteArray::number(offset);
            QCOMPARE(where + ": " + digestThrough(path, message, offset), where + ": " + expected);
        }
    }
}

void TestCompressPaths::blockRuns_data()
{
    addPathRows(false);
}

// Many blocks in one call, and the same blocks split over calls of every shape the fast
// paths treat apart (pairs, an odd block left over, a single block).
void TestCompressPaths::blockRuns()
{
    const AnyPath path = fetchPath();
    if (!path.supported)
        QSKIP(qPrintable(QStringLiteral("this processor lacks ") + path.needs));
    const AnyPath reference = portableFor(path.algorithm);

    for (int blocks : {1, 2, 3, 4, 5, 7, 8, 9, 16, 17, 31, 32, 33, 255, 16385}) {
        const QByteArray buffer = pattern(blocks * 64 + 1, unsigned(blocks));
        const auto *data = reinterpret_cast<const unsigned char *>(buffer.constData()) + 1;
        State expected = initialState(path.algorithm);
        reference.run(expected, data, std::size_t(blocks));

        State whole = initialState(path.algorithm);
        path.run(whole, data, std::size_t(blocks));
        const QByteArray count = QByteArray::number(blocks);
        QCOMPARE(count + " in one call: " + stateHex(whole, path.algorithm),
                 count + " in one call: " + stateHex(expected, path.algorithm));

        State split = initialState(path.algorithm);
        int done = 0;
        for (int piece = 1; done < blocks; piece = piece % 5 + 1) {
            const int n = qMin(piece, blocks - done);
            path.run(split, data + 64 * done, std::size_t(n));
            done += n;
        }
        QCOMPARE(count + " split: " + stateHex(split, path.algorithm),
                 count + " split: " + stateHex(expected, path.algorithm));
    }

    // No blocks: the state stays as it was.
    State untouched = initialState(path.algorithm);
    const unsigned char none = 0;
    path.run(untouched, &none, 0);
    QCOMPARE(stateHex(untouched, path.algorithm),
             stateHex(initialState(path.algorithm), path.algorithm));
}

void TestCompressPaths::noReadPastEnd_data()
{
    addPathRows(true);
}

// The input ends right at an inaccessible page: a path that reads ahead (to schedule the
// next block early) must not touch a byte past its last block.
void TestCompressPaths::noReadPastEnd()
{
#ifdef Q_OS_UNIX
    const AnyPath path = fetchPath();
    if (!path.supported)
        QSKIP(qPrintable(QStringLiteral("this processor lacks ") + path.needs));
    const AnyPath reference = portableFor(path.algorithm);

    const long page = sysconf(_SC_PAGESIZE);
    void *area = mmap(nullptr, std::size_t(2 * page), PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    QVERIFY(area != MAP_FAILED);
    auto *bytes = static_cast<unsigned char *>(area);
    const QByteArray fill = pattern(int(page), 7);
    std::memcpy(bytes, fill.constData(), std::size_t(page));
    QCOMPARE(mprotect(bytes + page, std::size_t(page), PROT_NONE), 0);

    for (int blocks = 1; blocks <= 6; ++blocks) {
        const unsigned char *data = bytes + page - 64 * blocks;
        State expected = initialState(path.algorithm);
        reference.run(expected, data, std::size_t(blocks));
        State got = initialState(path.algorithm);
        path.run(got, data, std::size_t(blocks));
        QCOMPARE(QByteArray::number(blocks) + ": " + stateHex(got, path.algorithm),
                 QByteArray::number(blocks) + ": " + stateHex(expected, path.algorithm));
    }
    munmap(area, std::size_t(2 * page));
#else
    QSKIP("needs mmap and mprotect to place a guard page");
#endif
}

void TestCompressPaths::digestsOnEachPath_data()
{
    addPathRows(true);
}

// The digest classes on a chosen path: fed in uneven pieces from an odd address, every
// length from 0 to 300 bytes must agree with the portable path.
void TestCompressPaths::digestsOnEachPath()
{
    const AnyPath path = fetchPath();
    if (!path.supported)
        QSKIP(qPrintable(QStringLiteral("this processor lacks ") + path.needs));

    const QByteArray buffer = pattern(301, 3);
    const char *data = buffer.constData() + 1;
    auto digest = [&](int length) {
        const QList<int> pieces = {1, 62, 3, 64, 127};
        Md5Digest md5;
        Sha1Digest sha1;
        int pos = 0;
        for (int i = 0; pos < length; ++i) {
            const int n = qMin(pieces[i % pieces.size()], length - pos);
            md5.update(data + pos, std::uint32_t(n));
            sha1.update(data + pos, std::uint32_t(n));
            pos += n;
        }
        unsigned char bytes[20];
        sha1.final(bytes);
        if (path.algorithm == Md5)
            return md5.finalHex().toLatin1();
        return QByteArray(reinterpret_cast<const char *>(bytes), 20).toHex();
    };

    QByteArray expected[301];
    compress::select("portable");
    for (int length = 0; length <= 300; ++length)
        expected[length] = digest(length);

    compress::select(qPrintable(path.name));
    if (path.algorithm == Md5)
        QCOMPARE(nameOf(compress::md5Paths(), compress::md5()), path.name);
    else
        QCOMPARE(nameOf(compress::sha1Paths(), compress::sha1()), path.name);
    for (int length = 0; length <= 300; ++length)
        QCOMPARE(QByteArray::number(length) + ": " + digest(length),
                 QByteArray::number(length) + ": " + expected[length]);
}

void TestCompressPaths::request_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("isNull");
    QTest::addColumn<QString>("md5");
    QTest::addColumn<QString>("sha1");
    QTest::newRow("unset") << QByteArray() << true << "fastest" << "fastest";
    QTest::newRow("empty") << QByteArray("") << false << "fastest" << "fastest";
    QTest::newRow("portable") << QByteArray("portable") << false << "portable" << "portable";
    QTest::newRow("spaces and commas") << QByteArray(" ,portable , ") << false << "portable"
                                       << "portable";
    QTest::newRow("first named wins") << QByteArray("portable,avx512,avx2") << false
                                      << "portable" << "portable";
    QTest::newRow("one per algorithm") << QByteArray("ssse3, avx512") << false
                                       << "avx512>fastest" << "ssse3>avx512>fastest";
    QTest::newRow("other algorithm's name") << QByteArray("avx2") << false << "fastest"
                                            << "avx2>fastest";
    QTest::newRow("fast then portable") << QByteArray("avx2, ssse3, portable") << false
                                        << "portable" << "avx2>ssse3>portable";
    QTest::newRow("shared name") << QByteArray("avx512") << false << "avx512>fastest"
                                 << "avx512>fastest";
    QTest::newRow("unknown name") << QByteArray("turbo") << false << "fastest" << "fastest";
    QTest::newRow("prefix is not a name") << QByteArray("port,avx") << false << "fastest"
                                          << "fastest";
    QTest::newRow("case counts") << QByteArray("PORTABLE") << false << "fastest" << "fastest";
}

void TestCompressPaths::request()
{
    QFETCH(QByteArray, request);
    QFETCH(bool, isNull);
    QFETCH(QString, md5);
    QFETCH(QString, sha1);
    const char *text = isNull ? nullptr : request.constData();
    QCOMPARE(nameOf(compress::md5Paths(), compress::md5For(text)),
             expectedPath(compress::md5Paths(), md5));
    QCOMPARE(nameOf(compress::sha1Paths(), compress::sha1For(text)),
             expectedPath(compress::sha1Paths(), sha1));
}

QTEST_APPLESS_MAIN(TestCompressPaths)
#include "tst_compresspaths.moc"
