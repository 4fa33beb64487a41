#include "widgethelpers.h"

#include <QApplication>
#include <QWidget>

QStringList closeLeftOverWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList names;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->isVisible())
            continue;
        names.append(
            QStringLiteral("%1 \"%2\"")
                .arg(QLatin1String(window->metaObject()->className()), window->windowTitle()));
        window->close();
    }
    return names;
}
