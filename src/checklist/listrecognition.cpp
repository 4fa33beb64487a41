#include "listrecognition.h"

#include "checksumline.h"
#include "hashalgorithm.h"
#include "linereader.h"
#include "nativetext.h"
#include "platform.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace checklist {

namespace {

// Enough lines to tell a list from other text without reading a large file.
constexpr int LinesLookedAt = 3;
constexpr qint64 PrefixRead = 4 * LineReader::MaximumLineLength;

} // namespace

bool hasChecksumListName(const QString &fileName)
{
    const QString name = fileName.toLower();
    const auto endsWith = [&name](const QString &suffix) {
        return name.endsWith(suffix) && name.size() > suffix.size();
    };
    for (const AlgorithmInfo &info : Algorithms) {
        if (endsWith(QLatin1Char('.') + QString::fromLatin1(info.word)))
            return true;
    }
    return endsWith(QStringLiteral("sums")) || name == QLatin1String("checksum");
}

bool isChecksumList(const QString &path)
{
    const QFileInfo info(path);
    if (platform::regularFileSize(nativetext::toNative(path)) < 0)
        return false;
    QFile file;
    if (!nativetext::openForReading(file, path))
        return false;
    // Only the start: a large file without line breaks (a disk image of zeros) must not be
    // read to its end to find where its first line stops.
    QByteArray start = file.read(PrefixRead);
    QBuffer prefix(&start);
    prefix.open(QIODevice::ReadOnly);

    const bool listName = hasChecksumListName(info.fileName());
    ChecksumLineParser parser;
    LineReader reader(prefix);
    QByteArray line;
    int looked = 0;
    while (looked < LinesLookedAt) {
        const LineReader::Result result = reader.next(line);
        if (result == LineReader::Result::End)
            break;
        if (result != LineReader::Result::Line)
            return false;
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        ++looked;
        if (!parser.parse(line))
            return false;
        if (listName)
            return true;
    }
    return looked > 0;
}

} // namespace checklist
