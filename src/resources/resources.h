#pragma once

#include <QPixmap>
#include <QString>

// Registers and releases the compiled-in pictures under ":/img/".
namespace resources {

void registerImages();
void releaseImages();

// The picture at path, from its @2x rendering where the screen's pixel ratio asks for more
// pixels than the picture has; its size in the window is the same either way.
QPixmap pixmap(const QString &path, qreal devicePixelRatio);

} // namespace resources
