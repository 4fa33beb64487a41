#include "checklistwindow.h"
#include "ui_checklistwindow.h"

#include "datasize.h"
#include "hashalgorithm.h"
#include "hexmatch.h"
#include "keytrust.h"
#include "listloader.h"
#include "nativetext.h"
#include "platform_desktop.h"
#include "problemsfilter.h"
#include "verifierpool.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <QWindow>

#include <algorithm>

namespace {

// How long a list window waits for its parent to come up before it shows anyway.
constexpr int PlacementWaitMs = 2000;
// Files handed to the workers ahead of their results: enough to keep them busy between
// two batches, few enough that a list of millions holds no task per line.
constexpr int MaxInFlight = 32768;
// The longest the window spends handing files to the workers at one time.
constexpr qint64 FeedSliceMs = 8;
// A click on the button this soon after it turned from Cancel into Close was aimed at
// Cancel.
constexpr qint64 CloseGraceMs = 500;
// How long a notice stands in the status bar before the summary returns.
constexpr int NoticeMs = 6000;

} // namespace

ChecklistWindow::ChecklistWindow(const QString &listPath, QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , ui(new Ui::ChecklistWindow)
    , model(new ChecklistModel(QFileInfo(listPath).absolutePath(), this))
    , filter(new ProblemsFilter(model, this))
    , listName(QFileInfo(listPath).fileName())
    , signedListPath(listPath)
{
    ui->setupUi(this);
    ui->tableView->setModel(model);
    ui->progressBar->setRange(0, 1000);
    ui->labelProgress->installEventFilter(this);
    ui->progressBar->setValue(0);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &ChecklistWindow::escapePressed);
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString &message) {
        // A notice that timed out gives the summary back its place.
        if (message.isEmpty()) {
            noticeShown = false;
            statusBar()->showMessage(summary());
        }
    });

    connect(ui->signatureBanner, &SignatureBanner::trustKeyRequested, this,
            &ChecklistWindow::trustKey);

    batchTimer.setInterval(BatchIntervalMs);
    connect(&batchTimer, &QTimer::timeout, this, &ChecklistWindow::takeBatch);
    feedTimer.setSingleShot(true);
    feedTimer.setInterval(0);
    connect(&feedTimer, &QTimer::timeout, this, &ChecklistWindow::feedWorkers);
    clock.start();
    loader = std::make_unique<ListLoader>(listPath, [this] { requestBatch(); });
    batchTimer.start();
    retranslate();
}

ChecklistWindow::~ChecklistWindow()
{
    // The threads end before the rows they report on.
    pool.reset();
    loader.reset();
    ui->labelProgress->removeEventFilter(this);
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

void placeOverParent(QWidget *window)
{
    // Over the window it came from, not wherever the window manager puts new ones, and
    // on the screen whatever its scale.
    const QWidget *parent = window->parentWidget();
    const QWidget *over = parent && parent->isVisible() ? parent->window() : nullptr;
    const QScreen *screen = over ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    window->resize(window->size().boundedTo(available.size() * 0.9));
    QRect frame = window->frameGeometry();
    // The window manager frames a window only once it is shown; the parent's frame is
    // the best guess at its own.
    if (over && over->windowHandle() && frame == window->geometry())
        frame = window->geometry().marginsAdded(over->windowHandle()->frameMargins());
    frame.moveCenter(over ? over->frameGeometry().center() : available.center());
    frame.moveLeft(qBound(available.left(), frame.left(), available.right() - frame.width()));
    frame.moveTop(qBound(available.top(), frame.top(), available.bottom() - frame.height()));
    window->move(frame.topLeft());
}

void ChecklistWindow::placeAndShow()
{
    if (placementParent)
        placementParent->removeEventFilter(this);
    placementParent = nullptr;
    if (isVisible())
        return;
    placeOverParent(this);
    show();
}

bool ChecklistWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == placementParent && event->type() == QEvent::Expose
        && placementParent->isExposed()) {
        // Once the parent has handled its exposure, not from inside its event.
        QTimer::singleShot(0, this, &ChecklistWindow::placeAndShow);
    }
    // The speed beside the bar comes back when there is room for it.
    if (watched == ui->labelProgress && event->type() == QEvent::Resize)
        showProgress();
    return QMainWindow::eventFilter(watched, event);
}

void ChecklistWindow::requestBatch()
{
    // One call on its way at a time; a window destroyed meanwhile drops it.
    if (!batchRequested.exchange(true))
        QMetaObject::invokeMethod(this, &ChecklistWindow::takeBatch, Qt::QueuedConnection);
}

void ChecklistWindow::takeBatch()
{
    batchRequested = false;
    if (!running)
        return;
    if (loader && !signatureShown) {
        if (const std::optional<signature::ListSignature> checked = loader->signature())
            showSignature(*checked);
    }
    if (loader) {
        // Asked before the lines are taken, so that none read after it is left behind.
        const bool listEnded = loader->atEnd();
        int improper = 0;
        model->append(loader->take(improper));
        improperLines += improper;
        if (listEnded) {
            listUnreadable = loader->failed();
            loader.reset();
        }
    }
    // Asked before the results are taken: when none was out, every result is in hand.
    const bool allBack = inFlight.load() == 0;
    const std::vector<ChecklistModel::Result> results = takeResults();
    std::vector<ChecklistModel::Progress> reading;
    qint64 bytesReading = 0;
    if (pool) {
        for (const checklist::VerifierPool::Reading &file : pool->reading()) {
            const int row = int(file.ticket);
            const qint64 listed = std::max<qint64>(0, model->entry(row).size);
            const qint64 read = std::min(file.bytesRead, listed);
            bytesReading += read;
            reading.push_back({row, listed > 0 ? int(double(read) * 100.0 / double(listed)) : 0});
        }
    }
    model->apply(results, reading);
    if (!loader && allBack && nextRow >= model->rowCount()) {
        stop();
        return;
    }
    feedWorkers();
    bytesShown = std::max(bytesShown, std::min(bytesDecided + bytesReading, model->listedBytes()));
    showProgress();
    if (statusBar()->currentMessage() != summary() && !noticeShown)
        statusBar()->showMessage(summary());
}

std::vector<ChecklistModel::Result> ChecklistWindow::takeResults()
{
    std::vector<std::pair<std::size_t, checklist::FileOutcome>> files;
    {
        const std::lock_guard<std::mutex> lock(finishedMutex);
        files.swap(finishedFiles);
    }
    std::vector<ChecklistModel::Result> results;
    results.reserve(files.size());
    for (const auto &[ticket, outcome] : files) {
        const int row = int(ticket);
        const ChecklistModel::Entry &entry = model->entry(row);
        switch (outcome.state) {
        case checklist::FileOutcome::State::Computed:
            results.push_back({row,
                               checksumsMatch(outcome.checksum, entry.hex().toStdString())
                                   ? Verdict::Valid
                                   : Verdict::Invalid,
                               outcome.size, QString()});
            break;
        case checklist::FileOutcome::State::Missing:
            results.push_back({row, Verdict::Missing, -1, QString()});
            break;
        case checklist::FileOutcome::State::Unreadable:
            results.push_back(
                {row, Verdict::Unreadable, -1, QString::fromLocal8Bit(outcome.reason)});
            break;
        case checklist::FileOutcome::State::Cancelled:
            continue;
        }
        bytesDecided += std::max<qint64>(0, entry.size);
    }
    return results;
}

void ChecklistWindow::feedWorkers()
{
    const int rows = model->rowCount();
    if (!running || nextRow >= rows)
        return;
    if (!pool) {
        const int workers = checklist::defaultWorkerCount(
            0, nativetext::toNative(model->filePath(nextRow)));
        pool = std::make_unique<checklist::VerifierPool>(
            workers, [this](std::size_t row, const checklist::FileOutcome &outcome) {
                // On a worker: the window takes the outcome with the next batch, or at
                // once when it was the last one out.
                {
                    const std::lock_guard<std::mutex> lock(finishedMutex);
                    finishedFiles.emplace_back(row, outcome);
                }
                if (inFlight.fetch_sub(1) == 1)
                    requestBatch();
            });
    }
    // In slices, so that handing over tens of thousands of files never holds up the window.
    QElapsedTimer slice;
    slice.start();
    int handed = 0;
    for (; nextRow < rows && inFlight.load() < MaxInFlight; ++nextRow) {
        if (handed % 256 == 255 && slice.elapsed() >= FeedSliceMs)
            break;
        const ChecklistModel::Entry &entry = model->entry(nextRow);
        // A stream is never opened: it was decided as the list was read.
        if (entry.verdict != Verdict::Waiting)
            continue;
        ++inFlight;
        pool->submit(std::size_t(nextRow), entry.algorithm,
                     nativetext::toNative(model->filePath(nextRow)));
        ++handed;
    }
    if (handed)
        pool->wakeWorkers();
    if (nextRow < rows && inFlight.load() < MaxInFlight)
        feedTimer.start();
}

void ChecklistWindow::showProgress()
{
    const qint64 total = model->listedBytes();
    if (total > 0) {
        ui->progressBar->setValue(int(double(bytesShown) * 1000.0 / double(total)));
    } else {
        // Nothing of a known size: the rows decided measure the run.
        const int rows = model->rowCount();
        const int left = model->count(Verdict::Waiting);
        ui->progressBar->setValue(rows > 0 ? int(double(rows - left) * 1000.0 / rows) : 0);
    }
    const QLocale here = locale();
    const qint64 elapsed = running ? clock.elapsed() : runMs;
    const QString read = datasize::text(here, bytesShown);
    const QString listed = datasize::text(here, total);
    QString text = tr("%1 of %2 (%3 MB/s)")
                       .arg(read, listed,
                            datasize::megabytesPerSecond(here, bytesShown,
                                                         std::max<qint64>(1, elapsed)));
    // As in the main window, the speed gives way first in a narrow window.
    if (ui->labelProgress->fontMetrics().horizontalAdvance(text) > ui->labelProgress->width())
        text = tr("%1 of %2").arg(read, listed);
    ui->labelProgress->setText(text);
}

void ChecklistWindow::stop()
{
    if (!running)
        return;
    running = false;
    runMs = clock.elapsed();
    batchTimer.stop();
    feedTimer.stop();
    // Cancelling first lets the files being read stop at their next read.
    if (pool) {
        pool->cancel();
        pool.reset();
    }
    if (loader) {
        loader->stop();
        int improper = 0;
        model->append(loader->take(improper));
        improperLines += improper;
        loader.reset();
    }
    // What was checked before the end stays checked.
    model->apply(takeResults(), {});
    bytesShown = std::max(bytesShown, std::min(bytesDecided, model->listedBytes()));
    model->decideWaiting(Verdict::NotChecked);
    endedClock.start();
    ui->pushButtonCancel->setText(tr("Close"));
    showProgress();
    if (!noticeShown)
        statusBar()->showMessage(summary());
    emit finished();
}

void ChecklistWindow::cancel()
{
    stop();
}

QString ChecklistWindow::summary() const
{
    if (signatureBad)
        return tr("No file was checked: the signature does not match the list.");
    if (listUnreadable && model->rowCount() == 0)
        return tr("The list could not be read.");
    QStringList parts{tr("%1 valid").arg(model->count(Verdict::Valid)),
                      tr("%1 invalid").arg(model->count(Verdict::Invalid)),
                      tr("%1 missing").arg(model->count(Verdict::Missing))};
    const int unreadable = model->count(Verdict::Unreadable) + model->count(Verdict::NotRegular);
    if (unreadable)
        parts << tr("%1 unreadable").arg(unreadable);
    if (const int notChecked = model->count(Verdict::NotChecked))
        parts << tr("%1 not checked").arg(notChecked);
    if (improperLines)
        parts << tr("lines not understood: %1").arg(improperLines);
    if (unsignedLines)
        parts << tr("lines outside the signature, not used: %1").arg(unsignedLines);
    return parts.join(tr(", "));
}

void ChecklistWindow::closeEvent(QCloseEvent *event)
{
    stop();
    event->accept();
}

void ChecklistWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::FontChange)
        measureTexts();
    QMainWindow::changeEvent(event);
}

void ChecklistWindow::measureTexts()
{
    // With the fonts the style sheets give.
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->tableView, ui->labelProgress,
                                                             ui->pushButtonCancel})
        widget->ensurePolished();
    // Measured from the texts a column can hold, never from its rows; again only when the
    // language, the font or the model shown changes.
    const QFontMetrics rows(ui->tableView->font());
    QFont boldFont = ui->tableView->font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    const QFontMetrics titles(ui->tableView->horizontalHeader()->font());
    const int padding = 3 * rows.horizontalAdvance(QLatin1Char('M'));
    const auto title = [&](int column) {
        return titles.horizontalAdvance(
                   model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString())
            + padding;
    };

    int algorithm = title(ChecklistModel::AlgorithmColumn);
    for (const AlgorithmInfo &info : Algorithms)
        algorithm = std::max(algorithm,
                             rows.horizontalAdvance(QString::fromLatin1(info.name.data(),
                                                                        qsizetype(info.name.size())))
                                 + padding);

    const QLocale here = locale();
    int size = title(ChecklistModel::SizeColumn);
    for (qint64 unit = 1; unit <= (qint64(1) << 50); unit <<= 10)
        size = std::max(size, rows.horizontalAdvance(datasize::text(here, unit * 1023 + unit / 2))
                                  + padding);

    const int icon = ui->tableView->iconSize().isValid()
        ? ui->tableView->iconSize().width()
        : style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, ui->tableView);
    int verdict = std::max(title(ChecklistModel::VerdictColumn),
                           rows.horizontalAdvance(ChecklistModel::readingText(100)) + padding);
    for (int value = 0; value < ChecklistModel::VerdictCount; ++value)
        verdict = std::max(verdict,
                           bold.horizontalAdvance(ChecklistModel::verdictText(Verdict(value)))
                               + icon + padding);

    // Rows of one height: the view never measures a row.
    ui->tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->tableView->verticalHeader()->setDefaultSectionSize(
        std::max(rows.lineSpacing(), icon) + rows.lineSpacing() / 2);
    // The bar and the button keep their lengths whatever the text beside the bar says.
    ui->progressBar->setFixedWidth(12 * rows.horizontalAdvance(QLatin1Char('M')));
    const QFontMetrics button(ui->pushButtonCancel->font());
    ui->pushButtonCancel->setMinimumWidth(
        ui->pushButtonCancel->iconSize().width() + 2 * padding
        + std::max(button.horizontalAdvance(tr("Close")), button.horizontalAdvance(tr("Cancel"))));
    QHeaderView *header = ui->tableView->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(ChecklistModel::NameColumn, QHeaderView::Stretch);
    header->resizeSection(ChecklistModel::AlgorithmColumn, algorithm);
    header->resizeSection(ChecklistModel::SizeColumn, size);
    header->resizeSection(ChecklistModel::VerdictColumn, verdict);
}

void ChecklistWindow::retranslate()
{
    ui->retranslateUi(this);
    if (!running)
        ui->pushButtonCancel->setText(tr("Close"));
    setWindowTitle(tr("Checksum List") + QStringLiteral(" – ") + listName);
    model->retranslate();
    measureTexts();
    showProgress();
    if (!noticeShown)
        statusBar()->showMessage(summary());
}

void ChecklistWindow::escapePressed()
{
    // The first Esc ends a run, the next one closes the window.
    if (running)
        cancel();
    else
        close();
}

void ChecklistWindow::on_pushButtonCancel_clicked()
{
    if (running)
        cancel();
    else if (endedClock.elapsed() >= CloseGraceMs)
        close();
}

void ChecklistWindow::on_checkBoxProblemsOnly_toggled(bool checked)
{
    const QItemSelectionModel *old = ui->tableView->selectionModel();
    const int current = old->currentIndex().isValid() ? sourceRow(old->currentIndex()) : -1;
    // The view leaves the filter before the filter leaves the model.
    if (checked)
        filter->setProblemsOnly(true);
    ui->tableView->setModel(checked ? static_cast<QAbstractItemModel *>(filter) : model);
    if (!checked)
        filter->setProblemsOnly(false);
    measureTexts();
    delete old;
    // The row that was current stays so where it is shown.
    if (current >= 0) {
        QModelIndex index = model->index(current, 0);
        if (checked)
            index = filter->mapFromSource(index);
        if (index.isValid()) {
            ui->tableView->setCurrentIndex(index);
            ui->tableView->scrollTo(index);
        }
    }
}

int ChecklistWindow::sourceRow(const QModelIndex &index) const
{
    return index.model() == filter ? filter->mapToSource(index).row() : index.row();
}

void ChecklistWindow::on_tableView_doubleClicked(const QModelIndex &index)
{
    const QString folder = QFileInfo(filePath(sourceRow(index))).absolutePath();
    // The desktop's opener may answer later, when the window is gone.
    const QPointer<ChecklistWindow> window(this);
    platform::openLocalPath(nativetext::toNative(folder), [window](bool opened) {
        if (!opened && window)
            window->showNotice(tr("No program is set to open folders"));
    });
}

void ChecklistWindow::showNotice(const QString &text)
{
    noticeShown = true;
    statusBar()->showMessage(text, NoticeMs);
}

signature::Verdict ChecklistWindow::signatureVerdict() const
{
    return ui->signatureBanner->verdict();
}

QString ChecklistWindow::signatureText() const
{
    return ui->signatureBanner->isHidden() ? QString() : ui->signatureBanner->text();
}

void ChecklistWindow::showSignature(const signature::ListSignature &checked)
{
    signatureShown = true;
    signatureBad = checked.verdict.state == signature::State::Bad;
    unsignedLines = int(checked.outsideLines.size());
    ui->signatureBanner->setVerdict(checked.verdict, SignatureText::Subject::List);
    if (!noticeShown)
        statusBar()->showMessage(summary());
    emit signatureChecked();
}

void ChecklistWindow::trustKey()
{
    const QString fingerprint = QString::fromStdString(signatureVerdict().fingerprint);
    if (KeyTrust::chooseAndTrust(this, fingerprint))
        recheckSignature();
}

void ChecklistWindow::recheckSignature()
{
    // gpgv may take its time: the window stays live, and a window closed meanwhile drops
    // the answer.
    const std::string list = nativetext::toNative(signedListPath);
    QPointer<ChecklistWindow> window(this);
    QThread *check = QThread::create([list, window] {
        const std::string keyFolder = signature::defaultKeyFolder();
        const signature::Gpgv gpgv(signature::findGpgv(), signature::trustedKeyrings(keyFolder),
                                   keyFolder);
        signature::ListSignature checked = signature::checkListSignature(list, gpgv);
        checked.signedText.clear();
        QMetaObject::invokeMethod(qApp, [window, checked] {
            if (window)
                window->showSignature(checked);
        });
    });
    connect(check, &QThread::finished, check, &QObject::deleteLater);
    check->start();
}
