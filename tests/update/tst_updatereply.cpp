/*
 * Feeds the updatereply functions tables of input and compares what comes back, with no network or
 * window involved. The tables cover splitting a body of '#'-separated "key|value" records into
 * fields, reading a version strictly (replyVersion) or leniently (versionFromText), comparing
 * versions, accepting web addresses and shortening the change text. Qt Test runs a slot once for
 * every row its _data partner adds, so the two halves are tied together by column names and types
 * and share no members.
 */
#include "updatereply.h"

#include <QTest>

using updatereply::Version;

// Registers the type with Qt's meta-type system, so that addColumn<Version>() and QFETCH(Version,
// ...) can store and fetch it. It has to stand outside any namespace.
Q_DECLARE_METATYPE(Version)

namespace {

// Fields of a parsed reply in a stable order, for readable comparisons.
QStringList sortedFields(const QHash<QString, QString> &fields)
{
    QStringList list;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        list.append(it.key() + QLatin1Char('=') + it.value());
    // QHash iterates in no fixed order, so without sorting the same fields could compare unequal
    // from one run to the next.
    list.sort();
    return list;
}

} // namespace

// Qt Test finds the slots by name through the meta-object: renaming foo() without foo_data()
// leaves the test without its rows.
class TestUpdateReply : public QObject
{
    Q_OBJECT

private slots:
    void parseFields_data();
    void parseFields();
    void replyVersion_data();
    void replyVersion();
    void versionFromText_data();
    void versionFromText();
    void isNewer_data();
    void isNewer();
    void isWebAddress_data();
    void isWebAddress();
    void shownChanges_data();
    void shownChanges();
};

void TestUpdateReply::parseFields_data()
{
    QTest::addColumn<QByteArray>("body");
    // Expected lists have to be written in sorted order. Sorting goes by character code, so
    // "Changes" comes before "extra" and a key with a leading space comes before "changes".
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("all fields") << QByteArray(
        "version|1.2.0.0#changes|Faster hashing of large files.#log|http://log.example/"
        "#url|http://get.example/")
                                << QStringList{"changes=Faster hashing of large files.",
                                               "log=http://log.example/", "url=http://get.example/",
                                               "version=1.2.0.0"};
    QTest::newRow("line breaks join without a space")
        << QByteArray(
               "version|1.2.\r\n0.0#changes|Faster\nhashing\r#log|http://log.example/a\r\nb\n")
        << QStringList{"changes=Fasterhashing", "log=http://log.example/ab", "version=1.2.0.0"};
    // White space at both ends of the body goes away as well; otherwise the first key would keep
    // its leading spaces and not be "version".
    QTest::newRow("white space runs become one space")
        << QByteArray("  version|1.2.0.0#changes|Faster \t  hashing#log|x   ")
        << QStringList{"changes=Faster hashing", "log=x", "version=1.2.0.0"};
    // The first '|' ends the key and the rest belongs to the value, so "changes|a|b||c" gives
    // "a|b||c".
    QTest::newRow("value keeps later separators")
        << QByteArray("version|1.2.0.0#changes|a|b||c#log|l|")
        << QStringList{"changes=a|b||c", "log=l|", "version=1.2.0.0"};
    QTest::newRow("empty values") << QByteArray("version|1.2.0.0#changes|#log|")
                                  << QStringList{"changes=", "log=", "version=1.2.0.0"};
    QTest::newRow("later record wins")
        << QByteArray("version|1.0.0.0#changes|old#version|1.2.0.0#changes|new")
        << QStringList{"changes=new", "version=1.2.0.0"};
    // "junk" has no separator and "|changes|lead" has an empty key, so both are dropped. "Changes"
    // stays apart from "changes" because keys are case-sensitive.
    QTest::newRow("broken and empty records ignored, keys exact")
        << QByteArray("##junk#|changes|lead#extra|x#Changes|case#version|1.2.0.0###")
        << QStringList{"Changes=case", "extra=x", "version=1.2.0.0"};
    // White space is trimmed at the ends of the body, not around a record, so this reply holds "
    // version" and no "version" field.
    QTest::newRow("space after the separator is part of the key")
        << QByteArray("changes|x# version|2.0.0.0") << QStringList{" version=2.0.0.0", "changes=x"};
    // The literals are split before the "e" because a hex escape takes in all hex digits that
    // follow; "\xdfe" would be read as one escape.
    QTest::newRow("bytes are Latin-1") << QByteArray("version|1.2.0.0#changes|Gr\xfc\xdf"
                                                     "e")
                                       << QStringList{QString::fromUtf8("changes=Gr\xc3\xbc\xc3\x9f"
                                                                        "e"),
                                                      "version=1.2.0.0"};
    QTest::newRow("empty body") << QByteArray() << QStringList();
    QTest::newRow("only white space") << QByteArray(" \r\n\t ") << QStringList();
    QTest::newRow("no separator in the record") << QByteArray("version 2.0.0.0") << QStringList();
}

void TestUpdateReply::parseFields()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, fields);

    QCOMPARE(sortedFields(updatereply::parseFields(body)), fields);
}

void TestUpdateReply::replyVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<Version>("version");

    QTest::newRow("four parts") << "1.2.0.0" << true << Version{1, 2, 0, 0};
    QTest::newRow("leading zeros") << "01.01.06.02" << true << Version{1, 1, 6, 2};
    QTest::newRow("largest 32-bit part")
        << "4294967295.0.0.0" << true << Version{4294967295u, 0, 0, 0};
    // 4294967296 is 2^32, one more than an unsigned 32-bit number holds. That part becomes 0 while
    // the other parts keep their values.
    QTest::newRow("past 32 bits counts as zero")
        << "4294967296.1.0.0" << true << Version{0, 1, 0, 0};
    QTest::newRow("word counts as zero") << "1.1.x.9" << true << Version{1, 1, 0, 9};
    QTest::newRow("empty part counts as zero") << "1..9.9" << true << Version{1, 0, 9, 9};
    QTest::newRow("empty") << "" << false << Version{};
    QTest::newRow("two parts") << "1.2" << false << Version{};
    QTest::newRow("three parts") << "1.2.0" << false << Version{};
    QTest::newRow("five parts") << "1.2.0.0.0" << false << Version{};
    // The last dot opens a fifth, empty part, so the count is wrong even though the four numbers
    // are fine.
    QTest::newRow("trailing dot") << "1.2.0.0." << false << Version{};
    QTest::newRow("no dots") << "1200" << false << Version{};
}

void TestUpdateReply::replyVersion()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(Version, version);

    const std::optional<Version> parsed = updatereply::replyVersion(text);
    QCOMPARE(parsed.has_value(), valid);
    // Reading an empty optional is undefined, so rows marked invalid stop here and their Version{}
    // is never compared.
    if (valid)
        QCOMPARE(*parsed, version);
}

void TestUpdateReply::versionFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Version>("version");

    QTest::newRow("four parts") << "1.1.6.2" << Version{1, 1, 6, 2};
    // Unlike replyVersion(), which refuses "1.2", the lenient reader fills missing parts with
    // zero; below, it also ignores a fifth part and accepts an empty text.
    QTest::newRow("two parts, missing ones are zero") << "1.1" << Version{1, 1, 0, 0};
    QTest::newRow("word part is zero") << "1.x.6.2" << Version{1, 0, 6, 2};
    QTest::newRow("empty part is zero") << "1..6.2" << Version{1, 0, 6, 2};
    QTest::newRow("fifth part ignored") << "1.1.6.2.9" << Version{1, 1, 6, 2};
    QTest::newRow("empty") << "" << Version{0, 0, 0, 0};
}

void TestUpdateReply::versionFromText()
{
    QFETCH(QString, text);
    QFETCH(Version, version);

    QCOMPARE(updatereply::versionFromText(text), version);
}

void TestUpdateReply::isNewer_data()
{
    QTest::addColumn<QString>("latest");
    QTest::addColumn<bool>("newer");

    // Against the running version 1.1.6.2.
    QTest::newRow("next build") << "1.1.6.3" << true;
    QTest::newRow("next release") << "1.1.7.0" << true;
    QTest::newRow("next minor with lower parts") << "1.2.0.0" << true;
    QTest::newRow("next major") << "2.0.0.0" << true;
    QTest::newRow("numbers, not text, are compared") << "1.1.10.0" << true;
    QTest::newRow("largest 32-bit part") << "4294967295.0.0.0" << true;
    QTest::newRow("word counts as zero in a higher part") << "2.x.0.0" << true;
    QTest::newRow("same") << "1.1.6.2" << false;
    QTest::newRow("same with leading zeros") << "01.01.06.02" << false;
    QTest::newRow("previous build") << "1.1.6.1" << false;
    // The first differing part decides: 5 is less than 6, so the higher build 9 does not count.
    QTest::newRow("older release, higher build") << "1.1.5.9" << false;
    QTest::newRow("older minor, higher parts") << "1.0.9.9" << false;
    QTest::newRow("older major") << "0.9.9.9" << false;
    QTest::newRow("word counts as zero") << "1.1.x.9" << false;
    QTest::newRow("empty part counts as zero") << "1..9.9" << false;
}

void TestUpdateReply::isNewer()
{
    QFETCH(QString, latest);
    QFETCH(bool, newer);

    const std::optional<Version> version = updatereply::replyVersion(latest);
    // Ends the row when the text is no valid version, before the optional is dereferenced in the
    // comparison.
    QVERIFY(version);
    QCOMPARE(updatereply::isNewer(*version, Version{1, 1, 6, 2}), newer);
}

void TestUpdateReply::isWebAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("http") << "http://get.example/kestrune" << true;
    QTest::newRow("https with query") << "https://get.example/k.zip?v=1.2&a='b'" << true;
    // Schemes are case-insensitive, so capitals must not get an address refused.
    QTest::newRow("upper-case scheme") << "HTTPS://get.example/k.zip" << true;
    QTest::newRow("port") << "http://get.example:8080/" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("file with host") << "file://server/share/k.exe" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    // This one has a host, get.example, so checking for a host alone would let it through; the
    // scheme has to be checked too.
    QTest::newRow("script with slashes") << "javascript://get.example/%0Aalert(1)" << false;
    QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
    QTest::newRow("ftp") << "ftp://get.example/k.zip" << false;
    QTest::newRow("mail") << "mailto:someone@get.example" << false;
    QTest::newRow("http without host") << "http://" << false;
    // Without "//" the rest is a path and there is no host, as in the row above.
    QTest::newRow("http without slashes") << "http:k.zip" << false;
    QTest::newRow("relative address") << "/download/k.zip" << false;
    QTest::newRow("markup in the address") << "http://log.example/\"><script>x</script>" << false;
    QTest::newRow("space in the host") << "http://get example/" << false;
    QTest::newRow("no address") << "" << false;
}

void TestUpdateReply::isWebAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    QCOMPARE(updatereply::isWebAddress(text), accepted);
}

void TestUpdateReply::shownChanges_data()
{
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("shown");

    // U+2026 is a single character, so a shortened text is 2001 characters long: the 2000 that are
    // kept plus the ellipsis.
    const QString ellipsis(QChar(0x2026));
    const QString limit(2000, QLatin1Char('a'));
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("short") << "Faster hashing."
                           << "Faster hashing.";
    QTest::newRow("exactly the limit") << limit << limit;
    // The 2001st character is replaced, not kept beside the ellipsis. The row above shows that
    // exactly 2000 characters pass unchanged.
    QTest::newRow("one past the limit") << limit + QLatin1Char('b') << limit + ellipsis;
    QTest::newRow("10 MiB") << limit + QString(10 * 1024 * 1024, QLatin1Char('b'))
                            << limit + ellipsis;
}

void TestUpdateReply::shownChanges()
{
    QFETCH(QString, changes);
    QFETCH(QString, shown);

    QCOMPARE(updatereply::shownChanges(changes), shown);
}

QTEST_GUILESS_MAIN(TestUpdateReply)
#include "tst_updatereply.moc"
