/*
 * Hands written-out gpgv status text to verdictFromStatus and compares the fields of the verdict
 * that comes back, so neither gpgv nor a key is needed. Qt Test calls each _data slot to fill a
 * table, then the slot of the same name once per row, with QFETCH picking the row's values by
 * column name. The two formatting helpers are checked with fixed values, and listStateLine is
 * given a verdict filled in by hand, so a fault in reading the status cannot disturb the tests of
 * the wording.
 */
#include "gpgstatus.h"
#include "listsignature.h"

#include <QTest>

using signature::State;

// Lets State values travel through the test tables, which hold them by meta type; the macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(signature::State)

// gpgv's status lines as the versions in use write them, and the states they give.
class TestGpgStatus : public QObject
{
    Q_OBJECT

private slots:
    void verdict_data();
    void verdict();
    void formatting();
    void stateLines_data();
    void stateLines();
};

namespace {

// The 16-digit key ID in the status lines below is the tail of this fingerprint: E26B0D3133A4C123.
const char Fpr[] = "A5C1CB41F381ECADA4B9982BE26B0D3133A4C123";
const char SubFpr[] = "F846837C75463DED57F0AF45ADBC692013B76F9E";

// The signing key comes first and the primary key last; they differ only for a subkey. The third
// field, 1797628908, is the time the rows expect in signedAt.
QByteArray validSig(const char *signing, const char *primary)
{
    return QByteArray("[GNUPG:] VALIDSIG ") + signing + " 2026-12-18 1797628908 0 4 0 22 8 00 "
        + primary + "\n";
}

} // namespace

void TestGpgStatus::verdict_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("signer");
    QTest::addColumn<QString>("fingerprint");
    QTest::addColumn<qlonglong>("signedAt");

    const QByteArray good = QByteArray("[GNUPG:] NEWSIG alice@example.org\n"
                                       "gpgv: Signature made Fri Dec 18 21:21:48 2026 UTC\n"
                                       "[GNUPG:] KEY_CONSIDERED ")
        + Fpr + " 0\n[GNUPG:] GOODSIG E26B0D3133A4C123 Alice Example <alice@example.org>\n"
        + validSig(Fpr, Fpr);
    // There is no VALIDSIG after a bad signature, so no time is known and BADSIG gives only the
    // key ID. The full fingerprint the rows expect can come from KEY_CONSIDERED alone.
    const QByteArray bad = QByteArray("[GNUPG:] NEWSIG\n[GNUPG:] KEY_CONSIDERED ") + Fpr
        + " 0\n[GNUPG:] BADSIG E26B0D3133A4C123 Alice Example <alice@example.org>\n";
    const QByteArray unknown = QByteArray("[GNUPG:] NEWSIG\n[GNUPG:] ERRSIG E26B0D3133A4C123 22 8 00 "
                                          "1797628908 9 ")
        + Fpr + "\n[GNUPG:] NO_PUBKEY E26B0D3133A4C123\n";

    QTest::newRow("good") << good << State::Trusted << "Alice Example <alice@example.org>" << Fpr
                          << 1797628908LL;
    // A carriage return left at a line's end would show up in the signer or the fingerprint.
    QTest::newRow("good, CRLF") << QByteArray(good).replace("\n", "\r\n") << State::Trusted
                                << "Alice Example <alice@example.org>" << Fpr << 1797628908LL;
    QTest::newRow("subkey: the primary fingerprint")
        << QByteArray("[GNUPG:] NEWSIG\n[GNUPG:] GOODSIG ADBC692013B76F9E Sub <s@x>\n")
               + validSig(SubFpr, Fpr)
        << State::Trusted << "Sub <s@x>" << Fpr << 1797628908LL;
    // User IDs arrive percent-escaped: %25 becomes a plain percent sign, and %C3%A9 the two UTF-8
    // bytes of é.
    QTest::newRow("escaped user ID")
        << QByteArray("[GNUPG:] NEWSIG\n[GNUPG:] GOODSIG E26B0D3133A4C123 100%25 B%C3%A9a <b@x>\n")
               + validSig(Fpr, Fpr)
        << State::Trusted << QString::fromUtf8("100% Béa <b@x>") << Fpr << 1797628908LL;
    QTest::newRow("bad") << bad << State::Bad << "Alice Example <alice@example.org>" << Fpr << 0LL;
    // One bad signature outweighs the good ones on both sides of it, and the time stays 0 although
    // those have one.
    QTest::newRow("a bad one among good ones") << good + bad + good << State::Bad
                                               << "Alice Example <alice@example.org>" << Fpr << 0LL;
    QTest::newRow("unknown key") << unknown << State::UnknownKey << QString() << Fpr << 1797628908LL;
    // Here ERRSIG ends without a fingerprint, so the 16-digit key ID has to stand in for it.
    QTest::newRow("unknown key, key ID only")
        << QByteArray("[GNUPG:] NEWSIG\n[GNUPG:] ERRSIG E26B0D3133A4C123 1 8 00 1797628908 9\n"
                      "[GNUPG:] NO_PUBKEY E26B0D3133A4C123\n")
        << State::UnknownKey << QString() << "E26B0D3133A4C123" << 1797628908LL;
    QTest::newRow("unknown and trusted: the trusted one") << unknown + good << State::Trusted
                                                          << "Alice Example <alice@example.org>"
                                                          << Fpr << 1797628908LL;
    // VALIDSIG follows for an expired or revoked key too, so that line alone must not lead to
    // Trusted.
    QTest::newRow("expired key")
        << QByteArray("[GNUPG:] NEWSIG\n[GNUPG:] KEYEXPIRED 1591012800\n"
                      "[GNUPG:] EXPKEYSIG 98C37B81671FF68F Old <o@x>\n")
               + validSig(Fpr, Fpr)
        << State::KeyExpired << "Old <o@x>" << Fpr << 1797628908LL;
    QTest::newRow("revoked key")
        << QByteArray("[GNUPG:] NEWSIG\n[GNUPG:] REVKEYSIG 440BEBB34FA94F35 Rev <r@x>\n")
               + validSig(Fpr, Fpr)
        << State::KeyRevoked << "Rev <r@x>" << Fpr << 1797628908LL;
    // ERRSIG by itself does not mean an unknown key: with code 4 and no NO_PUBKEY line the state
    // is CannotCheck, yet key ID and time are still read.
    QTest::newRow("unsupported algorithm")
        << QByteArray("[GNUPG:] NEWSIG\n[GNUPG:] ERRSIG E26B0D3133A4C123 99 8 00 1797628908 4\n")
        << State::CannotCheck << QString() << "E26B0D3133A4C123" << 1797628908LL;
    QTest::newRow("no signature") << QByteArray("[GNUPG:] NODATA 1\ngpgv: no signature found\n")
                                  << State::CannotCheck << QString() << QString() << 0LL;
    // The marker counts only at the start of a line, not after gpgv's own prefix.
    QTest::newRow("status words in gpgv's own messages")
        << QByteArray("gpgv: [GNUPG:] GOODSIG E26B0D3133A4C123 Alice\n") << State::CannotCheck
        << QString() << QString() << 0LL;
    QTest::newRow("nothing") << QByteArray() << State::CannotCheck << QString() << QString() << 0LL;
}

void TestGpgStatus::verdict()
{
    QFETCH(QByteArray, status);
    QFETCH(State, state);
    QFETCH(QString, signer);
    QFETCH(QString, fingerprint);
    QFETCH(qlonglong, signedAt);

    const signature::Verdict verdict = signature::verdictFromStatus(status.toStdString());
    QCOMPARE(verdict.state, state);
    QCOMPARE(QString::fromStdString(verdict.signer), signer);
    QCOMPARE(QString::fromStdString(verdict.fingerprint), fingerprint);
    QCOMPARE(verdict.signedAt, signedAt);
    // A reason is given exactly when the state is CannotCheck.
    QCOMPARE(verdict.reason.empty(), state != State::CannotCheck);
}

void TestGpgStatus::formatting()
{
    QCOMPARE(signature::groupedFingerprint(Fpr),
             std::string("A5C1 CB41 F381 ECAD A4B9 982B E26B 0D31 33A4 C123"));
    QCOMPARE(signature::groupedFingerprint("E26B0D3133A4C123"), std::string("E26B 0D31 33A4 C123"));
    QCOMPARE(signature::utcTime(0), std::string("1970-01-01 00:00:00 UTC"));
    QCOMPARE(signature::utcTime(1580515200), std::string("2020-02-01 00:00:00 UTC"));
    QCOMPARE(signature::utcTime(1797628908), std::string("2026-12-18 21:21:48 UTC"));
    // A leap day in a century year: 2000 can be divided by 400, so 29 February exists.
    QCOMPARE(signature::utcTime(951782400), std::string("2000-02-29 00:00:00 UTC"));
}

void TestGpgStatus::stateLines_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<long long>("keyExpiredAt");
    QTest::addColumn<QString>("line");

    const QString from = QStringLiteral("signature from \"Alice Example <alice@example.org>\", key ")
        + Fpr + ", made 2026-12-18 21:21:48 UTC";
    QTest::newRow("trusted") << State::Trusted << 0LL << "good " + from;
    QTest::newRow("expired") << State::KeyExpired << 1591012800LL
                             << from + ", but the key expired on 2020-06-01 12:00:00 UTC";
    QTest::newRow("revoked") << State::KeyRevoked << 0LL << from + ", but the key has been revoked";
    QTest::newRow("unknown") << State::UnknownKey << 0LL
                             << QStringLiteral("signed by a key you have not trusted: ") + Fpr;
    // The line names neither signer nor key, though the verdict has both.
    QTest::newRow("bad") << State::Bad << 0LL
                         << "BAD signature: the list was changed after it was signed";
    QTest::newRow("cannot check") << State::CannotCheck << 0LL
                                  << "signatures cannot be checked: gpgv is not installed";
}

void TestGpgStatus::stateLines()
{
    QFETCH(State, state);
    QFETCH(long long, keyExpiredAt);
    QFETCH(QString, line);

    // Each field is filled in for each state, so a line that wrongly used one, such as the reason
    // for a trusted key, would differ from the table.
    signature::Verdict verdict;
    verdict.state = state;
    verdict.signer = "Alice Example <alice@example.org>";
    verdict.fingerprint = Fpr;
    verdict.signedAt = 1797628908;
    verdict.keyExpiredAt = keyExpiredAt;
    verdict.reason = "gpgv is not installed";
    QCOMPARE(QString::fromStdString(signature::listStateLine(verdict)), line);
}

QTEST_GUILESS_MAIN(TestGpgStatus)
#include "tst_gpgstatus.moc"
