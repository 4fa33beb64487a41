/*
 * Makes the checksum list in two background jobs that take turns on one thread member: collect()
 * walks the arguments, and on_pushButtonCreate_clicked() hashes the files and writes the list.
 * Each job posts its result to the window's thread, where takeCollected() or takeWritten() joins
 * the thread before the window is idle again. The summing job reads the file list without a lock,
 * because that list is replaced only in takeCollected(), when no job runs. Cancelling and the byte
 * count go through atomics, and the pointer to the current writer is guarded by a mutex.
 */
#include "createlistwindow.h"
#include "ui_createlistwindow.h"

#include "checklistwindow.h"
#include "datasize.h"
#include "filewalk.h"
#include "hashalgorithm.h"
#include "nativetext.h"
#include "platform.h"
#include "summode.h"
#include "sumwriter.h"
#include "verifierpool.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStringListModel>

#include <algorithm>
#include <cctype>

namespace {

constexpr int ProgressIntervalMs = 200;

// The folder that holds every path: a folder given alone is that folder. With a final "/".
std::string commonFolder(const std::vector<std::string> &paths)
{
    // Folders are compared with their final "/", so that a match can be cut at a whole name.
    // "/a/bc/x" and "/a/bd/y" give "/a/bc/" and "/a/bd/", which share four characters, and the cut
    // goes back to "/a/".
    std::string common;
    for (const std::string &path : paths) {
        std::string folder = path;
        // With several paths a folder counts by its parent, so its own name stays in the list:
        // "/a/b" and "/a/c.txt" give "/a/". The folder "/a/b" alone gives "/a/b/".
        if (paths.size() > 1 || !platform::isFolder(path)) {
            const std::size_t slash = folder.find_last_of('/');
            folder = slash == std::string::npos ? std::string() : folder.substr(0, slash);
        }
        folder += '/';
        if (&path == &paths.front()) {
            common = folder;
            continue;
        }
        std::size_t same = 0;
        while (same < common.size() && same < folder.size() && common[same] == folder[same])
            ++same;
        // Back to the end of the last whole folder name they share.
        common.resize(common.find_last_of('/', same ? same - 1 : 0) + 1);
    }
    return common;
}

// The list's usual name for the algorithm: "SHA256SUMS".
QString listName(int algorithm)
{
    std::string name(algorithmInfo(algorithm)->word);
    // The cast is needed because toupper is undefined for negative values, which a plain char can
    // hold.
    for (char &c : name)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return QString::fromLatin1(name.c_str()) + QStringLiteral("SUMS");
}

} // namespace

// What the walk found. The job fills it before posting it and does not touch it afterwards, so it
// needs no lock; the shared pointer spares copying the file list with the queued call.
struct CreateListWindow::Collected
{
    std::vector<File> files;
    long long totalBytes = 0;
    int skipped = 0;
    int unreadableFolders = 0;
};

// How a summing run ended. At most one of saved and cancelled is set; with neither, error holds
// the reason. The unreadable count matters only for a saved list, which then lacks those files.
struct CreateListWindow::Written
{
    bool saved = false;
    bool cancelled = false;
    int unreadable = 0;
    QString error;
};

CreateListWindow::CreateListWindow(const QStringList &paths, QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , ui(new Ui::CreateListWindow)
    , model(new QStringListModel(this))
{
    ui->setupUi(this);
    ui->listViewFiles->setModel(model);
    for (const AlgorithmInfo &info : Algorithms)
        ui->comboBoxAlgorithm->addItem(QString::fromLatin1(info.label), info.algorithm);
    // Chosen before the signal is connected, so that algorithmChanged() does not run while the
    // folder and the proposed name are still unset.
    ui->comboBoxAlgorithm->setCurrentIndex(ui->comboBoxAlgorithm->findData(HashAlgorithm::Sha256));
    connect(ui->comboBoxAlgorithm, &QComboBox::currentIndexChanged, this,
            &CreateListWindow::algorithmChanged);
    progressTimer.setInterval(ProgressIntervalMs);
    connect(&progressTimer, &QTimer::timeout, this, &CreateListWindow::updateProgress);
    ui->progressBar->hide();
    retranslate();
    collect(paths);
}

CreateListWindow::~CreateListWindow()
{
    // The job uses this object, so it has to end before the members go. Destroying a thread that
    // is still joinable would also terminate the program.
    cancelled = true;
    joinJob();
    delete ui;
}

CreateListWindow *CreateListWindow::openFiles(const QStringList &paths, QWidget *parent)
{
    auto *window = new CreateListWindow(paths, parent);
    // The window deletes itself when closed, so a caller must not use the returned pointer after
    // that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    placeOverParent(window);
    window->show();
    return window;
}

std::string CreateListWindow::nativeTarget() const
{
    // The field shows the folder for display; its bytes come from the folder itself.
    const QString shownFolder = nativetext::forDisplay(nativetext::fromNative(folder));
    const QString text = ui->lineEditTarget->text();
    // Text that still starts with the shown folder gets the folder's own bytes back, as the
    // display form may not convert back to them. Any other text is taken as a path of its own and
    // made absolute.
    if (text.startsWith(shownFolder))
        return folder + nativetext::toNative(text.mid(shownFolder.size()));
    return platform::absolutePath(nativetext::toNative(text));
}

QString CreateListWindow::targetPath() const
{
    return nativetext::fromNative(nativeTarget());
}

void CreateListWindow::setTargetPath(const QString &path)
{
    ui->lineEditTarget->setText(path);
}

void CreateListWindow::joinJob()
{
    // Joining a thread that never started or was already joined would throw. A finished job stays
    // joinable until this runs, and assigning a new thread to job before then would terminate the
    // program.
    if (job.joinable())
        job.join();
}

void CreateListWindow::collect(const QStringList &paths)
{
    std::vector<std::string> natives;
    for (const QString &path : paths)
        natives.push_back(platform::absolutePath(nativetext::toNative(path)));
    folder = natives.empty() ? std::string() : commonFolder(natives);
    proposedName = listName(HashAlgorithm::Sha256);
    ui->lineEditTarget->setText(nativetext::forDisplay(nativetext::fromNative(folder))
                                + proposedName);
    collecting = true;
    ui->pushButtonCreate->setEnabled(false);
    ui->pushButtonCancel->setText(tr("Cancel"));

    // The paths and the folder are copied into the job, so the only member it reads is the atomic
    // flag.
    job = std::thread([this, natives, root = folder] {
        auto collected = std::make_shared<Collected>();
        summing::walkArguments(natives, true, -1, [&](const summing::WalkItem &item) {
            // The callback cannot stop the walk, so after a cancel the remaining items are just
            // dropped.
            if (cancelled)
                return;
            switch (item.kind) {
            case summing::WalkItem::Kind::File: {
                const long long size = platform::regularFileSize(item.path);
                // The name is the path without the common folder: with root "/a/", "/a/b/x"
                // becomes "b/x". The min keeps substr from throwing on a path shorter than the
                // root, and a negative size counts as 0.
                collected->files.push_back(
                    {item.path, item.path.substr(std::min(root.size(), item.path.size())),
                     std::max(0LL, size)});
                collected->totalBytes += std::max(0LL, size);
                break;
            }
            case summing::WalkItem::Kind::Skipped:
                ++collected->skipped;
                break;
            case summing::WalkItem::Kind::Unreadable:
                ++collected->unreadableFolders;
                break;
            case summing::WalkItem::Kind::StandardInput:
                break;
            }
        });
        // Queued, so that takeCollected() runs on the window's thread; a thread cannot join
        // itself. Qt drops the call if the window is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, collected] { takeCollected(collected); }, Qt::QueuedConnection);
    });
}

void CreateListWindow::takeCollected(const std::shared_ptr<Collected> &collected)
{
    joinJob();
    // Cleared before retranslate(), which would otherwise show the searching text and return
    // without the counts.
    collecting = false;
    ui->pushButtonCancel->setText(tr("Close"));
    // A cancelled search leaves nothing to make a list of, so the window closes and
    // filesCollected() is not emitted.
    if (cancelled) {
        close();
        return;
    }
    files = std::move(collected->files);
    totalBytes = collected->totalBytes;
    skipped = collected->skipped;
    unreadableFolders = collected->unreadableFolders;
    QStringList names;
    names.reserve(int(files.size()));
    for (const File &file : files)
        names << nativetext::forDisplay(nativetext::fromNative(file.name));
    model->setStringList(names);
    ui->pushButtonCreate->setEnabled(!files.empty());
    retranslate();
    emit filesCollected();
}

void CreateListWindow::algorithmChanged()
{
    const int algorithm = ui->comboBoxAlgorithm->currentData().toInt();
    // Only the name the window proposed follows the algorithm.
    const QString shownFolder = nativetext::forDisplay(nativetext::fromNative(folder));
    // The text must equal the last proposal exactly. An edited name leaves proposedName as it was,
    // so typing that proposal back in makes the name follow the algorithm again.
    if (ui->lineEditTarget->text() == shownFolder + proposedName) {
        proposedName = listName(algorithm);
        ui->lineEditTarget->setText(shownFolder + proposedName);
    }
}

void CreateListWindow::on_toolButtonBrowse_clicked()
{
    // The dialog does not ask about overwriting, since Create asks for typed and chosen names
    // alike. Cancelling it returns an empty string and keeps the field.
    const QString chosen = QFileDialog::getSaveFileName(this, tr("Save the checksum list as"),
                                                        ui->lineEditTarget->text(), QString(),
                                                        nullptr, QFileDialog::DontConfirmOverwrite);
    if (!chosen.isEmpty())
        ui->lineEditTarget->setText(chosen);
}

void CreateListWindow::on_pushButtonCreate_clicked()
{
    // Starting a second job would overwrite a joinable thread, and the job below needs at least
    // one file for files.front().
    if (running || collecting || files.empty())
        return;
    const std::string target = nativeTarget();
    if (platform::pathExists(target)) {
        const auto answer = QMessageBox::question(
            this, windowTitle(),
            tr("%1 already exists. Replace it?").arg(ui->lineEditTarget->text()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }

    running = true;
    // A flag left over from an earlier cancelled run would end this one before its first file.
    cancelled = false;
    bytesDone = 0;
    elapsed.start();
    ui->pushButtonCreate->setEnabled(false);
    ui->comboBoxAlgorithm->setEnabled(false);
    ui->lineEditTarget->setEnabled(false);
    ui->toolButtonBrowse->setEnabled(false);
    ui->pushButtonCancel->setText(tr("Cancel"));
    // Progress is shown in thousandths, since byte counts can exceed the int range of the bar.
    ui->progressBar->setRange(0, 1000);
    ui->progressBar->setValue(0);
    ui->progressBar->show();
    statusBar()->clearMessage();
    updateProgress();
    progressTimer.start();

    // Read here and copied into the job, because widgets may be used only on the window's thread.
    const int algorithm = ui->comboBoxAlgorithm->currentData().toInt();
    job = std::thread([this, algorithm, target] {
        Written written;
        // QSaveFile writes to a temporary file and replaces the target only on commit, so an
        // existing list stays intact until then.
        QSaveFile list(nativetext::fromNative(target));
        if (!list.open(QIODevice::WriteOnly)) {
            written.error = list.errorString();
        } else {
            // The list never names itself. The events come later than the adds, in their
            // order, so they are matched to this list and not counted while adding.
            std::vector<const File *> listed;
            // These point into files, which does not change while the job runs.
            for (const File &file : files) {
                if (platform::absolutePath(file.path) != target)
                    listed.push_back(&file);
            }
            // Index of the file the next event belongs to. With a, b and c listed and b
            // unreadable, computed takes a, failed takes b and computed takes c, so both handlers
            // must advance it.
            std::size_t next = 0;
            summing::SumEvents events;
            events.computed = [&](const summing::WalkItem &, const std::string &checksum,
                                  long long size) {
                const std::string line = summing::sumLine(algorithm, checksum,
                                                          listed[next++]->name, false, false);
                list.write(line.data(), qint64(line.size()));
                bytesDone += size;
            };
            events.failed = [&](const summing::WalkItem &, const std::string &) {
                // An unreadable file counts with its collected size, so that the progress can
                // still reach the total.
                bytesDone += listed[next++]->size;
                ++written.unreadable;
            };
            events.skipped = [](const summing::WalkItem &) {};
            {
                // The handlers refer to list, listed, next and written, so the writer lives in
                // this inner block and is gone before the list is committed and the result read.
                const int workers = checklist::defaultWorkerCount(0, files.front().path);
                auto sums = std::make_unique<summing::SumWriter>(algorithm, workers,
                                                                 std::move(events), &cancelled);
                publishWriter(sums.get());
                for (const File *file : listed) {
                    if (cancelled)
                        break;
                    sums->add({summing::WalkItem::Kind::File, file->path, {}});
                }
                if (!cancelled)
                    sums->finish();
                // Withdrawn before the block destroys the writer. The mutex makes this wait for an
                // updateProgress() that is just using it.
                publishWriter(nullptr);
            }
            // Checked again because a cancel during finish() can leave the list incomplete. A
            // cancel after this point comes too late, and the list is saved.
            if (cancelled) {
                written.cancelled = true;
                list.cancelWriting();
            } else if (!list.commit()) {
                written.error = list.errorString();
            } else {
                written.saved = true;
            }
        }
        QMetaObject::invokeMethod(
            this, [this, written] { takeWritten(written); }, Qt::QueuedConnection);
    });
}

void CreateListWindow::takeWritten(const Written &written)
{
    joinJob();
    running = false;
    progressTimer.stop();
    ui->progressBar->hide();
    ui->labelProgress->clear();
    ui->comboBoxAlgorithm->setEnabled(true);
    ui->lineEditTarget->setEnabled(true);
    ui->toolButtonBrowse->setEnabled(true);
    ui->pushButtonCreate->setEnabled(true);
    ui->pushButtonCancel->setText(tr("Close"));
    const QString saved = QFileInfo(targetPath()).fileName();
    if (written.saved && written.unreadable == 0) {
        statusBar()->showMessage(tr("Saved as %1").arg(saved));
    } else if (written.saved) {
        statusBar()->showMessage(tr("Saved as %1 without the files that could not be read: %2")
                                     .arg(saved, locale().toString(written.unreadable)));
    } else if (written.cancelled) {
        statusBar()->showMessage(tr("Cancelled: no list was saved"));
    } else {
        statusBar()->showMessage(tr("The list could not be saved: %1").arg(written.error));
    }
    // Emitted last, when the window is idle again, so a receiver can start another run.
    emit finished(written.saved);
}

void CreateListWindow::publishWriter(summing::SumWriter *sums)
{
    const std::lock_guard<std::mutex> lock(writerMutex);
    writer = sums;
}

void CreateListWindow::updateProgress()
{
    long long done = bytesDone;
    {
        const std::lock_guard<std::mutex> lock(writerMutex);
        if (writer)
            done += writer->bytesInFlight();
    }
    // A file that has just ended may be counted twice for a moment.
    done = std::min(done, totalBytes);
    // 50 of 200 bytes give 250 of 1000. An empty total shows 0 instead of dividing by zero.
    ui->progressBar->setValue(totalBytes > 0 ? int(done * 1000.0 / double(totalBytes)) : 0);
    const QLocale here = locale();
    const QString rate = datasize::megabytesPerSecond(here, done, elapsed.elapsed());
    const QString amount
        = tr("%1 of %2").arg(datasize::text(here, done), datasize::text(here, totalBytes));
    ui->labelProgress->setText(rate.isEmpty() ? amount : tr("%1 (%2 MB/s)").arg(amount, rate));
}

void CreateListWindow::cancel()
{
    // Only raises the flag: the window stays busy until the job has noticed it and its result
    // arrives.
    if (collecting || running)
        cancelled = true;
}

void CreateListWindow::on_pushButtonCancel_clicked()
{
    if (collecting || running)
        cancel();
    else
        close();
}

void CreateListWindow::closeEvent(QCloseEvent *event)
{
    // A closed window leaves no list half written: the job stops and drops the file.
    cancelled = true;
    // Blocks the window's thread until the job has ended.
    joinJob();
    QMainWindow::closeEvent(event);
}

void CreateListWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // This resets the texts to those of the form, so the ones that depend on the state are set
        // again afterwards.
        ui->retranslateUi(this);
        retranslate();
    }
    QMainWindow::changeEvent(event);
}

void CreateListWindow::retranslate()
{
    if (collecting) {
        ui->labelFiles->setText(tr("Looking for files…"));
        return;
    }
    const QLocale here = locale();
    QString text
        = tr("Files: %1 (%2)").arg(here.toString(fileCount()), datasize::text(here, totalBytes));
    if (skipped > 0)
        text += QLatin1String("; ") + tr("special files left out: %1").arg(here.toString(skipped));
    if (unreadableFolders > 0)
        text += QLatin1String("; ")
            + tr("folders that could not be read: %1").arg(here.toString(unreadableFolders));
    ui->labelFiles->setText(text);
    ui->pushButtonCancel->setText(running ? tr("Cancel") : tr("Close"));
}
