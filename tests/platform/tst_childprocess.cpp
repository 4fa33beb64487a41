/*
 * Runs small programs through platform::runChild and checks how each run ended, its exit status
 * and its two captured outputs. outcomes takes shell scripts from the table in outcomes_data,
 * while the other two tests call runChild directly for argument passing and for a stop flag set by
 * a second thread. The clock is read as well, so a limit that is reported but not enforced in time
 * fails too.
 */
#include "platform.h"
#include "timelimit.h"

#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

// Data columns carry their values by meta type, so this must come before addColumn and QFETCH use
// End.
Q_DECLARE_METATYPE(platform::ChildRun::End)

// platform::runChild with small POSIX programs as the children.
class TestChildProcess : public QObject
{
    Q_OBJECT

private slots:
    void outcomes_data();
    void outcomes();
    void argumentsArriveIntact();
    void stopFlag();
};

void TestChildProcess::outcomes_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<platform::ChildRun::End>("end");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("errors");

    using End = platform::ChildRun::End;
    QTest::newRow("exit status and both outputs apart")
        << "echo out; echo err >&2; exit 3" << 5000 << End::Exited << 3 << QByteArray("out\n")
        << QByteArray("err\n");
    // cat returns at once only when its input is at its end; on an open terminal or pipe it would
    // wait until the time limit.
    QTest::newRow("standard input is empty") << "cat; echo end" << 5000 << End::Exited << 0
                                             << QByteArray("end\n") << QByteArray();
    QTest::newRow("time limit") << "sleep 30" << 300 << End::TimedOut << -1 << QByteArray()
                                << QByteArray();
    // The background sleep inherits the shell's outputs and can outlive it, so ending the shell
    // alone would not close them.
    QTest::newRow("time limit, children of its own")
        << "sleep 30 & sleep 30; wait" << 300 << End::TimedOut << -1 << QByteArray() << QByteArray();
    // With exec, cat takes the place of the shell, so the endless zero bytes come from the child
    // itself.
    QTest::newRow("output limit") << "exec cat /dev/zero" << 5000 << End::TooMuchOutput << -1
                                  << QByteArray() << QByteArray();
    QTest::newRow("killed by a signal") << "kill -9 $$" << 5000 << End::Crashed << -1
                                        << QByteArray() << QByteArray();
}

void TestChildProcess::outcomes()
{
    QFETCH(QString, script);
    QFETCH(int, timeoutMs);
    QFETCH(platform::ChildRun::End, end);
    QFETCH(int, status);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, errors);

    QElapsedTimer timer;
    timer.start();
    const platform::ChildRun run
        = platform::runChild("/bin/sh", {"-c", script.toStdString()}, timeoutMs, 1 << 20);
    QCOMPARE(run.end, end);
    QCOMPARE(run.exitStatus, status);
    // How much was captured before the limit struck is not fixed, so that row gets only the upper
    // bound below.
    if (end != platform::ChildRun::End::TooMuchOutput) {
        QCOMPARE(QByteArray::fromStdString(run.output), output);
        QCOMPARE(QByteArray::fromStdString(run.errors), errors);
    }
    QVERIFY(run.output.size() <= (1 << 20));
    // A row limited to 300 ms must be back within timeLimit(3300), long before its 30 s sleep
    // would end.
    QVERIFY(timer.elapsed() < timeLimit(timeoutMs + 3000));
}

void TestChildProcess::argumentsArriveIntact()
{
    // A shell on the way would split, expand or drop several of these. The last is not valid UTF-8
    // and would not survive a conversion to QString.
    const std::vector<std::string> arguments = {"-x", "two words", "", "'quoted' \"too\"", "$HOME",
                                                "*", "a;b|c", "\xff\xfe"};
    // printf repeats its format until the arguments run out, so one format gives a line for each
    // argument, an empty line for the empty one.
    std::vector<std::string> withFormat = {"%s\\n"};
    withFormat.insert(withFormat.end(), arguments.begin(), arguments.end());
    const platform::ChildRun run = platform::runChild("/usr/bin/printf", withFormat, 5000, 4096);
    QCOMPARE(run.end, platform::ChildRun::End::Exited);
    std::string expected;
    for (const std::string &argument : arguments)
        expected += argument + '\n';
    QCOMPARE(run.output, expected);

    const platform::ChildRun missing = platform::runChild("/no/such/program", {}, 5000, 4096);
    QCOMPARE(missing.end, platform::ChildRun::End::NotStarted);
}

void TestChildProcess::stopFlag()
{
    std::atomic<bool> stop{false};
    QElapsedTimer timer;
    timer.start();
    std::thread asker([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        stop = true;
    });
    const platform::ChildRun run = platform::runChild("/bin/sh", {"-c", "sleep 30"}, 30000, 4096, &stop);
    // Join before the checks: a failed QCOMPARE returns at once, and destroying a thread that is
    // still joinable ends the whole program.
    asker.join();
    QCOMPARE(run.end, platform::ChildRun::End::Stopped);
    QVERIFY(timer.elapsed() < timeLimit(3000));
}

QTEST_GUILESS_MAIN(TestChildProcess)
#include "tst_childprocess.moc"
