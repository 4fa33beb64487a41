#include "filechecksum.h"

#include "hashalgorithm.h"
#include "md5digest.h"
#include "sha1digest.h"

#include <QFile>

#include <cstdio>

namespace {

// Large reads straight into a fixed buffer: a buffered QFile would copy every byte once
// more and make a system call per 16 KiB. The buffer stays well inside the L2 cache.
constexpr qint64 ReadBufferSize = 128 * 1024;

template<typename Digest>
void digestFile(QFile &file, Digest &digest, const ChecksumProgress &progress)
{
    // Fixed size whatever the file, so memory use does not grow with it.
    alignas(64) char buffer[ReadBufferSize];
    qint64 n;
    qint64 total = 0;
    // A read error ends the input as if the file ended there.
    while ((n = file.read(buffer, ReadBufferSize)) > 0) {
        digest.update(buffer, static_cast<std::uint32_t>(n));
        total += n;
        if (progress && !progress(total))
            throw ChecksumCancelled();
    }
}

} // namespace

QString fileChecksum(int algorithm, const QString &path, const ChecksumProgress &progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !file.isReadable())
        throw QString(QStringLiteral("Could not open file.."));
    return fileChecksum(algorithm, file, progress);
}

QString fileChecksum(int algorithm, QFile &file, const ChecksumProgress &progress)
{
    QString result;
    if (algorithm == HashAlgorithm::Md5) {
        Md5Digest digest;
        digestFile(file, digest, progress);
        result = digest.finalHex();
    } else if (algorithm == HashAlgorithm::Sha1) {
        Sha1Digest digest;
        digestFile(file, digest, progress);
        unsigned char bytes[20];
        digest.final(bytes);
        char text[96];
        for (int i = 0; i < 20; ++i)
            std::snprintf(text + 2 * i, 3, "%02X", bytes[i]);
        result = QString::fromLatin1(text, 40);
    }
    file.close();
    return result;
}
