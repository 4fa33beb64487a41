#pragma once

// Travels as a plain integer: list item data and the argument of fileChecksum.
enum HashAlgorithm : int {
    Md5 = 0,
    Sha1 = 1,
    Sha256 = 2,
    Sha512 = 3,
};
