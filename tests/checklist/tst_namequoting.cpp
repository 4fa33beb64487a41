#include "namequoting.h"

#include <QTest>

// The quoting's own table of printable characters against the toolkit's.
class TestNameQuoting : public QObject
{
    Q_OBJECT

private slots:
    void everyCharacterAsTheToolkitSeesIt();
};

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

QTEST_APPLESS_MAIN(TestNameQuoting)
#include "tst_namequoting.moc"
