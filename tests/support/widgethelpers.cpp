/*
 * Closes windows left over from a test, and plays a drag and drop with events sent directly, so
 * the outcome is known on return.
 */
#include "widgethelpers.h"

#include <QApplication>
#include <QDropEvent>
#include <QWidget>

QStringList closeLeftOverWindows()
{
    // Runs pending deleteLater() calls now, without waiting for an event loop, so those windows
    // are not reported.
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

bool dropOnto(QWidget *target, QMimeData *data)
{
    const QPoint where = target->rect().center();
    QDragEnterEvent enter(where, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // As in a real drag, a target that refuses the enter event gets no drop.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(where), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}
