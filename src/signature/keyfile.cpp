/*
 * Turns the content of a key file into a list of keys and a binary keyring. readKeyFile reduces
 * armoured text to packet bytes with dearmour, then steps through them with nextPacket, where the
 * end of one packet is the offset of the next. A public key packet opens a key, and the packets
 * after it belong to that key until another one comes. trustedKeys runs the same reader over the
 * keyrings that trustedKeyrings names.
 */
#include "keyfile.h"

#include "gpgv.h"
#include "sha1digest.h"

#include <cstdint>

namespace signature {

namespace {

const char ArmourBegin[] = "-----BEGIN PGP PUBLIC KEY BLOCK-----";
const char ArmourEnd[] = "-----END PGP PUBLIC KEY BLOCK-----";

// Distribution keyrings hold a few hundred keys at most.
constexpr long long KeyringSizeLimit = 64LL << 20;

enum PacketTag { PublicKeyPacket = 6, UserIdPacket = 13 };

// Gives -1 for a character outside the base64 alphabet, which lets dearmour step over carriage
// returns and blanks inside the data.
int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// The bytes of every armoured key block in the text, one after the other; the checksum
// lines ("=XXXX") and armour headers are left out.
std::string dearmour(const std::string &text)
{
    std::string binary;
    std::size_t at = 0;
    while ((at = text.find(ArmourBegin, at)) != std::string::npos) {
        const std::size_t end = text.find(ArmourEnd, at);
        // A block without its end line stops the search; blocks decoded before it are kept.
        if (end == std::string::npos)
            break;
        // Header lines ("Comment: ...") end at an empty line; some tools write neither.
        std::size_t body = text.find('\n', at);
        body = body == std::string::npos ? end : body + 1;
        for (std::size_t line = body; line < end;) {
            std::size_t next = text.find('\n', line);
            next = next == std::string::npos ? end : next;
            const std::string content = text.substr(line, next - line);
            if (content.find_first_not_of(" \t\r") == std::string::npos) {
                body = next + 1;
                break;
            }
            // A line without a colon is taken as data already. body then still points just after
            // the begin line, so a block with neither headers nor an empty line is decoded from
            // its first line.
            if (content.find(':') == std::string::npos)
                break;
            line = next + 1;
        }
        // These start afresh for each block, so that digits left over from one never shift the
        // bytes of the next.
        std::uint32_t bits = 0;
        int count = 0;
        bool inChecksum = false;
        for (std::size_t i = body; i < end; ++i) {
            const char c = text[i];
            if (c == '\n') {
                inChecksum = false;
                continue;
            }
            if (c == '=') {
                // Padding at the end of the data, or the start of the checksum line.
                inChecksum = i > 0 && text[i - 1] == '\n';
                continue;
            }
            const int value = base64Value(c);
            if (value < 0 || inChecksum)
                continue;
            bits = (bits << 6) | static_cast<std::uint32_t>(value);
            // Four digits of 6 bits make three bytes: "AQID" has the values 0, 16, 8 and 3, which
            // join to 0x010203 and give the bytes 1, 2 and 3.
            if (++count == 4) {
                binary += static_cast<char>(bits >> 16);
                binary += static_cast<char>(bits >> 8);
                binary += static_cast<char>(bits);
                bits = 0;
                count = 0;
            }
        }
        // A short last group: three digits hold 18 bits, of which the upper 16 are two bytes; two
        // digits hold 12 bits, of which the upper 8 are one. A single digit is too little for a
        // byte and is dropped.
        if (count == 3) {
            binary += static_cast<char>(bits >> 10);
            binary += static_cast<char>(bits >> 2);
        } else if (count == 2) {
            binary += static_cast<char>(bits >> 4);
        }
        at = end;
    }
    return binary;
}

// Offsets into the data that nextPacket was given, not copies, so they mean something only
// together with that same string.
struct Packet
{
    int tag = 0;
    std::size_t start = 0; // of the header
    std::size_t bodyStart = 0;
    std::size_t bodyLength = 0;
};

// The packet at offset, or false where the data ends or is no OpenPGP packet.
bool nextPacket(const std::string &data, std::size_t offset, Packet &packet)
{
    const auto byte = [&data](std::size_t i) { return static_cast<unsigned char>(data[i]); };
    // The top bit is set in the first byte of every OpenPGP packet; without it the walk ends here.
    if (offset >= data.size() || !(byte(offset) & 0x80))
        return false;
    packet.start = offset;
    const unsigned char header = byte(offset);
    std::size_t at = offset + 1;
    std::size_t length = 0;
    if (header & 0x40) {
        packet.tag = header & 0x3f;
        if (at >= data.size())
            return false;
        const unsigned char first = byte(at++);
        if (first < 192) {
            length = first;
        } else if (first < 224) {
            if (at >= data.size())
                return false;
            // Two length bytes: 193 and 10 give (1 << 8) + 10 + 192 = 458.
            length = ((first - 192u) << 8) + byte(at++) + 192u;
        } else if (first == 255) {
            if (at + 4 > data.size())
                return false;
            length = (std::size_t(byte(at)) << 24) | (std::size_t(byte(at + 1)) << 16)
                | (std::size_t(byte(at + 2)) << 8) | byte(at + 3);
            at += 4;
        } else {
            // Partial lengths are not used for keys.
            return false;
        }
    } else {
        // The older header form keeps the tag in the four middle bits and the kind of length in
        // the lowest two: 0x99 is tag 6 with a two-byte length.
        packet.tag = (header >> 2) & 0x0f;
        const int type = header & 3;
        if (type == 3) {
            // An indeterminate length: the body runs to the end of the data.
            length = data.size() - at;
        } else {
            const std::size_t bytes = std::size_t(1) << type;
            if (at + bytes > data.size())
                return false;
            for (std::size_t i = 0; i < bytes; ++i)
                length = (length << 8) | byte(at + i);
            at += bytes;
        }
    }
    // Compared by subtraction, since at is never past the end here, while at + length could
    // overflow where std::size_t has 32 bits.
    if (length > data.size() - at)
        return false;
    packet.bodyStart = at;
    packet.bodyLength = length;
    return true;
}

// SHA-1 over 0x99, the body length in two bytes and the body. The prefix is fixed whatever header
// form the packet had in the file. The caller must make sure that the body is shorter than 65536
// bytes, or the length would be cut.
std::string v4Fingerprint(const std::string &data, const Packet &packet)
{
    Sha1Digest sha1;
    const unsigned char prefix[3] = {0x99, static_cast<unsigned char>(packet.bodyLength >> 8),
                                     static_cast<unsigned char>(packet.bodyLength)};
    sha1.update(prefix, 3);
    sha1.update(data.data() + packet.bodyStart, static_cast<std::uint32_t>(packet.bodyLength));
    unsigned char digest[20];
    sha1.final(digest);
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const unsigned char b : digest) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

} // namespace

KeyFile readKeyFile(const std::string &content)
{
    KeyFile file;
    const bool armoured = content.find(ArmourBegin) != std::string::npos;
    const std::string data = armoured ? dearmour(content) : content;

    std::size_t offset = 0;
    Packet packet;
    // Where the key being read started, and whether it is kept.
    std::size_t keyStart = 0;
    bool keeping = false;
    auto finishKey = [&](std::size_t end) {
        // Copies the packets unchanged, from the key's own up to end, so its subkeys, user IDs and
        // signatures stay with it.
        if (keeping)
            file.keyring.append(data, keyStart, end - keyStart);
        keeping = false;
    };
    while (nextPacket(data, offset, packet)) {
        if (packet.tag == PublicKeyPacket) {
            // Must come before keyStart changes, as it still needs the previous key's start. It
            // also clears keeping, so the user IDs after a skipped key are not added to the key
            // before it.
            finishKey(packet.start);
            keyStart = packet.start;
            const bool version4 = packet.bodyLength > 0 && data[packet.bodyStart] == 4
                && packet.bodyLength < 65536;
            if (version4) {
                file.keys.push_back({v4Fingerprint(data, packet), {}});
                keeping = true;
            }
        } else if (packet.tag == UserIdPacket && keeping) {
            file.keys.back().userIds.push_back(data.substr(packet.bodyStart, packet.bodyLength));
        }
        offset = packet.bodyStart + packet.bodyLength;
    }
    // The last key has no successor to close it; offset is the end of the last whole packet.
    finishKey(offset);
    if (file.keys.empty())
        file.problem = "the file holds no OpenPGP public key";
    return file;
}

std::vector<TrustedKey> trustedKeys(const std::string &keyFolder)
{
    std::vector<TrustedKey> found;
    for (const std::string &keyring : trustedKeyrings(keyFolder)) {
        std::string content;
        // A keyring that cannot be read, or is over the limit, is left out and the others are
        // still listed.
        if (!readStoredFile(keyring, KeyringSizeLimit, content))
            continue;
        // The loop keeps the temporary KeyFile alive, so its keys can be moved out. A key held in
        // two keyrings is listed twice, once with each.
        for (PublicKey &key : readKeyFile(content).keys)
            found.push_back({std::move(key), keyring});
    }
    return found;
}

} // namespace signature
