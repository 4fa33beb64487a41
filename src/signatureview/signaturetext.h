#pragma once

#include "signaturestate.h"

#include <QCoreApplication>
#include <QString>

// The signature states as the windows show them, translated.
class SignatureText
{
    Q_DECLARE_TR_FUNCTIONS(SignatureText)

public:
    // What was signed: a bad signature says which of the two no longer matches.
    enum class Subject { List, File };

    static QString stateText(const signature::Verdict &verdict, Subject subject);
    // A short form for the status bar: "Signature: good (Alice <a@x>)".
    static QString shortText(const signature::Verdict &verdict);
    // The shield picture of the state (":/img/shield-....png"); empty for "Not signed".
    static QString shieldPath(signature::State state);
    // A signer's date and time in the locale's form, in local time.
    static QString dateText(long long secondsSince1970);
    static QString fingerprintText(const std::string &fingerprint);
    // Why a signature could not be checked, translated where the reason is a known one.
    static QString reasonText(const std::string &reason);
};
