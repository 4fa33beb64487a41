/*
 * Checks how a URL becomes a local path and which path is opened for the text in a field. Both
 * tests centre on file names whose bytes are not valid UTF-8: such a byte has to survive inside a
 * QString, and nativetext converts to and from that form. Expected paths with such bytes are
 * therefore built with native() and the others with plain literals.
 */
#include "nativetext.h"
#include "pathfield.h"

#include <QTest>
#include <QUrl>

namespace {

// Native text for bytes, as the system would give them.
QString native(const char *bytes)
{
    return nativetext::fromNative(bytes);
}

} // namespace

class TestPathField : public QObject
{
    Q_OBJECT

private slots:
    void fromUrl_data();
    void fromUrl();
    void toOpen_data();
    void toOpen();
};

void TestPathField::fromUrl_data()
{
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<QString>("path");

    QTest::newRow("plain") << QByteArray("file:///tmp/a%20b.txt") << QStringLiteral("/tmp/a b.txt");
    QTest::newRow("UTF-8, encoded")
        << QByteArray("file:///tmp/caf%C3%A9.bin") << QStringLiteral("/tmp/caf\u00e9.bin");
    QTest::newRow("UTF-8, as text")
        << QByteArray("file:///tmp/caf\xc3\xa9.bin") << QStringLiteral("/tmp/caf\u00e9.bin");
    // A lone E9 is not valid UTF-8, so it has to be kept as a byte and not replaced.
    QTest::newRow("Latin-1 byte") << QByteArray("file:///tmp/caf%E9.bin")
                                  << native("/tmp/caf\xe9.bin");
    QTest::newRow("lower-case escape")
        << QByteArray("file:///tmp/caf%e9.bin") << native("/tmp/caf\xe9.bin");
    QTest::newRow("folder and name")
        << QByteArray("file:///d%E9j%E0/%FF%FE") << native("/d\xe9j\xe0/\xff\xfe");
    // The escaped slash turns into a real separator, also when a byte that is not UTF-8 follows.
    QTest::newRow("encoded slash, read as toLocalFile() reads it")
        << QByteArray("file:///a%2Fb%E9") << native("/a/b\xe9");
    // The host becomes the start of the path, behind two slashes.
    QTest::newRow("on a host") << QByteArray("file://server/share/caf%E9.bin")
                               << native("//server/share/caf\xe9.bin");
    // Only file URLs have a local path; others give an empty one.
    QTest::newRow("web address") << QByteArray("https://www.tarnwick.example/caf%E9.iso")
                                 << QString();
    QTest::newRow("nothing") << QByteArray() << QString();
}

void TestPathField::fromUrl()
{
    QFETCH(QByteArray, url);
    QFETCH(QString, path);
    const QString result = pathfield::fromUrl(QUrl::fromEncoded(url));
    QCOMPARE(result, path);
    // Compares the bytes as well, since they are what identifies the file on disk.
    QCOMPARE(nativetext::toNative(result), nativetext::toNative(path));
}

void TestPathField::toOpen_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("opened");

    const QString kept = native("/tmp/caf\xe9.bin");
    // What the field displays for the kept path: U+FFFD stands in for the byte that cannot be
    // shown.
    const QString shown = QStringLiteral("/tmp/caf\ufffd.bin");
    // The field still equals the displayed form, so the kept path is opened; the displayed text
    // itself would name a different file.
    QTest::newRow("as shown") << shown << kept << kept;
    // Once the text differs from the displayed form, the field wins and the kept path is ignored,
    // even when the field is empty as in the next row.
    QTest::newRow("edited") << QStringLiteral("/tmp/caf\u00e9.bin") << kept
                            << QStringLiteral("/tmp/caf\u00e9.bin");
    QTest::newRow("emptied") << QString() << kept << QString();
    QTest::newRow("typed, nothing kept")
        << QStringLiteral("/tmp/a.txt") << QString() << QStringLiteral("/tmp/a.txt");
    QTest::newRow("UTF-8 kept") << QStringLiteral("/tmp/a.txt") << QStringLiteral("/tmp/a.txt")
                                << QStringLiteral("/tmp/a.txt");
}

void TestPathField::toOpen()
{
    QFETCH(QString, field);
    QFETCH(QString, kept);
    QFETCH(QString, opened);
    QCOMPARE(pathfield::toOpen(field, kept), opened);
}

QTEST_GUILESS_MAIN(TestPathField)
#include "tst_pathfield.moc"
