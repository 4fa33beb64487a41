#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// OpenPGP keys made for one test run with gpg in a home folder of their own, never the
// user's. Each key is exported to a keyring file of its own, KEYNAME.gpg in keyFolder().
class TestKeys
{
public:
    TestKeys();
    ~TestKeys();

    bool isValid() const { return ok; }
    QString error() const { return problem; }

    // A signing key with this user ID; expires ("2020-06-01", "0" for never) as gpg reads it;
    // fakedTime ("20200101T000000") the moment it is made. With signingSubkey the primary
    // key only certifies and a subkey signs.
    bool generate(const QString &keyName, const QString &userId, const QString &expires = "0",
                  const QString &fakedTime = {}, bool signingSubkey = false);
    bool revoke(const QString &keyName);

    QString fingerprint(const QString &keyName) const;
    QString keyringPath(const QString &keyName) const;
    QString keyFolder() const { return keys.path(); }

    bool signDetached(const QString &keyName, const QString &file, const QString &signature,
                      bool armour = false, const QString &fakedTime = {});
    bool clearSign(const QString &keyName, const QString &file, const QString &output);

    // gpg itself, with the test's home folder.
    bool gpg(const QStringList &arguments, QByteArray *output = nullptr);

private:
    bool exportKey(const QString &keyName);

    QTemporaryDir home;
    QTemporaryDir keys;
    QStringList userIds;
    QStringList names;
    bool ok = false;
    QString problem;
};
