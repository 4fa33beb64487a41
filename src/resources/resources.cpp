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

} // namespace resources
