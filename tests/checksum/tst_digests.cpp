/*
 * Checks MD5, SHA-1 and SHA-2 digest classes against known values, against Qt's
 * QCryptographicHash, and against themselves when the same bytes arrive in different pieces. QTest
 * runs a _data slot first and then calls the test of the same name once for each row it added. The
 * helpers in the unnamed namespace take a byte array through a new digest object to lower-case
 * hex, so the tests built on them come down to comparing strings. Two tests go round those
 * helpers: millionA drives the digest objects directly, and sha512LengthCarries exercises the byte
 * counter alone.
 */
#include "md5digest.h"
#include "sha1digest.h"
#include "sha224digest.h"
#include "sha256digest.h"
#include "sha384digest.h"
#include "sha512digest.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Feeds data in the given pieces, then the rest in one piece.
template<typename Digest>
void feed(Digest &digest, const QByteArray &data, const QList<int> &pieces)
{
    qsizetype pos = 0;
    // The pieces must not be negative and must add up to no more than data.size(). With 385 bytes
    // and pieces {127, 1}, the loop sends offsets 0 and 127 and leaves pos at 128, so the last
    // call gets 257 bytes.
    for (int n : pieces) {
        digest.update(data.constData() + pos, static_cast<std::uint32_t>(n));
        pos += n;
    }
    // The rest may be zero bytes long, when the pieces cover the data or the data is empty, and
    // update is still called then. If the pieces added up to more than the data, the negative
    // difference would turn into a huge unsigned length here.
    digest.update(data.constData() + pos, static_cast<std::uint32_t>(data.size() - pos));
}

// Size has to equal the number of bytes that Digest::final writes, because it sets both the buffer
// and the length of the hex text. Nothing derives it from Digest, so each wrapper names the pair
// itself: Sha1Digest goes with 20 and gives 40 hex characters.
template<typename Digest, int Size>
QString digestHex(const QByteArray &data, const QList<int> &pieces = {})
{
    // A new object for each call keeps one result from depending on an earlier one; final is
    // called once, after the last byte.
    Digest digest;
    feed(digest, data, pieces);
    unsigned char bytes[Size];
    digest.final(bytes);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes), Size).toHex());
}

QString sha1Hex(const QByteArray &data, const QList<int> &pieces = {})
{
    return digestHex<Sha1Digest, 20>(data, pieces);
}

QString sha256Hex(const QByteArray &data, const QList<int> &pieces = {})
{
    return digestHex<Sha256Digest, 32>(data, pieces);
}

QString sha512Hex(const QByteArray &data, const QList<int> &pieces = {})
{
    return digestHex<Sha512Digest, 64>(data, pieces);
}

QString sha224Hex(const QByteArray &data, const QList<int> &pieces = {})
{
    return digestHex<Sha224Digest, 28>(data, pieces);
}

QString sha384Hex(const QByteArray &data, const QList<int> &pieces = {})
{
    return digestHex<Sha384Digest, 48>(data, pieces);
}

// Gives the reference value in the same lower-case hex form as digestHex, so the two can be
// compared as plain strings.
QString qtHex(const QByteArray &data, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, algorithm).toHex());
}

QString md5Hex(const QByteArray &data, const QList<int> &pieces = {})
{
    return digestHex<Md5Digest, 16>(data, pieces);
}

// Bytes 0, 1, 2, ... so that a misplaced byte changes the digest.
QByteArray counting(int n)
{
    // The bytes can start uninitialized because the loop below writes every one of them.
    QByteArray data(n, Qt::Uninitialized);
    // The values run 3, 10, 17 and so on, wrapping at 256: index 37 gives 262, stored as 6. As 7
    // is odd, any 256 bytes in a row are all different, and the pattern repeats only after that.
    for (int i = 0; i < n; ++i)
        data[i] = static_cast<char>(i * 7 + 3);
    return data;
}

} // namespace

// QTest finds the private slots by name through the meta-object, so a data slot must keep the
// exact name of its test plus _data. Since Q_OBJECT is used in a .cpp file, the moc output has to
// be included at the end.
class TestDigests : public QObject
{
    Q_OBJECT

private slots:
    void md5Vectors_data();
    void md5Vectors();
    void sha1Vectors_data();
    void sha1Vectors();
    void sha2Vectors_data();
    void sha2Vectors();
    // Has no data slot, so it runs once, without rows.
    void millionA();
    void piecewiseFeeding_data();
    void piecewiseFeeding();
    void paddingBoundaries_data();
    void paddingBoundaries();
    void sha2PaddingBoundaries_data();
    void sha2PaddingBoundaries();
    void sha2AgainstQt_data();
    void sha2AgainstQt();
    void sha512LengthCarries_data();
    void sha512LengthCarries();
};

void TestDigests::md5Vectors_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("digest");
    QTest::newRow("empty") << QByteArray() << "d41d8cd98f00b204e9800998ecf8427e";
    QTest::newRow("a") << QByteArray("a") << "0cc175b9c0f1b6a831c399e269772661";
    QTest::newRow("abc") << QByteArray("abc") << "900150983cd24fb0d6963f7d28e17f72";
    QTest::newRow("message digest") << QByteArray("message digest")
                                    << "f96b697d7cb7938d525a2f31aaf161d0";
    QTest::newRow("alphabet") << QByteArray("abcdefghijklmnopqrstuvwxyz")
                              << "c3fcd3d76192e4007dfb496cca67e13b";
    // These 62 bytes leave no room in a 64-byte block for the 0x80 byte and the 8-byte length (62
    // + 1 + 8 = 71), so the padding runs into a second block.
    QTest::newRow("alphanumeric")
        << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
        << "d174ab98d277d9f5a5611c2c9f419d9f";
    // At 80 bytes the message itself crosses a block: 64 bytes are compressed and 16 stay over for
    // the padded block.
    QTest::newRow("digits")
        << QByteArray("1234567890123456789012345678901234567890"
                      "1234567890123456789012345678901234567890")
        << "57edf4a22be3c955ac49da2e2107b67a";
}

void TestDigests::md5Vectors()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, digest);
    QCOMPARE(md5Hex(input), digest);
}

void TestDigests::sha1Vectors_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("digest");
    QTest::newRow("empty") << QByteArray() << "da39a3ee5e6b4b0d3255bfef95601890afd80709";
    QTest::newRow("abc") << QByteArray("abc") << "a9993e364706816aba3e25717850c26c9cd0d89d";
    // The input is 56 bytes, the shortest length at which SHA-1 padding needs another block: 56 +
    // 1 + 8 = 65.
    QTest::newRow("two blocks")
        << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
        << "84983e441c3bd26ebaae4aa1f95129e5e54670f1";
    QTest::newRow("896 bits")
        << QByteArray("abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmno"
                      "ijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu")
        << "a49b2446a02c645bf419f995b67091253a04a259";
}

void TestDigests::sha1Vectors()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, digest);
    QCOMPARE(sha1Hex(input), digest);
}

// The examples of FIPS 180-4 (appendix of the standard's example files).
void TestDigests::sha2Vectors_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("sha224");
    QTest::addColumn<QString>("sha256");
    QTest::addColumn<QString>("sha384");
    QTest::addColumn<QString>("sha512");
    QTest::newRow("empty") << QByteArray()
                           << "d14a028c2a3a2bc9476102bb288234c415a2b01f828ea62ac5b3e42f"
                           << "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"
                           << "38b060a751ac96384cd9327eb1b1e36a21fdb71114be07434c0cc7bf63f6e1da"
                              "274edebfe76f65fbd51ad2f14898b95b"
                           << "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce"
                              "47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e";
    QTest::newRow("abc") << QByteArray("abc")
                         << "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7"
                         << "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"
                         << "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed"
                            "8086072ba1e7cc2358baeca134c825a7"
                         << "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                            "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f";
    QTest::newRow("448 bits")
        << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
        << "75388b16512776cc5dba5da1fd890150b0c6455cb4f58b1952522525"
        << "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"
        << "3391fdddfc8dc7393707a65b1b4709397cf8b1d162af05abfe8f450de5f36bc6"
           "b0455a8520bc4e6f5fe95b1fe3c8452b"
        << "204a8fc6dda82f0a0ced7beb8e08a41657c16ef468b228a8279be331a703c335"
           "96fd15c13b1b07f9aa1d3bea57789ca031ad85c7a71dd70354ec631238ca3445";
    // 896 bits are 112 bytes. With 0x80 and the 16-byte length that makes 129, one more than a
    // SHA-384 or SHA-512 block, so these two need a second block here.
    QTest::newRow("896 bits")
        << QByteArray("abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmno"
                      "ijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu")
        << "c97ca9a559850ce97a04a96def6d99a9e0e0e2ab14e6b8df265fc0b3"
        << "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"
        << "09330c33f71147e83d192fc782cd1b4753111b173b3b05d22fa08086e3b0f712"
           "fcc7c71a557e2db966c3e9fa91746039"
        << "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018"
           "501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd26545e96e55b874be909";
    QTest::newRow("million a")
        << QByteArray(1000000, 'a') << "20794655980c91d8bbb4c1ea97618a4bf03f42581948b2ee4ee7ad67"
        << "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"
        << "9d0e1809716474cb086e834e310a4a1ced149e9c00f248527972cec5704c2a5b"
           "07b8b3dc38ecc4ebae97ddd87f3d8985"
        << "e718483d0ce769644e2e42c7bc15b4638e1f98b13b2044285632a803afa973eb"
           "de0ff244877ea60a4cb0432ce577c31beb009c5c2c49aa2e4eadb217ad8cc09b";
}

// SHA-224 and SHA-384 share their compression with SHA-256 and SHA-512, so they are fed
// in the uneven pieces too: the buffering they share must not depend on the digest length.
void TestDigests::sha2Vectors()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, sha224);
    QFETCH(QString, sha256);
    QFETCH(QString, sha384);
    QFETCH(QString, sha512);
    // QCOMPARE returns from the function on a mismatch, so a failing row reports its first wrong
    // digest and skips the comparisons after it.
    QCOMPARE(sha224Hex(input), sha224);
    QCOMPARE(sha256Hex(input), sha256);
    QCOMPARE(sha384Hex(input), sha384);
    QCOMPARE(sha512Hex(input), sha512);
    // The running offsets are 1, 64, 129, 256 and 385, so the pieces end both on and just past
    // block edges for 64-byte and 128-byte blocks.
    const QList<int> pieces = {1, 63, 65, 127, 129};
    // The pieces add up to 385, and feed needs at least that much data. Of the rows above only the
    // one with a million bytes is long enough; the others have 112 bytes or fewer.
    if (input.size() > 385) {
        QCOMPARE(sha224Hex(input, pieces), sha224);
        QCOMPARE(sha384Hex(input, pieces), sha384);
    }
}

void TestDigests::millionA()
{
    // 1000 is a multiple of neither block size: it leaves 40 bytes over 64-byte blocks and 104
    // over 128-byte ones. The chunks therefore start at changing positions within a block, unlike
    // the single large update in sha2Vectors.
    const QByteArray chunk(1000, 'a');
    Sha1Digest sha1;
    Md5Digest md5;
    Sha256Digest sha256;
    Sha512Digest sha512;
    for (int i = 0; i < 1000; ++i) {
        sha1.update(chunk.constData(), 1000);
        md5.update(chunk.constData(), 1000);
        sha256.update(chunk.constData(), 1000);
        sha512.update(chunk.constData(), 1000);
    }
    // Sized for the longest digest and reused by all four. Each final overwrites the front, so
    // every comparison must come before the next final and must read only its own digest's length.
    unsigned char bytes[64];
    sha1.final(bytes);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes), 20).toHex(),
             QByteArray("34aa973cd4c4daa4f61eeb2bdbad27316534016f"));
    md5.final(bytes);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes), 16).toHex(),
             QByteArray("7707d6ae4e027c70eea2a935c2296f21"));
    sha256.final(bytes);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes), 32).toHex(),
             QByteArray("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"));
    sha512.final(bytes);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes), 64).toHex(),
             QByteArray("e718483d0ce769644e2e42c7bc15b4638e1f98b13b2044285632a803afa973eb"
                        "de0ff244877ea60a4cb0432ce577c31beb009c5c2c49aa2e4eadb217ad8cc09b"));
}

void TestDigests::piecewiseFeeding_data()
{
    // Each list must add up to at most the 385 bytes that piecewiseFeeding uses; the largest sum
    // here is 258. What a list leaves over goes in as one last piece, so {127, 1} is followed by
    // 257 bytes.
    QTest::addColumn<QList<int>>("pieces");
    QTest::newRow("1+63+64+65") << QList<int>{1, 63, 64};
    // 192 single bytes fill three 64-byte blocks, or one and a half 128-byte blocks, before the
    // remaining 193 bytes arrive together.
    QTest::newRow("byte by byte") << QList<int>(192, 1);
    // An update of zero bytes must change nothing, whether it comes before any data or while a
    // block is partly filled, here at 5 bytes.
    QTest::newRow("empty pieces") << QList<int>{0, 5, 0, 0, 100};
    QTest::newRow("block then odd") << QList<int>{64, 3, 61, 1};
    QTest::newRow("127+1") << QList<int>{127, 1};
    QTest::newRow("1+127+128") << QList<int>{1, 127, 128};
    QTest::newRow("129+3+126") << QList<int>{129, 3, 126};
    QTest::newRow("255+1") << QList<int>{255, 1};
}

void TestDigests::piecewiseFeeding()
{
    QFETCH(QList<int>, pieces);
    // 385 is one more than a multiple of both block sizes (6 * 64 + 1 and 3 * 128 + 1), so a
    // single byte is left in the buffer when final is called.
    const QByteArray data = counting(385);
    // Both sides come from the class under test, so this shows only that splitting the input makes
    // no difference; whether the digests are right is left to the vector tests.
    QCOMPARE(md5Hex(data, pieces), md5Hex(data));
    QCOMPARE(sha1Hex(data, pieces), sha1Hex(data));
    QCOMPARE(sha256Hex(data, pieces), sha256Hex(data));
    QCOMPARE(sha512Hex(data, pieces), sha512Hex(data));
}

void TestDigests::paddingBoundaries_data()
{
    // Digests of 'a' repeated n times, from an independent implementation.
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("md5");
    QTest::addColumn<QString>("sha1");
    // 55 is the longest message that fits one block with its padding: 55 + 1 + 8 = 64. From 56 on
    // a second block is needed, and at 64 that block holds nothing but padding.
    QTest::newRow("55") << 55 << "ef1772b6dff9a122358552954ad0df65"
                        << "c1c8bbdc22796e28c0e15163d20899b65621d65a";
    QTest::newRow("56") << 56 << "3b0c8ac703f828b04c6c197006d17218"
                        << "c2db330f6083854c99d4b5bfb6e8f29f201be699";
    QTest::newRow("63") << 63 << "b06521f39153d618550606be297466d5"
                        << "03f09f5b158a7a8cdad920bddc29b81c18a551f5";
    QTest::newRow("64") << 64 << "014842d480b571495a4a0363793f7367"
                        << "0098ba824b5c16427bd7a1122a5a442a25ec644d";
    QTest::newRow("65") << 65 << "c743a45e0d2e6a95cb859adae0248435"
                        << "11655326c708d70319be2610e8a57d9a5b959d3b";
}

void TestDigests::paddingBoundaries()
{
    QFETCH(int, length);
    QFETCH(QString, md5);
    QFETCH(QString, sha1);
    const QByteArray data(length, 'a');
    QCOMPARE(md5Hex(data), md5);
    QCOMPARE(sha1Hex(data), sha1);
}

// Lengths where the padding does or does not add a block: SHA-256 turns at 56 bytes in the
// last block, SHA-512 at 112.
void TestDigests::sha2PaddingBoundaries_data()
{
    QTest::addColumn<int>("length");
    // 55 and 56 lie on either side of the SHA-256 turn, 111 and 112 of the SHA-512 one. The same
    // pairs return one block later as 119 and 120 (64 + 55, 64 + 56) and as 239 and 240 (128 +
    // 111, 128 + 112).
    for (int length : {55, 56, 63, 64, 65, 111, 112, 119, 120, 127, 128, 129, 239, 240, 256})
        QTest::addRow("%d", length) << length;
}

void TestDigests::sha2PaddingBoundaries()
{
    QFETCH(int, length);
    const QByteArray data(length, 'a');
    // The expected value is computed here, so the rows carry only a length and a new length can be
    // added without looking up a digest.
    QCOMPARE(sha256Hex(data), qtHex(data, QCryptographicHash::Sha256));
    QCOMPARE(sha512Hex(data), qtHex(data, QCryptographicHash::Sha512));
}

// Qt's own implementation as an independent reference, on random bytes fed in random pieces.
void TestDigests::sha2AgainstQt_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestDigests::sha2AgainstQt()
{
    QFETCH(quint32, seed);
    // A fixed seed makes the size, bytes and pieces the same on every run, so a failing row can be
    // repeated. They all draw from this one generator, so changing the order or number of draws
    // changes the later values.
    QRandomGenerator random(seed);
    // The upper bound is excluded, so the size runs from 1 to 299999.
    const int size = int(random.bounded(1, 300000));
    QByteArray data(size, Qt::Uninitialized);
    for (char &c : data)
        c = char(random.bounded(256));
    QList<int> pieces;
    // Draws pieces of 0 to 4999 bytes until one would run past the end, and drops that one. The
    // sum thus never exceeds size, as feed requires, and fewer than 4999 bytes remain for its last
    // call.
    for (int used = 0;;) {
        const int n = int(random.bounded(0, 5000));
        if (used + n > size)
            break;
        pieces << n;
        used += n;
    }
    QCOMPARE(sha256Hex(data, pieces), qtHex(data, QCryptographicHash::Sha256));
    QCOMPARE(sha512Hex(data, pieces), qtHex(data, QCryptographicHash::Sha512));
}

// The 128-bit length of SHA-512, past the points no test can feed: the low word at 2^32
// and 2^64 bytes, and the bit count at 2^61 bytes.
void TestDigests::sha512LengthCarries_data()
{
    // high and low are the two halves of a 128-bit count of bytes. bits is the same count times
    // eight, as 16 big-endian bytes in hex.
    QTest::addColumn<quint64>("high");
    QTest::addColumn<quint64>("low");
    QTest::addColumn<quint32>("add");
    QTest::addColumn<quint64>("expectedHigh");
    QTest::addColumn<quint64>("expectedLow");
    QTest::addColumn<QByteArray>("bits");
    const quint64 max = ~quint64(0);
    // The suffixes matter: QTest expects each value to have the type of its column, so the quint64
    // columns take ull and the quint32 column takes u.
    QTest::newRow("nothing") << 0ull << 0ull << 0u << 0ull << 0ull
                             << QByteArray("00000000000000000000000000000000");
    QTest::newRow("to 2^32") << 0ull << 0xffffffffull << 1u << 0ull << 0x100000000ull
                             << QByteArray("00000000000000000000000800000000");
    QTest::newRow("across 2^32") << 0ull << 0xfffffff0ull << 0xffffffffu << 0ull
                                 << 0x1ffffffefull
                                 << QByteArray("00000000000000000000000fffffff78");
    QTest::newRow("below 2^61") << 0ull << (1ull << 61) - 1 << 0u << 0ull << (1ull << 61) - 1
                                << QByteArray("0000000000000000fffffffffffffff8");
    // 2^61 bytes are 2^64 bits, so the low word of bits becomes zero and a 1 appears in the high
    // word although the high byte count is still 0.
    QTest::newRow("to 2^61") << 0ull << (1ull << 61) - 1 << 1u << 0ull << (1ull << 61)
                             << QByteArray("00000000000000010000000000000000");
    QTest::newRow("across 2^61") << 0ull << (1ull << 61) - 3 << 10u << 0ull << (1ull << 61) + 7
                                 << QByteArray("00000000000000010000000000000038");
    QTest::newRow("to 2^64") << 0ull << max << 1u << 1ull << 0ull
                             << QByteArray("00000000000000080000000000000000");
    // 2^64 - 3 plus 10 wraps to 7 and carries 1 into high. In bits that is 1 * 8 = 8 in the high
    // word and 7 * 8 = 0x38 in the low one.
    QTest::newRow("across 2^64") << 0ull << max - 2 << 10u << 1ull << 7ull
                                 << QByteArray("00000000000000080000000000000038");
    // The carry must add to high, not set it: 5 becomes 6, which is 0x30 after the multiplication
    // by eight.
    QTest::newRow("high word counts on") << 5ull << max << 0xffffffffu << 6ull << 0xfffffffeull
                                         << QByteArray("000000000000003000000007fffffff0");
    // The largest byte count whose bits still fit in 128, 2^125 - 1. The top three bits of low
    // must move into the bottom of the high word, or it would end in 8 instead of f.
    QTest::newRow("high word bits") << 0x1fffffffffffffffull << max << 0u
                                    << 0x1fffffffffffffffull << max
                                    << QByteArray("fffffffffffffffffffffffffffffff8");
}

void TestDigests::sha512LengthCarries()
{
    QFETCH(quint64, high);
    QFETCH(quint64, low);
    QFETCH(quint32, add);
    QFETCH(quint64, expectedHigh);
    QFETCH(quint64, expectedLow);
    QFETCH(QByteArray, bits);
    // Starting the counter at a chosen value reaches these lengths without hashing any data.
    Sha512Length length(high, low);
    length.add(add);
    QCOMPARE(length.high(), expectedHigh);
    QCOMPARE(length.low(), expectedLow);
    unsigned char written[16];
    length.writeBits(written);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(written), 16).toHex(), bits);
}

// The tests need no application object or event loop, so the variant of main that creates none is
// enough.
QTEST_APPLESS_MAIN(TestDigests)
#include "tst_digests.moc"
