#include "namequoting.h"

#include <QTest>

#include <clocale>

// The quoting's own table of printable characters against the toolkit's.
class TestNameQuoting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCharacterAsTheToolkitSeesIt();
    void followsTheLocale_data();
    void followsTheLocale();
};

void TestNameQuoting::initTestCase()
{
    // The locale the test runs under, C.UTF-8, as the list mode takes the user's.
    QVERIFY(std::setlocale(LC_CTYPE, ""));
}

void TestNameQuoting::everyCharacterAsTheToolkitSeesIt()
{
    if (QChar::currentUnicodeVersion() != QChar::Unicode_14_0)
        QSKIP("the table follows Unicode 14.0, this Qt another version");
    int differences = 0;
    for (char32_t code = 0x80; code <= 0x10FFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        const QByteArray utf8 = QString::fromUcs4(&code, 1).toUtf8();
        const std::string quoted = checklist::quoteForMessage(utf8.toStdString());
        // A printable character stands as it is; any other is quoted as its bytes. U+FFFD
        // stands for bytes lost on the way.
        const bool printable = QChar::isPrint(code) && code != 0xFFFD;
        if ((quoted == utf8.toStdString()) != printable && ++differences <= 10)
            qWarning("U+%04X: %s", unsigned(code), quoted.c_str());
    }
    QCOMPARE(differences, 0);
}

void TestNameQuoting::followsTheLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("quoted");
    QTest::newRow("UTF-8, printable") << QByteArray("C.UTF-8") << QByteArray("gü") << QByteArray("gü");
    QTest::newRow("UTF-8, not UTF-8") << QByteArray("C.UTF-8") << QByteArray("caf\xe9")
                                      << QByteArray("'caf'$'\\351'");
    // The C locale's character set is ASCII: nothing above 127 prints.
    QTest::newRow("C, two bytes") << QByteArray("C") << QByteArray("gü")
                                  << QByteArray("'g'$'\\303\\274'");
    QTest::newRow("C, between plain bytes") << QByteArray("C") << QByteArray("lïst.md5")
                                            << QByteArray("'l'$'\\303\\257''st.md5'");
    QTest::newRow("C, not UTF-8") << QByteArray("C") << QByteArray("caf\xe9")
                                  << QByteArray("'caf'$'\\351'");
    QTest::newRow("C, plain") << QByteArray("C") << QByteArray("plain.md5")
                              << QByteArray("plain.md5");
}

void TestNameQuoting::followsTheLocale()
{
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, quoted);
    QVERIFY(std::setlocale(LC_CTYPE, locale.constData()));
    const std::string result = checklist::quoteForMessage(name.toStdString());
    std::setlocale(LC_CTYPE, "");
    QCOMPARE(QByteArray::fromStdString(result), quoted);
}

QTEST_APPLESS_MAIN(TestNameQuoting)
#include "tst_namequoting.moc"
