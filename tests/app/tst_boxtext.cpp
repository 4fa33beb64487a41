/*
 * Compares plainTextOf with the plain text Qt makes of the same HTML. The toolkit's answer is the
 * expected value, so a row needs only its input.
 */
#include "boxtext.h"

#include <QTest>
#include <QTextDocumentFragment>

// Standard error shows a box's rich text as the toolkit would render it as plain text.
class TestBoxText : public QObject
{
    Q_OBJECT

private slots:
    void sameAsToolkit_data();
    void sameAsToolkit();
};

void TestBoxText::sameAsToolkit_data()
{
    QTest::addColumn<QString>("richText");
    // Each tail goes through argumentErrorText first, so these rows test the text of a real box,
    // including how it escapes markup, blanks and characters outside ASCII.
    const QString tails[] = {
        QStringLiteral("/a md5 /c x /f file"),
        QStringLiteral("/a <b>md5</b> & /c \"x\" 'y'"),
        QStringLiteral("  leading and trailing  "),
        QStringLiteral("two  blanks\tand a\ttab"),
        QStringLiteral("new\nline"),
        QStringLiteral("&amp; &lt;p&gt; &#65; &nbsp;"),
        QStringLiteral("caf\u00e9 \ufffd \U0001F600"),
        QString(),
    };
    int row = 0;
    for (const QString &tail : tails) {
        QTest::addRow("argument error %d", row++)
            << QString::fromStdString(commandline::argumentErrorText(tail.toStdString()));
    }
    // Mixes named, decimal and hexadecimal references with an unknown name and a bare ampersand.
    QTest::newRow("entities") << QStringLiteral(
        "a &lt;&gt;&amp;&quot;&apos; &#233;&#x263A; &bogus; & b");
    QTest::newRow("no-break spaces") << QStringLiteral("a&nbsp; b &nbsp;&nbsp;c");
    QTest::newRow("blocks") << QStringLiteral("<div>one</div><p> two </p>three<br>four<BR/> five");
    // Blanks beside a line break or at the edge of a paragraph, where HTML layout drops some of
    // them.
    QTest::newRow("blanks at breaks") << QStringLiteral("x <br> y <p>a </p> <p> b</p> end ");
    QTest::newRow("inline tags") << QStringLiteral(
        "<b>bold</b> <i>it</i><em>em</em> <a href=\"x\">link</a>");
}

void TestBoxText::sameAsToolkit()
{
    QFETCH(QString, richText);
    QCOMPARE(QString::fromStdString(commandline::plainTextOf(richText.toStdString())),
             QTextDocumentFragment::fromHtml(richText).toPlainText());
}

QTEST_GUILESS_MAIN(TestBoxText)
#include "tst_boxtext.moc"
