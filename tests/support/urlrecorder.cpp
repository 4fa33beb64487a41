/*
 * Registers its slot with QDesktopServices by the name "open", so renaming the slot breaks the
 * recording; destruction unregisters the schemes.
 */
#include "urlrecorder.h"

#include <QDesktopServices>

UrlRecorder::UrlRecorder(const QStringList &handledSchemes)
    : schemes(handledSchemes)
{
    for (const QString &scheme : std::as_const(schemes))
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

UrlRecorder::~UrlRecorder()
{
    for (const QString &scheme : std::as_const(schemes))
        QDesktopServices::unsetUrlHandler(scheme);
}

void UrlRecorder::open(const QUrl &url)
{
    urls.append(url);
}
