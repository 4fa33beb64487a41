/*
 * Feeds lists of checksum lines to ListReader and compares what comes out with a short text form:
 * a word for each reported line and a closing word for how the list ended. Qt Test runs lines()
 * once per row of lines_data(), and lines() sends the row's bytes through a file, a pipe and a
 * source of single bytes, so the result must not depend on where reads split the text. A separate
 * test makes a read fail after the first delivery. The callable behind a reader returns the number
 * of bytes given, 0 at the end and -1 on failure.
 */
#include "listreader.h"

#include <QTemporaryFile>
#include <QTest>

#include <fcntl.h>
#include <thread>
#include <unistd.h>

using checklist::ListLine;
using checklist::ListReader;

namespace {

const QByteArray Hex = "900150983cd24fb0d6963f7d28e17f72";
constexpr int Limit = int(ListReader::MaximumLineLength);

// What the reader gave, one word per line that counts: "2:abc" for an entry naming abc,
// "3:improper", "4:too long", then "end" or "read error".
QStringList readAll(ListReader &reader)
{
    QStringList seen;
    ListLine line;
    ListReader::Result result;
    // The loop stops on the end as well as on an error, so result lives outside it and picks the
    // closing word. The same line object is filled again on each turn, so its text is taken before
    // the next call.
    while ((result = reader.next(line)) == ListReader::Result::Line) {
        const QString what = line.kind == ListLine::Kind::Entry
            ? QString::fromStdString(line.entry.name)
            : line.kind == ListLine::Kind::Improper ? QStringLiteral("improper")
                                                    : QStringLiteral("too long");
        seen << QString::number(line.number) + QLatin1Char(':') + what;
    }
    seen << (result == ListReader::Result::End ? QStringLiteral("end") : QStringLiteral("read error"));
    return seen;
}

QByteArray entry(const QByteArray &name)
{
    return Hex + "  " + name;
}

} // namespace

// The one reader of lists, over every way a list's bytes arrive.
class TestListReader : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void readErrorEndsTheList();
};

void TestListReader::lines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");

    const QByteArray a = entry("a");
    const QByteArray b = entry("b");
    QTest::newRow("empty") << QByteArray() << QStringList{"end"};
    QTest::newRow("one line") << a + '\n' << QStringList{"1:a", "end"};
    QTest::newRow("no last line end") << a + '\n' + b << QStringList{"1:a", "2:b", "end"};
    QTest::newRow("CR LF") << a + "\r\n" + b + "\r\n" << QStringList{"1:a", "2:b", "end"};
    QTest::newRow("only a line end") << QByteArray("\n") << QStringList{"end"};
    QTest::newRow("comments and empty lines are skipped, but counted")
        << "# made today\n\n" + a + "\n\n#" + b + '\n' + b + '\n'
        << QStringList{"3:a", "6:b", "end"};
    QTest::newRow("a line of blanks is no empty line")
        << "   \n\t\n" + a << QStringList{"1:improper", "2:improper", "3:a", "end"};
    QTest::newRow("text") << QByteArray("hello\n") + a << QStringList{"1:improper", "2:a", "end"};
    // QString::fromStdString() would carry a NUL along, so "1:a" also proves that the name was cut
    // there. The b behind the NUL is dropped, yet the line runs on to its line end and the next
    // entry is number 2.
    QTest::newRow("NUL ends a name, not the line")
        << QByteArray(entry("a") + '\0' + "b\n") + b << QStringList{"1:a", "2:b", "end"};
    QTest::newRow("NUL inside a tagged name")
        << QByteArray("MD5 (a") + '\0' + "x) = " + Hex + '\n' + b
        << QStringList{"1:a", "2:b", "end"};
    // The length is given because the constructor would otherwise stop at the NUL and lose the y
    // and the line end.
    QTest::newRow("NUL in a line of text") << QByteArray("x\0y\n", 4) + a
                                           << QStringList{"1:improper", "2:a", "end"};
    // The first entry settles how many blanks part checksum and name, so in the second line only
    // one blank is the separator and the other belongs to the name " b".
    QTest::newRow("one blank form, then two blanks: the form holds")
        << Hex + " a\n" + Hex + "  b\n" << QStringList{"1:a", "2: b", "end"};

    // The longest line held is one byte over the limit, where it ends the list.
    const auto ofLength = [](int length) {
        // The 32 digits and two blanks take 34 bytes and the name fills the rest, so
        // ofLength(Limit) has a name of Limit - 34 letters. The length must be at least 34.
        return entry(QByteArray(length - Hex.size() - 2, 'n'));
    };
    const QString atLimit = QStringLiteral("1:") + QString(Limit - Hex.size() - 2, QLatin1Char('n'));
    QTest::newRow("line at the limit") << ofLength(Limit) + '\n' + b
                                       << QStringList{atLimit, "2:b", "end"};
    QTest::newRow("a byte over the limit, then a line end")
        << ofLength(Limit + 1) + '\n' + b << QStringList{"1:too long", "2:b", "end"};
    QTest::newRow("a byte over the limit at the end")
        << ofLength(Limit + 1)
        << QStringList{QStringLiteral("1:") + QString(Limit + 1 - Hex.size() - 2, QLatin1Char('n')),
                       "end"};
    // A line of five times the limit must give a single "too long", not one for each piece read,
    // and its line end must still be found for b to be number 3.
    QTest::newRow("far too long") << a + '\n' + ofLength(5 * Limit) + "\n" + b
                                  << QStringList{"1:a", "2:too long", "3:b", "end"};
    QTest::newRow("far too long, at the end") << ofLength(5 * Limit)
                                              << QStringList{"1:too long", "end"};
    // The '#' outweighs the length: nothing is reported for the line, but it is counted, so a is
    // number 2.
    QTest::newRow("a long comment is a comment")
        << "#" + QByteArray(5 * Limit, 'c') + '\n' + a << QStringList{"2:a", "end"};
}

void TestListReader::lines()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);

    // A file.
    QTemporaryFile file;
    QVERIFY(file.open());
    QCOMPARE(file.write(content), content.size());
    // QFile buffers writes, and the descriptor opened next sees only what has reached the system.
    QVERIFY(file.flush());
    // A descriptor of its own starts at offset 0, while the one inside file stands behind the
    // bytes just written.
    const int descriptor = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY);
    QVERIFY(descriptor >= 0);
    ListReader fromFile(checklist::descriptorRead(descriptor));
    QCOMPARE(readAll(fromFile), expected);
    ::close(descriptor);

    // A pipe, which hands its bytes over as they were written.
    int ends[2];
    QCOMPARE(::pipe(ends), 0);
    // A pipe holds a limited amount, so writing a long row from this thread before reading would
    // block for good. The thread closes the writing end when done, since the reader sees the end
    // of the list only then.
    std::thread writer([&] {
        for (qsizetype at = 0; at < content.size();) {
            const ssize_t n = ::write(ends[1], content.constData() + at,
                                      std::size_t(std::min<qsizetype>(content.size() - at, 1000)));
            if (n <= 0)
                break;
            at += n;
        }
        ::close(ends[1]);
    });
    ListReader fromPipe(checklist::descriptorRead(ends[0]));
    // The result is kept and compared after the join: a failed QCOMPARE returns at once, and
    // destroying a thread that is still joinable ends the program.
    const QStringList piped = readAll(fromPipe);
    writer.join();
    ::close(ends[0]);
    QCOMPARE(piped, expected);

    // One byte at a time, so that every line and line end straddles reads.
    qsizetype offset = 0;
    // The size offered is ignored, as one byte fits any buffer that is not empty. Once offset
    // reaches the end, each further call gives 0 again.
    ListReader byteByByte([&](char *buffer, long long) -> long long {
        if (offset == content.size())
            return 0;
        *buffer = content.at(offset++);
        return 1;
    });
    QCOMPARE(readAll(byteByByte), expected);
}

void TestListReader::readErrorEndsTheList()
{
    // The lines before a failing read count; the one it cut off does not.
    const QByteArray content = entry("a") + '\n' + entry("b");
    bool given = false;
    // The first call delivers data and each later one fails. As b has no line end, the reader must
    // ask for more before it can settle that line, and meets the error there.
    ListReader reader([&](char *buffer, long long size) -> long long {
        if (given)
            return -1;
        given = true;
        const auto n = std::min<long long>(size, content.size());
        std::memcpy(buffer, content.constData(), std::size_t(n));
        return n;
    });
    // The extra parentheses keep the macro from taking the comma inside the braces as one between
    // its arguments.
    QCOMPARE(readAll(reader), (QStringList{"1:a", "read error"}));
}

QTEST_APPLESS_MAIN(TestListReader)
#include "tst_listreader.moc"
