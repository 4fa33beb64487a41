#include "platform_desktop.h"

#include <QTest>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace {

std::atomic<int> terminations{0};

void onTermination()
{
    ++terminations;
}

} // namespace

class TestTerminationHandler : public QObject
{
    Q_OBJECT

private slots:
    void signalKeepsErrno();
};

// The signal lands between any two instructions, also between a failed call and the look at
// its errno. Until the event loop drains the handler's pipe each signal adds a byte; once the
// pipe is full the handler's own write fails, which must not show in the errno it found.
void TestTerminationHandler::signalKeepsErrno()
{
    platform::installTerminationHandler(onTermination);
    int changed = 0;
    for (int i = 0; i < 1 << 17; ++i) {
        errno = EDOM;
        ::raise(SIGTERM);
        if (errno != EDOM)
            ++changed;
    }
    QCOMPARE(changed, 0);
    QTRY_VERIFY(terminations > 0);
}

QTEST_GUILESS_MAIN(TestTerminationHandler)
#include "tst_terminationhandler.moc"
