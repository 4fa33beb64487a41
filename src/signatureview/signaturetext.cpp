/*
 * Turns verdicts into translated texts and shield pictures, without any state of its own.
 * stateText() gives the full sentence and shortText() a brief form; both leave the switch for
 * their last line when the signature could not be checked. The other functions format the parts:
 * dates, fingerprints and reasons.
 */
#include "signaturetext.h"

#include <QDateTime>
#include <QLocale>

namespace {

// The core's reasons, in English, and their translations' source texts.
const char *const Reasons[] = {
    QT_TRANSLATE_NOOP("SignatureText", "gpgv is not installed"),
    QT_TRANSLATE_NOOP("SignatureText", "gpgv could not be started"),
    QT_TRANSLATE_NOOP("SignatureText", "gpgv did not finish within 30 seconds"),
    QT_TRANSLATE_NOOP("SignatureText", "gpgv wrote more than expected"),
    QT_TRANSLATE_NOOP("SignatureText", "gpgv ended abnormally"),
    QT_TRANSLATE_NOOP("SignatureText", "gpgv's answer was not understood"),
    QT_TRANSLATE_NOOP("SignatureText", "the signature could not be read"),
    QT_TRANSLATE_NOOP("SignatureText", "the signature uses an unsupported algorithm"),
    QT_TRANSLATE_NOOP("SignatureText", "the signature file cannot be read"),
    QT_TRANSLATE_NOOP("SignatureText", "the signature file is too large"),
    QT_TRANSLATE_NOOP("SignatureText", "the list is too large"),
    QT_TRANSLATE_NOOP("SignatureText", "the list cannot be read"),
    QT_TRANSLATE_NOOP("SignatureText", "the check was stopped"),
};

} // namespace

QString SignatureText::reasonText(const std::string &reason)
{
    // The match is by the whole English text, so a reason reworded in the core must be reworded in
    // the table too. One that is not in the table is returned untranslated.
    for (const char *known : Reasons) {
        if (reason == known)
            return QCoreApplication::translate("SignatureText", known);
    }
    return QString::fromStdString(reason);
}

QString SignatureText::dateText(long long secondsSince1970)
{
    // The seconds count from 1970 in UTC; the result is in local time, so the same signature can
    // show another hour, or even another day, on another computer.
    const QDateTime when = QDateTime::fromSecsSinceEpoch(secondsSince1970);
    return QLocale().toString(when, QLocale::ShortFormat);
}

QString SignatureText::fingerprintText(const std::string &fingerprint)
{
    // Kept on one line: a fingerprint broken in two is hard to compare.
    return QString::fromStdString(signature::groupedFingerprint(fingerprint))
        .replace(QLatin1Char(' '), QChar(0x00a0));
}

QString SignatureText::stateText(const signature::Verdict &verdict, Subject subject)
{
    // The signer's text comes from a key and may hold a percent sign. The calls of arg() with
    // several values below fill all places in one pass, so a "%2" inside a name is left as it is;
    // a chain of single calls would replace it.
    const QString signer = QString::fromStdString(verdict.signer);
    const QString fingerprint = fingerprintText(verdict.fingerprint);
    const QString made = dateText(verdict.signedAt);
    switch (verdict.state) {
    case signature::State::Trusted:
        return tr("Signed by %1, fingerprint %2, on %3").arg(signer, fingerprint, made);
    case signature::State::KeyExpired:
        // 0 stands for an expiry date that is not known. Formatted, it would show a date around
        // the start of 1970, so the sentence goes without one.
        if (verdict.keyExpiredAt == 0)
            return tr("Signed by %1, fingerprint %2, on %3, but the key has expired")
                .arg(signer, fingerprint, made);
        return tr("Signed by %1, fingerprint %2, on %3, but the key expired on %4")
            .arg(signer, fingerprint, made, dateText(verdict.keyExpiredAt));
    case signature::State::KeyRevoked:
        return tr("Signed by %1, fingerprint %2, on %3, but the key has been revoked")
            .arg(signer, fingerprint, made);
    case signature::State::UnknownKey:
        // Names no signer, only the fingerprint, as there is no trusted key to take a name from.
        return tr("Signed by a key you have not trusted: %1").arg(fingerprint);
    case signature::State::Bad:
        return subject == Subject::List ? tr("The signature does not match this list")
                                        : tr("The signature does not match this file");
    case signature::State::NotSigned:
        return tr("Not signed");
    // Leaves the switch for the sentence with the reason. Without a default branch, a compiler can
    // warn when a new state is missing here.
    case signature::State::CannotCheck:
        break;
    }
    return tr("Signatures cannot be checked: %1").arg(reasonText(verdict.reason));
}

QString SignatureText::shortText(const signature::Verdict &verdict)
{
    switch (verdict.state) {
    case signature::State::Trusted:
        // Only a good signature names its signer here; the other states leave out name,
        // fingerprint and date, which stateText() gives where they apply.
        return tr("Signature: good (%1)").arg(QString::fromStdString(verdict.signer));
    case signature::State::KeyExpired:
        return tr("Signature: key expired");
    case signature::State::KeyRevoked:
        return tr("Signature: key revoked");
    case signature::State::UnknownKey:
        return tr("Signature: unknown key");
    case signature::State::Bad:
        return tr("Signature: BAD");
    case signature::State::NotSigned:
        return tr("Not signed");
    case signature::State::CannotCheck:
        break;
    }
    return tr("Signature: not checked");
}

QString SignatureText::shieldPath(signature::State state)
{
    switch (state) {
    case signature::State::Trusted:
        return QStringLiteral(":/img/shield-trusted.png");
    case signature::State::Bad:
        return QStringLiteral(":/img/shield-bad.png");
    case signature::State::NotSigned:
        // Callers take the empty path as "no picture": the banner hides its shield label, and the
        // status bar clears its own.
        return {};
    // These four share one picture, as none of them says that the signed data was changed; the
    // text beside the shield tells them apart.
    case signature::State::KeyExpired:
    case signature::State::KeyRevoked:
    case signature::State::UnknownKey:
    case signature::State::CannotCheck:
        break;
    }
    return QStringLiteral(":/img/shield-unknown.png");
}
