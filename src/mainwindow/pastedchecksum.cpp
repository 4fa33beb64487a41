#include "pastedchecksum.h"

#include "hashalgorithm.h"

#include <QList>

namespace pastedchecksum {

namespace {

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

struct Run
{
    qsizetype start;
    qsizetype length;
};

bool lineNames(QStringView line, QStringView fileName)
{
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && isSeparator(line[i]))
            ++i;
        qsizetype end = i;
        while (end < line.size() && !isSeparator(line[end]))
            ++end;
        QStringView word = line.mid(i, end - i);
        // "*" marks binary mode in coreutils' lists; the name may come with its folder.
        if (word.startsWith(QLatin1Char('*')))
            word = word.mid(1);
        const qsizetype slash = std::max(word.lastIndexOf(QLatin1Char('/')),
                                         word.lastIndexOf(QLatin1Char('\\')));
        if (word.mid(slash + 1) == fileName)
            return true;
        i = end;
    }
    return false;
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

    QList<Run> runs;
    for (qsizetype i = 0; i < text.size();) {
        if (!isHexDigit(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isHexDigit(text[end]))
            ++end;
        if (algorithmForHexLength(std::size_t(end - i)) >= 0)
            runs.append({i, end - i});
        i = end;
    }
    if (runs.size() == 1)
        return text.mid(runs.first().start, runs.first().length);
    if (runs.isEmpty() || fileName.isEmpty())
        return {};

    QString found;
    for (const Run &run : std::as_const(runs)) {
        qsizetype lineStart = run.start;
        while (lineStart > 0 && !isLineBreak(text[lineStart - 1]))
            --lineStart;
        qsizetype lineEnd = run.start + run.length;
        while (lineEnd < text.size() && !isLineBreak(text[lineEnd]))
            ++lineEnd;
        if (!lineNames(QStringView(text).mid(lineStart, lineEnd - lineStart), fileName))
            continue;
        const QString candidate = text.mid(run.start, run.length);
        // Two different checksums for the one file: nothing tells which is meant.
        if (!found.isNull() && found.compare(candidate, Qt::CaseInsensitive) != 0)
            return {};
        found = candidate;
    }
    return found;
}

qsizetype insertedLength(const QString &before, const QString &after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix
           && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return after.size() - prefix - suffix;
}

} // namespace pastedchecksum
