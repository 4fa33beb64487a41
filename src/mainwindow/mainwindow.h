#pragma once

#include "checksumcalculation.h"
#include "listfinder.h"

#include <QFutureWatcher>
#include <QMainWindow>
#include <QPoint>
#include <QTimer>

class FileSignatureStatus;
class QLabel;
class QProgressBar;
class QShortcut;
class QToolButton;

namespace Ui {
class MainWindow;
}

// The window in which a file is checked.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~MainWindow() override;

    // Second construction step: algorithm list, connections, saved geometry.
    void initialize();
    // Starts computing the checksum of the file at path on the worker thread, cancelling
    // any computation still running, and shows the verdict when the result arrives; an
    // empty path only compares the two fields. The path is native text (nativetext.h); it
    // is classified here, once: a list opens in a window of its own, a stream is not read.
    void calculateChecksum(const QString &path);
    // What the program was started with: a folder opens the Create Checksum List window
    // over this one, anything else is calculated.
    void openEntry(const QString &path);
    // Compares two files (native text) by their checksums with the algorithm chosen, both
    // read at once; files of different sizes differ without being read.
    void compareFiles(const QString &first, const QString &second);
    bool isComparing() const { return !comparedPath.isEmpty(); }
    // Stops the running computation and says so; nothing of it reaches the fields.
    void cancelCalculation();
    bool isCalculating() const { return calculation.isRunning() || comparison.isRunning(); }
    // Starts the 200 ms tick of the automatic update check.
    void startTicking();
    void restoreSettings();
    void saveSettings();
    void showWindowMenu(QContextMenuEvent *event, const QStringList &labels);
    // True from naming a file until what was found beside it is in the field.
    bool isLookingBesideFile() const { return !lookedUpPath.isEmpty(); }

    // The menu item that an opacity checks: 0 to 3 for 25 % to 100 %.
    static int opacityMenuIndex(double opacity);

signals:
    // A computation was handed to the worker thread.
    void calculationStarted(const QString &path, int algorithm);
    // The computation ended with a checksum, a failure or a cancel.
    void calculationEnded();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

protected slots:
    void on_toolButtonFolder_clicked();
    void updateChecksumIn(const QString &text);
    void checksumInEdited(const QString &text);
    void lineEditEnter();
    void comboBoxChanged(int index);
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void timerUpdate();
    void on_actionConfig_triggered();
    void on_pushButtonWebsite_clicked();

private:
    void storeOptions();
    // Selects the algorithm whose length the expected checksum has; pasted text is first
    // cut down to the checksum it holds.
    void matchAlgorithmToChecksum(bool pasted);
    void createProgressPanel();
    void retranslateProgressPanel();
    // The kept path's checksum again, the file being what it was when it was named.
    void startCalculation(const QString &path);
    void showResult(const QString &checksum, const QString &also);
    // The expected checksum has the digit count that algorithm shares with another: the
    // computation gives both candidates from its one read.
    bool wantsBothCandidates(int algorithm) const;
    // The other candidate matched: its algorithm is selected without a new computation.
    void switchToOtherCandidate();
    void showFailure(const QString &error);
    // Each of the two files of a comparison has its checksum.
    void takeComparedChecksum(int file, const QString &checksum);
    // Asks for a folder and opens the Create Checksum List window on it.
    void createList();
    void updateProgressText();
    // Leaves the computing state; the caller says what the status bar shows next.
    void endCalculation();
    // Shortcut and keyboard focus for the Settings button; first focus on the algorithm.
    void makeSettingsReachable();
    // After a restored layout: the tool bar docked and shown.
    void keepToolBarReachable();

    // Where the expected checksum came from; the automatic ones give way to a paste.
    enum class ExpectedOrigin { None, User, BesideFile, Clipboard };
    void showVerdict(bool valid, const QString &message);
    // Looks in the file's folder, off this thread, for a list that names it.
    void lookBesideFile(const QString &path);
    void applyFinding();
    // Takes a checksum the clipboard holds while the expected field is empty.
    void takeClipboardChecksum();
    // Puts a checksum found for the file in the field, with its algorithm and its source.
    void fillExpected(const QString &checksum, int algorithm, const QString &source,
                      ExpectedOrigin origin);
    // Where the expected checksum came from, or why none was filled, in the status bar.
    void showExpectedNote(const QString &note);

    Ui::MainWindow *ui;
    QPoint dragPosition;
    // The path last put in the Path field, as native text; the field shows it for display.
    QString keptPath;
    // What the kept path named when it was put there.
    bool keptPathIsStream = false;
    QTimer timer;
    // The expected-checksum field before its latest change, and its text when the
    // algorithm was last matched to it.
    QString checksumInBefore;
    QString matchedChecksum;
    // The other candidate of the latest result and its algorithm (-1 for none), and whether
    // the latest computation was asked for both.
    QString otherChecksum;
    int otherAlgorithm = -1;
    bool bothCandidates = false;
    ExpectedOrigin expectedOrigin = ExpectedOrigin::None;
    // A checksum is being typed: no verdict until it is as long as the generated one.
    bool typing = false;
    // Shown instead of the request for two checksums while the expected field is empty.
    QString expectedNote;
    // The clipboard was looked at since it last changed.
    bool clipboardLooked = false;
    QFutureWatcher<listfinder::Finding> listLookup;
    // The file the lookup is for.
    QString lookedUpPath;

    ChecksumCalculation calculation;
    // The second file of a comparison, read beside the first; its path while it runs.
    ChecksumCalculation comparison;
    QString comparedPath;
    QString comparedChecksums[2];
    // The second file of the last comparison, compared again when the algorithm changes.
    QString comparedSecond;
    // Computations shorter than its interval show no progress at all.
    QTimer progressDelay;
    QWidget *progressPanel = nullptr;
    QLabel *progressLabel = nullptr;
    QProgressBar *progressBar = nullptr;
    QToolButton *cancelButton = nullptr;
    QShortcut *cancelShortcut = nullptr;
    // The file's own signature, beside the verdict.
    FileSignatureStatus *signatureStatus = nullptr;
};
