#pragma once

#include "sha256digest.h"

// Incremental SHA-224 (FIPS 180-4): SHA-256's compression and padding from SHA-224's
// initial values, the digest cut to 28 bytes.
class Sha224Digest : private Sha256Digest
{
public:
    Sha224Digest();

    using Sha256Digest::update;
    // Finishes the digest and writes its 28 bytes; the context is used once.
    void final(unsigned char digest[28]);
};
