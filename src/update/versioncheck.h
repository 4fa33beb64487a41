#pragma once

#include "updatereply.h"

#include <QNetworkAccessManager>
#include <QObject>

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

public slots:
    void check();
    void downloadFinished(QNetworkReply *reply);

private:
    QNetworkAccessManager manager;
    updatereply::Version current{};
    bool manual;
    bool beta = false;
    int transferTimeout = 30000;
};
