#pragma once

#include <QWidget>

namespace Ui {
class KeysPage;
}

// The settings' "Keys" page: the keys signatures are checked against, with their name,
// fingerprint and where they come from. Keys the user added can be removed; the system's
// release keyrings are shown but stay. Nothing is ever fetched.
class KeysPage : public QWidget
{
    Q_OBJECT

public:
    explicit KeysPage(QWidget *parent = nullptr);
    ~KeysPage() override;

    // Reads the trusted keyrings again.
    void reload();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_pushButtonAdd_clicked();
    void on_pushButtonRemove_clicked();

private:
    void updateButtons();

    Ui::KeysPage *ui;
};
