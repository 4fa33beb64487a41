#pragma once

#include <string>

// What a signature says about the file it signs, in the terms every part of the program
// shows: the command line, the Checksum List window and the main window.
namespace signature {

enum class State {
    Trusted,     // good signature by a trusted key: the signed data is authentic
    KeyExpired,  // good signature, but the key had expired
    KeyRevoked,  // good signature, but the key has been revoked
    UnknownKey,  // made by a key in none of the trusted keyrings: integrity only
    Bad,         // the signature does not match: the data must not be used
    NotSigned,   // no signature: integrity only
    CannotCheck, // gpgv missing, timed out, or the signature unreadable: integrity only
};

struct Verdict
{
    State state = State::NotSigned;
    // The signer's user ID as the key holds it ("NAME <MAIL>"), UTF-8.
    std::string signer;
    // The signer's primary key as 40 upper-case hexadecimal digits; for an unknown key the
    // signing key's, or only its 16-digit key ID where the signature names no more.
    std::string fingerprint;
    // Seconds since 1970 (UTC); 0 when not known.
    long long signedAt = 0;
    long long keyExpiredAt = 0;
    // Why the signature could not be checked (CannotCheck), in English.
    std::string reason;
};

// True only for the state that makes the signed data authentic.
inline bool isAuthentic(State state)
{
    return state == State::Trusted;
}

// "ABCD 0123 ..." : groups of four digits, as publishers print fingerprints.
std::string groupedFingerprint(const std::string &fingerprint);

// "2026-12-18 21:18:26 UTC".
std::string utcTime(long long secondsSince1970);

} // namespace signature
