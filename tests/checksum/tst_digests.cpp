#include "md5digest.h"
#include "sha1digest.h"

#include <QTest>

namespace {

// Feeds data in the given pieces, then the rest in one piece.
template<typename Digest>
void feed(Digest &digest, const QByteArray &data, const QList<int> &pieces)
{
    qsizetype pos = 0;
    for (int n : pieces) {
        digest.update(data.constData() + pos, static_cast<std::uint32_t>(n));
        pos += n;
    }
    digest.update(data.constData() + pos, static_cast<std::uint32_t>(data.size() - pos));
}

QString sha1Hex(const QByteArray &data, const QList<int> &pieces = {})
{
    Sha1Digest digest;
    feed(digest, data, pieces);
    unsigned char bytes[20];
    digest.final(bytes);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes), 20).toHex());
}

QString md5Hex(const QByteArray &data, const QList<int> &pieces = {})
{
    Md5Digest digest;
    feed(digest, data, pieces);
    return digest.finalHex();
}

// Bytes 0, 1, 2, ... so that a misplaced byte changes the digest.
QByteArray counting(int n)
{
    QByteArray data(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        data[i] = static_cast<char>(i * 7 + 3);
    return data;
}

} // namespace

class TestDigests : public QObject
{
    Q_OBJECT

private slots:
    void md5Vectors_data();
    void md5Vectors();
    void sha1Vectors_data();
    void sha1Vectors();
    void sha1MillionA();
    void piecewiseFeeding_data();
    void piecewiseFeeding();
    void paddingBoundaries_data();
    void paddingBoundaries();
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
    QTest::newRow("alphanumeric")
        << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
        << "d174ab98d277d9f5a5611c2c9f419d9f";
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

void TestDigests::sha1MillionA()
{
    const QByteArray chunk(1000, 'a');
    Sha1Digest sha1;
    Md5Digest md5;
    for (int i = 0; i < 1000; ++i) {
        sha1.update(chunk.constData(), 1000);
        md5.update(chunk.constData(), 1000);
    }
    unsigned char bytes[20];
    sha1.final(bytes);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes), 20).toHex(),
             QByteArray("34aa973cd4c4daa4f61eeb2bdbad27316534016f"));
    QCOMPARE(md5.finalHex(), QStringLiteral("7707d6ae4e027c70eea2a935c2296f21"));
}

void TestDigests::piecewiseFeeding_data()
{
    QTest::addColumn<QList<int>>("pieces");
    QTest::newRow("1+63+64+65") << QList<int>{1, 63, 64};
    QTest::newRow("byte by byte") << QList<int>(192, 1);
    QTest::newRow("empty pieces") << QList<int>{0, 5, 0, 0, 100};
    QTest::newRow("block then odd") << QList<int>{64, 3, 61, 1};
    QTest::newRow("127+1") << QList<int>{127, 1};
}

void TestDigests::piecewiseFeeding()
{
    QFETCH(QList<int>, pieces);
    const QByteArray data = counting(193);
    QCOMPARE(md5Hex(data, pieces), md5Hex(data));
    QCOMPARE(sha1Hex(data, pieces), sha1Hex(data));
}

void TestDigests::paddingBoundaries_data()
{
    // Digests of 'a' repeated n times, from an independent implementation.
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("md5");
    QTest::addColumn<QString>("sha1");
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

QTEST_APPLESS_MAIN(TestDigests)
#include "tst_digests.moc"
