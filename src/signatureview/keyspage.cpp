/*
 * Lists the trusted keys, one row per key, and lets the user add keys or remove those kept in the
 * user's own key folder. reload() builds the rows from the keyrings on disk and stores in each row
 * what removal needs later; adding, removing and a change of language all end in reload(), so the
 * list follows the disk.
 */
#include "keyspage.h"
#include "ui_keyspage.h"

#include "keyfile.h"
#include "keytrust.h"
#include "listsignature.h"
#include "nativetext.h"
#include "signaturetext.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHeaderView>
#include <QMessageBox>

namespace {

// Both are stored on column 0 of a row: the keyring's full path, and whether that keyring lies in
// the user's key folder.
constexpr int KeyringRole = Qt::UserRole;
constexpr int OwnRole = Qt::UserRole + 1;

} // namespace

KeysPage::KeysPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::KeysPage)
{
    ui->setupUi(this);
    ui->treeKeys->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui->treeKeys->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    ui->treeKeys->header()->setStretchLastSection(false);
    ui->treeKeys->setTextElideMode(Qt::ElideMiddle);
    connect(ui->treeKeys, &QTreeWidget::itemSelectionChanged, this, &KeysPage::updateButtons);
    reload();
}

KeysPage::~KeysPage()
{
    delete ui;
}

void KeysPage::reload()
{
    ui->treeKeys->clear();
    // Both sides of the comparison are cleaned, so a doubled or trailing slash does not make an
    // own keyring look like a foreign one.
    const QString ownFolder = QDir::cleanPath(KeyTrust::keyFolder());
    for (const signature::TrustedKey &trusted : signature::trustedKeys(signature::defaultKeyFolder())) {
        const QString keyring = nativetext::fromNative(trusted.keyring);
        const bool own = QDir::cleanPath(QFileInfo(keyring).absolutePath()) == ownFolder;
        auto *item = new QTreeWidgetItem(ui->treeKeys);
        // The name over its fingerprint: the page is too narrow for them side by side.
        const QString name = trusted.key.userIds.empty()
            ? QString()
            : QString::fromStdString(trusted.key.userIds.front());
        item->setText(0, name + QLatin1Char('\n')
                             + SignatureText::fingerprintText(trusted.key.fingerprint));
        // The column is elided in the middle when narrow, so the tool tip carries the whole text.
        item->setToolTip(0, item->text(0));
        item->setText(1, own ? tr("Added by you") : QFileInfo(keyring).fileName());
        item->setToolTip(1, QDir::toNativeSeparators(keyring));
        item->setData(0, KeyringRole, keyring);
        item->setData(0, OwnRole, own);
    }
    updateButtons();
}

void KeysPage::updateButtons()
{
    const QTreeWidgetItem *item = ui->treeKeys->currentItem();
    // A current item need not be a selected one, so both are asked before the button is enabled.
    ui->pushButtonRemove->setEnabled(item && item->isSelected() && item->data(0, OwnRole).toBool());
}

void KeysPage::on_pushButtonAdd_clicked()
{
    if (KeyTrust::chooseAndTrust(this))
        reload();
}

void KeysPage::on_pushButtonRemove_clicked()
{
    const QTreeWidgetItem *item = ui->treeKeys->currentItem();
    if (!item || !item->data(0, OwnRole).toBool())
        return;
    const QString keyring = item->data(0, KeyringRole).toString();
    // A keyring added from a file of several keys goes as a whole.
    QStringList names;
    // Removal works on keyring files, not on single keys: if three rows share one path, the
    // question names all three. The rows are flat, so the top level covers them.
    for (int i = 0; i < ui->treeKeys->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *other = ui->treeKeys->topLevelItem(i);
        if (other->data(0, KeyringRole).toString() == keyring)
            names << other->text(0);
    }
    const QString question = names.size() == 1
        ? tr("Stop trusting this key?\n\n%1").arg(names.first())
        : tr("These keys were added together and are removed together:\n\n%1\n\nStop trusting them?")
              .arg(names.join(QLatin1String("\n\n")));
    if (QMessageBox::question(this, tr("Remove a key"), question, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No)
        != QMessageBox::Yes)
        return;
    QFile file(keyring);
    if (!file.remove())
        QMessageBox::warning(this, tr("Remove a key"), file.errorString());
    // Runs after a failed removal too, so the list shows what is really there.
    reload();
}

void KeysPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi() reaches only the form's own texts; "Added by you" was put into the rows
        // by reload(), so they are built anew.
        reload();
    }
    QWidget::changeEvent(event);
}
