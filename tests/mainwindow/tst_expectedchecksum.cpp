/*
 * Checks where the main window takes the expected checksum from (a list beside the file, the
 * clipboard, a paste or typing) and which verdict it then shows. A test prepares settings, files
 * and clipboard first, then brings up the window with showActive() and opens a file by a drop or
 * with calculateChecksum(). Reading the lists and computing go on after that call, so settled()
 * has to come before the result is looked at. checkStatus() then compares message, colour and
 * picture together. The window is built anew for each row, while settings and clipboard outlive it
 * and are reset in init().
 */
#include "configstore.h"
#include "hashalgorithm.h"
#include "listfixtures.h"
#include "listsignature.h"
#include "mainwindow.h"
#include "nativefile.h"
#include "resources.h"
#include "settingsfixture.h"
#include "testkeys.h"
#include "timelimit.h"
#include "widgethelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>

using listfixtures::Fixture;

namespace {

// The picture expected in the window's "labelValid": none while there is no verdict, otherwise one
// for a match or one for a mismatch.
enum Picture { NoPicture, Tick, Prohibition };

const QString IncompleteText = QStringLiteral("Two checksums are needed for verification..");
const QString ValidText = QStringLiteral("VALID - Checksums do match");
const QString InvalidText = QStringLiteral("INVALID - Checksums do not match");
const QString ClipboardText = QStringLiteral("Expected checksum taken from the clipboard");
const QString DisagreeText = QStringLiteral("The checksum lists beside this file disagree");
const QString NotListedText = QStringLiteral(
    "No line of the pasted list names this file, and none matches it");

// The checksum of the fixtures' common file content, as the QString that the widgets and the
// clipboard work with.
QString checksumOf(int algorithm)
{
    return QString::fromLatin1(listfixtures::checksumOf(algorithm));
}

QString besideText(const QString &list)
{
    return QStringLiteral("Expected checksum from %1 beside the file").arg(list);
}

QByteArray settingsWith(const char *key, bool on)
{
    // settingsWith("Clipboard", false) gives
    // <Settings><ExpectedChecksum><Clipboard>false</Clipboard></ExpectedChecksum></Settings>.
    return QByteArray("<Settings><ExpectedChecksum><") + key + '>' + (on ? "true" : "false") + "</"
        + key + "></ExpectedChecksum></Settings>";
}

} // namespace

class TestExpectedChecksum : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listBesideTheDroppedFile_data();
    void listBesideTheDroppedFile();
    void listBesideTheFileSwitchedOff();
    void signedListSaysWhoSignedIt();
    void sourceShownWhileReading();
    void clipboardOnActivation_data();
    void clipboardOnActivation();
    void precedence();
    void pastedListWithoutTheFile_data();
    void pastedListWithoutTheFile();
    void typingShowsTheDigitsUntilTheVerdict_data();
    void typingShowsTheDigitsUntilTheVerdict();
    void pastedShortChecksumIsJudgedAtOnce();

private:
    // Shows the window, active, as a person brings it up.
    [[nodiscard]] bool showActive();
    // The path's own bytes, UTF-8 or not, travel in the URL's percent-encoding.
    void dropFile(const QByteArray &path);
    // Waits until the lists beside the file were read and the checksum computed.
    [[nodiscard]] bool settled() const
    {
        // Both conditions are needed, because the computation can go on after the lists were read,
        // as sourceShownWhileReading() shows. A false result means that the time ran out.
        return QTest::qWaitFor(
            [this] { return !window->isLookingBesideFile() && !window->isCalculating(); },
            int(timeLimit(10000)));
    }
    // Wants message, style sheet and picture to match at the moment of the call; it does not wait.
    void checkStatus(const QString &message, const QString &style, Picture picture);
    QLineEdit *expectedField() const
    {
        // Looked up by object name at each call, since every row has a new window.
        return child<QLineEdit>(window.get(), "lineEditCheckSumIn");
    }
    int algorithm() const
    {
        // The items carry the algorithm's number as their data, so the result compares with
        // HashAlgorithm and not with the text shown.
        return child<QComboBox>(window.get(), "comboBox")->currentData().toInt();
    }

    QTemporaryDir dir;
    // The configuration folder whose "keys" the window trusts, the test's own.
    QTemporaryDir config;
    // The download alone in a folder, with no list beside it.
    QString lonePath;
    // Empty until showActive() and again after cleanup(); the helpers above need it to be set.
    std::unique_ptr<MainWindow> window;
};

void TestExpectedChecksum::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
    QVERIFY(config.isValid());
    // Set before any window exists, so that the folder for trusted keys is looked up under the
    // test's own configuration folder and not the user's.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QDir::setCurrent(dir.path());
    resources::registerImages();
    // A subfolder of its own keeps the file apart from any checksum list.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("lone")));
    lonePath = dir.filePath(QStringLiteral("lone/debian-12.iso"));
    QVERIFY(writeNativeFile(QFile::encodeName(lonePath), listfixtures::Content));
}

void TestExpectedChecksum::init()
{
    // Without an argument the defaults apply. A test that needs other settings loads them before
    // it shows the window.
    QVERIFY(loadSettingsFrom());
    QApplication::clipboard()->clear();
}

void TestExpectedChecksum::cleanup()
{
    // The test's own window has to go first, so that the next line finds only windows left open by
    // mistake.
    window.reset();
    QCOMPARE(closeLeftOverWindows(), QStringList());
}

bool TestExpectedChecksum::showActive()
{
    window = std::make_unique<MainWindow>();
    window->initialize();
    window->show();
    window->activateWindow();
    // The window system activates a window some time after the request. Waiting matters, because
    // the clipboard is read on activation and key presses need the focus.
    return QTest::qWaitForWindowActive(window.get());
}

void TestExpectedChecksum::dropFile(const QByteArray &path)
{
    QMimeData data;
    // Slashes stay as they are and other special bytes become %XX, so a byte 0xFC travels as %FC
    // even though it is not valid UTF-8 on its own.
    data.setUrls({QUrl::fromEncoded("file://" + path.toPercentEncoding("/"))});
    QVERIFY(dropOnto(child<QGroupBox>(window.get(), "groupBox"), &data));
}

void TestExpectedChecksum::checkStatus(const QString &message, const QString &style, Picture picture)
{
    QCOMPARE(window->statusBar()->currentMessage(), message);
    QCOMPARE(window->statusBar()->styleSheet(), style);
    // With no picture set, the label gives a null pixmap.
    const QPixmap shown = child<QLabel>(window.get(), "labelValid")->pixmap();
    if (picture == NoPicture) {
        QVERIFY(shown.isNull());
        return;
    }
    const QImage expected(picture == Tick ? QStringLiteral(":/img/enable.png")
                                          : QStringLiteral(":/img/disable.png"));
    // Images of different formats count as unequal even with the same pixels, so the expected one
    // is first brought into the format of the one shown.
    QCOMPARE(shown.toImage(), expected.convertToFormat(shown.toImage().format()));
}

void TestExpectedChecksum::listBesideTheDroppedFile_data()
{
    listfixtures::addRows();
}

void TestExpectedChecksum::listBesideTheDroppedFile()
{
    QFETCH(Fixture, fixture);
    // Holds the laid-out files for the length of the test, so they are there while the window
    // reads them.
    const listfixtures::LaidOut laid(fixture);
    QVERIFY(laid.isValid());
    QVERIFY(showActive());

    // No typing: the drop alone brings the verdict.
    dropFile(laid.filePath());
    QVERIFY(settled());

    QLineEdit *field = expectedField();
    switch (fixture.outcome) {
    case Fixture::Outcome::Found:
        QCOMPARE(field->text().toLatin1(),
                 fixture.matches ? listfixtures::checksumOf(fixture.algorithm)
                                 : field->text().toLatin1());
        // The list found also selects the algorithm, as the user did not choose one.
        QCOMPARE(algorithm(), fixture.algorithm);
        // A list with a signature says what became of it.
        if (fixture.signatureNote.isEmpty())
            QCOMPARE(field->toolTip(), besideText(QString::fromUtf8(fixture.listName)));
        else
            QVERIFY2(field->toolTip().startsWith(besideText(QString::fromUtf8(fixture.listName))
                                                 + QStringLiteral(" (Signature: ")),
                     qPrintable(field->toolTip()));
        if (fixture.matches)
            checkStatus(ValidText, QStringLiteral("color:#3a3"), Tick);
        else
            checkStatus(InvalidText, QStringLiteral("color:#a33"), Prohibition);
        break;
    case Fixture::Outcome::Disagreement:
        // When the lists contradict each other none of them is taken: the field stays empty and
        // the algorithm stays at MD5.
        QVERIFY(field->text().isEmpty());
        QCOMPARE(algorithm(), int(HashAlgorithm::Md5));
        checkStatus(DisagreeText, QStringLiteral("color:#33a"), NoPicture);
        break;
    case Fixture::Outcome::NotFound:
        // Finding nothing is no error; the window only says that a second checksum is needed.
        QVERIFY(field->text().isEmpty());
        QVERIFY(field->toolTip().isEmpty());
        checkStatus(IncompleteText, QStringLiteral("color:#33a"), NoPicture);
        break;
    }
}

void TestExpectedChecksum::listBesideTheFileSwitchedOff()
{
    // The setting has to be loaded before the window is made.
    QVERIFY(loadSettingsFrom(settingsWith("ListBesideFile", false)));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Fixture fixture = listfixtures::fixtures().first();
    QVERIFY(listfixtures::layOut(fixture, folder.path()));
    QVERIFY(showActive());
    window->calculateChecksum(folder.filePath(QString::fromLatin1(fixture.fileName)));
    QVERIFY(settled());
    QVERIFY(expectedField()->text().isEmpty());
    // The first fixture's list holds SHA-256, as precedence() shows. MD5 still being selected
    // means that the list was not used.
    QCOMPARE(algorithm(), int(HashAlgorithm::Md5));
}

void TestExpectedChecksum::signedListSaysWhoSignedIt()
{
    TestKeys keys;
    QVERIFY2(keys.isValid(), qPrintable(keys.error()));
    // The signature can only be checked with gpgv, so without it the test is skipped and does not
    // fail.
    if (signature::findGpgv().empty())
        QSKIP("gpgv (Debian package gpgv) is needed");
    QVERIFY2(keys.generate(QStringLiteral("publisher"), QStringLiteral("Publisher <p@example.org>")),
             qPrintable(keys.error()));
    const QString trusted = QString::fromStdString(signature::defaultKeyFolder());
    QVERIFY(QDir().mkpath(trusted));
    const QString keyring = trusted + QStringLiteral("/publisher.gpg");
    // A keyring in this folder makes its keys trusted, which is what turns the signature into a
    // "good" one.
    QVERIFY(QFile::copy(keys.keyringPath(QStringLiteral("publisher")), keyring));
    // Runs on every way out, also when a check below fails, so that later tests do not find the
    // key trusted.
    const auto forget = qScopeGuard([&keyring] { QFile::remove(keyring); });

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString iso = folder.filePath(QStringLiteral("debian-12.iso"));
    QVERIFY(writeNativeFile(QFile::encodeName(iso), listfixtures::Content));
    // The unsigned list stays in the folder beside the signed one made from it. The tooltip must
    // name SHA256SUMS all the same.
    const QString plain = folder.filePath(QStringLiteral("list.txt"));
    QVERIFY(writeNativeFile(QFile::encodeName(plain),
                            listfixtures::checksumOf(HashAlgorithm::Sha256) + "  debian-12.iso\n"));
    QVERIFY2(keys.clearSign(QStringLiteral("publisher"), plain,
                            folder.filePath(QStringLiteral("SHA256SUMS"))),
             qPrintable(keys.error()));

    QVERIFY(showActive());
    window->calculateChecksum(iso);
    QVERIFY(settled());
    QCOMPARE(expectedField()->toolTip(),
             QStringLiteral("Expected checksum from SHA256SUMS beside the file (Signature: good "
                            "(Publisher <p@example.org>))"));
    checkStatus(ValidText, QStringLiteral("color:#3a3"), Tick);
}

void TestExpectedChecksum::sourceShownWhileReading()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Far longer than the test waits: the reading ends by a cancel.
    QFile huge(folder.filePath(QStringLiteral("huge.img")));
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(64ll << 30));
    huge.close();
    // 64 digits are the length of a SHA-256 checksum. The value itself does not matter, as the
    // computation never gets to a verdict.
    QVERIFY(writeNativeFile(QFile::encodeName(folder.filePath(QStringLiteral("huge.img.sha256"))),
                            QByteArray(64, 'a') + "  huge.img\n"));
    QVERIFY(showActive());
    window->calculateChecksum(huge.fileName());
    // Waits for the lists alone; settled() would also wait for 64 GiB to be computed.
    QTRY_VERIFY(!window->isLookingBesideFile());

    QVERIFY(window->isCalculating());
    QCOMPARE(algorithm(), int(HashAlgorithm::Sha256));
    QWidget *progress = child<QWidget>(window.get(), "progressPanel");
    checkStatus(besideText(QStringLiteral("huge.img.sha256")), QStringLiteral("color:#33a"),
                NoPicture);
    // Right after the lists were read the status bar names the source, and the progress panel is
    // still hidden.
    QVERIFY(!progress->isVisible());
    // Then the progress, as for any long computation.
    QTRY_VERIFY_WITH_TIMEOUT(progress->isVisible(), int(timeLimit(5000)));
    // The note about the source gives way once the panel is visible.
    QVERIFY(window->statusBar()->currentMessage().isEmpty());
    window->cancelCalculation();
}

void TestExpectedChecksum::clipboardOnActivation_data()
{
    // In these rows an empty "taken" together with an algorithm of -1 says that nothing may be
    // taken from the clipboard.
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<int>("algorithm");

    const QByteArray defaults = "<Settings/>";
    const QString sha256 = checksumOf(HashAlgorithm::Sha256);
    const QString sha1 = checksumOf(HashAlgorithm::Sha1);
    // A bare checksum tells its algorithm by its length: 64 digits are SHA-256, 40 are SHA-1.
    QTest::newRow("bare checksum") << defaults << sha256 << sha256 << int(HashAlgorithm::Sha256);
    QTest::newRow("blanks around") << defaults << "\n  " + sha1 + " \n"
                                   << sha1 << int(HashAlgorithm::Sha1);
    QTest::newRow("tag form") << defaults << "SHA256 (debian-12.iso) = " + sha256 << sha256
                              << int(HashAlgorithm::Sha256);
    // A single line leaves no doubt which checksum is meant, so the name in it needs no open file
    // to match.
    QTest::newRow("one line of a list")
        << defaults << sha1 + "  debian-12.iso" << sha1 << int(HashAlgorithm::Sha1);
    QTest::newRow("a list, no file named yet")
        << defaults << sha256 + "  a.iso\n" + sha1 + "  b.iso\n"
        << QString() << -1;
    QTest::newRow("text") << defaults << QStringLiteral("see the download page") << QString() << -1;
    // 60 digits fit none of the algorithms.
    QTest::newRow("wrong length") << defaults << sha256.left(60) << QString() << -1;
    // 64 digits and 65,536 blanks make 65,600 characters. With the blanks cut off this would be a
    // valid checksum, so the size alone rules it out.
    const QString padded = sha256 + QString(64 * 1024, QLatin1Char(' '));
    QTest::newRow("more than 64 KiB") << defaults << padded << QString() << -1;
    QTest::newRow("switched off") << settingsWith("Clipboard", false) << sha256 << QString() << -1;
}

void TestExpectedChecksum::clipboardOnActivation()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, clipboard);
    QFETCH(QString, taken);
    QFETCH(int, algorithm);
    QVERIFY(loadSettingsFrom(settings));
    // Filled before the window is shown, because the window looks at the clipboard when it becomes
    // active.
    QApplication::clipboard()->setText(clipboard);
    QVERIFY(showActive());

    QCOMPARE(expectedField()->text(), taken);
    if (taken.isEmpty()) {
        // The fetched variable "algorithm" hides the method of that name, hence the "this->".
        QCOMPARE(this->algorithm(), int(HashAlgorithm::Md5));
        return;
    }
    QCOMPARE(this->algorithm(), algorithm);
    QCOMPARE(expectedField()->toolTip(), ClipboardText);
    checkStatus(ClipboardText, QStringLiteral("color:#33a"), NoPicture);
    // The start-up without a file compares the two fields: the note stays.
    window->calculateChecksum(QString());
    checkStatus(ClipboardText, QStringLiteral("color:#33a"), NoPicture);

    // The file it was copied for, opened afterwards, gets its verdict.
    window->calculateChecksum(lonePath);
    // The file lies alone in its folder, so no list replaces the checksum taken from the
    // clipboard.
    QVERIFY(settled());
    QCOMPARE(expectedField()->text(), taken);
    checkStatus(ValidText, QStringLiteral("color:#3a3"), Tick);

    // Emptied by the user, the field stays empty on the next activation: the clipboard
    // has not changed since.
    expectedField()->setFocus();
    expectedField()->selectAll();
    QTest::keyClick(expectedField(), Qt::Key_Delete);
    QVERIFY(expectedField()->text().isEmpty());
    // The note about the source goes together with the text it described.
    QVERIFY(expectedField()->toolTip().isEmpty());
    // A second window takes the activation away, so that the main window is really activated once
    // more.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(expectedField()->text().isEmpty());
}

void TestExpectedChecksum::precedence()
{
    const QString sha1 = checksumOf(HashAlgorithm::Sha1);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Fixture fixture = listfixtures::fixtures().first();
    QVERIFY(listfixtures::layOut(fixture, folder.path()));
    const QString withList = folder.filePath(QString::fromLatin1(fixture.fileName));

    // The list beside the file wins over the clipboard.
    QApplication::clipboard()->setText(sha1);
    QVERIFY(showActive());
    // At this point the clipboard's checksum is in the field, so there is something for the list
    // to replace.
    QCOMPARE(expectedField()->text(), sha1);
    window->calculateChecksum(withList);
    QVERIFY(settled());
    QCOMPARE(expectedField()->text(), checksumOf(HashAlgorithm::Sha256));
    // The algorithm changes with the text, from the clipboard's SHA-1 to the list's SHA-256.
    QCOMPARE(algorithm(), int(HashAlgorithm::Sha256));
    QCOMPARE(expectedField()->toolTip(), besideText(QStringLiteral("SHA256SUMS")));
    checkStatus(ValidText, QStringLiteral("color:#3a3"), Tick);

    // Found for one file, it gives way when another is opened.
    window->calculateChecksum(lonePath);
    QVERIFY(settled());
    // The clipboard still holds the SHA-1 from the start, but it does not come back either.
    QVERIFY(expectedField()->text().isEmpty());
    QVERIFY(expectedField()->toolTip().isEmpty());

    // A paste wins over both.
    const QString md5 = checksumOf(HashAlgorithm::Md5);
    QApplication::clipboard()->setText(md5);
    expectedField()->setFocus();
    // The key sequence goes through the field's own handling of a paste, which setText() would
    // bypass.
    QTest::keySequence(expectedField(), QKeySequence::Paste);
    QCOMPARE(algorithm(), int(HashAlgorithm::Md5));
    window->calculateChecksum(withList);
    QVERIFY(settled());
    // The list beside the file is there and still does not replace what the user pasted. A pasted
    // checksum carries no note of its source.
    QCOMPARE(expectedField()->text(), md5);
    QCOMPARE(algorithm(), int(HashAlgorithm::Md5));
    QVERIFY(expectedField()->toolTip().isEmpty());
    checkStatus(ValidText, QStringLiteral("color:#3a3"), Tick);
}

void TestExpectedChecksum::pastedListWithoutTheFile_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<QString>("message");

    const QString sha256 = checksumOf(HashAlgorithm::Sha256);
    const QString md5 = checksumOf(HashAlgorithm::Md5);
    // This and the next one have the lengths of SHA-256 and SHA-1 but belong to other content, so
    // they stand for lines that do not match.
    const QString other256 = QString(64, QLatin1Char('a'));
    const QString other1 = QString(40, QLatin1Char('b'));
    // The message names the file as the list has it, not as it is called on disk.
    const auto onLine = [](const char *name) {
        return QStringLiteral("The file's checksum is in the pasted list, on the line for %1")
            .arg(QLatin1String(name));
    };
    // The file was saved as debian-12(1).iso; the lists name debian-12.iso.
    QTest::newRow("coreutils form") << other256 + "  netinst.iso\n" + sha256 + "  debian-12.iso\n"
                                    << int(HashAlgorithm::Sha256) << onLine("debian-12.iso");
    QTest::newRow("binary mark, upper case")
        << other256 + " *netinst.iso\n" + sha256.toUpper() + " *debian-12.iso\n"
        << int(HashAlgorithm::Sha256) << onLine("debian-12.iso");
    QTest::newRow("tag form") << "SHA256 (netinst.iso) = " + other256
            + "\nSHA256 (debian-12.iso) = " + sha256 + "\n"
                              << int(HashAlgorithm::Sha256) << onLine("debian-12.iso");
    QTest::newRow("name before the checksum")
        << "netinst.iso: " + other256 + "\ndebian-12.iso: " + sha256 << int(HashAlgorithm::Sha256)
        << onLine("debian-12.iso");
    // All lines are of one length, so SHA-256 is selected even though none of them matches.
    QTest::newRow("no line matches") << other256 + "  netinst.iso\n" + other256 + "  live.iso\n"
                                     << int(HashAlgorithm::Sha256) << NotListedText;
    // Of mixed algorithms, the current one is compared.
    QTest::newRow("mixed algorithms, one matches")
        << other1 + "  netinst.iso\n" + md5 + "  debian-12.iso\n"
        << int(HashAlgorithm::Md5) << onLine("debian-12.iso");
    // The lines are of two algorithms, neither of them the current MD5. The selection therefore
    // stays, and nothing in the list can match.
    QTest::newRow("mixed algorithms, none matches")
        << other256 + "  other.txt\n" + other1 + "  more.txt" << int(HashAlgorithm::Md5)
        << NotListedText;
}

void TestExpectedChecksum::pastedListWithoutTheFile()
{
    QFETCH(QString, pasted);
    QFETCH(int, algorithm);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // No line of the lists has this name, so the right one can only be found by its checksum.
    const QString path = folder.filePath(QStringLiteral("debian-12(1).iso"));
    QVERIFY(writeNativeFile(QFile::encodeName(path), listfixtures::Content));
    QVERIFY(showActive());
    window->calculateChecksum(path);
    QVERIFY(settled());

    QApplication::clipboard()->setText(pasted);
    expectedField()->setFocus();
    QTest::keySequence(expectedField(), QKeySequence::Paste);
    // The paste can change the algorithm, from MD5 to SHA-256 for example, and the file then has
    // to be computed again.
    QVERIFY(settled());

    // The text stays as it was pasted.
    QCOMPARE(expectedField()->text(), pasted);
    QCOMPARE(this->algorithm(), algorithm);
    // Each message other than NotListedText names a line that matched, so colour and picture
    // follow from the message.
    const bool found = message != NotListedText;
    checkStatus(message, found ? QStringLiteral("color:#3a3") : QStringLiteral("color:#a33"),
                found ? Tick : Prohibition);
}

void TestExpectedChecksum::typingShowsTheDigitsUntilTheVerdict_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("valid");

    // What ends the typing. It travels as an int, and the test compares it with 1 for Return and 2
    // for FocusOut, so the order has to stay.
    enum End { Length, Return, FocusOut };
    const QString md5 = checksumOf(HashAlgorithm::Md5);
    QTest::newRow("right, to its length") << md5 << int(Length) << true;
    // The last digit is exchanged for a 0, so the length is right and the value is wrong.
    QTest::newRow("wrong, to its length") << md5.left(31) + '0' << int(Length) << false;
    QTest::newRow("short, Return") << md5.left(20) << int(Return) << false;
    QTest::newRow("short, focus out") << md5.left(5) << int(FocusOut) << false;
}

void TestExpectedChecksum::typingShowsTheDigitsUntilTheVerdict()
{
    QFETCH(QString, typed);
    QFETCH(int, end);
    QFETCH(bool, valid);
    QVERIFY(showActive());
    // The file's own MD5 is ready before the first key press, so a verdict depends on the typing
    // alone.
    window->calculateChecksum(lonePath);
    QVERIFY(settled());

    QLineEdit *field = expectedField();
    field->setFocus();
    for (qsizetype i = 0; i < typed.size(); ++i) {
        QTest::keyClick(field, typed.at(i).toLatin1());
        // Up to the 31st digit the status bar counts. The 32nd completes an MD5 checksum and
        // brings the verdict, which is checked at the end.
        if (i + 1 < 32)
            checkStatus(QStringLiteral("%1 of 32 digits").arg(i + 1), QStringLiteral("color:#444"),
                        NoPicture);
    }
    // Taking a digit back is typing too.
    if (typed.size() > 1 && typed.size() < 32) {
        // With 20 digits typed this leaves "19 of 32 digits"; the last digit is then typed again.
        // A full entry is left out, because its verdict has already come.
        QTest::keyClick(field, Qt::Key_Backspace);
        checkStatus(QStringLiteral("%1 of 32 digits").arg(typed.size() - 1),
                    QStringLiteral("color:#444"), NoPicture);
        QTest::keyClick(field, typed.back().toLatin1());
    }
    // A full entry needs nothing more. A short one is judged only when Return is pressed or the
    // field loses the focus.
    if (end == 1)
        QTest::keyClick(field, Qt::Key_Return);
    else if (end == 2)
        child<QLineEdit>(window.get(), "lineEditPath")->setFocus();
    if (valid)
        checkStatus(ValidText, QStringLiteral("color:#3a3"), Tick);
    else
        checkStatus(InvalidText, QStringLiteral("color:#a33"), Prohibition);
}

// A typed entry of 20 digits may still grow and waits for Return or a loss of focus. A pasted one
// counts as complete, so the verdict is there without either.
void TestExpectedChecksum::pastedShortChecksumIsJudgedAtOnce()
{
    QVERIFY(showActive());
    window->calculateChecksum(lonePath);
    QVERIFY(settled());
    QApplication::clipboard()->setText(checksumOf(HashAlgorithm::Md5).left(20));
    expectedField()->setFocus();
    QTest::keySequence(expectedField(), QKeySequence::Paste);
    checkStatus(InvalidText, QStringLiteral("color:#a33"), Prohibition);
}

QTEST_MAIN(TestExpectedChecksum)
#include "tst_expectedchecksum.moc"
