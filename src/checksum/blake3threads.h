#pragma once

#include "checksumstream.h"

// BLAKE3 of everything readAt gives from offset 0, read and hashed on `threads` threads:
// each reads and hashes runs of pieces of 256 KiB, whole subtrees of the tree, and the
// pieces' values join the tree in order. Throws as streamChecksum.
void blake3OnThreads(const ChecksumReadAt &readAt, int threads, const ChecksumProgress &progress,
                     unsigned char digest[32]);
