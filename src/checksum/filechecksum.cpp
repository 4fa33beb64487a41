#include "filechecksum.h"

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

QString fileChecksum(int algorithm, QFile &file, const ChecksumProgress &progress)
{
    if (!file.isOpen() || !file.isReadable())
        throw couldNotOpen();
    // Unbuffered reads go straight into the digest's buffer: a buffered QFile would copy
    // every byte once more and make a system call per 16 KiB.
    const auto read = [&file](char *buffer, long long size) { return file.read(buffer, size); };
    std::string result;
    try {
        result = streamChecksum(algorithm, read, progress);
    } catch (const ChecksumReadFailed &) {
        throw couldNotOpen();
    }
    file.close();
    return QString::fromLatin1(result.data(), qsizetype(result.size()));
}
