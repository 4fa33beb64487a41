/*
 * Parses the update server's reply and prepares its fields for comparing and showing. parseFields
 * splits the body; the other functions each work on a single value and share no state.
 */
#include "updatereply.h"

#include <QStringList>
#include <QUrl>

namespace updatereply {

QHash<QString, QString> parseFields(const QByteArray &body)
{
    QString text = QString::fromLatin1(body);
    // Removed before simplified runs, which would turn a line break inside a word into a space.
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    text = text.simplified();

    QHash<QString, QString> fields;
    const QStringList records = text.split(QLatin1Char('#'), Qt::SkipEmptyParts);
    for (const QString &record : records) {
        const qsizetype separator = record.indexOf(QLatin1Char('|'));
        // Skips records without a bar or with an empty key. Only the first bar separates: "a|b|c"
        // gives key "a" and value "b|c".
        if (separator <= 0)
            continue;
        fields.insert(record.left(separator), record.mid(separator + 1));
    }
    return fields;
}

Version versionFromText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    Version version{};
    // value(i) is empty past the end, and toUInt then gives 0: "1.2.x" becomes 1.2.0.0.
    for (int i = 0; i < 4; ++i)
        version[i] = parts.value(i).toUInt(nullptr, 10);
    return version;
}

std::optional<Version> replyVersion(const QString &text)
{
    if (text.split(QLatin1Char('.')).size() != 4)
        return std::nullopt;
    return versionFromText(text);
}

bool isNewer(const Version &latest, const Version &current)
{
    return latest > current;
}

bool isWebAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

QString shownChanges(const QString &changes)
{
    if (changes.size() <= maxShownChanges)
        return changes;
    return changes.left(maxShownChanges) + QChar(0x2026);
}

} // namespace updatereply
