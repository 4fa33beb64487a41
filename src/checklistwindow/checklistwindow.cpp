#include "checklistwindow.h"
#include "ui_checklistwindow.h"

#include "checksumsmatch.h"
#include "datasize.h"
#include "hashalgorithm.h"
#include "linereader.h"
#include "nativetext.h"
#include "verifierpool.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace {

enum Column { NameColumn, AlgorithmColumn, SizeColumn, VerdictColumn };

// How long a list window waits for its parent to come up before it shows anyway.
constexpr int PlacementWaitMs = 2000;

bool isProblem(ChecklistWindow::Verdict verdict)
{
    return verdict == ChecklistWindow::Verdict::Invalid
        || verdict == ChecklistWindow::Verdict::Missing
        || verdict == ChecklistWindow::Verdict::Unreadable;
}

QString displayName(const QByteArray &name)
{
    // A line break in a name would break the row; show it as the list writes it.
    const QByteArray shown = checklist::nameNeedsEscape(name) ? checklist::escapeName(name) : name;
    return nativetext::forDisplay(nativetext::fromNative(shown.toStdString()));
}

} // namespace

ChecklistWindow::ChecklistWindow(const QString &listPath, QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , ui(new Ui::ChecklistWindow)
    , listName(QFileInfo(listPath).fileName())
{
    ui->setupUi(this);
    QHeaderView *header = ui->tableWidget->horizontalHeader();
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    for (int column : {AlgorithmColumn, SizeColumn, VerdictColumn})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);

    readList(listPath);
    fillTable();
    if (!rows.empty())
        start();
    retranslate();
}

void ChecklistWindow::start()
{
    const int workers = checklist::defaultWorkerCount(0, rows.front().path);
    pool = std::make_unique<checklist::VerifierPool>(
        workers, [this](std::size_t row, const checklist::FileOutcome &outcome) {
            // Runs on a worker; the window takes the outcome on its own thread. A window
            // destroyed meanwhile drops the call.
            QMetaObject::invokeMethod(
                this, [this, row, outcome] { takeOutcome(row, outcome); }, Qt::QueuedConnection);
        });
    for (std::size_t row = 0; row < rows.size(); ++row)
        pool->submit(row, rows[row].line.algorithm, rows[row].path);
    pool->wakeWorkers();
}

ChecklistWindow::~ChecklistWindow()
{
    // The workers end before the rows they report on.
    pool.reset();
    delete ui;
}

ChecklistWindow *ChecklistWindow::openList(const QString &listPath, QWidget *parent)
{
    auto *window = new ChecklistWindow(listPath, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QWindow *parentWindow = parent && parent->isVisible() ? parent->window()->windowHandle()
                                                          : nullptr;
    if (parentWindow && !parentWindow->isExposed()) {
        // Shown but not yet placed by the window manager, as at start-up with a list for
        // argument: its frame is where it stays only once it is on the screen.
        window->placementParent = parentWindow;
        parentWindow->installEventFilter(window);
        // Nor is the list lost when the parent never comes up (another desktop, minimised).
        QTimer::singleShot(PlacementWaitMs, window, [window] { window->placeAndShow(); });
    } else {
        window->placeAndShow();
    }
    return window;
}

void ChecklistWindow::placeAndShow()
{
    if (placementParent)
        placementParent->removeEventFilter(this);
    placementParent = nullptr;
    if (isVisible())
        return;
    // Over the window it came from, not wherever the window manager puts new ones, and
    // on the screen whatever its scale.
    const QWidget *over = parentWidget() && parentWidget()->isVisible() ? parentWidget()->window()
                                                                        : nullptr;
    const QScreen *screen = over ? over->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        resize(size().boundedTo(available.size() * 0.9));
        QRect frame = frameGeometry();
        // The window manager frames a window only once it is shown; the parent's frame is
        // the best guess at its own.
        if (over && over->windowHandle() && frame == geometry())
            frame = geometry().marginsAdded(over->windowHandle()->frameMargins());
        frame.moveCenter(over ? over->frameGeometry().center() : available.center());
        frame.moveLeft(qBound(available.left(), frame.left(), available.right() - frame.width()));
        frame.moveTop(qBound(available.top(), frame.top(), available.bottom() - frame.height()));
        move(frame.topLeft());
    }
    show();
}

bool ChecklistWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == placementParent && event->type() == QEvent::Expose
        && placementParent->isExposed()) {
        // Once the parent has handled its exposure, not from inside its event.
        QTimer::singleShot(0, this, &ChecklistWindow::placeAndShow);
    }
    return QMainWindow::eventFilter(watched, event);
}

void ChecklistWindow::readList(const QString &listPath)
{
    QFile file;
    if (!nativetext::openForReading(file, listPath)) {
        listUnreadable = true;
        return;
    }
    const QDir folder = QFileInfo(listPath).absoluteDir();
    checklist::ChecksumLineParser parser;
    checklist::LineReader reader(file);
    QByteArray line;
    for (;;) {
        const checklist::LineReader::Result result = reader.next(line);
        if (result == checklist::LineReader::Result::End)
            break;
        if (result == checklist::LineReader::Result::ReadError) {
            listUnreadable = true;
            break;
        }
        if (line.startsWith('#')
            || (result == checklist::LineReader::Result::Line && line.isEmpty()))
            continue;
        std::optional<checklist::ChecksumLine> parsed;
        if (result == checklist::LineReader::Result::Line)
            parsed = parser.parse(line);
        if (!parsed) {
            ++improperLines;
            continue;
        }
        Row row;
        row.path = folder.filePath(nativetext::fromNative(parsed->name.toStdString()));
        row.line = std::move(*parsed);
        rows.push_back(std::move(row));
    }
}

void ChecklistWindow::fillTable()
{
    ui->tableWidget->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        auto *name = new QTableWidgetItem(displayName(rows[std::size_t(row)].line.name));
        name->setToolTip(QDir::toNativeSeparators(rows[std::size_t(row)].path));
        ui->tableWidget->setItem(row, NameColumn, name);
        ui->tableWidget->setItem(
            row, AlgorithmColumn,
            new QTableWidgetItem(QString::fromLatin1(algorithmName(rows[std::size_t(row)].line.algorithm))));
        auto *size = new QTableWidgetItem;
        size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui->tableWidget->setItem(row, SizeColumn, size);
        // The table's text is of normal weight; the verdicts stand out.
        auto *verdict = new QTableWidgetItem;
        QFont bold;
        bold.setBold(true);
        verdict->setFont(bold);
        ui->tableWidget->setItem(row, VerdictColumn, verdict);
    }
    counts[std::size_t(Verdict::Waiting)] = int(rows.size());
    ui->progressBar->setRange(0, int(rows.size()));
    ui->progressBar->setValue(0);
}

void ChecklistWindow::showRow(int row)
{
    const Row &entry = rows[std::size_t(row)];
    QTableWidgetItem *verdict = ui->tableWidget->item(row, VerdictColumn);
    switch (entry.verdict) {
    case Verdict::Waiting:
        verdict->setText(tr("Waiting"));
        verdict->setIcon(QIcon());
        break;
    case Verdict::Valid:
        verdict->setText(tr("Valid"));
        verdict->setIcon(QIcon(QStringLiteral(":/img/enable.png")));
        break;
    case Verdict::Invalid:
        verdict->setText(tr("Invalid"));
        verdict->setIcon(QIcon(QStringLiteral(":/img/disable.png")));
        break;
    case Verdict::Missing:
        verdict->setText(tr("Missing"));
        verdict->setIcon(QIcon(QStringLiteral(":/img/missing.png")));
        break;
    case Verdict::Unreadable:
        verdict->setText(tr("Unreadable"));
        verdict->setIcon(QIcon(QStringLiteral(":/img/missing.png")));
        break;
    case Verdict::NotChecked:
        verdict->setText(tr("Not checked"));
        verdict->setIcon(QIcon());
        break;
    }
    // A row that ended without reading its file has no size; a dash says it is not forgotten.
    QString size;
    if (entry.size >= 0)
        size = datasize::text(locale(), entry.size);
    else if (entry.verdict != Verdict::Waiting)
        size = QStringLiteral("–");
    ui->tableWidget->item(row, SizeColumn)->setText(size);
    updateRowVisibility(row);
}

void ChecklistWindow::updateRowVisibility(int row)
{
    const bool hide = ui->checkBoxProblemsOnly->isChecked()
        && !isProblem(rows[std::size_t(row)].verdict);
    ui->tableWidget->setRowHidden(row, hide);
}

void ChecklistWindow::takeOutcome(std::size_t row, const checklist::FileOutcome &outcome)
{
    Row &entry = rows[row];
    if (entry.verdict != Verdict::Waiting
        || outcome.state == checklist::FileOutcome::State::Cancelled)
        return;
    switch (outcome.state) {
    case checklist::FileOutcome::State::Computed:
        setVerdict(entry,
                   checksumsMatch(outcome.checksum, QString::fromLatin1(entry.line.hex))
                       ? Verdict::Valid
                       : Verdict::Invalid);
        entry.size = outcome.size;
        break;
    case checklist::FileOutcome::State::Missing:
        setVerdict(entry, Verdict::Missing);
        break;
    default:
        setVerdict(entry, Verdict::Unreadable);
        ui->tableWidget->item(int(row), VerdictColumn)->setToolTip(outcome.reason);
        break;
    }
    showRow(int(row));
    ui->progressBar->setValue(++done);
    if (done == int(rows.size()))
        stop(Verdict::NotChecked);
    else
        statusBar()->showMessage(summary());
}

void ChecklistWindow::stop(Verdict forLeft)
{
    if (!pool)
        return;
    // Cancelling first lets the files being read stop at their next read.
    pool->cancel();
    pool.reset();
    for (int row = 0; row < int(rows.size()); ++row) {
        if (rows[std::size_t(row)].verdict == Verdict::Waiting) {
            setVerdict(rows[std::size_t(row)], forLeft);
            showRow(row);
        }
    }
    ui->pushButtonCancel->setText(tr("Close"));
    statusBar()->showMessage(summary());
    emit finished();
}

void ChecklistWindow::setVerdict(Row &row, Verdict verdict)
{
    --counts[std::size_t(row.verdict)];
    ++counts[std::size_t(verdict)];
    row.verdict = verdict;
}

void ChecklistWindow::cancel()
{
    stop(Verdict::NotChecked);
}

QString ChecklistWindow::summary() const
{
    if (listUnreadable && rows.empty())
        return tr("The list could not be read.");
    const int valid = count(Verdict::Valid);
    const int invalid = count(Verdict::Invalid);
    const int missing = count(Verdict::Missing);
    const int unreadable = count(Verdict::Unreadable);
    QStringList parts{tr("%1 valid").arg(valid), tr("%1 invalid").arg(invalid),
                      tr("%1 missing").arg(missing)};
    if (unreadable)
        parts << tr("%1 unreadable").arg(unreadable);
    if (improperLines)
        parts << tr("lines not understood: %1").arg(improperLines);
    return parts.join(tr(", "));
}

void ChecklistWindow::closeEvent(QCloseEvent *event)
{
    stop(Verdict::NotChecked);
    event->accept();
}

void ChecklistWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void ChecklistWindow::retranslate()
{
    ui->retranslateUi(this);
    if (!pool)
        ui->pushButtonCancel->setText(tr("Close"));
    setWindowTitle(tr("Checksum List") + QStringLiteral(" – ") + listName);
    for (int row = 0; row < int(rows.size()); ++row)
        showRow(row);
    statusBar()->showMessage(summary());
}

void ChecklistWindow::on_pushButtonCancel_clicked()
{
    // Once the run is over the button closes the window.
    if (pool)
        cancel();
    else
        close();
}

void ChecklistWindow::on_checkBoxProblemsOnly_toggled(bool)
{
    for (int row = 0; row < int(rows.size()); ++row)
        updateRowVisibility(row);
}

void ChecklistWindow::on_tableWidget_cellDoubleClicked(int row, int)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(filePath(row)).absolutePath()));
}
