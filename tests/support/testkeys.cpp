/*
 * Drives the gpg program to make, revoke and sign with throwaway keys in a temporary home folder.
 * generate() must come first for a key: it records the key's name and user ID at the same index of
 * two lists, which fingerprint() uses to ask gpg for the fingerprint. Exporting, revoking and
 * signing name the key by that fingerprint and run through gpg(), which keeps the message of its
 * latest failure for error().
 */
#include "testkeys.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

TestKeys::TestKeys()
    // Short paths: gpg-agent's socket lies in the home folder where /run/user is missing.
    : home(QStringLiteral("/tmp/ksvkeys-XXXXXX"))
{
    ok = home.isValid() && keys.isValid()
        && !QStandardPaths::findExecutable(QStringLiteral("gpg")).isEmpty();
    if (!ok)
        problem = QStringLiteral("gpg (Debian package gnupg) is needed to make test keys");
    // Owner-only access, because gpg warns about a home folder that others can enter.
    QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                           | QFileDevice::ExeOwner);
}

// Stops the gpg-agent that gpg starts for this home, before the members are destroyed and the
// folder is removed under it.
TestKeys::~TestKeys()
{
    if (!ok)
        return;
    QProcess kill;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Limits the kill to the daemons of this home; without it gpgconf would address those of the
    // user.
    environment.insert(QStringLiteral("GNUPGHOME"), home.path());
    kill.setProcessEnvironment(environment);
    kill.start(QStringLiteral("gpgconf"), {QStringLiteral("--kill"), QStringLiteral("all")});
    kill.waitForFinished(10000);
}

// Runs without questions: --yes lets exportKey() overwrite an earlier keyring file, and loopback
// takes the passphrase from the command line instead of a pinentry window. The last fixed argument
// is the value of --passphrase, so the caller's arguments must follow it. On failure output is
// left untouched.
bool TestKeys::gpg(const QStringList &arguments, QByteArray *output)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("GNUPGHOME"), home.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("gpg"),
                  QStringList{QStringLiteral("--batch"), QStringLiteral("--yes"),
                              QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"),
                              QStringLiteral("--passphrase"), QString()}
                      + arguments);
    // Also false when gpg could not be started or is still running after 60 seconds.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        problem = QStringLiteral("gpg %1 failed: %2")
                      .arg(arguments.join(QLatin1Char(' ')),
                           QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

bool TestKeys::generate(const QString &keyName, const QString &userId, const QString &expires,
                        const QString &fakedTime, bool signingSubkey)
{
    QStringList time;
    if (!fakedTime.isEmpty())
        time << QStringLiteral("--faked-system-time") << fakedTime;
    if (!gpg(time
             + QStringList{QStringLiteral("--quick-gen-key"), userId, QStringLiteral("ed25519"),
                           signingSubkey ? QStringLiteral("cert") : QStringLiteral("sign"),
                           expires}))
        return false;
    // Recorded before the subkey is added and the key exported, as both look it up through
    // fingerprint(). Names and user IDs must be unique: indexOf() returns the first match.
    names << keyName;
    userIds << userId;
    if (signingSubkey
        && !gpg({QStringLiteral("--quick-add-key"), fingerprint(keyName), QStringLiteral("ed25519"),
                 QStringLiteral("sign"), QStringLiteral("0")}))
        return false;
    return exportKey(keyName);
}

bool TestKeys::exportKey(const QString &keyName)
{
    return gpg({QStringLiteral("--output"), keyringPath(keyName), QStringLiteral("--export"),
                fingerprint(keyName)});
}

// Exports again after the import, so that the keyring file carries the revocation too.
bool TestKeys::revoke(const QString &keyName)
{
    // gpg keeps a revocation certificate for every key it makes; it is disarmed by a colon.
    QFile certificate(home.filePath(QStringLiteral("openpgp-revocs.d/%1.rev").arg(fingerprint(keyName))));
    if (!certificate.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = certificate.readAll();
    text.replace("\n:-----BEGIN", "\n-----BEGIN");
    const QString armed = home.filePath(QStringLiteral("armed.rev"));
    QFile out(armed);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
        return false;
    // Flushes the text to disk before gpg, another process, reads it.
    out.close();
    return gpg({QStringLiteral("--import"), armed}) && exportKey(keyName);
}

QString TestKeys::fingerprint(const QString &keyName) const
{
    const qsizetype index = names.indexOf(keyName);
    if (index < 0)
        return {};
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("GNUPGHOME"), home.path());
    process.setProcessEnvironment(environment);
    // The '=' asks for an exact match, so a user ID contained in a longer one does not find the
    // wrong key.
    process.start(QStringLiteral("gpg"), {QStringLiteral("--batch"), QStringLiteral("--with-colons"),
                                          QStringLiteral("--list-keys"), QLatin1Char('=') + userIds.at(index)});
    process.waitForFinished(30000);
    // The first fpr line belongs to the primary key; those of subkeys follow. The line starts with
    // "fpr" and nine colons, so splitting puts the fingerprint at index 9.
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("fpr:"))
            return QString::fromLatin1(line.split(':').value(9));
    }
    return {};
}

QString TestKeys::keyringPath(const QString &keyName) const
{
    return keys.filePath(keyName + QStringLiteral(".gpg"));
}

bool TestKeys::signDetached(const QString &keyName, const QString &file, const QString &signature,
                            bool armour, const QString &fakedTime)
{
    QStringList arguments;
    if (!fakedTime.isEmpty())
        arguments << QStringLiteral("--faked-system-time") << fakedTime;
    if (armour)
        arguments << QStringLiteral("--armor");
    // The "--" ends the options, so a file name starting with a dash is still taken as a file.
    arguments << QStringLiteral("--local-user") << fingerprint(keyName) << QStringLiteral("--output")
              << signature << QStringLiteral("--detach-sign") << QStringLiteral("--") << file;
    return gpg(arguments);
}

bool TestKeys::clearSign(const QString &keyName, const QString &file, const QString &output)
{
    return gpg({QStringLiteral("--local-user"), fingerprint(keyName), QStringLiteral("--output"),
                output, QStringLiteral("--clearsign"), QStringLiteral("--"), file});
}
