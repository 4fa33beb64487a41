#pragma once

#include "checksumline.h"
#include "filehashing.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <vector>

namespace Ui {
class ChecklistWindow;
}

namespace checklist {
class VerifierPool;
}

class QWindow;

// A checksum list as a table: one row per listed file, filled in as the workers finish.
class ChecklistWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum class Verdict { Waiting, Valid, Invalid, Missing, Unreadable, NotChecked };

    // Reads the list at path and starts verifying; names are relative to the list's folder.
    explicit ChecklistWindow(const QString &listPath, QWidget *parent = nullptr);
    ~ChecklistWindow() override;

    // Opens a window of its own for the list, deleted when closed.
    static ChecklistWindow *openList(const QString &listPath, QWidget *parent);

    int rowCount() const { return int(rows.size()); }
    Verdict verdict(int row) const { return rows.at(std::size_t(row)).verdict; }
    // The file a row stands for, as it is opened.
    QString filePath(int row) const { return rows.at(std::size_t(row)).path; }
    bool isRunning() const { return pool != nullptr; }
    // The status bar's summary, for example "37 valid, 2 invalid, 1 missing".
    QString summary() const;

signals:
    void finished();

public slots:
    void cancel();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_pushButtonCancel_clicked();
    void on_checkBoxProblemsOnly_toggled(bool checked);
    void on_tableWidget_cellDoubleClicked(int row, int column);

private:
    struct Row
    {
        checklist::ChecksumLine line;
        QString path;
        Verdict verdict = Verdict::Waiting;
        qint64 size = -1;
    };

    // Centres the window over its parent, or on the screen when the parent is hidden, and
    // shows it; once.
    void placeAndShow();
    void readList(const QString &listPath);
    void fillTable();
    void start();
    void showRow(int row);
    void updateRowVisibility(int row);
    void setVerdict(Row &row, Verdict verdict);
    int count(Verdict verdict) const { return counts[std::size_t(verdict)]; }
    void takeOutcome(std::size_t row, const checklist::FileOutcome &outcome);
    void stop(Verdict forLeft);
    void retranslate();

    Ui::ChecklistWindow *ui;
    QString listName;
    std::vector<Row> rows;
    int improperLines = 0;
    bool listUnreadable = false;
    int done = 0;
    // Rows per verdict, kept as verdicts change so the summary costs nothing per result.
    std::array<int, 6> counts{};
    std::unique_ptr<checklist::VerifierPool> pool;
    // The parent's window while the window waits for it to be exposed.
    QPointer<QWindow> placementParent;
};
