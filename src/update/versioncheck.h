#pragma once

#include "updatereply.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>

class QNetworkReply;
class QWidget;

// Asks the update server whether a newer release exists and tells the user.
// Automatic checks keep quiet unless there is news and ask at most once a day.
class VersionCheck : public QObject
{
    Q_OBJECT

public:
    explicit VersionCheck(QWidget *parent, bool manualCheck);
    ~VersionCheck() override;

    // A silence this long, in milliseconds, ends the request as a network error; 30 s unless
    // set before check() runs.
    void setTransferTimeout(int msecs);
    // The whole exchange, redirects and a slow body included, ends as a failure after this
    // many milliseconds; 60 s unless set before check() runs.
    void setDeadline(int msecs);

signals:
    // The check is over: its answer is given and any box it showed is closed.
    void finished();

public slots:
    void check();
    void downloadFinished(QNetworkReply *reply);

private:
    void report(QNetworkReply *reply);
    void showFailure(QWidget *parentWidget, const QString &reason);

    QNetworkAccessManager manager;
    QTimer deadline;
    updatereply::Version current{};
    bool manual;
    bool beta = false;
    int transferTimeout = 30000;
    bool tooLarge = false;
};
