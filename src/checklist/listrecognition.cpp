#include "listrecognition.h"

#include "checksumline.h"
#include "linereader.h"

#include <QFile>
#include <QFileInfo>

namespace checklist {

namespace {

// Enough lines to tell a list from other text without reading a large file.
constexpr int LinesLookedAt = 3;

} // namespace

bool hasChecksumListName(const QString &fileName)
{
    const QString name = fileName.toLower();
    for (const char *suffix : {".md5", ".sha1", ".sha256", ".sha512", "sums"}) {
        if (name.endsWith(QLatin1String(suffix)) && name.size() > qsizetype(qstrlen(suffix)))
            return true;
    }
    return name == QLatin1String("checksum");
}

bool isChecksumList(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    const bool listName = hasChecksumListName(info.fileName());
    ChecksumLineParser parser;
    LineReader reader(file);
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
