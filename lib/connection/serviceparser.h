// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QFile>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// The provider database (services.xml): countries, their providers, and for one provider the ATM
// path and channel, the PPP protocol and the DNS servers. Answers through signals, emitted before
// each call returns, so the wizard and the text mode can hook their own slots to it.
class ServiceParser : public QObject {
    Q_OBJECT
public:
    explicit ServiceParser(const QString &fileName);

    // The database a front end should open: configs/services.xml beside the program, then
    // ../configs/services.xml, then the built-in copy. An external file overrides the built-in one.
    static QString findDatabase(const QString &programDir);

    void getCountries();

    // Why the file given could not be used and the built-in database was read instead; empty
    // when it was used.
    QString problem() const;

public slots:
    void getServicesForCountry(const QString &ccode);
    void requestServiceData(const QString &service);

signals:
    void countriesMap(const QMap<int, QString> &cMap);
    void servicesMap(const QMap<int, QString> &sMap);
    void foundCountry(const QString &str);
    void foundService(const QString &str);
    void sendServiceData(const int &VPI, const int &VCI, const QString &protocol,
                         const QStringList &dnsServers);
    // Instead of sendServiceData when the provider's line settings are out of range.
    void serviceRefused(const QString &reason);

private:
    QString load(); // why the current file cannot serve, or empty

    QString m_problem;
    QDomDocument m_document;
    QFile m_file;
    QDomNodeList m_countries;
    int m_countriesCount;
    QString m_chosenCountry;
    QDomNodeList m_services;
    quint16 m_VPI;
    quint16 m_VCI;
    QString m_protocol;
    QStringList m_dnsServers;
    QString m_currentCode;
    QDomElement m_vpiElement;
    QDomElement m_vciElement;
    QDomElement m_protocolElement;
    QDomElement m_dns1Element;
    QDomElement m_dns2Element;
};
