#include "filechecksum.h"

#include "hashalgorithm.h"
#include "md5digest.h"
#include "sha1digest.h"
#include "sha256digest.h"
#include "sha512digest.h"

#include <QFile>

namespace {

// Large reads straight into a fixed buffer: a buffered QFile would copy every byte once
// more and make a system call per 16 KiB. The buffer stays well inside the L2 cache.
constexpr qint64 ReadBufferSize = 128 * 1024;

QString couldNotOpen()
{
    return QStringLiteral("Could not open file..");
}

template<typename Digest>
void digestFile(QFile &file, Digest &digest, const ChecksumProgress &progress)
{
    // Fixed size whatever the file, so memory use does not grow with it.
    alignas(64) char buffer[ReadBufferSize];
    qint64 n;
    qint64 total = 0;
    // Only a read of nothing is the end. A failing read (a bad sector, a pulled stick) must
    // not pass for the end of the file: that would give the checksum of a truncated file.
    while ((n = file.read(buffer, ReadBufferSize)) != 0) {
        if (n < 0)
            throw couldNotOpen();
        digest.update(buffer, static_cast<std::uint32_t>(n));
        total += n;
        if (progress && !progress(total))
            throw ChecksumCancelled();
    }
}

// Hexadecimal digits of the bytes, two per byte, in the given alphabet.
QString hexText(const unsigned char *bytes, int count, const char *digits)
{
    QString text(2 * count, Qt::Uninitialized);
    QChar *out = text.data();
    for (int i = 0; i < count; ++i) {
        *out++ = QLatin1Char(digits[bytes[i] >> 4]);
        *out++ = QLatin1Char(digits[bytes[i] & 15]);
    }
    return text;
}

constexpr char LowerDigits[] = "0123456789abcdef";
constexpr char UpperDigits[] = "0123456789ABCDEF";

template<typename Digest, int Size>
QString finalText(QFile &file, const ChecksumProgress &progress, const char *digits)
{
    Digest digest;
    digestFile(file, digest, progress);
    unsigned char bytes[Size];
    digest.final(bytes);
    return hexText(bytes, Size, digits);
}

} // namespace

QString fileChecksum(int algorithm, const QString &path, const ChecksumProgress &progress)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return fileChecksum(algorithm, file, progress);
}

QString fileChecksum(int algorithm, QFile &file, const ChecksumProgress &progress)
{
    if (!file.isOpen() || !file.isReadable())
        throw couldNotOpen();
    QString result;
    switch (algorithm) {
    case HashAlgorithm::Md5: {
        Md5Digest digest;
        digestFile(file, digest, progress);
        result = digest.finalHex();
        break;
    }
    case HashAlgorithm::Sha1:
        result = finalText<Sha1Digest, 20>(file, progress, UpperDigits);
        break;
    case HashAlgorithm::Sha256:
        result = finalText<Sha256Digest, 32>(file, progress, LowerDigits);
        break;
    case HashAlgorithm::Sha512:
        result = finalText<Sha512Digest, 64>(file, progress, LowerDigits);
        break;
    default:
        break;
    }
    file.close();
    return result;
}
