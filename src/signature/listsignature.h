#pragma once

#include "gpgv.h"
#include "signaturestate.h"

#include <string>
#include <vector>

namespace signature {

// The signature of a checksum list in either form, for the list mode and the list window.
struct ListSignature
{
    // NotSigned when the list is neither clear-signed nor has a signature beside it.
    Verdict verdict;
    bool clearSigned = false;
    // The detached signature that was checked; empty for a clear-signed list.
    std::string signatureFile;
    // A clear-signed list's text as the signature covers it: the one text to read entries
    // from (see ClearSigned::signedText). Empty for a bad signature.
    std::string signedText;
    // A clear-signed list's non-blank lines outside the signed text, which never count.
    std::vector<long long> outsideLines;
};

// Checks the list's own clear signature, else the first detached one beside it
// (listSignatureOf). Standard input and streams are never signed.
ListSignature checkListSignature(const std::string &list, const Gpgv &gpgv);

// The data directory's "keys" folder, found without Qt: beside the program in portable use,
// else in the user's configuration folder.
std::string defaultKeyFolder();

// The state as the list mode writes it after "ksv: LIST: ", in English:
// good signature from "NAME <MAIL>", key FPR, made DATE
std::string listStateLine(const Verdict &verdict);

} // namespace signature
