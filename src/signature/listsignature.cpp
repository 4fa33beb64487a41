/*
 * Finds out which kind of signature a checksum list carries, has Gpgv check it and words the
 * outcome as one line of English.
 */
#include "listsignature.h"

#include "datafolder.h"
#include "platform.h"

namespace signature {

ListSignature checkListSignature(const std::string &list, const Gpgv &gpgv)
{
    ListSignature result;
    // The result still holds its default verdict, NotSigned.
    if (list == "-" || platform::regularFileSize(list) < 0)
        return result;
    // The list's own signature comes first: once it is found, a detached file beside the list is
    // not looked at, even if the check fails.
    if (isClearSigned(list)) {
        ClearSigned checked = gpgv.checkClearSigned(list);
        result.clearSigned = true;
        result.verdict = checked.verdict;
        result.signedText = std::move(checked.signedText);
        result.outsideLines = std::move(checked.outsideLines);
        return result;
    }
    result.signatureFile = listSignatureOf(list);
    if (!result.signatureFile.empty())
        result.verdict = gpgv.checkDetached(result.signatureFile, list);
    return result;
}

std::string defaultKeyFolder()
{
    return datafolder::dataFolder(platform::programFolder(), platform::configFolder()) + "/keys";
}

std::string listStateLine(const Verdict &verdict)
{
    // A time of 0 means unknown, so the part about the date is left out.
    const std::string made = verdict.signedAt ? ", made " + utcTime(verdict.signedAt) : std::string();
    const std::string from = "signature from \"" + verdict.signer + "\", key " + verdict.fingerprint + made;
    switch (verdict.state) {
    case State::Trusted:
        return "good " + from;
    case State::KeyExpired:
        return from + ", but the key "
            + (verdict.keyExpiredAt ? "expired on " + utcTime(verdict.keyExpiredAt)
                                    : std::string("has expired"));
    case State::KeyRevoked:
        return from + ", but the key has been revoked";
    case State::UnknownKey:
        // The signer's name is left out, as no trusted key vouches for it.
        return "signed by a key you have not trusted: " + verdict.fingerprint;
    case State::Bad:
        return "BAD signature: the list was changed after it was signed";
    case State::NotSigned:
        return "not signed";
    case State::CannotCheck:
        break;
    }
    // Reached for CannotCheck, the one state whose verdict carries a reason.
    return "signatures cannot be checked: " + verdict.reason;
}

} // namespace signature
