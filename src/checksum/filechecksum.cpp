#include "filechecksum.h"

#include "platform.h"

#include <QFile>

namespace {

QString couldNotOpen()
{
    return QStringLiteral("Could not open file..");
}

} // namespace

QString fileChecksum(int algorithm, const QString &path, const ChecksumProgress &progress)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return fileChecksum(algorithm, file, progress);
}

QString fileChecksum(int algorithm, QFile &file, const ChecksumProgress &progress, bool allCores,
                     QString *also)
{
    if (!file.isOpen() || !file.isReadable())
        throw couldNotOpen();
    // Unbuffered reads go straight into the digest's buffer: a buffered QFile would copy
    // every byte once more and make a system call per 16 KiB.
    const auto read = [&file](char *buffer, long long size) { return file.read(buffer, size); };
    // Where Qt gives no descriptor of the system's own, the file is read in one stream.
    const int descriptor = file.handle();
    ChecksumReadAt readAt;
    if (allCores && descriptor >= 0 && file.pos() == 0) {
        readAt = [descriptor](char *buffer, long long size, long long offset) {
            return platform::readFileAt(descriptor, buffer, size, offset);
        };
    }
    std::string result;
    std::string other;
    try {
        if (also)
            result = streamChecksumPair(algorithm, read, progress, other);
        else
            result = streamChecksum(algorithm, read, progress, readAt);
    } catch (const ChecksumReadFailed &) {
        throw couldNotOpen();
    }
    file.close();
    if (also)
        *also = QString::fromLatin1(other.data(), qsizetype(other.size()));
    return QString::fromLatin1(result.data(), qsizetype(result.size()));
}
