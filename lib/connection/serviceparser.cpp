// SPDX-License-Identifier: GPL-2.0-or-later
#include "serviceparser.h"

#include "datafile.h"

#include <QDebug>
#include <QFileInfo>

namespace {

const QString countryTag = QStringLiteral("country");
const QString serviceTag = QStringLiteral("service");

QString codeOf(const QDomNode &node) {
    return node.toElement().attribute(QStringLiteral("code"));
}

QString nameOf(const QDomNode &node) {
    return node.toElement().attribute(QStringLiteral("name"));
}

quint16 toNumber(const QDomElement &element) {
    // Empty or non-numeric text (and anything beyond 16 bits) reads as 0.
    bool ok = false;
    const quint16 value = element.text().toUShort(&ok, 10);
    return ok ? value : 0;
}

} // namespace

ServiceParser::ServiceParser(const QString &fileName)
    : QObject(nullptr), m_countriesCount(0), m_VPI(0), m_VCI(0) {
    m_file.setFileName(fileName);
    if (m_file.exists())
        qDebug() << "Using external file:" << fileName;

    // A missing or malformed file gives an empty document: no countries, no error. A file broken
    // half-way is not used in part, so a truncated copy cannot offer a shortened list.
    if (!m_document.setContent(&m_file, true))
        m_document = QDomDocument();

    const QDomElement root = m_document.documentElement();
    m_countries = root.elementsByTagName(countryTag);
    m_countriesCount = m_countries.count();
}

QString ServiceParser::findDatabase(const QString &programDir) {
    return Korvix::findDataFile(programDir, QStringLiteral("configs/services.xml"));
}

void ServiceParser::getCountries() {
    qDebug() << "Found \"country\" tags (n):" << m_countriesCount;
    QMap<int, QString> map;
    for (int i = 0; i < m_countriesCount; ++i) {
        m_currentCode = codeOf(m_countries.at(i));
        emit foundCountry(m_currentCode);
        map.insert(i + 1, m_currentCode);
    }
    emit countriesMap(map);
}

void ServiceParser::getServicesForCountry(const QString &ccode) {
    m_chosenCountry = ccode;
    QMap<int, QString> map;
    for (int i = 0; i < m_countriesCount; ++i) {
        const QDomNode country = m_countries.at(i);
        m_currentCode = codeOf(country);
        if (m_currentCode != ccode)
            continue;
        // A later country of the same name replaces the list and overwrites from number 1 on.
        m_services = country.toElement().elementsByTagName(serviceTag);
        for (int j = 0; j < m_services.count(); ++j) {
            const QString name = nameOf(m_services.at(j));
            emit foundService(name);
            map.insert(j + 1, name);
        }
    }
    emit servicesMap(map);
}

void ServiceParser::requestServiceData(const QString &service) {
    for (int i = 0; i < m_countriesCount; ++i) {
        const QDomNode country = m_countries.at(i);
        m_currentCode = codeOf(country);
        if (m_currentCode != m_chosenCountry)
            continue;
        const QDomNodeList services = country.toElement().elementsByTagName(serviceTag);
        for (int j = 0; j < services.count(); ++j) {
            const QDomElement candidate = services.at(j).toElement();
            if (nameOf(candidate) != service)
                continue;

            m_vpiElement = candidate.firstChildElement(QStringLiteral("vpi"));
            m_vciElement = candidate.firstChildElement(QStringLiteral("vci"));
            m_protocolElement = candidate.firstChildElement(QStringLiteral("protocol"));
            m_dns1Element = candidate.firstChildElement(QStringLiteral("dns_server_1"));
            m_dns2Element = candidate.firstChildElement(QStringLiteral("dns_server_2"));

            m_VPI = toNumber(m_vpiElement);
            m_VCI = toNumber(m_vciElement);
            m_protocol = m_protocolElement.text();

            m_dnsServers.clear();
            if (m_dns1Element.text().isEmpty())
                qDebug() << "DNS Server 1 is empty!";
            else
                m_dnsServers.append(m_dns1Element.text());
            if (m_dns2Element.text().isEmpty())
                qDebug() << "DNS Server 2 is empty!";
            else
                m_dnsServers.append(m_dns2Element.text());

            qDebug() << "VPI:" << m_VPI << "VCI:" << m_VCI << "PROTOCOL:" << m_protocol
                     << "\nDNS Servers:" << m_dnsServers;

            emit sendServiceData(m_VPI, m_VCI, m_protocol, m_dnsServers);
            return;
        }
    }
}
