// Runs the Checksum List window on one list and ends with it: the whole run when nothing
// else is asked, or a Cancel or Close after some milliseconds, and how long the window took
// to answer it.
//
//   bench_listwindow LIST [--cancel-after MS | --close-after MS]
//
// Prints "rows N, SUMMARY, window ran MS ms, event loop held up MS ms at most[, answered in
// MS ms]" and exits 0; 2 on a wrong argument.

#include "checklistwindow.h"
#include "resources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s LIST [--cancel-after MS | --close-after MS]\n", argv[0]);
        return 2;
    }
    const bool cancel = argc == 4 && std::strcmp(argv[2], "--cancel-after") == 0;
    const bool close = argc == 4 && std::strcmp(argv[2], "--close-after") == 0;
    if (argc == 4 && !cancel && !close)
        return 2;
    const int after = argc == 4 ? std::atoi(argv[3]) : 0;

    QApplication app(argc, argv);
    resources::registerImages();
    const QString list = QString::fromLocal8Bit(argv[1]);
    // A timer that keeps firing measures how long the event loop is ever held up.
    QElapsedTimer sinceTick;
    qint64 longestWait = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, &app,
                     [&] { longestWait = std::max(longestWait, sinceTick.restart()); });
    sinceTick.start();
    ticker.start();
    QPointer<ChecklistWindow> window = ChecklistWindow::openList(list, nullptr);

    // From the moment the Cancel or Close is due, so that an event loop held up by the
    // window counts against it.
    QElapsedTimer sinceStart;
    sinceStart.start();
    qint64 answerMs = -1;
    qint64 runMs = 0;
    QString summary;
    int rows = 0;
    QObject::connect(window, &ChecklistWindow::finished, &app, [&] {
        runMs = sinceStart.elapsed();
        summary = window->summary();
        rows = window->rowCount();
        if (cancel)
            answerMs = sinceStart.elapsed() - after;
        if (!close)
            window->close();
    });
    QObject::connect(window, &QObject::destroyed, &app, [&] {
        if (close)
            answerMs = sinceStart.elapsed() - after;
        QCoreApplication::quit();
    });
    if (cancel || close) {
        QTimer::singleShot(after, &app, [&] {
            if (cancel)
                window->cancel();
            else
                window->close();
        });
    }
    app.exec();
    std::printf("rows %d, %s, window ran %lld ms, event loop held up %lld ms at most", rows,
                qPrintable(summary), static_cast<long long>(runMs),
                static_cast<long long>(longestWait));
    if (answerMs >= 0)
        std::printf(", answered in %lld ms", static_cast<long long>(answerMs));
    std::printf("\n");
    resources::releaseImages();
    return 0;
}
