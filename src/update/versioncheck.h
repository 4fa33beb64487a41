#pragma once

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

public slots:
    void check();
    void downloadFinished(QNetworkReply *reply);

private:
    QNetworkAccessManager manager;
    quint32 versionMajor = 0;
    quint32 versionMinor = 0;
    quint32 versionRelease = 0;
    quint32 versionBuild = 0;
    bool manual;
    bool beta = false;
};
