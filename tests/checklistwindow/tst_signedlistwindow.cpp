/*
 * Signs checksum lists with keys generated for the run, opens them in a list window and compares
 * the signature's state, its text, the rows and the summary with what is expected. The keys and
 * the configuration folder last for the whole run, while init gives each test and data row a new
 * working folder and a keys folder holding a single trusted key. That reset matters because
 * trustThisKey adds a second key there. The states test covers the outcomes of one check, and
 * trustThisKey walks through the dialogs and expects a second check to follow.
 */
#include "checklistwindow.h"
#include "resources.h"
#include "testkeys.h"
#include "widgethelpers.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using signature::State;

// Lets the enum travel through QVariant, which QTest's data columns and QFETCH rely on.
Q_DECLARE_METATYPE(signature::State)

// The Checksum List window with signed lists: the state above the table, what is checked,
// and "Trust this key…".
class TestSignedListWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void states_data();
    void states();
    void trustThisKey();

private:
    QString write(const QString &name, const QByteArray &content);

    TestKeys keys;
    QTemporaryDir config;
    // Replaced in init and emptied in cleanup, so lists and signatures from one row cannot be
    // found by the next.
    std::unique_ptr<QTemporaryDir> folder;
};

namespace {

const QByteArray Image(200000, '\x42');

// The digest comes from Qt and not from the program's own hashing, so the lists are an independent
// reference. The line has the form of digest, two spaces, name.
QByteArray sha256Line(const QByteArray &content, const QByteArray &name)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex() + "  " + name + '\n';
}

// Has to agree with the place the program derives from the configuration folder; otherwise the
// copied key would go unseen and the trusted rows would fail.
QString keyFolder(const QTemporaryDir &config)
{
    return config.filePath("Tarnwick/Kestrune/keys");
}

} // namespace

void TestSignedListWindow::initTestCase()
{
    resources::registerImages();
    // Pins number and text formatting to the C locale, so the expected strings do not depend on
    // the machine.
    QLocale::setDefault(QLocale::c());
    QVERIFY2(keys.isValid(), qPrintable(keys.error()));
    QVERIFY2(keys.generate("alice", "Alice Example <alice@example.org>"), qPrintable(keys.error()));
    QVERIFY2(keys.generate("mallory", "Mallory <mallory@example.org>"), qPrintable(keys.error()));
    // The data directory's keys folder lies in the configuration folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
}

void TestSignedListWindow::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    // The configuration folder outlives the tests, so keys added by an earlier one have to go
    // first.
    QDir(keyFolder(config)).removeRecursively();
    QVERIFY(QDir().mkpath(keyFolder(config)));
    // Only this key is trusted. The other generated key stays out, which is what makes its
    // signatures come from an unknown key.
    QVERIFY(QFile::copy(keys.keyringPath("alice"), keyFolder(config) + "/alice.gpg"));
}

void TestSignedListWindow::cleanup()
{
    // Comes first because a failing check below returns at once, and the setting would then reach
    // the next row.
    qunsetenv("KESTRUNE_GPGV");
    QCOMPARE(closeLeftOverWindows(), QStringList());
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    // The folder goes last, once no window is left that could still be reading from it.
    folder.reset();
}

QString TestSignedListWindow::write(const QString &name, const QByteArray &content)
{
    QFile file(folder->filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(name));
    file.write(content);
    return file.fileName();
}

void TestSignedListWindow::states_data()
{
    // The form is detached, clear or none. The appended bytes are added after signing, and the
    // text is only the beginning of what the window shows.
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("appended");
    QTest::addColumn<bool>("gpgvMissing");
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("summary");

    const QString signedBy = "Signed by Alice Example <alice@example.org>, fingerprint ";
    QTest::newRow("Debian, trusted") << "detached" << "alice" << QByteArray() << false
                                     << State::Trusted << signedBy << 2 << "2 valid, 0 invalid, 0 missing";
    // An unknown key does not stop the check: both files are still verified, and only the state
    // and the text differ from the trusted row.
    QTest::newRow("unknown key") << "detached" << "mallory" << QByteArray() << false
                                 << State::UnknownKey << "Signed by a key you have not trusted: "
                                 << 2 << "2 valid, 0 invalid, 0 missing";
    // The detached signature covers the whole list file, so one added line breaks it. No row may
    // then appear, not even for the two files that were listed before signing.
    QTest::newRow("bad: no file checked")
        << "detached" << "alice" << sha256Line("", "evil.iso") << false << State::Bad
        << "The signature does not match this list" << 0
        << "No file was checked: the signature does not match the list.";
    // Here the added line falls after the signed block, so the signature still holds. The line
    // makes no row and is only counted in the summary, hence 2 rows and 1 unused line.
    QTest::newRow("Fedora, a line after the armour")
        << "clear" << "alice" << QByteArray("SHA256 (evil.iso) = 00\n") << false << State::Trusted
        << signedBy << 2 << "2 valid, 0 invalid, 0 missing, lines outside the signature, not used: 1";
    QTest::newRow("not signed") << "none" << QString() << QByteArray() << false << State::NotSigned
                                << "Not signed" << 2 << "2 valid, 0 invalid, 0 missing";
    QTest::newRow("gpgv missing") << "detached" << "alice" << QByteArray() << true
                                  << State::CannotCheck
                                  << "Signatures cannot be checked: gpgv is not installed" << 2
                                  << "2 valid, 0 invalid, 0 missing";
}

void TestSignedListWindow::states()
{
    QFETCH(QString, form);
    QFETCH(QString, key);
    QFETCH(QByteArray, appended);
    QFETCH(bool, gpgvMissing);
    QFETCH(State, state);
    QFETCH(QString, text);
    QFETCH(int, rows);
    QFETCH(QString, summary);

    write("debian-12.iso", Image);
    write("README", "hello\n");
    const QByteArray list = sha256Line(Image, "debian-12.iso") + sha256Line("hello\n", "README");
    QString listPath = write("SHA256SUMS", list);
    if (form == "detached") {
        QVERIFY2(keys.signDetached(key, listPath, listPath + ".sign"), qPrintable(keys.error()));
    } else if (form == "clear") {
        // The signed copy gets a name of its own and the plain list is deleted, so the folder
        // holds only the signed form.
        listPath = folder->filePath("Fedora-CHECKSUM");
        QVERIFY2(keys.clearSign(key, folder->filePath("SHA256SUMS"), listPath), qPrintable(keys.error()));
        QFile::remove(folder->filePath("SHA256SUMS"));
    }
    // Has to follow the signing, or the signature would cover the added bytes too.
    if (!appended.isEmpty()) {
        QFile file(listPath);
        QVERIFY(file.open(QIODevice::Append));
        file.write(appended);
    }
    // Names a file that is never written, so there is no gpgv to start. It is set before the
    // window exists, as the check may begin with it.
    if (gpgvMissing)
        qputenv("KESTRUNE_GPGV", QFile::encodeName(folder->filePath("no-gpgv")));

    ChecklistWindow window(listPath);
    // Connected before the window is shown, so that the one signal cannot be missed.
    QSignalSpy checked(&window, &ChecklistWindow::signatureChecked);
    window.show();
    QTRY_VERIFY(!window.isRunning());
    // Exactly one check is expected in each row, also for the unsigned list and when gpgv is
    // missing.
    QCOMPARE(checked.count(), 1);
    QCOMPARE(window.signatureVerdict().state, state);
    QVERIFY2(window.signatureText().startsWith(text), qPrintable(window.signatureText()));
    if (state == State::Trusted || state == State::UnknownKey) {
        const QString fingerprint = keys.fingerprint(key);
        // Rebuilds the fingerprint as the window shows it, in groups of four joined by no-break
        // spaces: ABCD1234 becomes ABCD, a no-break space, 1234. No space goes before the first
        // group.
        QString grouped;
        for (int i = 0; i < fingerprint.size(); i += 4)
            grouped += (i ? QString(QChar(0x00a0)) : QString()) + fingerprint.mid(i, 4);
        QVERIFY2(window.signatureText().contains(grouped), qPrintable(window.signatureText()));
    }
    // Trusting is offered only for an unknown key; a bad signature or a missing gpgv does not
    // bring up the button.
    QCOMPARE(child<QPushButton>(&window, "pushButtonTrust")->isVisibleTo(&window),
             state == State::UnknownKey);
    const QLabel *shield = child<QLabel>(&window, "labelShield");
    QCOMPARE(shield->isVisibleTo(&window), state != State::NotSigned);
    QCOMPARE(window.rowCount(), rows);
    QCOMPARE(window.summary(), summary);
}

void TestSignedListWindow::trustThisKey()
{
    write("debian-12.iso", Image);
    const QString list = write("SHA256SUMS", sha256Line(Image, "debian-12.iso"));
    QVERIFY2(keys.signDetached("mallory", list, list + ".gpg"), qPrintable(keys.error()));
    QByteArray armoured;
    // Exported as armoured text on purpose, so the end of the test can tell whether the key was
    // converted when it was added.
    QVERIFY2(keys.gpg({"--armor", "--export", keys.fingerprint("mallory")}, &armoured),
             qPrintable(keys.error()));
    const QString keyFile = write("mallory.asc", armoured);

    ChecklistWindow window(list);
    QSignalSpy checked(&window, &ChecklistWindow::signatureChecked);
    window.show();
    QTRY_COMPARE(checked.count(), 1);
    QCOMPARE(window.signatureVerdict().state, State::UnknownKey);

    // The file dialog gets the key file; the question shows the key, and is confirmed.
    QString question;
    QTimer answer;
    // The click below does not return while a modal dialog runs, so the dialogs are answered from
    // this timer, which fires inside their event loops. Each tick looks for whichever dialog is
    // visible at that moment.
    connect(&answer, &QTimer::timeout, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            if (auto *dialog = qobject_cast<QFileDialog *>(widget)) {
                // Typed, as a user would: the dialog reads its folder in the background.
                auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
                QVERIFY(name);
                name->setText(keyFile);
                QTest::keyClick(name, Qt::Key_Return);
            } else if (auto *box = qobject_cast<QMessageBox *>(widget)) {
                // Kept before the click, since the box may be gone once it has been answered.
                question = box->text();
                box->button(QMessageBox::Yes)->click();
                // The question is the last dialog, so nothing that appears later may be answered
                // by the timer.
                answer.stop();
            }
        }
    });
    answer.start(20);
    QTest::mouseClick(child<QPushButton>(&window, "pushButtonTrust"), Qt::LeftButton);
    // Trusting the key has to start a second check by itself; the test does not reopen the list.
    QTRY_COMPARE(checked.count(), 2);
    QVERIFY2(question.contains("Mallory <mallory@example.org>"), qPrintable(question));
    QVERIFY(!question.contains("None of them made the signature"));
    QCOMPARE(window.signatureVerdict().state, State::Trusted);
    QVERIFY(!child<QPushButton>(&window, "pushButtonTrust")->isVisibleTo(&window));
    // Dearmoured into the keys folder, under the key's fingerprint.
    const QString added = keyFolder(config) + '/' + keys.fingerprint("mallory") + ".gpg";
    QFile keyring(added);
    QVERIFY(keyring.open(QIODevice::ReadOnly));
    // Binary keyrings have no armour header, so finding one would mean the file was copied as it
    // was.
    QVERIFY(!keyring.readAll().contains("BEGIN PGP"));
}

QTEST_MAIN(TestSignedListWindow)
#include "tst_signedlistwindow.moc"
