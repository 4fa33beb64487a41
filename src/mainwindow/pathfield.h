#pragma once

#include <QString>

class QUrl;

// The paths of the Path field. A path is held as native text (see nativetext.h), so that a
// name that is not valid UTF-8 still names its file; the field shows it for display only.
namespace pathfield {

// The local file a URL names, from the bytes of its percent-encoding; empty when it names
// none.
QString fromUrl(const QUrl &url);

// The path to open for the field's text: the kept path while the field still shows it,
// otherwise what the user typed.
QString toOpen(const QString &fieldText, const QString &kept);

} // namespace pathfield
