/*
 * Signs temporary files with freshly generated keys and checks what a FileSignatureStatus widget
 * reports for a detached signature beside each one. initTestCase() copies only alice's keyring
 * into a key folder under a temporary XDG_CONFIG_HOME, so mallory's signatures come from a key the
 * widget does not know. A verdict arrives later through the checked() signal, so the table-driven
 * test waits for it before reading the state and texts.
 */
#include "filesignaturestatus.h"
#include "resources.h"
#include "testkeys.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using signature::State;

Q_DECLARE_METATYPE(signature::State)

// An Arch-style FILE.sig beside the file checked in the main window: its state beside the
// verdict.
class TestFileSignatureStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void states_data();
    void states();
    void anotherFileDropsTheAnswer();

private:
    TestKeys keys;
    QTemporaryDir config;
};

void TestFileSignatureStatus::initTestCase()
{
    resources::registerImages();
    QLocale::setDefault(QLocale::c());
    QVERIFY2(keys.isValid(), qPrintable(keys.error()));
    QVERIFY2(keys.generate("alice", "Alice Example <alice@example.org>"), qPrintable(keys.error()));
    QVERIFY2(keys.generate("mallory", "Mallory <mallory@example.org>"), qPrintable(keys.error()));
    // Set before any check runs, so that keys are looked up in the temporary folder and the keys
    // of whoever runs the test play no part.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString folder = config.filePath("Tarnwick/Kestrune/keys");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(keys.keyringPath("alice"), folder + "/alice.gpg"));
}

void TestFileSignatureStatus::states_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    // The toolTip column holds only the beginning of the text, because the fingerprint after it
    // differs with each generated key.
    QTest::newRow("good .sig") << "alice" << ".sig" << false << State::Trusted
                               << "Signature: good (Alice Example <alice@example.org>)"
                               << "Signed by Alice Example <alice@example.org>, fingerprint ";
    QTest::newRow("good .asc") << "alice" << ".asc" << false << State::Trusted
                               << "Signature: good (Alice Example <alice@example.org>)"
                               << "Signed by Alice Example";
    QTest::newRow("bad") << "alice" << ".sig" << true << State::Bad << "Signature: BAD"
                         << "The signature does not match this file";
    QTest::newRow("unknown key") << "mallory" << ".sig" << false << State::UnknownKey
                                 << "Signature: unknown key"
                                 << "Signed by a key you have not trusted: ";
    QTest::newRow("no signature") << QString() << QString() << false << State::NotSigned
                                  << QString() << QString();
}

void TestFileSignatureStatus::states()
{
    QFETCH(QString, key);
    QFETCH(QString, ending);
    QFETCH(bool, changed);
    QFETCH(State, state);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    QTemporaryDir folder;
    const QString image = folder.filePath("archlinux-x86_64.iso");
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(500000, '\x17'));
    file.close();
    if (!key.isEmpty())
        QVERIFY2(keys.signDetached(key, image, image + ending, ending == ".asc"), qPrintable(keys.error()));
    // The change comes after signing: one appended byte makes the file 500001 bytes long, while
    // the signature still covers the first 500000.
    if (changed) {
        QVERIFY(file.open(QIODevice::Append));
        file.write("x");
        file.close();
    }

    QWidget bar;
    auto *status = new FileSignatureStatus(&bar);
    QSignalSpy checked(status, &FileSignatureStatus::checked);
    bar.show();
    status->check(image);
    // An unsigned file must leave the widget hidden by the time check() returns. No verdict is
    // announced for it, so waiting for the signal would only run into the timeout.
    if (state == State::NotSigned) {
        QVERIFY(status->isHidden());
        QCOMPARE(status->text(), QString());
        return;
    }
    QVERIFY(checked.wait(20000));
    QCOMPARE(status->verdict().state, state);
    QCOMPARE(status->text(), text);
    QVERIFY2(status->toolTip().startsWith(toolTip), qPrintable(status->toolTip()));
    QVERIFY(!status->findChild<QLabel *>("signatureShield")->pixmap().isNull());
    // isVisibleTo() tells whether the button would show inside the widget. Only a good signature
    // by an unknown key offers it.
    QCOMPARE(status->findChild<QToolButton *>("signatureTrust")->isVisibleTo(status),
             state == State::UnknownKey);
}

void TestFileSignatureStatus::anotherFileDropsTheAnswer()
{
    QTemporaryDir folder;
    const QString first = folder.filePath("first.iso");
    const QString second = folder.filePath("second.iso");
    for (const QString &path : {first, second}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(path.toUtf8());
    }
    QVERIFY2(keys.signDetached("alice", first, first + ".sig"), qPrintable(keys.error()));
    FileSignatureStatus status;
    QSignalSpy checked(&status, &FileSignatureStatus::checked);
    // No event loop runs between the two calls, so the second one arrives before an answer for the
    // first can be delivered through it.
    status.check(first);
    status.check(second);
    // The second file has no signature: the first file's answer never shows.
    QTest::qWait(1000);
    // qWait() processed events for a second, so a late answer for first.iso would have been
    // counted by now.
    QCOMPARE(checked.count(), 0);
    QVERIFY(status.isHidden());
}

QTEST_MAIN(TestFileSignatureStatus)
#include "tst_filesignaturestatus.moc"
