#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Stands in for the desktop's opener of the given schemes while it exists, so that no
// browser, mail program or file manager starts, and keeps what it was asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    explicit UrlRecorder(const QStringList &schemes);
    ~UrlRecorder() override;

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url);

private:
    QStringList schemes;
};
