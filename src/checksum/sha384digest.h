#pragma once

#include "sha512digest.h"

// Incremental SHA-384 (FIPS 180-4): SHA-512's compression and padding from SHA-384's
// initial values, the digest cut to 48 bytes.
class Sha384Digest : private Sha512Digest
{
public:
    Sha384Digest();

    using Sha512Digest::update;
    // Finishes the digest and writes its 48 bytes; the context is used once.
    void final(unsigned char digest[48]);
};
