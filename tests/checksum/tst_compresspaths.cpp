/*
 * Checks that the compression functions of four hashes agree on the same blocks, and that the
 * right function gets picked. allPaths() turns the typed path lists into AnyPath entries,
 * addPathRows() makes test rows of them, and fetchPath() finds the entry again inside a test. The
 * hashing tests compare a path's result with published digests or with the portable path; the
 * later ones check requests by name and the timing rule on invented timings. The selected path is
 * shared by the whole program, so the order of the tests matters wherever select() or active() is
 * involved.
 */
#include "compress.h"
#include "md5digest.h"
#include "sha1digest.h"
#include "sha256digest.h"
#include "sha512digest.h"

#include <QTest>

#include <cstdlib>
#include <cstring>
#include <type_traits>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#include <unistd.h>
#endif

// Every compression path this program has, run on the same inputs: the standards' digests,
// every message length from 0 to 300 bytes at unaligned starts, long and split runs of
// blocks, and the choice of path by name.

namespace {

// MD5, SHA-1 and SHA-256 paths share one function type, SHA-512's has 64-bit words.
using Word32Function = compress::Md5Function;
using Word64Function = compress::Sha512Function;

// The values index the name table, the digest columns in standardDigests(), the function table in
// portableFor() and the names in digestsOnEachPath(), so a change of order here has to be made in
// all of them.
enum Algorithm { Md5, Sha1, Sha256, Sha512 };

const char *algorithmName(Algorithm algorithm)
{
    static const char *const names[] = {"md5", "sha1", "sha256", "sha512"};
    return names[algorithm];
}

int blockSize(Algorithm algorithm)
{
    return algorithm == Sha512 ? 128 : 64;
}

// The message with its algorithm's padding: 0x80, zeros, the bit length (little-endian for
// MD5, big-endian and 128 bits wide for SHA-512), to a whole number of blocks.
QByteArray padded(const QByteArray &message, Algorithm algorithm)
{
    const int block = blockSize(algorithm);
    const int lengthBytes = algorithm == Sha512 ? 16 : 8;
    QByteArray out = message;
    out.append(char(0x80));
    // Stops when just the length field is missing from the last block. An MD5 message of 55 bytes
    // has 56 after the 0x80 and needs no zeros; one of 56 bytes has 57, so the zeros run on to 120
    // and the message fills a second block.
    while (out.size() % block != block - lengthBytes)
        out.append('\0');
    const quint64 bits = quint64(message.size()) * 8;
    // The length field of SHA-512 has 16 bytes. The count of bits fits in 64, so the upper 8 are
    // zero and the loop below writes the lower 8 as it does for the others.
    if (algorithm == Sha512)
        out.append(QByteArray(8, '\0'));
    for (int i = 0; i < 8; ++i) {
        // A message of 3 bytes has 24 bits, 0x18: MD5 gets 0x18 as the first of the eight bytes,
        // the other algorithms as the last.
        const int shift = algorithm == Md5 ? 8 * i : 8 * (7 - i);
        out.append(char((bits >> shift) & 0xff));
    }
    return out;
}

// The running hash value for either word size. MD5 uses the first 4 entries of words, SHA-1 the
// first 5, SHA-256 all 8, and SHA-512 uses longWords instead; what an algorithm does not use
// starts as zero and is left out by stateHex().
struct State
{
    std::uint32_t words[8];
    std::uint64_t longWords[8];
};

State initialState(Algorithm algorithm)
{
    switch (algorithm) {
    case Md5:
        return {{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, {}};
    case Sha1:
        return {{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0}, {}};
    case Sha256:
        return {{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c,
                 0x1f83d9ab, 0x5be0cd19},
                {}};
    case Sha512:
        // SHA-512 leaves the switch for the return below it, so the function returns a value for
        // every enumerator.
        break;
    }
    return {{},
            {0x6a09e667f3bcc908ull, 0xbb67ae8584caa73bull, 0x3c6ef372fe94f82bull,
             0xa54ff53a5f1d36f1ull, 0x510e527fade682d1ull, 0x9b05688c2b3e6c1full,
             0x1f83d9abfb41bd6bull, 0x5be0cd19137e2179ull}};
}

// Writes the words in the byte order of the finished digest: lowest byte first for MD5, highest
// first for the rest. MD5's starting word 0x67452301 therefore comes out as 01234567, while
// SHA-1's identical word comes out as 67452301.
QByteArray stateHex(const State &state, Algorithm algorithm)
{
    QByteArray bytes;
    if (algorithm == Sha512) {
        for (std::uint64_t word : state.longWords) {
            for (int j = 0; j < 8; ++j)
                bytes.append(char((word >> (8 * (7 - j))) & 0xff));
        }
        return bytes.toHex();
    }
    const int words = algorithm == Md5 ? 4 : algorithm == Sha1 ? 5 : 8;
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
    // The seed alone decides the bytes, so a failure can be repeated. It must not be 0: x would
    // then be 0, shifting and xoring would keep it there, and every byte would be the same.
    std::uint32_t x = 0x9e3779b9u * seed;
    for (int i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        data[i] = char(x >> 24);
    }
    return data;
}

// One path of any algorithm, behind a common face.
struct AnyPath
{
    Algorithm algorithm;
    QString name;
    bool supported;
    // Text for the skip message when supported is false.
    QString needs;
    // run() calls one of these two, chosen by algorithm. appendPaths() leaves the other one null,
    // so the algorithm and the filled pointer have to belong together.
    Word32Function word32;
    Word64Function word64;

    // Advances state in place. The last argument counts whole blocks, not bytes, so a message has
    // to be padded beforehand. Further calls on the same state carry on where the last one ended,
    // which blockRuns() uses to split a run.
    void run(State &state, const unsigned char *data, std::size_t blocks) const
    {
        if (algorithm == Sha512)
            word64(state.longWords, data, blocks);
        else
            word32(state.words, data, blocks);
    }
};

// The algorithm has to be passed in, because the lists for MD5, SHA-1 and SHA-256 have the same
// type and cannot be told apart by it.
template<typename Function>
void appendPaths(QList<AnyPath> &paths, Algorithm algorithm, compress::PathList<Function> list)
{
    for (const auto &p : list) {
        AnyPath path{algorithm, QString::fromLatin1(p.name), p.supported(),
                     QString::fromLatin1(p.needs), nullptr, nullptr};
        // Each assignment compiles for its own function type alone, so the other branch has to be
        // discarded at compile time; an ordinary if would not build.
        if constexpr (std::is_same_v<Function, Word64Function>)
            path.word64 = p.function;
        else
            path.word32 = p.function;
        paths.append(path);
    }
}

// Paths this processor cannot run are kept in the list with supported set to false, so they still
// get a row and are reported as skipped.
QList<AnyPath> allPaths()
{
    QList<AnyPath> paths;
    appendPaths(paths, Md5, compress::md5().paths());
    appendPaths(paths, Sha1, compress::sha1().paths());
    appendPaths(paths, Sha256, compress::sha256().paths());
    appendPaths(paths, Sha512, compress::sha512().paths());
    return paths;
}

// Takes the functions directly instead of asking a PathChoice, so the reference does not change
// with the environment variable or select(). The null at the Sha512 place is not called, as run()
// uses word64 there.
AnyPath portableFor(Algorithm algorithm)
{
    const Word32Function word32[] = {compress::md5Portable, compress::sha1Portable,
                                     compress::sha256Portable, nullptr};
    return {algorithm, QStringLiteral("portable"), true, QString(), word32[algorithm],
            compress::sha512Portable};
}

// The digest of a message through a path, the padded message starting `offset` bytes into
// the buffer it is copied to.
QByteArray digestThrough(const AnyPath &path, const QByteArray &message, int offset = 0)
{
    const QByteArray blocks = padded(message, path.algorithm);
    // With an offset of 3 the buffer starts with three 0xee bytes and the message follows. A path
    // that rounded its address down would hash those bytes too and give another digest.
    QByteArray buffer(offset + blocks.size(), '\xee');
    std::memcpy(buffer.data() + offset, blocks.constData(), std::size_t(blocks.size()));
    State state = initialState(path.algorithm);
    path.run(state, reinterpret_cast<const unsigned char *>(buffer.constData()) + offset,
             std::size_t(blocks.size() / blockSize(path.algorithm)));
    return stateHex(state, path.algorithm);
}

// The 32-bit word functions are one type, so the algorithm to look in is named.
template<typename Function>
QString nameOf(const compress::PathChoice<Function> &choice, Function f)
{
    for (const auto &p : choice.paths()) {
        if (p.function == f)
            return QString::fromLatin1(p.name);
    }
    return QStringLiteral("?");
}

template<typename Function>
bool runs(const compress::PathChoice<Function> &choice, const QString &name)
{
    for (const auto &p : choice.paths()) {
        if (QString::fromLatin1(p.name) == name)
            return p.supported();
    }
    // A name the algorithm does not have counts like a path the processor cannot run, so
    // expectedPath() passes over both in the same way.
    return false;
}

// "a>b>c": the first of these this processor runs, "default" standing for the path a
// request naming none of the algorithm's paths gives.
template<typename Function>
QString expectedPath(const compress::PathChoice<Function> &choice, const QString &defaultPath,
                     const QString &choices)
{
    // Order decides. For "avx2>ssse3>portable" on a processor with ssse3 but without avx2, the
    // first name fails in runs(), the second succeeds, and portable is not looked at.
    for (const QString &name : choices.split(QLatin1Char('>'))) {
        if (name == QLatin1String("default"))
            return defaultPath;
        if (runs(choice, name))
            return name;
    }
    return QStringLiteral("none");
}

} // namespace

class TestCompressPaths : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs the slots in the order they are declared, so this one has to stay ahead of those
    // that call select().
    void activeFollowsEnvironment();
    // QTest picks this one out by its name and runs it after the last test, wherever it is
    // declared.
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
    void quickest_data();
    void quickest();
    void timedChoice_data();
    void timedChoice();

private:
    void addPathRows(bool portableToo);
    AnyPath fetchPath();
};

// Rows are tagged like sha256/portable. everyLengthUnaligned() and blockRuns() leave the portable
// path out, since it is their reference and would be compared with itself; noReadPastEnd()
// includes it, because it too must keep off the guard page.
void TestCompressPaths::addPathRows(bool portableToo)
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<QString>("path");
    for (const AnyPath &p : allPaths()) {
        if (!portableToo && p.name == QLatin1String("portable"))
            continue;
        QTest::addRow("%s/%s", algorithmName(p.algorithm), qPrintable(p.name))
            << int(p.algorithm) << p.name;
    }
}

AnyPath TestCompressPaths::fetchPath()
{
    // QFETCH reads the row being run, so this works in any test whose data function calls
    // addPathRows(). Both columns are needed to find the path, as a name like portable occurs
    // under several algorithms.
    QFETCH(int, algorithm);
    QFETCH(QString, path);
    for (const AnyPath &p : allPaths()) {
        if (p.algorithm == algorithm && p.name == path)
            return p;
    }
    // qFatal() ends the program, so nothing has to be returned after it.
    qFatal("no path %s", qPrintable(path));
}

// Runs before anything here calls select(): the choice made on first use must be the one
// the environment variable asks for, since the test runs under each value rely on it.
void TestCompressPaths::activeFollowsEnvironment()
{
    const char *request = std::getenv(compress::PathVariable);
    // True for exactly this text. With "portable,avx2" it stays false, and just the comparison
    // with forRequest() is made.
    const bool portable = request && QByteArray(request) == "portable";
    // Generic because the choices for 32-bit and 64-bit words have different types. A failing
    // QCOMPARE returns from the lambda only, so the remaining algorithms are still checked.
    const auto check = [&](const auto &choice) {
        const QString active = nameOf(choice, choice.active());
        QCOMPARE(active, nameOf(choice, choice.forRequest(request)));
        if (portable)
            QCOMPARE(active, QStringLiteral("portable"));
    };
    check(compress::md5());
    check(compress::sha1());
    check(compress::sha256());
    check(compress::sha512());
}

void TestCompressPaths::cleanupTestCase()
{
    // digestsOnEachPath() leaves its last path selected; this goes back to what the environment
    // asks for.
    compress::select(std::getenv(compress::PathVariable));
}

void TestCompressPaths::standardDigests_data()
{
    addPathRows(true);
}

void TestCompressPaths::standardDigests()
{
    const AnyPath path = fetchPath();
    // The skip has to come before the path is run, since instructions the processor does not have
    // would end the whole program and not just this row.
    if (!path.supported)
        QSKIP(qPrintable(QStringLiteral("this processor lacks ") + path.needs));

    // The examples of RFC 1321 and FIPS 180; a null digest where a standard gives none.
    struct Vector
    {
        const char *name;
        QByteArray message;
        const char *digests[4];
    };
    const QList<Vector> vectors = {
        {"empty",
         QByteArray(),
         {"d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
          "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
          "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce"
          "47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e"}},
        {"abc",
         "abc",
         {"900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d",
          "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
          "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
          "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"}},
        {"message digest",
         "message digest",
         {"f96b697d7cb7938d525a2f31aaf161d0", nullptr, nullptr, nullptr}},
        {"alphabet",
         "abcdefghijklmnopqrstuvwxyz",
         {"c3fcd3d76192e4007dfb496cca67e13b", nullptr, nullptr, nullptr}},
        {"digits",
         "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         {"57edf4a22be3c955ac49da2e2107b67a", nullptr, nullptr, nullptr}},
        {"448 bits",
         "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         {"8215ef0796a20bcaaae116d3876c664a", "84983e441c3bd26ebaae4aa1f95129e5e54670f1",
          "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1",
          "204a8fc6dda82f0a0ced7beb8e08a41657c16ef468b228a8279be331a703c335"
          "96fd15c13b1b07f9aa1d3bea57789ca031ad85c7a71dd70354ec631238ca3445"}},
        {"896 bits",
         "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmno"
         "ijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
         {"03dd8807a93175fb062dfb55dc7d359c", "a49b2446a02c645bf419f995b67091253a04a259",
          "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1",
          "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018"
          "501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd26545e96e55b874be909"}},
        {"million a",
         QByteArray(1000000, 'a'),
         {"7707d6ae4e027c70eea2a935c2296f21", "34aa973cd4c4daa4f61eeb2bdbad27316534016f",
          "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0",
          "e718483d0ce769644e2e42c7bc15b4638e1f98b13b2044285632a803afa973eb"
          "de0ff244877ea60a4cb0432ce577c31beb009c5c2c49aa2e4eadb217ad8cc09b"}},
    };
    for (const Vector &v : vectors) {
        const char *expected = v.digests[path.algorithm];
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
    // The range takes in the lengths where padding spills into one more block. For SHA-512 a
    // message of 111 bytes still fits in one block of 128, with 0x80 and 16 length bytes, while
    // 112 bytes need two.
    for (int length = 0; length <= 300; ++length) {
        const QByteArray message = data.left(length);
        const QByteArray expected = digestThrough(reference, message);
        for (int offset : {0, 1, 2, 3, 5, 8, 15, 33}) {
            // Put on both sides of the comparison, so that a failure names its case: 57@3 is a
            // message of 57 bytes starting 3 bytes into the buffer.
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

    const int size = blockSize(path.algorithm);
    for (int blocks : {1, 2, 3, 4, 5, 7, 8, 9, 16, 17, 31, 32, 33, 255, 16385}) {
        // The extra byte makes room for starting at byte 1. The seed follows the number of blocks,
        // so the runs do not all begin with the same data.
        const QByteArray buffer = pattern(blocks * size + 1, unsigned(blocks));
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
        // piece goes 1, 2, 3, 4, 5 and back to 1. For 17 blocks the calls take 1, 2, 3, 4, 5, 1
        // and 1 blocks; the last would take 2, but qMin cuts it to the one left.
        for (int piece = 1; done < blocks; piece = piece % 5 + 1) {
            const int n = qMin(piece, blocks - done);
            path.run(split, data + size * done, std::size_t(n));
            done += n;
        }
        QCOMPARE(count + " split: " + stateHex(split, path.algorithm),
                 count + " split: " + stateHex(expected, path.algorithm));
    }

    // No blocks: the state stays as it was.
    State untouched = initialState(path.algorithm);
    const unsigned char none = 0;
    // A path that handled a block before looking at the count would change the state here.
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
    // Two neighbouring pages: the first is filled with data, the second is closed below to become
    // the guard.
    void *area = mmap(nullptr, std::size_t(2 * page), PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    QVERIFY(area != MAP_FAILED);
    auto *bytes = static_cast<unsigned char *>(area);
    const QByteArray fill = pattern(int(page), 7);
    std::memcpy(bytes, fill.constData(), std::size_t(page));
    // From here on, touching the second page stops the program with a signal, so a path that reads
    // too far shows up as a crash and not as a wrong digest.
    QCOMPARE(mprotect(bytes + page, std::size_t(page), PROT_NONE), 0);

    for (int blocks = 1; blocks <= 6; ++blocks) {
        // Counted back from the end of the page, so the last block ends on its final byte. With a
        // page of 4096 bytes, three blocks of 64 start at 4096 - 192 = 3904. The page has to hold
        // the longest run, six blocks of 128, which is 768 bytes.
        const unsigned char *data = bytes + page - blockSize(path.algorithm) * blocks;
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
    // Pieces that cross both block sizes' boundaries in every way.
    auto feed = [&](auto &digest, int length) {
        // The pieces end at 1, 63, 66, 130, 257 and 386 bytes, so the third crosses 64 and the
        // fourth crosses 128. For a length of 300 the sixth is cut from 129 to 43 bytes.
        const QList<int> pieces = {1, 62, 3, 64, 127, 129};
        int pos = 0;
        for (int i = 0; pos < length; ++i) {
            const int n = qMin(pieces[i % pieces.size()], length - pos);
            digest.update(data + pos, std::uint32_t(n));
            pos += n;
        }
    };
    auto finished = [](auto &digest, int size) {
        // Large enough for the longest digest, SHA-512's 64 bytes; size says how many of them
        // belong to the algorithm at hand.
        unsigned char bytes[64];
        digest.final(bytes);
        return QByteArray(reinterpret_cast<const char *>(bytes), size).toHex();
    };
    // Builds a new digest object for every length. It is created after the latest select(), so
    // that choice is already in force when the object is built, fed and finished.
    auto digest = [&](int length) {
        switch (path.algorithm) {
        case Md5: {
            Md5Digest md5;
            feed(md5, length);
            return finished(md5, 16);
        }
        case Sha1: {
            Sha1Digest sha1;
            feed(sha1, length);
            return finished(sha1, 20);
        }
        case Sha256: {
            Sha256Digest sha256;
            feed(sha256, length);
            return finished(sha256, 32);
        }
        case Sha512:
            break;
        }
        Sha512Digest sha512;
        feed(sha512, length);
        return finished(sha512, 64);
    };

    QByteArray expected[301];
    // The selection holds for the whole program, so all 301 portable digests are worked out before
    // switching to the path under test.
    compress::select("portable");
    for (int length = 0; length <= 300; ++length)
        expected[length] = digest(length);

    compress::select(qPrintable(path.name));
    // The choices differ in type and cannot be put in one array, but their names can, and the
    // row's algorithm then picks one.
    const QString active[] = {nameOf(compress::md5(), compress::md5().active()),
                              nameOf(compress::sha1(), compress::sha1().active()),
                              nameOf(compress::sha256(), compress::sha256().active()),
                              nameOf(compress::sha512(), compress::sha512().active())};
    // Makes sure the request took hold. If select() had fallen back to another path, the digests
    // below would still be right and the row would pass without having tested its own path.
    QCOMPARE(active[path.algorithm], path.name);
    for (int length = 0; length <= 300; ++length)
        QCOMPARE(QByteArray::number(length) + ": " + digest(length),
                 QByteArray::number(length) + ": " + expected[length]);
}

void TestCompressPaths::request_data()
{
    QTest::addColumn<QByteArray>("request");
    // Needed because constData() of a null QByteArray points to an empty string and is not null,
    // so without this flag "unset" and "empty" would make the same call.
    QTest::addColumn<bool>("isNull");
    QTest::addColumn<QStringList>("expected"); // md5, sha1, sha256, sha512
    const auto all = [](const char *choice) { return QStringList(4, QLatin1String(choice)); };
    QTest::newRow("unset") << QByteArray() << true << all("default");
    QTest::newRow("empty") << QByteArray("") << false << all("default");
    QTest::newRow("portable") << QByteArray("portable") << false << all("portable");
    QTest::newRow("spaces and commas") << QByteArray(" ,portable , ") << false << all("portable");
    QTest::newRow("first named wins") << QByteArray("portable,avx512,avx2") << false
                                      << all("portable");
    // Each algorithm goes through the request by itself. SHA-1 has both names and tries ssse3
    // first, MD5 and SHA-512 know only avx512, and SHA-256 has neither and so takes its default.
    QTest::newRow("one per algorithm")
        << QByteArray("ssse3, avx512") << false
        << QStringList{"avx512>default", "ssse3>avx512>default", "default", "avx512>default"};
    QTest::newRow("other algorithm's name")
        << QByteArray("avx2") << false
        << QStringList{"default", "avx2>default", "avx2>default", "avx2>default"};
    QTest::newRow("fast then portable")
        << QByteArray("avx2, ssse3, portable") << false
        << QStringList{"portable", "avx2>ssse3>portable", "avx2>portable", "avx2>portable"};
    QTest::newRow("shared name")
        << QByteArray("avx512") << false
        << QStringList{"avx512>default", "avx512>default", "default", "avx512>default"};
    QTest::newRow("shani")
        << QByteArray("shani") << false
        << QStringList{"default", "shani>default", "shani>default", "default"};
    QTest::newRow("shani, else portable")
        << QByteArray("shani,portable") << false
        << QStringList{"portable", "shani>portable", "shani>portable", "portable"};
    QTest::newRow("unknown name") << QByteArray("turbo") << false << all("default");
    QTest::newRow("prefix is not a name") << QByteArray("port,avx") << false << all("default");
    QTest::newRow("case counts") << QByteArray("PORTABLE") << false << all("default");
}

// Without a name it has, an algorithm takes the path timed quickest (see quickest below
// for the rule), once per process: asking again gives the same path.
void TestCompressPaths::request()
{
    QFETCH(QByteArray, request);
    QFETCH(bool, isNull);
    QFETCH(QStringList, expected);
    const char *text = isNull ? nullptr : request.constData();
    // Moves on by one with each check(), so the calls at the end must keep the column order md5,
    // sha1, sha256, sha512.
    int column = 0;
    const auto check = [&](const auto &choice) {
        // Which path is quickest depends on the machine, so the default is asked for here and the
        // table just says "default".
        const QString timed = nameOf(choice, choice.quickestPath());
        QVERIFY(runs(choice, timed));
        QCOMPARE(nameOf(choice, choice.forRequest(nullptr)), timed);
        QCOMPARE(nameOf(choice, choice.forRequest(text)),
                 expectedPath(choice, timed, expected[column++]));
    };
    check(compress::md5());
    check(compress::sha1());
    check(compress::sha256());
    check(compress::sha512());
}

// The choice among timed paths, on made-up timings; -1 marks a path not timed.
void TestCompressPaths::quickest_data()
{
    QTest::addColumn<QList<double>>("seconds");
    QTest::addColumn<int>("expected");
    QTest::newRow("only the portable path") << QList<double>{2.0} << 0;
    QTest::newRow("later quicker") << QList<double>{2.0, 1.0} << 1;
    QTest::newRow("earlier quicker") << QList<double>{4.5, 6.2} << 0;
    QTest::newRow("quickest in the middle") << QList<double>{3.0, 1.0, 2.0} << 1;
    QTest::newRow("tie goes to the later") << QList<double>{1.0, 1.0} << 1;
    // 1.009 is less than the margin behind 1.0 and therefore ties, and the later path wins; 1.02
    // in the next row is too far behind.
    QTest::newRow("within the margin is a tie") << QList<double>{1.0, 1.009} << 1;
    QTest::newRow("past the margin is not") << QList<double>{1.0, 1.02} << 0;
    // Against the quickest, 1.0, the timings 1.005 and 1.009 tie and 1.011 does not, so index 3 is
    // the last of the ties. Measured from 1.009 instead, 1.011 would tie as well and index 4 would
    // win.
    QTest::newRow("margin measured from the quickest")
        << QList<double>{1.0, 1.005, 1.5, 1.009, 1.011} << 3;
    QTest::newRow("paths not timed are passed over") << QList<double>{-1.0, 3.0, -1.0} << 1;
    QTest::newRow("the last not timed") << QList<double>{5.0, 4.0, -1.0} << 1;
    QTest::newRow("a clock too coarse to tell") << QList<double>{0.0, 0.0, 0.0} << 2;
    // With no timing to go by, the answer is the first path.
    QTest::newRow("nothing timed") << QList<double>{-1.0, -1.0} << 0;
}

void TestCompressPaths::quickest()
{
    QFETCH(QList<double>, seconds);
    QFETCH(int, expected);
    QCOMPARE(int(compress::quickest(seconds.constData(), std::size_t(seconds.size()))), expected);
}

// The whole timing rule on made-up timings: path i's n-th timing is timings[i][n] (the last
// one again once the list runs out); an empty list marks a path the processor lacks.
void TestCompressPaths::timedChoice_data()
{
    using Timings = QList<QList<double>>;
    QTest::addColumn<Timings>("timings");
    QTest::addColumn<int>("expected");
    // How many times each path must have been timed. The chosen index alone would not show whether
    // a slow path was dropped or a missing one was left alone.
    QTest::addColumn<QList<int>>("calls");
    const int all = compress::TimingRounds;
    // Rounds count from 0, so a path given up after round DropRound has been timed DropRound + 1
    // times.
    const int untilDrop = compress::DropRound + 1;
    QTest::newRow("later quicker") << Timings{{10}, {8}} << 1 << QList<int>{all, all};
    QTest::newRow("earlier quicker") << Timings{{10}, {12}} << 0 << QList<int>{all, all};
    // If the first round counted, the 1 would make path 0 the quickest. Without it 10 stands
    // against 8 and path 1 wins.
    QTest::newRow("the warm-up round does not count")
        << Timings{{1, 10}, {50, 8}} << 1 << QList<int>{all, all};
    // The single 300 would weigh on an average; path 1 must still win on its timings of 8.
    QTest::newRow("an interrupted round does not count")
        << Timings{{10}, {8, 8, 8, 300, 8}} << 1 << QList<int>{all, all};
    QTest::newRow("interrupted before the drop, kept")
        << Timings{{10}, {8, 300, 8}} << 1 << QList<int>{all, all};
    QTest::newRow("far slower, timed no more after the drop")
        << Timings{{40}, {10}} << 1 << QList<int>{untilDrop, all};
    QTest::newRow("slower within the drop factor, timed to the end")
        << Timings{{14}, {10}} << 1 << QList<int>{all, all};
    // Path 1 takes twice as long as path 0 at first and is dropped for it, whereas 14 against 10
    // in an earlier row is not. The 5 that would have won comes too late.
    QTest::newRow("quicker only after the drop round")
        << Timings{{10}, {20, 20, 20, 5}} << 0 << QList<int>{all, untilDrop};
    QTest::newRow("within the tie margin the later wins")
        << Timings{{10}, {10.05}} << 1 << QList<int>{all, all};
    QTest::newRow("paths the processor lacks are not timed")
        << Timings{{10}, {}, {8}, {}} << 2 << QList<int>{all, 0, all, 0};
    QTest::newRow("one path runs: nothing timed") << Timings{{10}, {}, {}} << 0
                                                  << QList<int>{0, 0, 0};
    QTest::newRow("one faster path runs: nothing timed") << Timings{{}, {5}} << 1
                                                         << QList<int>{0, 0};
    QTest::newRow("a clock too coarse to tell")
        << Timings{{0}, {0}, {0}} << 2 << QList<int>{all, all, all};
}

void TestCompressPaths::timedChoice()
{
    QFETCH(QList<QList<double>>, timings);
    QFETCH(int, expected);
    QFETCH(QList<int>, calls);
    // Keeps the invented timings together with a count of calls per path. The count selects the
    // next timing and is compared with the expected calls at the end.
    struct Clock
    {
        QList<QList<double>> timings;
        QList<int> calls;
    } clock{timings, QList<int>(timings.size(), 0)};
    // Has room for MostPaths entries, so no row may list more paths than that.
    bool supported[compress::MostPaths];
    for (int i = 0; i < timings.size(); ++i)
        supported[i] = !timings[i].isEmpty();
    const auto time = [](const void *context, std::size_t index) {
        // The callback gets its context as const but has to count calls. Casting the const away is
        // allowed because clock itself is not a const object.
        auto *c = const_cast<Clock *>(static_cast<const Clock *>(context));
        const QList<double> &list = c->timings[int(index)];
        // For {8, 300, 8} the calls give 8, 300, 8 and from then on the 8 at index 2 again, while
        // the count keeps rising. An empty list would give index -1, so a path marked as not
        // supported must not be timed.
        return list[qMin(c->calls[int(index)]++, int(list.size()) - 1)];
    };
    QCOMPARE(int(compress::timedChoice(supported, std::size_t(timings.size()), time, &clock)),
             expected);
    QCOMPARE(clock.calls, calls);
}

QTEST_APPLESS_MAIN(TestCompressPaths)
#include "tst_compresspaths.moc"
