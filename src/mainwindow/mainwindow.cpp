#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "buildconfig.h"
#include "checklistwindow.h"
#include "configstore.h"
#include "dialogoptions.h"
#include "filechecksum.h"
#include "hashalgorithm.h"
#include "listrecognition.h"
#include "versioncheck.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusTipEvent>
#include <QUrl>

#include <memory>

namespace {

// Ticks of the 200 ms timer; the first automatic update check comes on the 51st tick,
// then one every 432001 ticks (about a day).
int tickCount = 431950;
constexpr int ticksPerDay = 432000;

const QString NeutralStyle = QStringLiteral("color:#444");
const QString HintStyle = QStringLiteral("color:#33a");

QString firstLocalPath(const QMimeData *data)
{
    if (!data || !data->hasFormat(QStringLiteral("text/uri-list")))
        return {};
    const QList<QUrl> urls = data->urls();
    return urls.isEmpty() ? QString() : urls.first().toLocalFile();
}

} // namespace

MainWindow::MainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , ui(new Ui::MainWindow)
    , dragPosition(0, 0)
{
    ui->setupUi(this);
}

MainWindow::~MainWindow()
{
    timer.stop();
    saveSettings();
    delete ui;
}

void MainWindow::initialize()
{
    ui->labelValid->setPixmap(QPixmap());
    ui->comboBox->addItem(QStringLiteral("MD5  (Message-Digest Algorithm)"),
                          int(HashAlgorithm::Md5));
    ui->comboBox->addItem(QStringLiteral("SHA-1 (Secure Hashing Algorithm)"),
                          int(HashAlgorithm::Sha1));

    connect(ui->lineEditCheckSumIn, &QLineEdit::textChanged, this, &MainWindow::updateChecksumIn);
    connect(ui->lineEditPath, &QLineEdit::returnPressed, this, &MainWindow::lineEditEnter);
    connect(ui->comboBox, &QComboBox::currentIndexChanged, this, &MainWindow::comboBoxChanged);

    // A file dropped anywhere on the window counts, the "Calculate Checksum" group included.
    setAcceptDrops(true);

    restoreSettings();
    statusBar()->setStyleSheet(NeutralStyle);
}

void MainWindow::calculateChecksum(const QString &path)
{
    updateChecksumIn(QString());
    if (path.isEmpty())
        return;
    // A checksum list, however it arrives, is verified in a window of its own.
    if (checklist::isChecksumList(path)) {
        ChecklistWindow::openList(path, this);
        return;
    }

    ui->lineEditPath->setText(path);
    const int algorithm = ui->comboBox->currentData().toInt();
    try {
        ui->lineEditCheckSumOut->setText(fileChecksum(algorithm, path));
        updateChecksumIn(QString());
    } catch (const QString &error) {
        statusBar()->showMessage(error);
        statusBar()->setStyleSheet(HintStyle);
        // Nothing of the previous file may stand beside a path that was not read.
        ui->lineEditCheckSumOut->clear();
        ui->labelValid->setPixmap(QPixmap());
    }
}

void MainWindow::updateChecksumIn(const QString &)
{
    // Text copied from a web page often brings blanks or a line break along.
    const QString expected = ui->lineEditCheckSumIn->text().trimmed();
    const QString generated = ui->lineEditCheckSumOut->text();
    if (expected.isEmpty() || generated.isEmpty()) {
        statusBar()->showMessage(tr("Two checksums are needed for verification.."), 2000);
        statusBar()->setStyleSheet(HintStyle);
        ui->labelValid->setPixmap(QPixmap());
    } else if (expected.toLower() == generated.toLower()) {
        statusBar()->showMessage(tr("VALID - Checksums do match"));
        statusBar()->setStyleSheet(QStringLiteral("color:#3a3"));
        ui->labelValid->setPixmap(QPixmap(QStringLiteral(":/img/enable.png")));
    } else {
        statusBar()->showMessage(tr("INVALID - Checksums do not match"));
        statusBar()->setStyleSheet(QStringLiteral("color:#a33"));
        ui->labelValid->setPixmap(QPixmap(QStringLiteral(":/img/disable.png")));
    }
}

void MainWindow::lineEditEnter()
{
    calculateChecksum(ui->lineEditPath->text());
}

void MainWindow::comboBoxChanged(int)
{
    calculateChecksum(ui->lineEditPath->text());
}

void MainWindow::on_toolButtonFolder_clicked()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Select target file"),
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
        tr("All files") + QStringLiteral(" (*)"));
    calculateChecksum(path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QString path = firstLocalPath(event->mimeData());
    if (!path.isEmpty() && QFileInfo::exists(path))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    calculateChecksum(firstLocalPath(event->mimeData()));
    event->acceptProposedAction();
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        event->accept();
        return;
    }
    QWidget::changeEvent(event);
}

bool MainWindow::event(QEvent *event)
{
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

void MainWindow::timerUpdate()
{
    if (tickCount++ != ticksPerDay)
        return;
    tickCount = 0;
    if (!ConfigStore::instance().value(ConfigKey::VersionCheckAuto, true).toBool())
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
    if (settings.value(ConfigKey::IsFirstStart, true).toBool())
        resize(minimumSizeHint().expandedTo(minimumSize()).width(), minimumSizeHint().height());

    if (settings.value(ConfigKey::RestoreGeometry, false).toBool()) {
        restoreGeometry(QByteArray::fromHex(
            settings.value(ConfigKey::WindowGeometry, QVariant()).toByteArray()));
        const QRect desktop = screen() ? screen()->virtualGeometry() : QRect();
        const QPoint position = pos();
        if (position.x() < 0 || position.y() < 0 || position.x() > desktop.width() - 50
            || position.y() > desktop.height() - 50)
            move(50, 50);
    } else if (settings.value(ConfigKey::RestoreLayout, false).toBool()) {
        restoreState(
            QByteArray::fromHex(settings.value(ConfigKey::WindowState, QVariant()).toByteArray()),
            0);
    }
    storeOptions();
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
    if (settings.value(ConfigKey::RestoreGeometry, false).toBool())
        settings.setValue(ConfigKey::WindowGeometry, saveGeometry().toHex());
    if (settings.value(ConfigKey::RestoreLayout, false).toBool())
        settings.setValue(ConfigKey::WindowState, saveState(0).toHex());
    settings.setValue(ConfigKey::IsFirstStart, false);
    settings.save();
}
