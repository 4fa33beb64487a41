#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "buildconfig.h"
#include "calculationprogress.h"
#include "checklistwindow.h"
#include "checksumsmatch.h"
#include "configstore.h"
#include "createlistwindow.h"
#include "dialogoptions.h"
#include "filesignaturestatus.h"
#include "hashalgorithm.h"
#include "listrecognition.h"
#include "nativetext.h"
#include "pastedchecksum.h"
#include "pathfield.h"
#include "platform.h"
#include "resources.h"
#include "signaturetext.h"
#include "versioncheck.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPromise>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusTipEvent>
#include <QThreadPool>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {

// Ticks of the 200 ms timer; the first automatic update check comes on the 51st tick,
// then one every 432001 ticks (about a day).
int tickCount = 431950;
constexpr int ticksPerDay = 432000;

const QString NeutralStyle = QStringLiteral("color:#444");
const QString HintStyle = QStringLiteral("color:#33a");

// How long a computation runs before the status bar shows its progress.
constexpr int ProgressDelay = 150;

// How long a note on the expected checksum holds off the progress.
constexpr int NoteTime = 1500;

// More text than this is no checksum to take from the clipboard.
constexpr qsizetype ClipboardLimit = 64 * 1024;

QStringList localPaths(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasFormat(QStringLiteral("text/uri-list")))
        return paths;
    for (const QUrl &url : data->urls()) {
        const QString path = pathfield::fromUrl(url);
        if (!path.isEmpty())
            paths << path;
    }
    return paths;
}

} // namespace

MainWindow::MainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , ui(new Ui::MainWindow)
    , dragPosition(0, 0)
{
    ui->setupUi(this);
    createProgressPanel();

    connect(&calculation, &ChecksumCalculation::progressed, this, &MainWindow::updateProgressText);
    connect(&calculation, &ChecksumCalculation::finished, this, &MainWindow::showResult);
    connect(&calculation, &ChecksumCalculation::failed, this, &MainWindow::showFailure);
    connect(&comparison, &ChecksumCalculation::finished, this,
            [this](const QString &checksum) { takeComparedChecksum(1, checksum); });
    connect(&comparison, &ChecksumCalculation::failed, this, &MainWindow::showFailure);
    connect(&listLookup, &QFutureWatcherBase::finished, this, &MainWindow::applyFinding);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { clipboardLooked = false; });
    makeSettingsReachable();
    // Sharp on a screen scaled by two as well.
    ui->label_5->setPixmap(
        resources::pixmap(QStringLiteral(":/img/titlebar.png"), devicePixelRatioF()));
}

MainWindow::~MainWindow()
{
    timer.stop();
    calculation.stop();
    comparison.stop();
    saveSettings();
    // The fields outlive the form's pointers: the focus leaving them as the window goes
    // must not reach this window's slots.
    disconnect(ui->lineEditCheckSumIn, nullptr, this, nullptr);
    delete ui;
}

void MainWindow::createProgressPanel()
{
    progressPanel = new QWidget(statusBar());
    progressPanel->setObjectName(QStringLiteral("progressPanel"));
    auto *layout = new QHBoxLayout(progressPanel);
    // The status bar draws its messages 6 pixels in and its items 2: the text lines up with
    // the messages that come before and after it.
    layout->setContentsMargins(4, 0, 0, 0);
    progressLabel = new QLabel(progressPanel);
    progressLabel->setObjectName(QStringLiteral("progressLabel"));
    // The text gives way to the bar and the button, never the window's width to the text.
    progressLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    progressBar = new QProgressBar(progressPanel);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setFixedWidth(120);
    progressBar->setMaximumHeight(16);
    cancelButton = new QToolButton(progressPanel);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setCursor(Qt::PointingHandCursor);
    layout->addWidget(progressLabel, 1);
    layout->addWidget(progressBar);
    layout->addWidget(cancelButton);
    retranslateProgressPanel();
    // A normal status bar item: a status tip covers it for a moment, as it covers messages.
    statusBar()->addWidget(progressPanel, 1);
    progressPanel->hide();
    signatureStatus = new FileSignatureStatus(statusBar());
    signatureStatus->setObjectName(QStringLiteral("signatureStatus"));
    statusBar()->addPermanentWidget(signatureStatus);
    connect(cancelButton, &QToolButton::clicked, this, &MainWindow::cancelCalculation);

    cancelShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    cancelShortcut->setEnabled(false);
    connect(cancelShortcut, &QShortcut::activated, this, &MainWindow::cancelCalculation);

    progressDelay.setSingleShot(true);
    connect(&progressDelay, &QTimer::timeout, this, [this] {
        statusBar()->clearMessage();
        progressPanel->show();
        updateProgressText();
    });
}

void MainWindow::retranslateProgressPanel()
{
    cancelButton->setText(tr("Cancel"));
    cancelButton->setToolTip(tr("Stop the calculation (Esc)"));
}

void MainWindow::initialize()
{
    ui->labelValid->setPixmap(QPixmap());
    for (const AlgorithmInfo &info : Algorithms)
        ui->comboBox->addItem(QString::fromLatin1(info.label), info.algorithm);

    connect(ui->lineEditCheckSumIn, &QLineEdit::textChanged, this, &MainWindow::updateChecksumIn);
    connect(ui->lineEditCheckSumIn, &QLineEdit::textEdited, this, &MainWindow::checksumInEdited);
    connect(ui->lineEditCheckSumIn, &QLineEdit::editingFinished, this, [this] {
        const bool wasTyping = std::exchange(typing, false);
        matchAlgorithmToChecksum(false);
        if (wasTyping)
            updateChecksumIn(QString());
    });
    connect(ui->lineEditPath, &QLineEdit::returnPressed, this, &MainWindow::lineEditEnter);
    connect(ui->actionCreateList, &QAction::triggered, this, &MainWindow::createList);
    connect(ui->comboBox, &QComboBox::currentIndexChanged, this, &MainWindow::comboBoxChanged);

    // A file dropped anywhere on the window counts, the "Calculate Checksum" group included.
    setAcceptDrops(true);

    restoreSettings();
    statusBar()->setStyleSheet(NeutralStyle);
}

void MainWindow::calculateChecksum(const QString &path)
{
    if (path.isEmpty()) {
        updateChecksumIn(QString());
        return;
    }
    // A checksum list, however it arrives, is verified in a window of its own. A stream is
    // not looked into: reading it could wait for ever.
    const std::string nativePath = nativetext::toNative(path);
    const bool stream = platform::isStream(nativePath);
    if (!stream && checklist::isChecksumList(nativePath)) {
        ChecklistWindow::openList(path, this);
        return;
    }
    keptPathIsStream = stream;
    startCalculation(path);
}

void MainWindow::startCalculation(const QString &path)
{
    const bool anotherFile = path != keptPath;
    keptPath = path;
    ui->lineEditPath->setText(nativetext::forDisplay(path));
    const int algorithm = ui->comboBox->currentData().toInt();
    // Whatever still runs belongs to an older request: it stops, and its result is dropped.
    calculation.cancel();
    comparison.cancel();
    comparedPath.clear();
    comparedSecond.clear();
    // Nothing of the previous file may stand beside the new path.
    ui->lineEditCheckSumOut->clear();
    otherChecksum.clear();
    otherAlgorithm = -1;
    bothCandidates = wantsBothCandidates(algorithm);
    ui->labelValid->setPixmap(QPixmap());
    statusBar()->clearMessage();
    statusBar()->setStyleSheet(NeutralStyle);

    // Opening a FIFO without a writer would hold the worker for good, and a character
    // device such as /dev/zero never ends. Block devices are stored data and are read.
    if (anotherFile || keptPathIsStream)
        signatureStatus->check(keptPathIsStream ? QString() : path);
    if (keptPathIsStream) {
        endCalculation();
        statusBar()->showMessage(tr("Not a regular file"));
        statusBar()->setStyleSheet(HintStyle);
        emit calculationEnded();
        return;
    }

    calculation.start(algorithm, path, platform::regularFileSize(nativetext::toNative(path)),
                      bothCandidates);
    if (!progressPanel->isVisible())
        progressDelay.start(ProgressDelay);
    cancelShortcut->setEnabled(true);
    updateProgressText();
    if (anotherFile)
        lookBesideFile(path);
    emit calculationStarted(path, algorithm);
}

void MainWindow::cancelCalculation()
{
    const bool compared = comparison.cancel();
    comparedPath.clear();
    if (!calculation.cancel() && !compared)
        return;
    endCalculation();
    statusBar()->showMessage(tr("Calculation cancelled"));
    statusBar()->setStyleSheet(HintStyle);
    emit calculationEnded();
}

void MainWindow::updateProgressText()
{
    const qint64 read = calculation.bytesRead();
    const qint64 size = calculation.size();
    const qint64 elapsed = calculation.elapsedMs();
    const int percent = calculationprogress::percent(read, size);
    if (percent < 0) {
        // A busy bar: there is no end to measure against.
        progressBar->setRange(0, 0);
    } else {
        progressBar->setRange(0, 100);
        progressBar->setValue(percent);
    }
    const QLocale here = locale();
    QString text = calculationprogress::text(here, read, size, elapsed, true);
    if (progressLabel->fontMetrics().horizontalAdvance(text) > progressLabel->width())
        text = calculationprogress::text(here, read, size, elapsed, false);
    progressLabel->setText(text);
}

void MainWindow::showResult(const QString &checksum, const QString &also)
{
    if (isComparing()) {
        takeComparedChecksum(0, checksum);
        return;
    }
    otherChecksum = also;
    const SameLengthPair *pair = sameLengthPair(ui->comboBox->currentData().toInt());
    otherAlgorithm = also.isEmpty() || !pair ? -1 : pair->second;
    if (calculation.size() >= 0)
        progressBar->setValue(100);
    endCalculation();
    ui->lineEditCheckSumOut->setText(checksum);
    // A SHA-512 is longer than the field: show its beginning, where a person compares first.
    ui->lineEditCheckSumOut->setCursorPosition(0);
    updateChecksumIn(QString());
    emit calculationEnded();
}

void MainWindow::showFailure(const QString &error)
{
    // One file of a comparison that cannot be read ends the comparison.
    if (isComparing()) {
        calculation.cancel();
        comparison.cancel();
        comparedPath.clear();
    }
    endCalculation();
    statusBar()->showMessage(error);
    statusBar()->setStyleSheet(HintStyle);
    emit calculationEnded();
}

void MainWindow::openEntry(const QString &path)
{
    if (!path.isEmpty() && platform::isFolder(nativetext::toNative(path)))
        CreateListWindow::openFiles({path}, this);
    else
        calculateChecksum(path);
}

void MainWindow::compareFiles(const QString &first, const QString &second)
{
    calculation.cancel();
    comparison.cancel();
    keptPath = first;
    keptPathIsStream = false;
    // What the finder brings for the first file belongs to no comparison.
    lookedUpPath.clear();
    ui->lineEditPath->setText(nativetext::forDisplay(first));
    ui->lineEditCheckSumOut->clear();
    ui->lineEditCheckSumIn->clear();
    ui->lineEditCheckSumIn->setToolTip(QString());
    expectedOrigin = ExpectedOrigin::None;
    expectedNote.clear();
    typing = false;
    ui->labelValid->setPixmap(QPixmap());

    comparedSecond = second;
    const qint64 sizes[2] = {platform::regularFileSize(nativetext::toNative(first)),
                             platform::regularFileSize(nativetext::toNative(second))};
    if (sizes[0] >= 0 && sizes[1] >= 0 && sizes[0] != sizes[1]) {
        endCalculation();
        showVerdict(false, tr("The two files differ"));
        emit calculationEnded();
        return;
    }
    const int algorithm = ui->comboBox->currentData().toInt();
    comparedPath = second;
    comparedChecksums[0].clear();
    comparedChecksums[1].clear();
    statusBar()->clearMessage();
    statusBar()->setStyleSheet(NeutralStyle);
    calculation.start(algorithm, first, sizes[0]);
    comparison.start(algorithm, second, sizes[1]);
    if (!progressPanel->isVisible())
        progressDelay.start();
    cancelShortcut->setEnabled(true);
    updateProgressText();
    emit calculationStarted(first, algorithm);
}

void MainWindow::takeComparedChecksum(int file, const QString &checksum)
{
    comparedChecksums[file] = checksum;
    if (comparedChecksums[0].isEmpty() || comparedChecksums[1].isEmpty())
        return;
    const QString second = comparedPath;
    comparedPath.clear();
    endCalculation();
    ui->lineEditCheckSumOut->setText(comparedChecksums[0]);
    ui->lineEditCheckSumOut->setCursorPosition(0);
    // The second file's checksum stands where the expected one does.
    ui->lineEditCheckSumIn->setText(comparedChecksums[1]);
    ui->lineEditCheckSumIn->setCursorPosition(0);
    ui->lineEditCheckSumIn->setToolTip(nativetext::forDisplay(second));
    expectedOrigin = ExpectedOrigin::User;
    const bool same = checksumsMatch(comparedChecksums[0], comparedChecksums[1]);
    showVerdict(same, same ? tr("The two files are identical") : tr("The two files differ"));
    emit calculationEnded();
}

void MainWindow::createList()
{
    const QUrl folder = QFileDialog::getExistingDirectoryUrl(
        this, tr("Create a checksum list of a folder"),
        QUrl::fromLocalFile(keptPath.isEmpty()
                                ? QStandardPaths::writableLocation(QStandardPaths::HomeLocation)
                                : QFileInfo(keptPath).absolutePath()));
    const QString path = pathfield::fromUrl(folder);
    if (!path.isEmpty())
        CreateListWindow::openFiles({path}, this);
}

void MainWindow::endCalculation()
{
    progressDelay.stop();
    progressPanel->hide();
    cancelShortcut->setEnabled(false);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The teardown that follows writes the settings; it must not wait for a long file.
    calculation.stop();
    comparison.stop();
    endCalculation();
    QMainWindow::closeEvent(event);
}

void MainWindow::checksumInEdited(const QString &text)
{
    // A checksum of one's own replaces the second file of a comparison.
    comparedSecond.clear();
    expectedOrigin = ExpectedOrigin::User;
    expectedNote.clear();
    ui->lineEditCheckSumIn->setToolTip(QString());
    // Typing brings one character at a time; a paste or a drop brings more at once. Typing
    // a checksum passes through the shorter lengths and must not switch on the way.
    typing = pastedchecksum::insertedLength(checksumInBefore, text) <= 1;
    if (!typing)
        matchAlgorithmToChecksum(true);
}

void MainWindow::matchAlgorithmToChecksum(bool pasted)
{
    QLineEdit *field = ui->lineEditCheckSumIn;
    if (pasted) {
        const QString checksum = pastedchecksum::extract(
            field->text(), QFileInfo(ui->lineEditPath->text()).fileName());
        // The field shows what is compared.
        if (!checksum.isNull())
            field->setText(checksum);
    } else if (field->text().trimmed() == matchedChecksum) {
        // Nothing new since the last match: a choice made by hand meanwhile stays.
        return;
    }
    matchedChecksum = field->text().trimmed();

    int algorithm = pastedchecksum::algorithmOf(matchedChecksum);
    if (algorithm < 0)
        algorithm = pastedchecksum::listAlgorithm(matchedChecksum);
    const int index = ui->comboBox->findData(algorithm);
    if (algorithm < 0 || index < 0)
        return;
    if (index == ui->comboBox->currentIndex()) {
        // Computed before this checksum came: the other candidate is still to be read.
        if (pasted && !bothCandidates && !keptPath.isEmpty() && wantsBothCandidates(algorithm))
            startCalculation(keptPath);
        return;
    }
    // Recomputes the file, as any change of the item does.
    ui->comboBox->setCurrentIndex(index);
    statusBar()->showMessage(tr("Algorithm set to %1 to match the pasted checksum.")
                                 .arg(QString::fromLatin1(algorithmName(algorithm))));
    statusBar()->setStyleSheet(HintStyle);
}

void MainWindow::updateChecksumIn(const QString &)
{
    checksumInBefore = ui->lineEditCheckSumIn->text();
    if (checksumInBefore.trimmed().isEmpty() && expectedOrigin != ExpectedOrigin::None) {
        expectedOrigin = ExpectedOrigin::None;
        ui->lineEditCheckSumIn->setToolTip(QString());
    }
    // The comparison waits for the result; the progress owns the status bar meanwhile.
    if (calculation.isRunning()) {
        ui->labelValid->setPixmap(QPixmap());
        return;
    }
    // Text copied from a web page often brings blanks or a line break along.
    const QString expected = ui->lineEditCheckSumIn->text().trimmed();
    const QString generated = ui->lineEditCheckSumOut->text();
    if (expected.isEmpty() || generated.isEmpty()) {
        if (expected.isEmpty() && !expectedNote.isEmpty())
            statusBar()->showMessage(expectedNote);
        else if (!expected.isEmpty() && expectedOrigin != ExpectedOrigin::User
                 && expectedOrigin != ExpectedOrigin::None)
            statusBar()->showMessage(ui->lineEditCheckSumIn->toolTip());
        else
            statusBar()->showMessage(tr("Two checksums are needed for verification.."), 2000);
        statusBar()->setStyleSheet(HintStyle);
        ui->labelValid->setPixmap(QPixmap());
    } else if (typing && expected.size() < generated.size()) {
        // Half a checksum is no verdict yet.
        statusBar()->showMessage(tr("%1 of %2 digits").arg(expected.size()).arg(generated.size()));
        statusBar()->setStyleSheet(NeutralStyle);
        ui->labelValid->setPixmap(QPixmap());
    } else if (checksumsMatch(generated, expected)) {
        showVerdict(true, tr("VALID - Checksums do match"));
    } else if (!otherChecksum.isEmpty() && checksumsMatch(otherChecksum, expected)) {
        switchToOtherCandidate();
    } else if (const pastedchecksum::ListMatch listed = pastedchecksum::findInList(expected,
                                                                                   generated);
               listed.isList) {
        // A pasted list that names the file under another name, or not at all.
        showVerdict(listed.found,
                    listed.found
                        ? tr("The file's checksum is in the pasted list, on the line for %1")
                              .arg(listed.name)
                        : tr("No line of the pasted list names this file, and none matches it"));
    } else {
        showVerdict(false, tr("INVALID - Checksums do not match"));
    }
}

bool MainWindow::wantsBothCandidates(int algorithm) const
{
    const AlgorithmInfo *info = algorithmInfo(algorithm);
    const QString expected = ui->lineEditCheckSumIn->text().trimmed();
    return sameLengthPair(algorithm) && info && std::size_t(expected.size()) == info->hexDigits()
        && pastedchecksum::algorithmOf(expected) >= 0;
}

void MainWindow::switchToOtherCandidate()
{
    const int algorithm = otherAlgorithm;
    const QString checksum = otherChecksum;
    // The pair stays known the other way round, should the expected checksum change again.
    otherAlgorithm = ui->comboBox->currentData().toInt();
    otherChecksum = ui->lineEditCheckSumOut->text();
    {
        // Both checksums are known: no new computation.
        const QSignalBlocker noRecomputation(ui->comboBox);
        ui->comboBox->setCurrentIndex(ui->comboBox->findData(algorithm));
    }
    ui->lineEditCheckSumOut->setText(checksum);
    ui->lineEditCheckSumOut->setCursorPosition(0);
    showVerdict(true, tr("The checksum is a %1 checksum")
                          .arg(QString::fromLatin1(algorithmName(algorithm))));
}

void MainWindow::showVerdict(bool valid, const QString &message)
{
    statusBar()->showMessage(message);
    statusBar()->setStyleSheet(valid ? QStringLiteral("color:#3a3") : QStringLiteral("color:#a33"));
    ui->labelValid->setPixmap(resources::pixmap(valid ? QStringLiteral(":/img/enable.png")
                                                      : QStringLiteral(":/img/disable.png"),
                                                devicePixelRatioF()));
}

void MainWindow::lookBesideFile(const QString &path)
{
    // What was found beside the previous file was for it alone.
    lookedUpPath.clear();
    expectedNote.clear();
    if (expectedOrigin == ExpectedOrigin::BesideFile)
        ui->lineEditCheckSumIn->clear();
    const bool empty = ui->lineEditCheckSumIn->text().trimmed().isEmpty();
    if ((!empty && expectedOrigin != ExpectedOrigin::Clipboard)
        || !ConfigStore::instance()
                .value(ConfigKey::LookForListBesideFile, configdefault::lookForListBesideFile)
                .toBool())
        return;
    // A folder on a slow disk or of many thousand files must not hold the window.
    lookedUpPath = path;
    auto promise = std::make_shared<QPromise<listfinder::Finding>>();
    listLookup.setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, native = nativetext::toNative(path)] {
        promise->addResult(listfinder::findBeside(native));
        promise->finish();
    });
}

void MainWindow::applyFinding()
{
    const QString path = std::exchange(lookedUpPath, QString());
    QLineEdit *field = ui->lineEditCheckSumIn;
    // A paste meanwhile, or another file, wins.
    if (path.isEmpty() || path != keptPath || listLookup.future().resultCount() == 0
        || (!field->text().trimmed().isEmpty() && expectedOrigin != ExpectedOrigin::Clipboard))
        return;
    const listfinder::Finding finding = listLookup.result();
    if (finding.outcome == listfinder::Finding::Outcome::Disagreement) {
        expectedNote = tr("The checksum lists beside this file disagree");
        if (calculation.isRunning() || !field->text().trimmed().isEmpty())
            showExpectedNote(expectedNote);
        else
            updateChecksumIn(QString());
    } else if (finding.outcome == listfinder::Finding::Outcome::Found) {
        const QString list = nativetext::forDisplay(nativetext::fromNative(finding.listName));
        const QString source = finding.signature.state == signature::State::NotSigned
            ? tr("Expected checksum from %1 beside the file").arg(list)
            : tr("Expected checksum from %1 beside the file (%2)")
                  .arg(list, SignatureText::shortText(finding.signature));
        fillExpected(QString::fromStdString(finding.checksum), finding.algorithm, source,
                     ExpectedOrigin::BesideFile);
    }
}

void MainWindow::takeClipboardChecksum()
{
    if (clipboardLooked || !ui->lineEditCheckSumIn->text().isEmpty()
        || !ConfigStore::instance()
                .value(ConfigKey::TakeChecksumFromClipboard,
                       configdefault::takeChecksumFromClipboard)
                .toBool())
        return;
    clipboardLooked = true;
    const QClipboard *clipboard = QGuiApplication::clipboard();
    // What was copied from this window's own fields is no checksum the user was given.
    if (clipboard->ownsClipboard())
        return;
    const QMimeData *content = clipboard->mimeData(QClipboard::Clipboard);
    if (!content || !content->hasText())
        return;
    const QString text = content->text();
    if (text.size() > ClipboardLimit)
        return;
    // As a paste would take it.
    QString checksum = pastedchecksum::extract(text, QFileInfo(ui->lineEditPath->text()).fileName());
    if (checksum.isNull())
        checksum = text.trimmed();
    const int algorithm = pastedchecksum::algorithmOf(checksum);
    if (algorithm >= 0)
        fillExpected(checksum, algorithm, tr("Expected checksum taken from the clipboard"),
                     ExpectedOrigin::Clipboard);
}

void MainWindow::fillExpected(const QString &checksum, int algorithm, const QString &source,
                              ExpectedOrigin origin)
{
    typing = false;
    expectedNote.clear();
    // The switch comes first, so that no verdict on the old algorithm's checksum shows.
    const int index = ui->comboBox->findData(algorithm);
    if (index >= 0 && index != ui->comboBox->currentIndex())
        ui->comboBox->setCurrentIndex(index);
    matchedChecksum = checksum;
    QLineEdit *field = ui->lineEditCheckSumIn;
    expectedOrigin = origin;
    field->setToolTip(source);
    field->setText(checksum);
    // Its beginning, where a person compares first.
    field->setCursorPosition(0);
    // Until the verdict comes, the status bar says where the checksum came from.
    if (calculation.isRunning() || ui->lineEditCheckSumOut->text().isEmpty())
        showExpectedNote(source);
}

void MainWindow::showExpectedNote(const QString &note)
{
    statusBar()->setStyleSheet(HintStyle);
    if (!calculation.isRunning()) {
        statusBar()->showMessage(note);
        return;
    }
    // Long enough to be read before the progress takes the status bar.
    statusBar()->showMessage(note, NoteTime);
    if (!progressPanel->isVisible())
        progressDelay.start(NoteTime);
}

void MainWindow::lineEditEnter()
{
    calculateChecksum(pathfield::toOpen(ui->lineEditPath->text(), keptPath));
}

void MainWindow::comboBoxChanged(int)
{
    const QString path = pathfield::toOpen(ui->lineEditPath->text(), keptPath);
    // Two files compared with another algorithm are compared again.
    if (!path.isEmpty() && path == keptPath && !comparedSecond.isEmpty())
        compareFiles(path, comparedSecond);
    // Another algorithm for the same file: it is still what it was when it was named.
    else if (!path.isEmpty() && path == keptPath)
        startCalculation(path);
    else
        calculateChecksum(path);
}

void MainWindow::on_toolButtonFolder_clicked()
{
    // A dialog of the desktop's own hands the file over as a URL, which keeps its bytes.
    const QUrl file = QFileDialog::getOpenFileUrl(
        this, tr("Select target file"),
        QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)),
        tr("All files") + QStringLiteral(" (*)"));
    calculateChecksum(pathfield::fromUrl(file));
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QStringList paths = localPaths(event->mimeData());
    if (!paths.isEmpty() && platform::pathExists(nativetext::toNative(paths.first())))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QStringList paths = localPaths(event->mimeData());
    const auto isFolder = [](const QString &path) {
        return platform::isFolder(nativetext::toNative(path));
    };
    // Two files are compared; more, or a folder, make a checksum list.
    if (paths.size() == 2 && !isFolder(paths[0]) && !isFolder(paths[1]))
        compareFiles(paths[0], paths[1]);
    else if (paths.size() > 1 || (paths.size() == 1 && isFolder(paths[0])))
        CreateListWindow::openFiles(paths, this);
    else
        calculateChecksum(paths.value(0));
    event->acceptProposedAction();
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslateProgressPanel();
        event->accept();
        return;
    }
    QWidget::changeEvent(event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    takeClipboardChecksum();
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        takeClipboardChecksum();
    if (event->type() == QEvent::StatusTip) {
        statusBar()->setStyleSheet(NeutralStyle);
        statusBar()->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
        event->accept();
    }
    return QMainWindow::event(event);
}

int MainWindow::opacityMenuIndex(double opacity)
{
    const int percent = static_cast<int>(opacity * 100 + 0.5);
    const int index = static_cast<int>(percent * 4.0 / 100.0 - 1.0);
    return index < 0 || index > 3 ? 3 : index;
}

void MainWindow::contextMenuEvent(QContextMenuEvent *event)
{
    showWindowMenu(event, {tr("Opacity"), tr("Stay On Top")});
}

void MainWindow::showWindowMenu(QContextMenuEvent *event, const QStringList &labels)
{
    QMenu menu(this);
    static const char *const percentages[] = {" 25%", " 50%", " 75%", " 100%"};
    std::vector<std::unique_ptr<QAction>> actions;
    for (int i = 0; i < 5; ++i) {
        const QString text = i < 4 ? labels.value(0) + QLatin1String(percentages[i])
                                   : labels.value(1);
        auto action = std::make_unique<QAction>(text, this);
        action->setData(i);
        action->setCheckable(true);
        actions.push_back(std::move(action));
    }
    for (int i = 0; i < 4; ++i)
        menu.addAction(actions[i].get());
    menu.addSeparator();
    menu.addAction(actions[4].get());

    actions[opacityMenuIndex(windowOpacity())]->setChecked(true);
    actions[4]->setChecked(windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    if (const QAction *chosen = menu.exec(event->globalPos())) {
        const int n = chosen->data().toInt() + 1;
        if (n > 4) {
            setWindowFlags(windowFlags() ^ Qt::WindowStaysOnTopHint);
            show();
        } else {
            setWindowOpacity(n * 0.25);
        }
    }
    event->accept();
}

void MainWindow::mousePressEvent(QMouseEvent *e)
{
    QMainWindow::mousePressEvent(e);
    if (e->button() == Qt::LeftButton) {
        dragPosition = e->globalPosition().toPoint() - frameGeometry().topLeft();
        e->accept();
    }
}

void MainWindow::mouseMoveEvent(QMouseEvent *e)
{
    QMainWindow::mouseMoveEvent(e);
    if (e->buttons() & Qt::LeftButton) {
        move(e->globalPosition().toPoint() - dragPosition);
        e->accept();
    }
}

void MainWindow::startTicking()
{
    connect(&timer, &QTimer::timeout, this, &MainWindow::timerUpdate);
    timer.setInterval(200);
    timer.start();
}

void MainWindow::timerUpdate()
{
    if (tickCount++ != ticksPerDay)
        return;
    tickCount = 0;
    if (!ConfigStore::instance()
             .value(ConfigKey::VersionCheckAuto, configdefault::versionCheckAuto)
             .toBool())
        return;
    // Owned by the window; it stays idle under it once answered.
    auto *versionCheck = new VersionCheck(this, false);
    QTimer::singleShot(0, versionCheck, &VersionCheck::check);
}

void MainWindow::on_actionConfig_triggered()
{
    DialogOptions dialog(this, Qt::Dialog);
    dialog.exec();
}

void MainWindow::on_pushButtonWebsite_clicked()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(buildconfig::websiteUrl)));
}

void MainWindow::restoreSettings()
{
    ConfigStore &settings = ConfigStore::instance();
    if (settings.value(ConfigKey::IsFirstStart, configdefault::isFirstStart).toBool())
        resize(minimumSizeHint().expandedTo(minimumSize()).width(), minimumSizeHint().height());

    if (settings.value(ConfigKey::RestoreGeometry, configdefault::restoreGeometry).toBool()) {
        restoreGeometry(QByteArray::fromHex(
            settings.value(ConfigKey::WindowGeometry, QVariant()).toByteArray()));
        const QRect desktop = screen() ? screen()->virtualGeometry() : QRect();
        const QPoint position = pos();
        if (position.x() < 0 || position.y() < 0 || position.x() > desktop.width() - 50
            || position.y() > desktop.height() - 50)
            move(50, 50);
    } else if (settings.value(ConfigKey::RestoreLayout, configdefault::restoreLayout).toBool()) {
        restoreState(
            QByteArray::fromHex(settings.value(ConfigKey::WindowState, QVariant()).toByteArray()),
            0);
        keepToolBarReachable();
    }
    storeOptions();
}

void MainWindow::makeSettingsReachable()
{
    // The desktop's own binding for preferences, where it has one, and Ctrl+, always.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Preferences);
    const QKeySequence preferences(Qt::CTRL | Qt::Key_Comma);
    if (!keys.contains(preferences))
        keys.prepend(preferences);
    ui->actionConfig->setShortcuts(keys);
    // Tool bar buttons take no focus of their own; this one is the way to the options.
    if (QWidget *button = ui->toolBar->widgetForAction(ui->actionConfig)) {
        button->setFocusPolicy(Qt::TabFocus);
        setTabOrder(ui->pushButtonWebsite, button);
    }
    // The window opens at the start of the tab order.
    ui->comboBox->setFocus();
}

void MainWindow::keepToolBarReachable()
{
    // A tool bar restored floating would stay hidden for good, since a window not yet shown
    // does not show its floating tool windows; hidden or in an area it may not use, it is
    // just as lost. It carries the only Settings button.
    QToolBar *bar = ui->toolBar;
    if (bar->isFloating() || !bar->isAreaAllowed(toolBarArea(bar)))
        addToolBar(Qt::TopToolBarArea, bar);
    bar->setVisible(true);
}

void MainWindow::storeOptions()
{
    // The options dialog writes its four options, with their defaults where missing.
    DialogOptions hidden(this, Qt::Dialog);
    hidden.saveSettings();
}

void MainWindow::saveSettings()
{
    storeOptions();
    ConfigStore &settings = ConfigStore::instance();
    settings.setValue(ConfigKey::WindowStayOnTop, windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The window is fully transparent only while the start-up is still under way; an
    // end at that point keeps the stored opacity.
    if (windowOpacity() > 0.0)
        settings.setValue(ConfigKey::WindowOpacity,
                          static_cast<int>(windowOpacity() * 100 + 0.5) / 100.0);
    setWindowOpacity(0.0);
    if (settings.value(ConfigKey::RestoreGeometry, configdefault::restoreGeometry).toBool())
        settings.setValue(ConfigKey::WindowGeometry, saveGeometry().toHex());
    if (settings.value(ConfigKey::RestoreLayout, configdefault::restoreLayout).toBool())
        settings.setValue(ConfigKey::WindowState, saveState(0).toHex());
    settings.setValue(ConfigKey::IsFirstStart, false);
    settings.save();
}
