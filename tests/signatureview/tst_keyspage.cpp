/*
 * Checks how keys that the user adds are listed and removed on KeysPage, and what KeyTrust says
 * before a key is accepted. The keys are generated once and the configuration lives in a temporary
 * folder. The page test adds alice's key through KeyTrust, then removes it by way of the page's
 * button and message box. The confirmation test opens no window: it feeds keyring bytes to
 * readKeyFile() and inspects the resulting text.
 */
#include "keyfile.h"
#include "keyspage.h"
#include "keytrust.h"
#include "testkeys.h"
#include "widgethelpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

// The settings' Keys page and the confirmation before a key is trusted.
class TestKeysPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void listsAndRemovesOwnKeys();
    void confirmationNamesEveryKey_data();
    void confirmationNamesEveryKey();

private:
    QString keyFolder() const { return config.filePath("Tarnwick/Kestrune/keys"); }

    TestKeys keys;
    QTemporaryDir config;
};

void TestKeysPage::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    QVERIFY2(keys.isValid(), qPrintable(keys.error()));
    QVERIFY2(keys.generate("alice", "Alice Example <alice@example.org>"), qPrintable(keys.error()));
    QVERIFY2(keys.generate("bob", "Bob <bob@example.org>"), qPrintable(keys.error()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
}

// Runs after each test function and data row, and fails it if a window was still open.
void TestKeysPage::cleanup()
{
    QCOMPARE(closeLeftOverWindows(), QStringList());
}

void TestKeysPage::listsAndRemovesOwnKeys()
{
    // Checked before anything is added: if the two folders differed, the test would stop here
    // instead of writing to and removing from another one.
    QCOMPARE(QDir::cleanPath(KeyTrust::keyFolder()), keyFolder());
    QFile keyring(keys.keyringPath("alice"));
    QVERIFY(keyring.open(QIODevice::ReadOnly));
    QString error;
    QVERIFY2(KeyTrust::addKeys(signature::readKeyFile(keyring.readAll().toStdString()), keyFolder(),
                               &error),
             qPrintable(error));

    KeysPage page;
    auto *tree = child<QTreeWidget>(&page, "treeKeys");
    auto *remove = child<QPushButton>(&page, "pushButtonRemove");
    QList<QTreeWidgetItem *> own = tree->findItems("Added by you", Qt::MatchExactly, 1);
    QCOMPARE(own.size(), 1);
    // The page groups the fingerprint with no-break spaces; they are taken out to compare it with
    // the plain one.
    QCOMPARE(own.first()->text(0).remove(QChar(0x00a0)),
             "Alice Example <alice@example.org>\n" + keys.fingerprint("alice"));
    // The system's release keyrings are listed where present, but stay.
    QCOMPARE(tree->topLevelItemCount() - 1,
             int(signature::trustedKeys("/nonexistent/folder").size()));
    QVERIFY(!remove->isEnabled());
    tree->setCurrentItem(own.first());
    QVERIFY(remove->isEnabled());

    QString question;
    // The message box blocks remove->click() until it is answered. The timer therefore has to be
    // set beforehand; it fires in the box's own event loop, keeps the question and presses Yes.
    QTimer::singleShot(0, this, [&question] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget)) {
                question = box->text();
                box->button(QMessageBox::Yes)->click();
            }
        }
    });
    remove->click();
    QVERIFY2(question.contains("Alice Example <alice@example.org>"), qPrintable(question));
    QVERIFY(QDir(keyFolder()).entryList(QDir::Files).isEmpty());
    QVERIFY(tree->findItems("Added by you", Qt::MatchExactly, 1).isEmpty());
}

void TestKeysPage::confirmationNamesEveryKey_data()
{
    QTest::addColumn<QStringList>("inFile");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("warns");

    // A warning is due only when a signer is expected and none of the file's keys is that signer.
    QTest::newRow("the key that signed") << QStringList{"alice"} << "alice" << false;
    QTest::newRow("by its key ID") << QStringList{"alice"} << "alice:id" << false;
    QTest::newRow("another key") << QStringList{"bob"} << "alice" << true;
    QTest::newRow("several, one of them") << QStringList{"bob", "alice"} << "alice" << false;
    QTest::newRow("nothing expected") << QStringList{"bob"} << QString() << false;
}

void TestKeysPage::confirmationNamesEveryKey()
{
    QFETCH(QStringList, inFile);
    QFETCH(QString, expected);
    QFETCH(bool, warns);

    QByteArray content;
    // Keyrings are simply joined, so one input can hold several keys.
    for (const QString &key : inFile) {
        QFile keyring(keys.keyringPath(key));
        QVERIFY(keyring.open(QIODevice::ReadOnly));
        content += keyring.readAll();
    }
    // For "alice:id" the part before the colon selects the key, and the fingerprint is then cut to
    // its last 16 digits, the key ID.
    QString fingerprint = expected.isEmpty() ? QString() : keys.fingerprint(expected.section(':', 0, 0));
    if (expected.endsWith(":id"))
        fingerprint = fingerprint.right(16);
    const QString text
        = KeyTrust::confirmationText(signature::readKeyFile(content.toStdString()), fingerprint);
    for (const QString &key : inFile) {
        // Rebuilds the displayed form: groups of four with a no-break space between them, none
        // before the first, so ABCDEF12 becomes ABCD EF12.
        QString grouped;
        const QString full = keys.fingerprint(key);
        for (int i = 0; i < full.size(); i += 4)
            grouped += (i ? QString(QChar(0x00a0)) : QString()) + full.mid(i, 4);
        QVERIFY2(text.contains(grouped), qPrintable(text));
    }
    QCOMPARE(text.contains("None of them made the signature"), warns);
}

QTEST_MAIN(TestKeysPage)
#include "tst_keyspage.moc"
