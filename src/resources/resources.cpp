#include "resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE cannot be used inside a namespace.
static void initImages()
{
    Q_INIT_RESOURCE(img);
}

static void cleanupImages()
{
    Q_CLEANUP_RESOURCE(img);
}

namespace resources {

void registerImages()
{
    initImages();
}

void releaseImages()
{
    cleanupImages();
}

QPixmap pixmap(const QString &path, qreal devicePixelRatio)
{
    // Icons and style sheets look for NAME@2x.png beside NAME.png on their own; a plain
    // QPixmap does not.
    if (devicePixelRatio > 1.0 && path.endsWith(QLatin1String(".png"))) {
        QPixmap sharp(path.chopped(4) + QStringLiteral("@2x.png"));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return QPixmap(path);
}

} // namespace resources
