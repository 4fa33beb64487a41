#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <array>
#include <optional>

// What the update check makes of the server's reply, free of network and widgets.
namespace updatereply {

// A version as four numbers, compared part by part from the left.
using Version = std::array<quint32, 4>;

// A real reply is a few hundred bytes; anything past this is not the update server talking.
inline constexpr qint64 maxReplySize = 64 * 1024;
// Beyond this the new-version box would spend seconds laying out the text.
inline constexpr qsizetype maxShownChanges = 2000;

// Records "key|value" joined by '#', read as Latin-1; line breaks vanish, white space runs
// become one space, a later record wins over an earlier one with the same key.
QHash<QString, QString> parseFields(const QByteArray &body);

// The running program's version: missing parts and parts that are not numbers are 0.
Version versionFromText(const QString &text);

// The version a reply announces, which must have exactly four parts.
std::optional<Version> replyVersion(const QString &text);

bool isNewer(const Version &latest, const Version &current);

// Only http and https addresses with a host may reach the desktop's opener.
bool isWebAddress(const QString &text);

// At most maxShownChanges characters of the change description, with "…" where it was cut.
QString shownChanges(const QString &changes);

} // namespace updatereply
