/*
 * Checks how a checksum list is told from other files, by name alone with hasChecksumListName()
 * and by name and content together with isChecksumList(). The two data-driven tests take their
 * rows from the _data() slots, and contents() writes each row to a real file because
 * isChecksumList() is given a path. The rows show that the name decides how much of the content
 * must fit: under a list name one good first line is enough, under another name a text line right
 * after it spoils the match. The remaining tests cover paths that cannot be read as a file and a
 * name that is not UTF-8.
 */
#include "listrecognition.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

class TestListRecognition : public QObject
{
    Q_OBJECT

private slots:
    void listNames_data();
    void listNames();
    void contents_data();
    void contents();
    void notAFile();
    void nameThatIsNotUtf8();
};

void TestListRecognition::listNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isListName");
    QTest::newRow("md5") << QStringLiteral("debian.iso.md5") << true;
    QTest::newRow("sha1 upper case") << QStringLiteral("FILES.SHA1") << true;
    QTest::newRow("sha256") << QStringLiteral("x.sha256") << true;
    QTest::newRow("sha512") << QStringLiteral("x.sha512") << true;
    QTest::newRow("sha224 and sha384") << QStringLiteral("x.SHA384") << true;
    QTest::newRow("b2") << QStringLiteral("release.b2") << true;
    QTest::newRow("B3") << QStringLiteral("release.B3") << true;
    // An extension with nothing in front of it is no list name, though the same ending counts in
    // "release.b2".
    QTest::newRow("b2 alone") << QStringLiteral(".b2") << false;
    QTest::newRow("B2SUMS") << QStringLiteral("B2SUMS") << true;
    QTest::newRow("SHA256SUMS") << QStringLiteral("SHA256SUMS") << true;
    QTest::newRow("MD5SUMS") << QStringLiteral("MD5SUMS") << true;
    QTest::newRow(".sums") << QStringLiteral("release.sums") << true;
    QTest::newRow("CHECKSUM") << QStringLiteral("CHECKSUM") << true;
    QTest::newRow("Fedora's") << QStringLiteral("Fedora-Workstation-41-1.4-x86_64-CHECKSUM") << true;
    // The bare word is refused, while "release.sums" above and names such as "MD5SUMS" pass.
    QTest::newRow("sums alone") << QStringLiteral("sums") << false;
    QTest::newRow(".md5 alone") << QStringLiteral(".md5") << false;
    QTest::newRow("iso") << QStringLiteral("debian.iso") << false;
    // Only the end of the name counts, so an extension further in does not make a list.
    QTest::newRow("md5 inside") << QStringLiteral("x.md5.txt") << false;
    QTest::newRow("CHECKSUMS.txt") << QStringLiteral("CHECKSUM.txt") << false;
}

void TestListRecognition::listNames()
{
    QFETCH(QString, name);
    QFETCH(bool, isListName);
    QCOMPARE(checklist::hasChecksumListName(name.toStdString()), isListName);
}

void TestListRecognition::contents_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("isList");

    const QByteArray md5 = "d41d8cd98f00b204e9800998ecf8427e  empty\n";
    const QByteArray tagged = "SHA1 (x) = da39a3ee5e6b4b0d3255bfef95601890afd80709\n";
    const QString plain = QStringLiteral("notes.txt");
    const QString listName = QStringLiteral("SHA1SUMS");
    QTest::newRow("plain name, lines") << plain << md5 + md5 + md5 + "trailing words\n" << true;
    QTest::newRow("plain name, one line") << plain << md5 << true;
    QTest::newRow("plain name, tagged") << plain << tagged << true;
    // Comments and empty lines are passed over, so the first line that is judged here is the
    // third.
    QTest::newRow("comment and blank lines first") << plain << "# made today\n\n" + md5 << true;
    QTest::newRow("plain name, second line is text") << plain << md5 + "hello\n" << false;
    QTest::newRow("list name, second line is text") << listName << tagged + "hello\n" << true;
    QTest::newRow("list name, first line is text") << listName << "hello\n" + tagged << false;
    // A list name is not enough by itself: without an entry, as here and in the next row, the
    // answer is no.
    QTest::newRow("empty") << listName << QByteArray() << false;
    QTest::newRow("only comments") << listName << QByteArray("# nothing\n") << false;
    // The literal is split after \x7f because E is a hex digit and would be drawn into the escape.
    // The length of 10 keeps the three NUL bytes at the end.
    QTest::newRow("binary") << plain
                            << QByteArray("\x7f"
                                          "ELF\x02\x01\x01\0\0\0",
                                          10)
                            << false;
    // The armour ends with an empty line, and the signed text follows it. That text is judged as
    // if it stood alone, so entries pass and "hello" does not.
    const QByteArray armour = "-----BEGIN PGP SIGNED MESSAGE-----\nHash: SHA256\n\n";
    QTest::newRow("clear-signed") << plain << armour + tagged + tagged << true;
    QTest::newRow("clear-signed text") << plain << armour + "hello\n" << false;
    // Armour is accepted only at the start; after an entry it is text in the second line, which a
    // plain name does not allow.
    QTest::newRow("armour later") << plain << tagged + armour << false;
    // There is no line end in 100000 bytes, and the list name makes sure that it is the content
    // that gets the file refused.
    QTest::newRow("endless first line") << listName << QByteArray(100000, 'a') << false;
}

void TestListRecognition::contents()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, isList);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing writes out what QFile still buffers, so that isChecksumList() finds the whole
    // content on disk.
    file.close();
    QCOMPARE(checklist::isChecksumList(QFile::encodeName(file.fileName()).toStdString()), isList);
}

void TestListRecognition::notAFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(!checklist::isChecksumList(QFile::encodeName(dir.path()).toStdString()));
    // The name has a list's extension, so the refusal must come from the file not being there.
    QVERIFY(!checklist::isChecksumList(
        QFile::encodeName(dir.filePath(QStringLiteral("missing.md5"))).toStdString()));
}

void TestListRecognition::nameThatIsNotUtf8()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The byte E9 followed by a dot is not valid UTF-8. The path is put together as bytes and the
    // file made with open(), since a QString could not carry that byte to QFile unchanged.
    const std::string path = QFile::encodeName(dir.path()).toStdString() + "/caf\xe9.md5";
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(descriptor >= 0);
    const char line[] = "d41d8cd98f00b204e9800998ecf8427e  empty\n";
    // The array ends with the literal's NUL, which is left out of the file.
    QCOMPARE(::write(descriptor, line, sizeof line - 1), ssize_t(sizeof line - 1));
    ::close(descriptor);
    // The answer is stored and checked only after the unlink, because a failed QVERIFY returns at
    // once and would leave the file behind.
    const bool recognised = checklist::isChecksumList(path);
    // QTemporaryDir removes by QString names, which cannot spell this one.
    ::unlink(path.c_str());
    QVERIFY(recognised);
}

QTEST_GUILESS_MAIN(TestListRecognition)
#include "tst_listrecognition.moc"
