// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "volume.h"

#include <QMap>
#include <QObject>
#include <QStringList>

class Korvix_Thread;
class ServiceParser;

// The terminal front end: asks for the account, the country and the provider on standard input,
// then runs the configuration worker and prints its progress.
class Korvix_Cmd : public QObject
{
    Q_OBJECT
public:
    // Runs the whole dialogue before it returns, then starts the worker.
    explicit Korvix_Cmd(int packageLock, QObject *parent = nullptr);
    ~Korvix_Cmd() override;

signals:
    void volumeSelected(int index);
    void finished();

public slots:
    void printMessage(QString message);
    void setVolumesList();
    void chooseCountry(QMap<int, QString> cMap);
    void chooseService(QMap<int, QString> sMap);
    void setServiceData(int VPI, int VCI, QString protocol, QStringList dnsServers);
    void incompatibleArch();
    void wHash();
    void separator();

private:
    void readLogin();
    void readPassword();
    QString readAccountText(const QString &prompt, const QString &emptyText);

    Korvix_Thread *m_worker;
    QList<Volume> m_volumes;
    ServiceParser *m_serviceParser;
    QString m_country;
    QString m_service;
    QString m_login;
    QString m_password;
    int m_vpi;
    int m_vci;
    bool m_pppoe;
    QString m_enterLogin;
    QString m_enterPassword;
    QString m_emptyLogin;
    QString m_emptyPassword;
    QString m_serviceName;
    QStringList m_dnsServers;
};
