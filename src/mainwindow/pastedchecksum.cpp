/*
 * Recognises checksums in free text by shape alone: unbroken stretches of hexadecimal digits whose
 * count belongs to an algorithm. checksumRuns does that search for extract, findInList and
 * listAlgorithm, which differ in how they treat several hits. Where a hit has to be tied to a
 * file, it is widened to its line and findWord goes through that line's words. The functions keep
 * no state, and the views passed between them point into the caller's text, which has to outlive
 * them.
 */
#include "pastedchecksum.h"

#include "checksumline.h"
#include "checksumsmatch.h"
#include "hashalgorithm.h"

#include <QList>

namespace pastedchecksum {

namespace {

// Plain ASCII comparisons, since QChar::isDigit also accepts the decimal digits of other scripts.
bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Separates the words of a line in the common list formats: "HEX  name", "HEX *name",
// "ALG (name) = HEX", "name: HEX".
bool isSeparator(QChar c)
{
    return c.isSpace() || QStringView(u"()=:,;\"'").contains(c);
}

// A position rather than a copy of the digits, so that lineAround can look outward from it.
struct Run
{
    qsizetype start;
    qsizetype length;
};

// The runs of hexadecimal digits of a checksum's length, bounded by other characters.
QList<Run> checksumRuns(const QString &text)
{
    QList<Run> runs;
    for (qsizetype i = 0; i < text.size();) {
        if (!isHexDigit(text[i])) {
            ++i;
            continue;
        }
        // The run is taken to its full extent before its length is tested, so an overlong stretch
        // of digits is dropped whole instead of yielding a piece of itself.
        qsizetype end = i;
        while (end < text.size() && isHexDigit(text[end]))
            ++end;
        if (algorithmForHexLength(std::size_t(end - i)) >= 0)
            runs.append({i, end - i});
        i = end;
    }
    return runs;
}

QStringView lineAround(const QString &text, const Run &run)
{
    qsizetype lineStart = run.start;
    while (lineStart > 0 && !isLineBreak(text[lineStart - 1]))
        --lineStart;
    qsizetype lineEnd = run.start + run.length;
    while (lineEnd < text.size() && !isLineBreak(text[lineEnd]))
        ++lineEnd;
    return QStringView(text).mid(lineStart, lineEnd - lineStart);
}

// The first word of a line for which found is true, "*" (coreutils' binary mode) taken off
// its front; an empty view for none.
template <typename Found>
QStringView findWord(QStringView line, Found found)
{
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && isSeparator(line[i]))
            ++i;
        qsizetype end = i;
        while (end < line.size() && !isSeparator(line[end]))
            ++end;
        QStringView word = line.mid(i, end - i);
        if (word.startsWith(QLatin1Char('*')))
            word = word.mid(1);
        // A lone "*" is empty by now and passed over, so an empty result can only mean that no
        // word matched.
        if (!word.isEmpty() && found(word))
            return word;
        i = end;
    }
    return {};
}

// The name on a list's line: as the list forms write it, else its first word that is
// neither the checksum nor an algorithm's tag ("name: HEX").
QString nameOnLine(QStringView line, QStringView checksum)
{
    checklist::ChecksumLineParser parser;
    if (const auto entry = parser.parse(line.toUtf8().toStdString()))
        return QString::fromStdString(entry->name);
    const QStringView name = findWord(line, [checksum](QStringView word) {
        // Exact comparison is enough: the checksum is a view of the same text, in the same letter
        // case.
        return word != checksum
            && std::none_of(std::begin(Algorithms), std::end(Algorithms),
                            [&word](const AlgorithmInfo &info) {
                                return word.compare(QLatin1String(info.tag.data(),
                                                                  qsizetype(info.tag.size())),
                                                    Qt::CaseInsensitive)
                                    == 0;
                            });
    });
    return name.isEmpty() ? line.trimmed().toString() : name.toString();
}

bool lineNames(QStringView line, QStringView fileName)
{
    // The name may come with its folder.
    return !findWord(line, [fileName](QStringView word) {
                // Without a slash lastIndexOf gives -1, and mid(0) keeps the whole word. The colon
                // being a separator, C:\dir\a.iso arrives as C and \dir\a.iso, and the second
                // gives a.iso.
                const qsizetype slash = std::max(word.lastIndexOf(QLatin1Char('/')),
                                                 word.lastIndexOf(QLatin1Char('\\')));
                return word.mid(slash + 1) == fileName;
            }).isEmpty();
}

} // namespace

int algorithmOf(const QString &text)
{
    const QStringView trimmed = QStringView(text).trimmed();
    const int algorithm = algorithmForHexLength(std::size_t(trimmed.size()));
    if (algorithm < 0 || !std::all_of(trimmed.begin(), trimmed.end(), isHexDigit))
        return -1;
    return algorithm;
}

QString extract(const QString &text, const QString &fileName)
{
    if (algorithmOf(text) >= 0)
        return {};

    const QList<Run> runs = checksumRuns(text);
    // A single run is taken whatever its line says; the file name counts only when there is a
    // choice.
    if (runs.size() == 1)
        return text.mid(runs.first().start, runs.first().length);
    if (runs.isEmpty() || fileName.isEmpty())
        return {};

    QString found;
    for (const Run &run : std::as_const(runs)) {
        if (!lineNames(lineAround(text, run), fileName))
            continue;
        const QString candidate = text.mid(run.start, run.length);
        // Two different checksums for the one file: nothing tells which is meant.
        if (!found.isNull() && found.compare(candidate, Qt::CaseInsensitive) != 0)
            return {};
        found = candidate;
    }
    return found;
}

ListMatch findInList(const QString &text, const QString &checksum)
{
    ListMatch match;
    const QList<Run> runs = checksumRuns(text);
    match.isList = runs.size() > 1;
    if (!match.isList)
        return match;
    for (const Run &run : runs) {
        const QStringView digits = QStringView(text).mid(run.start, run.length);
        if (checksumsMatch(checksum, digits.toString())) {
            match.found = true;
            match.name = nameOnLine(lineAround(text, run), digits);
            // The first match settles the name when several lines carry the same checksum.
            break;
        }
    }
    return match;
}

int listAlgorithm(const QString &text)
{
    const QList<Run> runs = checksumRuns(text);
    if (runs.size() < 2)
        return -1;
    for (const Run &run : runs) {
        if (run.length != runs.first().length)
            return -1;
    }
    return algorithmForHexLength(std::size_t(runs.first().length));
}

qsizetype insertedLength(const QString &before, const QString &after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // The suffix may use only what the prefix left of the shorter text. For "aa" becoming "aaa"
    // the prefix is 2, the suffix 0 and the result 1; without that bound the suffix would count
    // the same characters again and the result would be -1.
    while (suffix < shorter - prefix
           && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return after.size() - prefix - suffix;
}

} // namespace pastedchecksum
