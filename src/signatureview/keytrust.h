#pragma once

#include "keyfile.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

// Adding a publisher's key to the keys the program trusts: the user picks the key file,
// sees its user IDs and full fingerprints, and confirms. Nothing is ever fetched.
class KeyTrust
{
    Q_DECLARE_TR_FUNCTIONS(KeyTrust)

public:
    // The data directory's folder of trusted keys.
    static QString keyFolder();

    // Asks for a key file and goes on as trustKeyFile; true when a key was added.
    static bool chooseAndTrust(QWidget *parent, const QString &expectedFingerprint = {});
    // Shows the keys of the file and copies them into the key folder, dearmoured, when the
    // user confirms; a file without keys gets a message. expectedFingerprint, where given,
    // is the key the user wants: a file that lacks it says so.
    static bool trustKeyFile(QWidget *parent, const QString &path,
                             const QString &expectedFingerprint = {});

    // The question the user confirms, naming every key of the file.
    static QString confirmationText(const signature::KeyFile &file,
                                    const QString &expectedFingerprint);
    // Writes the file's keys into folder as one keyring named after the first key's
    // fingerprint; false with the reason.
    static bool addKeys(const signature::KeyFile &file, const QString &folder, QString *error);

    // Larger key files are not read: a KEYS file of a large project is a few hundred KiB.
    static constexpr qint64 KeyFileSizeLimit = 16 << 20;
};
