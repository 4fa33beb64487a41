/*
 * Takes a key file from the user's choice to the folder of trusted keys. chooseAndTrust() asks for
 * the path and hands it to trustKeyFile(), which reads and parses the file, shows
 * confirmationText() and calls addKeys() only after a Yes. A cancelled dialog, a problem or any
 * other answer gives false, and true means that the keyring was written.
 */
#include "keytrust.h"

#include "listsignature.h"
#include "nativetext.h"
#include "signaturetext.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QSaveFile>

QString KeyTrust::keyFolder()
{
    return nativetext::fromNative(signature::defaultKeyFolder());
}

bool KeyTrust::chooseAndTrust(QWidget *parent, const QString &expectedFingerprint)
{
    const QString path = QFileDialog::getOpenFileName(
        parent, tr("Key file of the publisher"), QString(),
        tr("Key files (*.asc *.gpg *.key *.pgp *.pub KEYS);;All files (*)"));
    // An empty path means that the dialog was cancelled, which ends here without a message.
    return !path.isEmpty() && trustKeyFile(parent, path, expectedFingerprint);
}

QString KeyTrust::confirmationText(const signature::KeyFile &file, const QString &expectedFingerprint)
{
    QString text = file.keys.size() == 1 ? tr("The file holds this key:")
                                         : tr("The file holds these keys:");
    // Starts as true when no key is expected, which keeps the remark about a missing key out of
    // the text.
    bool hasExpected = expectedFingerprint.isEmpty();
    for (const signature::PublicKey &key : file.keys) {
        text += QLatin1String("\n\n");
        for (const std::string &userId : key.userIds)
            text += QString::fromStdString(userId) + QLatin1Char('\n');
        text += tr("Fingerprint: %1").arg(SignatureText::fingerprintText(key.fingerprint));
        const QString fingerprint = QString::fromStdString(key.fingerprint);
        // Compares the end only, so a short key ID works as well: 16 digits match a 40-digit
        // fingerprint that ends in them.
        if (!expectedFingerprint.isEmpty()
            && fingerprint.endsWith(expectedFingerprint, Qt::CaseInsensitive))
            hasExpected = true;
    }
    // A file without the expected key is not refused; the text gains a remark and the decision
    // stays with the user.
    text += QLatin1String("\n\n");
    if (!hasExpected)
        text += tr("None of them made the signature, whose key is %1.")
                    .arg(SignatureText::fingerprintText(expectedFingerprint.toStdString()))
            + QLatin1Char('\n');
    text += tr("Compare the fingerprint with the one the publisher shows on its own web page. "
               "Trust this key for signatures from now on?");
    return text;
}

bool KeyTrust::addKeys(const signature::KeyFile &file, const QString &folder, QString *error)
{
    // The file name below is taken from the first key, so the list must not be empty. error is
    // written on each failure and must not be null.
    if (file.keys.empty()) {
        *error = tr("The file holds no OpenPGP public key.");
        return false;
    }
    if (!QDir().mkpath(folder)) {
        *error = tr("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // The name depends on the first key alone, so adding the same file again replaces its keyring
    // instead of making a second one.
    QSaveFile out(QDir(folder).filePath(QString::fromStdString(file.keys.front().fingerprint)
                                        + QStringLiteral(".gpg")));
    const QByteArray keyring = QByteArray::fromStdString(file.keyring);
    // QSaveFile writes to a temporary file and puts it in place in commit(), so a failed or short
    // write leaves an existing keyring as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(keyring) != keyring.size() || !out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

bool KeyTrust::trustKeyFile(QWidget *parent, const QString &path, const QString &expectedFingerprint)
{
    QFile in(path);
    const bool opened = nativetext::openForReading(in, path) || in.open(QIODevice::ReadOnly);
    signature::KeyFile file;
    // Stays empty as long as nothing went wrong; the first reason found is shown and ends the
    // attempt.
    QString problem;
    if (!opened) {
        problem = in.errorString();
    } else if (in.size() > KeyFileSizeLimit) {
        problem = tr("The file is too large for a key file.");
    } else {
        file = signature::readKeyFile(in.readAll().toStdString());
        if (file.keys.empty())
            problem = tr("The file holds no OpenPGP public key.");
    }
    if (!problem.isEmpty()) {
        QMessageBox::warning(parent, tr("Trust a key"), problem);
        return false;
    }
    // No is the default button, so pressing Enter without reading adds nothing.
    if (QMessageBox::question(parent, tr("Trust a key"),
                              confirmationText(file, expectedFingerprint),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    if (!addKeys(file, keyFolder(), &problem)) {
        QMessageBox::warning(parent, tr("Trust a key"), problem);
        return false;
    }
    return true;
}
