/*
 * Reduces the machine-readable status output of gpg to one Verdict. Each prefixed line is split
 * into a keyword and fields and then updates the newest Signature record, so the order of the
 * lines matters. Once all lines are read, one record is chosen by the severity of its kind, and
 * its signer, times and fingerprint are copied out.
 */
#include "gpgstatus.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace signature {

namespace {

// The trailing blank is part of the prefix. sizeof also counts the terminating NUL, hence the
// "sizeof Prefix - 1" below, which is 9 characters.
const char Prefix[] = "[GNUPG:] ";

// One signature as its status lines describe it.
struct Signature
{
    // None means that no result line has been seen yet. ExpiredKey covers both an expired key and
    // an expired signature (EXPSIG).
    enum class Kind { None, Good, ExpiredKey, RevokedKey, Bad, Error };
    Kind kind = Kind::None;
    std::string signer;
    std::string keyId;
    std::string primaryFingerprint;
    std::string issuerFingerprint;
    long long signedAt = 0;
    long long keyExpiredAt = 0;
    int errorCode = 0;
};

// User IDs in status lines escape control characters and "%" as %XX.
std::string unescape(const std::string &text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // For "a%3Ab" the two digits give ':', i skips past them and copying resumes at 'b'. A '%'
        // with fewer than two characters after it is copied unchanged.
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::string hex = text.substr(i + 1, 2);
            char *end = nullptr;
            const long value = std::strtol(hex.c_str(), &end, 16);
            if (end == hex.c_str() + 2) {
                result += static_cast<char>(value);
                i += 2;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

std::vector<std::string> fields(const std::string &text)
{
    std::vector<std::string> result;
    std::istringstream stream(text);
    std::string field;
    while (stream >> field)
        result.push_back(field);
    return result;
}

// What follows the key ID: the rest of the line, blanks included.
std::string afterFirstField(const std::string &text)
{
    // Works on the raw arguments rather than on fields(), which would collapse runs of blanks
    // inside a user ID.
    const std::size_t blank = text.find(' ');
    return blank == std::string::npos ? std::string() : unescape(text.substr(blank + 1));
}

bool isHex(const std::string &text, std::size_t length)
{
    return text.size() == length && text.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos;
}

// Gives 0 when the text does not start with a number; for keyExpiredAt, 0 counts as not known.
long long number(const std::string &text)
{
    return std::strtoll(text.c_str(), nullptr, 10);
}

} // namespace

Verdict verdictFromStatus(const std::string &statusText)
{
    std::vector<Signature> signatures;
    // KEYEXPIRED is read ahead of the result line it belongs to, so its time waits here until that
    // line copies it into the record. NEWSIG clears it so that it does not leak into the next
    // signature.
    long long pendingExpiry = 0;
    std::istringstream stream(statusText);
    std::string line;
    while (std::getline(stream, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.compare(0, sizeof Prefix - 1, Prefix) != 0)
            continue;
        const std::string rest = line.substr(sizeof Prefix - 1);
        // A keyword without arguments has no blank: substr(0, npos) then takes the whole rest, and
        // parts stays empty. That is why every index into parts is preceded by a size check.
        const std::size_t blank = rest.find(' ');
        const std::string keyword = rest.substr(0, blank);
        const std::string arguments = blank == std::string::npos ? std::string() : rest.substr(blank + 1);
        const std::vector<std::string> parts = fields(arguments);

        if (keyword == "NEWSIG") {
            signatures.emplace_back();
            pendingExpiry = 0;
            continue;
        }
        if (keyword == "KEYEXPIRED" && !parts.empty()) {
            pendingExpiry = number(parts[0]);
            continue;
        }
        // gpg without NEWSIG (older versions) starts a signature with its result line.
        if (signatures.empty())
            signatures.emplace_back();
        Signature &current = signatures.back();
        if (keyword == "KEY_CONSIDERED") {
            // Only fills a gap, so the first key considered stays until VALIDSIG, which names the
            // key that made the signature, replaces it.
            if (!parts.empty() && isHex(parts[0], 40) && current.primaryFingerprint.empty())
                current.primaryFingerprint = parts[0];
        } else if (keyword == "GOODSIG" || keyword == "EXPKEYSIG" || keyword == "REVKEYSIG"
                   || keyword == "EXPSIG" || keyword == "BADSIG") {
            if (keyword == "GOODSIG")
                current.kind = Signature::Kind::Good;
            else if (keyword == "EXPKEYSIG" || keyword == "EXPSIG")
                current.kind = Signature::Kind::ExpiredKey;
            else if (keyword == "REVKEYSIG")
                current.kind = Signature::Kind::RevokedKey;
            else
                current.kind = Signature::Kind::Bad;
            if (!parts.empty())
                current.keyId = parts[0];
            current.signer = afterFirstField(arguments);
            current.keyExpiredAt = pendingExpiry;
        } else if (keyword == "VALIDSIG") {
            // FPR DATE TIMESTAMP EXPIRY VERSION RESERVED PKALGO HASHALGO CLASS PRIMARY-FPR
            if (parts.size() >= 3)
                current.signedAt = number(parts[2]);
            // The tenth field is the primary key's fingerprint. Shorter lines, or a tenth field
            // that is not 40 hex digits, fall back to the first field, the signing key's own
            // fingerprint.
            if (parts.size() >= 10 && isHex(parts[9], 40))
                current.primaryFingerprint = parts[9];
            else if (!parts.empty() && isHex(parts[0], 40))
                current.primaryFingerprint = parts[0];
            // Applies only when the result line came first and no KEYEXPIRED time was pending, as
            // with an expired signature whose key is still valid. keyExpiredAt then holds the
            // signature's own expiry.
            if (current.kind == Signature::Kind::ExpiredKey && current.keyExpiredAt == 0
                && parts.size() >= 4)
                current.keyExpiredAt = number(parts[3]);
        } else if (keyword == "ERRSIG") {
            // KEYID PKALGO HASHALGO CLASS TIME RC [FPR]
            if (current.kind == Signature::Kind::None)
                current.kind = Signature::Kind::Error;
            if (!parts.empty())
                current.keyId = parts[0];
            if (parts.size() >= 5)
                current.signedAt = number(parts[4]);
            if (parts.size() >= 6)
                current.errorCode = static_cast<int>(number(parts[5]));
            if (parts.size() >= 7 && isHex(parts[6], 40))
                current.issuerFingerprint = parts[6];
        } else if (keyword == "NO_PUBKEY") {
            // A missing key must not displace a result already recorded. Otherwise the record gets
            // the same code 9 that ERRSIG can carry, so both routes end in UnknownKey below.
            if (current.kind == Signature::Kind::None || current.kind == Signature::Kind::Error) {
                current.kind = Signature::Kind::Error;
                current.errorCode = 9;
                if (current.keyId.empty() && !parts.empty())
                    current.keyId = parts[0];
            }
        }
    }

    Verdict verdict;
    const Signature *chosen = nullptr;
    // Returns the earliest record of a kind; the pointer stays valid because signatures no longer
    // grows.
    auto firstOf = [&signatures](Signature::Kind kind) -> const Signature * {
        for (const Signature &s : signatures) {
            if (s.kind == kind)
                return &s;
        }
        return nullptr;
    };
    // The order of these tests is the precedence, whatever the order of the lines: one bad
    // signature outweighs any number of good ones, while a good one outweighs revoked, expired and
    // uncheckable ones. A good signature followed by a bad one therefore gives Bad.
    if ((chosen = firstOf(Signature::Kind::Bad))) {
        verdict.state = State::Bad;
    } else if ((chosen = firstOf(Signature::Kind::Good))) {
        verdict.state = State::Trusted;
    } else if ((chosen = firstOf(Signature::Kind::RevokedKey))) {
        verdict.state = State::KeyRevoked;
    } else if ((chosen = firstOf(Signature::Kind::ExpiredKey))) {
        verdict.state = State::KeyExpired;
    } else if ((chosen = firstOf(Signature::Kind::Error))) {
        if (chosen->errorCode == 9) {
            verdict.state = State::UnknownKey;
        } else {
            verdict.state = State::CannotCheck;
            verdict.reason = chosen->errorCode == 4 ? "the signature uses an unsupported algorithm"
                                                    : "the signature could not be read";
        }
    } else {
        verdict.state = State::CannotCheck;
        verdict.reason = "the signature could not be read";
        // Must return here, since chosen is null and is dereferenced below. This covers input with
        // no status lines as well as records that never got a result.
        return verdict;
    }
    verdict.signer = chosen->signer;
    verdict.signedAt = chosen->signedAt;
    verdict.keyExpiredAt = chosen->keyExpiredAt;
    if (!chosen->primaryFingerprint.empty())
        verdict.fingerprint = chosen->primaryFingerprint;
    else if (!chosen->issuerFingerprint.empty())
        verdict.fingerprint = chosen->issuerFingerprint;
    else
        verdict.fingerprint = chosen->keyId;
    // isHex accepts either case, so the letters are raised to give one spelling; digits stay as
    // they are.
    for (char &c : verdict.fingerprint) {
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return verdict;
}

} // namespace signature
