#pragma once

#include "signaturestate.h"
#include "signaturetext.h"

#include <QFrame>

namespace Ui {
class SignatureBanner;
}

// A signature's state in one line above what it signs: a shield for the state, the text,
// and "Trust this key…" where the key is unknown. Hidden until a state is set.
class SignatureBanner : public QFrame
{
    Q_OBJECT

public:
    explicit SignatureBanner(QWidget *parent = nullptr);
    ~SignatureBanner() override;

    void setVerdict(const signature::Verdict &verdict, SignatureText::Subject subject);
    const signature::Verdict &verdict() const { return shown; }
    QString text() const;

signals:
    void trustKeyRequested();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_pushButtonTrust_clicked();

private:
    void showVerdict();

    Ui::SignatureBanner *ui;
    signature::Verdict shown;
    SignatureText::Subject subject = SignatureText::Subject::List;
};
