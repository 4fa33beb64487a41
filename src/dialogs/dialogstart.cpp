#include "dialogstart.h"
#include "ui_dialogstart.h"

#include "buildconfig.h"
#include "configstore.h"
#include "faderwidget.h"
#include "languagemanager.h"
#include "resources.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>

namespace {

// "http://www.example.org" + "/products" gives the link to that page, shown as
// "example.org/products".
QString siteLink(const QString &path)
{
    const QString address = QString::fromUtf8(buildconfig::websiteUrl) + path;
    QString domain = QUrl(address).host();
    if (domain.startsWith(QLatin1String("www.")))
        domain.remove(0, 4);
    return QStringLiteral("<a href='%1'>%2</a>").arg(address, (domain + path).toHtmlEscaped());
}

} // namespace

DialogStart::DialogStart(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(new Ui::DialogStart)
{
    ui->setupUi(this);
    ui->labelVersion->setPixmap(
        resources::pixmap(QStringLiteral(":/img/titlebar.png"), devicePixelRatioF()));
    ui->stackedWidget->setCurrentIndex(0);
    updateInfoText();

    connect(ui->listLocale, &QTreeWidget::itemSelectionChanged, this, &DialogStart::retranslate);
    connect(ui->buttonNext, &QPushButton::clicked, this, &DialogStart::buttonNextPressed);
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this, &DialogStart::fadeInWidget);

    // Connected first, so that the row the fill selects is applied at once.
    LanguageManager::instance()->fillLanguageTree(ui->listLocale);

    ui->buttonNext->setFocus();
    show();
}

DialogStart::~DialogStart()
{
    // An end by the system while the dialog waits keeps none of its choices.
    if (lastPageDone)
        ConfigStore::instance().setValue(ConfigKey::VersionCheckAuto,
                                         ui->checkBoxFinal->isChecked());
    delete ui;
}

void DialogStart::retranslate()
{
    if (const QTreeWidgetItem *item = ui->listLocale->currentItem())
        LanguageManager::instance()->setLanguage(item->text(0));
    // The other texts follow with the language-change event.
    updateInfoText();
}

void DialogStart::buttonNextPressed()
{
    if (ui->stackedWidget->currentIndex() == 0) {
        ui->stackedWidget->setCurrentIndex(1);
    } else {
        lastPageDone = true;
        close();
    }
}

void DialogStart::fadeInWidget(int index)
{
    if (faderWidget)
        faderWidget->close();
    // The page comes out of the dialog's own background; a colour without a value would
    // paint a black veil.
    faderWidget = new FaderWidget(ui->stackedWidget->widget(index), QColor(QStringLiteral("#eee")));
    faderWidget->start();
}

void DialogStart::updateInfoText()
{
    const QString text = QStringLiteral("<span style='font-weight:bold;color:#333;font-size:14px'>")
        + QStringLiteral("<h3>")
        + tr("We would like to thank you for your confidence and hope you'll enjoy our software.")
        + QStringLiteral("</h3>") + QStringLiteral("<p>") + tr("Discover more products from us:")
        + QStringLiteral("<br/>") + siteLink(QStringLiteral("/products")) + QStringLiteral("</p>")
        + QStringLiteral("<p>") + tr("We are looking for native speaking translators.")
        + QStringLiteral("<br/>") + tr("Please contact us at: ") + QStringLiteral("<br/>")
        + siteLink(QStringLiteral("/contact")) + QStringLiteral("</p></span>");
    ui->textBrowser->setHtml(text);
}

void DialogStart::mousePressEvent(QMouseEvent *event)
{
    // No title bar: the dialog is moved by dragging it anywhere.
    if (event->button() == Qt::LeftButton) {
        dragPosition = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
    }
}

void DialogStart::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        move(event->globalPosition().toPoint() - dragPosition);
        event->accept();
    }
}

void DialogStart::keyPressEvent(QKeyEvent *event)
{
    // Not handed to QDialog, which would close on Escape.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
}

void DialogStart::closeEvent(QCloseEvent *event)
{
    if (!lastPageDone)
        event->ignore();
}

void DialogStart::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
