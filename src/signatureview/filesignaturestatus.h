#pragma once

#include "signaturestate.h"

#include <QWidget>

#include <atomic>
#include <memory>

class QLabel;
class QToolButton;

// The state of a file's own detached signature (FILE.sig, FILE.asc) in the main window's
// status bar, beside VALID/INVALID: a small shield and a short text, the full state as
// its tool tip, and "Trust this key…" for a key not trusted yet. Hidden for a file without
// one. The file is authentic when the signature is
// good, whatever its checksum says.
class FileSignatureStatus : public QWidget
{
    Q_OBJECT

public:
    explicit FileSignatureStatus(QWidget *parent = nullptr);
    ~FileSignatureStatus() override;

    // Checks the signature beside the file, in the background; a check still running for
    // another file is stopped and its answer dropped.
    void check(const QString &path);
    const signature::Verdict &verdict() const { return shown; }
    QString text() const;

signals:
    void checked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showVerdict(const signature::Verdict &verdict);
    void stopRunning();

    void trustKey();

    QLabel *shield;
    QLabel *label;
    QToolButton *trustButton;
    QString checkedPath;
    signature::Verdict shown;
    bool checking = false;
    std::shared_ptr<std::atomic<bool>> stop;
};
