#include "platform.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

// Apart from the rest of the layer: the command line links no GUI library.
namespace platform {

void openLocalPath(const std::string &path)
{
    if (path.empty())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

} // namespace platform
