/*
 * Feeds pairs of computed and expected checksum text to checksumsMatch() and compares its answer
 * with the one in the row. The rows ask for ASCII letter case to be ignored, while a different
 * digit, a different length or an added blank must count as a mismatch. QTest calls verdict() once
 * for each row that verdict_data() adds.
 */
#include "checksumsmatch.h"

#include <QTest>

class TestChecksumsMatch : public QObject
{
    Q_OBJECT

private slots:
    void verdict_data();
    void verdict();
};

void TestChecksumsMatch::verdict_data()
{
    QTest::addColumn<QString>("computed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("match");

    const QString md5 = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
    const QString sha1 = QStringLiteral("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    QTest::newRow("same") << md5 << md5 << true;
    QTest::newRow("upper-case expected") << md5 << md5.toUpper() << true;
    QTest::newRow("lower-case expected") << sha1 << sha1.toLower() << true;
    QTest::newRow("mixed case") << md5 << QStringLiteral("D41d8CD98f00B204e9800998ECF8427e")
                                << true;
    QTest::newRow("one digit differs") << md5 << QStringLiteral("d41d8cd98f00b204e9800998ecf8427f")
                                       << false;
    // left(31) drops the last of the 32 digits, so the expected text is a plain prefix of the
    // computed one; a comparison that stopped at the shorter length would accept it.
    QTest::newRow("expected shorter") << md5 << md5.left(31) << false;
    QTest::newRow("expected longer") << md5 << md5 + QLatin1Char('0') << false;
    QTest::newRow("trailing blank") << md5 << md5 + QLatin1Char(' ') << false;
    QTest::newRow("empty expected") << md5 << QString() << false;
    // The two strings are equal here, yet false is wanted: having no checksum at all must not pass
    // as agreement.
    QTest::newRow("nothing computed") << QString() << QString() << false;
    QTest::newRow("nothing computed, blank expected") << QString() << QStringLiteral(" ")
                                                      << false;
    // Characters whose Unicode case folding meets ASCII letters must not pass for digits.
    QTest::newRow("fullwidth letter") << QStringLiteral("ab") << QStringLiteral("a\uFF22")
                                      << false;
    QTest::newRow("Kelvin sign") << QStringLiteral("k") << QStringLiteral("\u212A") << false;
    QTest::newRow("dotless i") << QStringLiteral("i") << QStringLiteral("\u0131") << false;
}

void TestChecksumsMatch::verdict()
{
    QFETCH(QString, computed);
    QFETCH(QString, expected);
    QFETCH(bool, match);
    QCOMPARE(checksumsMatch(computed, expected), match);
}

QTEST_APPLESS_MAIN(TestChecksumsMatch)
#include "tst_checksumsmatch.moc"
