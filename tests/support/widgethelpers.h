#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QMimeData;
class QWidget;

// The descendant of parent of type T with the given object name. A missing one ends the
// test run with its name, rather than with a null pointer further on.
template <typename T>
T *child(const QObject *parent, const char *name)
{
    T *found = parent ? parent->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!found)
        qFatal("no %s named \"%s\"", T::staticMetaObject.className(), name);
    return found;
}

// Closes the top-level widgets still visible once pending deletions have run, and names
// them (class and title), so that a test's cleanup() can check that it left no window
// open and the next test starts without it:
//     QCOMPARE(closeLeftOverWindows(), QStringList());
QStringList closeLeftOverWindows();

// Drags data into the middle of target and drops it there, as a file manager does; true
// when target took both the drag and the drop.
[[nodiscard]] bool dropOnto(QWidget *target, QMimeData *data);
