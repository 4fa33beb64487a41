/*
 * Checks that bytes turned into a QString and back come out unchanged, valid UTF-8 or not, and
 * that the display form shows U+FFFD for each byte that could not be decoded. The last test cuts
 * such a string with ordinary QString calls and expects the bytes in the remaining part to
 * survive.
 */
#include "nativetext.h"

#include <QTest>

#include <string>

// Lets std::string be used as a column type in the test table.
Q_DECLARE_METATYPE(std::string)

class TestNativeText : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void cutAtSlashKeepsBytes();
};

void TestNativeText::roundTrip_data()
{
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<QString>("shown");

    QTest::newRow("ASCII") << std::string("/tmp/a b.txt") << QStringLiteral("/tmp/a b.txt");
    QTest::newRow("UTF-8") << std::string("caf\xc3\xa9.bin") << QStringLiteral("caf\u00e9.bin");
    QTest::newRow("Latin-1 byte") << std::string("caf\xe9.bin") << QStringLiteral("caf\ufffd.bin");
    // U+10080 is written with the low surrogate U+DC80, which a kept byte also uses.
    QTest::newRow("outside the BMP, next to a kept byte")
        << std::string("\xf0\x90\x82\x80\x80") << QString::fromUtf8("\xf0\x90\x82\x80\xef\xbf\xbd");
    // A three-byte sequence without its last byte: both remaining bytes are kept and shown one by
    // one.
    QTest::newRow("cut sequence") << std::string("a\xe2\x82") << QStringLiteral("a\ufffd\ufffd");
    // A lax decoder would read these two bytes as "/" and so change the path.
    QTest::newRow("overlong slash") << std::string("\xc0\xaf") << QStringLiteral("\ufffd\ufffd");
    // These three bytes would decode to U+DC80, the very code that marks a kept byte, and would
    // then come back as one byte.
    QTest::newRow("encoded surrogate")
        << std::string("\xed\xb2\x80") << QStringLiteral("\ufffd\ufffd\ufffd");
    QTest::newRow("beyond U+10FFFF")
        << std::string("\xf4\x90\x80\x80") << QStringLiteral("\ufffd\ufffd\ufffd\ufffd");
    // Ascending order never puts a valid continuation after a lead byte, so all 128 bytes stay
    // single.
    QTest::newRow("every high byte") << [] {
        std::string all;
        for (int b = 0x80; b <= 0xff; ++b)
            all += char(b);
        return all;
    }() << QString(128, QChar::ReplacementCharacter);
    QTest::newRow("empty") << std::string() << QString();
}

void TestNativeText::roundTrip()
{
    QFETCH(std::string, bytes);
    QFETCH(QString, shown);
    const QString text = nativetext::fromNative(bytes);
    QCOMPARE(nativetext::toNative(text), bytes);
    QCOMPARE(nativetext::forDisplay(text), shown);
}

void TestNativeText::cutAtSlashKeepsBytes()
{
    const QString tail = nativetext::fromNative("/f /tmp/\xe9t\xe9/x.bin");
    // Takes everything after the first blank, which leaves the path with both its E9 bytes.
    const QString file = tail.section(QLatin1Char(' '), 1);
    QCOMPARE(nativetext::toNative(file), std::string("/tmp/\xe9t\xe9/x.bin"));
}

QTEST_GUILESS_MAIN(TestNativeText)
#include "tst_nativetext.moc"
