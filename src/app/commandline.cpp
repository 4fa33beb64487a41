#include "commandline.h"

#include "nativetext.h"
#include "platform.h"
#include "tailgrammar.h"

#include <QDir>

namespace commandline {

QString entryToOpen(const QString &tail)
{
    const std::string path = nativetext::toNative(tail);
    if (!tailNamesEntry(path))
        return {};
    // QFileInfo would pass a relative name through UTF-8, losing the bytes that are not.
    return QDir::cleanPath(nativetext::fromNative(platform::absolutePath(path)));
}

} // namespace commandline
