#include "pathfield.h"

#include "nativetext.h"

#include <QUrl>

namespace pathfield {

QString fromUrl(const QUrl &url)
{
    if (!url.isLocalFile())
        return {};
    // toLocalFile() turns each byte that is not part of valid UTF-8 into U+FFFD.
    const QString path = nativetext::fromNative(
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString());
    if (nativetext::forDisplay(path) == path)
        return url.toLocalFile();
    return url.host().isEmpty() ? path : QLatin1String("//") + url.host() + path;
}

QString toOpen(const QString &fieldText, const QString &kept)
{
    return fieldText == nativetext::forDisplay(kept) ? kept : fieldText;
}

} // namespace pathfield
