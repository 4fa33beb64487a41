/*
 * Shows a verdict as a shield, a sentence and a coloured frame. setVerdict() stores the verdict
 * and its subject, and showVerdict() draws from these members alone, so a change of language can
 * redraw without a new verdict. The banner trusts no key itself: its button only emits a signal.
 */
#include "signaturebanner.h"
#include "ui_signaturebanner.h"

#include "resources.h"

#include <QEvent>
#include <QStyle>

SignatureBanner::SignatureBanner(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::SignatureBanner)
{
    ui->setupUi(this);
    hide();
}

SignatureBanner::~SignatureBanner()
{
    delete ui;
}

void SignatureBanner::setVerdict(const signature::Verdict &verdict,
                                 SignatureText::Subject signedSubject)
{
    shown = verdict;
    subject = signedSubject;
    showVerdict();
    show();
}

QString SignatureBanner::text() const
{
    return ui->labelState->text();
}

void SignatureBanner::showVerdict()
{
    const QString shield = SignatureText::shieldPath(shown.state);
    ui->labelShield->setVisible(!shield.isEmpty());
    if (!shield.isEmpty())
        ui->labelShield->setPixmap(resources::pixmap(shield, devicePixelRatioF()));
    ui->labelState->setText(SignatureText::stateText(shown, subject));
    ui->pushButtonTrust->setVisible(shown.state == signature::State::UnknownKey);
    // The frame's colours follow the state (see the form's style sheet).
    const char *tone = "none";
    // An expired, revoked or unknown key and a check that could not be made all fall to "doubt"; a
    // missing signature keeps "none".
    switch (shown.state) {
    case signature::State::Trusted:
        tone = "good";
        break;
    case signature::State::Bad:
        tone = "bad";
        break;
    case signature::State::NotSigned:
        break;
    default:
        tone = "doubt";
        break;
    }
    setProperty("tone", QLatin1String(tone));
    // A style sheet does not look at a changed property by itself; taking the style off and
    // putting it on again applies the new tone.
    style()->unpolish(this);
    style()->polish(this);
}

void SignatureBanner::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Puts the form's own texts back into the labels, so showVerdict() has to come after it.
        ui->retranslateUi(this);
        showVerdict();
    }
    QFrame::changeEvent(event);
}

void SignatureBanner::on_pushButtonTrust_clicked()
{
    emit trustKeyRequested();
}
