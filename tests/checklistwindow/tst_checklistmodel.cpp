/*
 * Feeds the list window's model with made-up batches of rows and results and checks what comes
 * out: verdicts, counts, signals, cell texts and the rows the filter lets through. No file is read
 * and no thread runs, since the rows and results are built by two helpers here. The order follows
 * a real run: rows are appended as Waiting or already decided by the listing, results are applied
 * to them, and a cancelled run then decides the rows still waiting.
 */
#include "checklistmodel.h"
#include "problemsfilter.h"
#include "resources.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <cstring>

using Verdict = ChecklistModel::Verdict;
// Lets the data tables below hold whole lists of verdicts in one column.
Q_DECLARE_METATYPE(QList<Verdict>)

// The list window's rows, verdicts and filter, without a window.
class TestChecklistModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void batches_data();
    void batches();
    void texts_data();
    void texts();
};

namespace {

// Rows named "file0", "file1", ... with an MD5 digest each; listed gives each row's verdict
// from the listing (Waiting, or NotRegular for a stream); the files are of 1000 bytes.
ChecklistModel::Batch rows(const QList<Verdict> &listed)
{
    ChecklistModel::Batch batch;
    // One block holds the text of the whole batch, with 64 bytes for each row. A row needs 32 for
    // the digest, 4 for "file" and the digits of its number, so file0 takes 37.
    batch.blocks.push_back(std::make_unique<char[]>(std::size_t(listed.size()) * 64));
    // Only a view into the block, which the batch owns. The entries point into it as well, so the
    // block has to live as long as they do; moving the batch moves the owner and leaves the
    // characters where they are.
    char *text = batch.blocks.back().get();
    for (int i = 0; i < listed.size(); ++i) {
        const QByteArray line = QByteArray(32, 'a') + "file" + QByteArray::number(i);
        std::memcpy(text, line.constData(), std::size_t(line.size()));
        ChecklistModel::Entry entry;
        entry.text = text;
        entry.hexLength = 32;
        // No terminating zero is stored, so the two lengths alone tell where digest and name end.
        // For row 0 the line has 37 characters, which leaves 5 for "file0".
        entry.nameLength = std::uint32_t(line.size() - 32);
        entry.verdict = listed[i];
        // A stream has no size.
        entry.size = listed[i] == Verdict::NotRegular ? -1 : 1000;
        batch.entries.push_back(entry);
        // The rows lie packed one behind the other: row 1 starts at offset 37, not at 64.
        text += line.size();
    }
    return batch;
}

// A size comes only with the two verdicts that need the file read to its end, and a reason only
// with Unreadable. texts() relies on both: the size cell and the tooltip are made from these
// values.
ChecklistModel::Result result(int row, Verdict verdict)
{
    return {row, verdict, verdict == Verdict::Valid || verdict == Verdict::Invalid ? 1000 : -1,
            verdict == Verdict::Unreadable ? QStringLiteral("Permission denied") : QString()};
}

} // namespace

void TestChecklistModel::initTestCase()
{
    resources::registerImages();
    // Sizes and numbers would otherwise be written as the machine's language has them, and the
    // texts are compared literally.
    QLocale::setDefault(QLocale::c());
}

void TestChecklistModel::batches_data()
{
    QTest::addColumn<QList<Verdict>>("listed");
    QTest::addColumn<QList<int>>("resultRows");
    QTest::addColumn<QList<Verdict>>("resultVerdicts");
    QTest::addColumn<bool>("cancelled");
    // What each row ends with, the rows the filter passes, and the rows one dataChanged
    // covers (-1 for none).
    QTest::addColumn<QList<Verdict>>("expected");
    QTest::addColumn<QList<int>>("problems");
    QTest::addColumn<int>("firstChanged");
    QTest::addColumn<int>("lastChanged");

    const Verdict W = Verdict::Waiting;
    // Applying an empty set of results must not send dataChanged at all, hence the two -1.
    QTest::newRow("nothing decided")
        << QList<Verdict>{W, W, W} << QList<int>{} << QList<Verdict>{} << false
        << QList<Verdict>{W, W, W} << QList<int>{} << -1 << -1;
    // The results come out of row order, as from several workers. The one signal spans the lowest
    // to the highest row, 0 to 3, and so covers row 2 as well, which is still waiting. The
    // problems are listed in row order: 1 and 3.
    QTest::newRow("one batch of several verdicts")
        << QList<Verdict>{W, W, W, W, W} << QList<int>{3, 0, 1}
        << QList<Verdict>{Verdict::Invalid, Verdict::Valid, Verdict::Missing} << false
        << QList<Verdict>{Verdict::Valid, Verdict::Missing, W, Verdict::Invalid, W}
        << QList<int>{1, 3} << 0 << 3;
    // Row 2 gets two results in one batch. The first, Unreadable, stands, and the later Valid is
    // dropped.
    QTest::newRow("a decided row keeps its verdict")
        << QList<Verdict>{W, W, W} << QList<int>{2, 2}
        << QList<Verdict>{Verdict::Unreadable, Verdict::Valid} << false
        << QList<Verdict>{W, W, Verdict::Unreadable} << QList<int>{2} << 2 << 2;
    // NotChecked is no problem to the filter, so the list of problems stays empty. The changed
    // range is that of the result alone, since the signal is examined before the waiting rows are
    // decided.
    QTest::newRow("cancelled: the rest not checked")
        << QList<Verdict>{W, W, W, W} << QList<int>{1} << QList<Verdict>{Verdict::Valid} << true
        << QList<Verdict>{Verdict::NotChecked, Verdict::Valid, Verdict::NotChecked,
                          Verdict::NotChecked}
        << QList<int>{} << 1 << 1;
    // Row 1 gets no result: its verdict comes with the listing and still counts as a problem.
    QTest::newRow("a stream, decided by the listing")
        << QList<Verdict>{W, Verdict::NotRegular, W} << QList<int>{0, 2}
        << QList<Verdict>{Verdict::Valid, Verdict::Valid} << false
        << QList<Verdict>{Verdict::Valid, Verdict::NotRegular, Verdict::Valid} << QList<int>{1}
        << 0 << 2;
}

void TestChecklistModel::batches()
{
    QFETCH(QList<Verdict>, listed);
    QFETCH(QList<int>, resultRows);
    QFETCH(QList<Verdict>, resultVerdicts);
    QFETCH(bool, cancelled);
    QFETCH(QList<Verdict>, expected);
    QFETCH(QList<int>, problems);
    QFETCH(int, firstChanged);
    QFETCH(int, lastChanged);

    ChecklistModel model(QStringLiteral("/lists"));
    // Declared after the model, so it is destroyed first and never outlives what it filters.
    ProblemsFilter filter(&model);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.append(rows(listed));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(model.rowCount(), listed.size());
    // A stream adds nothing to the total. With three rows, one of them a stream, it is 2000 and
    // not 1999, so the size of -1 must not be summed.
    QCOMPARE(model.listedBytes(), 1000 * (listed.size() - listed.count(Verdict::NotRegular)));
    QCOMPARE(model.filePath(0), QStringLiteral("/lists/file0"));

    std::vector<ChecklistModel::Result> results;
    for (int i = 0; i < resultRows.size(); ++i)
        results.push_back(result(resultRows[i], resultVerdicts[i]));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.apply(results, {});
    // The whole batch in one signal.
    QCOMPARE(changed.count(), lastChanged < 0 ? 0 : 1);
    if (lastChanged >= 0) {
        QCOMPARE(changed.first().at(0).toModelIndex().row(), firstChanged);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), lastChanged);
    }
    if (cancelled)
        model.decideWaiting(Verdict::NotChecked);

    QList<Verdict> verdicts;
    for (int row = 0; row < model.rowCount(); ++row)
        verdicts << model.entry(row).verdict;
    QCOMPARE(verdicts, expected);
    // Goes through the verdicts by number, which needs their values to run from 0 up to
    // VerdictCount without a gap. It shows that the kept counts agree with the rows after results
    // and cancelling alike.
    for (int value = 0; value < ChecklistModel::VerdictCount; ++value)
        QCOMPARE(model.count(Verdict(value)), int(expected.count(Verdict(value))));

    filter.setProblemsOnly(true);
    QList<int> passed;
    // Rows of the filter are numbered anew, so they are mapped back before they are compared with
    // rows of the list.
    for (int row = 0; row < filter.rowCount(); ++row)
        passed << filter.mapToSource(filter.index(row, 0)).row();
    QCOMPARE(passed, problems);
    // While it is on it follows the verdicts as they come.
    const int waiting = int(expected.indexOf(Verdict::Waiting));
    if (waiting >= 0) {
        // Missing is a problem, so one more row has to pass without the filter being set again: in
        // the row with five files, three instead of two.
        model.apply({result(waiting, Verdict::Missing)}, {});
        QCOMPARE(filter.rowCount(), problems.size() + 1);
    }
    filter.setProblemsOnly(false);
    // Switched off, the filter lets go of the model, so a view has to show the model itself by
    // then.
    QVERIFY(!filter.sourceModel());
}

void TestChecklistModel::texts_data()
{
    // A percent of -1 means that no progress is reported. The size is empty for a row still
    // waiting and a dash for one that ended without being read to its end.
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("icon");
    QTest::newRow("waiting") << Verdict::Waiting << -1 << QString() << "Waiting" << false;
    QTest::newRow("being read") << Verdict::Waiting << 43 << QString() << "Reading… 43 %" << false;
    QTest::newRow("valid") << Verdict::Valid << -1 << "1000 bytes" << "Valid" << true;
    QTest::newRow("invalid") << Verdict::Invalid << -1 << "1000 bytes" << "Invalid" << true;
    QTest::newRow("missing") << Verdict::Missing << -1 << "–" << "Missing" << true;
    QTest::newRow("unreadable") << Verdict::Unreadable << -1 << "–" << "Unreadable" << true;
    QTest::newRow("stream") << Verdict::NotRegular << -1 << "–" << "Not a regular file"
                            << true;
    QTest::newRow("not checked") << Verdict::NotChecked << -1 << "–" << "Not checked" << false;
}

void TestChecklistModel::texts()
{
    QFETCH(Verdict, verdict);
    QFETCH(int, percent);
    QFETCH(QString, size);
    QFETCH(QString, shown);
    QFETCH(bool, icon);

    ChecklistModel model(QStringLiteral("/lists"));
    // Only a stream arrives decided. The other verdicts are reached from Waiting by the way a run
    // takes: cancelling for NotChecked, a result for the rest.
    model.append(rows({verdict == Verdict::NotRegular ? verdict : Verdict::Waiting}));
    if (percent >= 0)
        model.apply({}, {{0, percent}});
    if (verdict == Verdict::NotChecked)
        model.decideWaiting(verdict);
    else if (verdict != Verdict::Waiting && verdict != Verdict::NotRegular)
        model.apply({result(0, verdict)}, {});

    QCOMPARE(model.index(0, ChecklistModel::NameColumn).data().toString(), QStringLiteral("file0"));
    QCOMPARE(model.index(0, ChecklistModel::AlgorithmColumn).data().toString(),
             QStringLiteral("MD5"));
    // The listing gave the waiting row a size of 1000, yet the cell stays empty until the row is
    // decided.
    QCOMPARE(model.index(0, ChecklistModel::SizeColumn).data().toString(), size);
    const QModelIndex verdictCell = model.index(0, ChecklistModel::VerdictColumn);
    QCOMPARE(verdictCell.data().toString(), shown);
    // A cell without an icon gives an empty variant, which turns into a null icon.
    QCOMPARE(!verdictCell.data(Qt::DecorationRole).value<QIcon>().isNull(), icon);
    QCOMPARE(verdictCell.data(Qt::ToolTipRole).toString(),
             verdict == Verdict::Unreadable ? QStringLiteral("Permission denied") : QString());
    QCOMPARE(verdictCell.data(ChecklistModel::VerdictRole).toInt(), int(verdict));
}

// Icons need a GUI application, so the variant of this macro without one would not do.
QTEST_MAIN(TestChecklistModel)
#include "tst_checklistmodel.moc"
