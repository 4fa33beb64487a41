#pragma once

#include <string>
#include <vector>

// The public keys in a file that a publisher hands out (".asc", ".gpg", "KEYS"): armoured
// or not, one key or many. Read without gpg, which is never run: only gpgv is.
namespace signature {

struct PublicKey
{
    // The primary key's fingerprint, 40 upper-case hexadecimal digits.
    std::string fingerprint;
    // Its user IDs ("NAME <MAIL>"), UTF-8, in the file's order.
    std::vector<std::string> userIds;
};

struct KeyFile
{
    std::vector<PublicKey> keys;
    // The keys' packets as a binary keyring, ready for gpgv's --keyring.
    std::string keyring;
    // Why nothing was found, in English; empty when keys were read.
    std::string problem;
};

// Reads the keys of a file's content. Armoured blocks are decoded wherever they lie in the
// text; keys of a version other than 4 are skipped.
KeyFile readKeyFile(const std::string &content);

// A key that gpgv trusts, and the keyring it comes from.
struct TrustedKey
{
    PublicKey key;
    std::string keyring;
};

// The keys of the trusted keyrings (trustedKeyrings(keyFolder)), in their order.
std::vector<TrustedKey> trustedKeys(const std::string &keyFolder);

} // namespace signature
