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

    // The exit status once the worker has finished: 0, or failedExitStatus when a step failed.
    static constexpr int failedExitStatus = 3;
    int exitStatus() const;

signals:
    void volumeSelected(int index);
    void finished();

public slots:
    void printMessage(QString message);
    void setVolumesList();
    // Packages cannot be authenticated: asks whether to install them all the same.
    void askAboutUnauthenticated(QString question);
    void chooseCountry(QMap<int, QString> cMap);
    void chooseService(QMap<int, QString> sMap);
    void setServiceData(int VPI, int VCI, QString protocol, QStringList dnsServers);
    void incompatibleArch();
    void wHash();
    void separator();

private:
    enum class Step { Country, Service, Confirm, Done };
    void chooseProvider();
    void readLogin();
    void readPassword();
    QString readAccountText(const QString &prompt, const QString &emptyText, bool password = false);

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
    Step m_step = Step::Country;
    QStringList m_failures; // "step: advice" of every failed step
    int m_status = 0;       // the worker's: 1 running or done, 2 a step failed
};
