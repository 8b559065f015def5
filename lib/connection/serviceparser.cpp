// SPDX-License-Identifier: GPL-2.0-or-later
#include "serviceparser.h"

#include "datafile.h"

#include <QDebug>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace {

const QString countryTag = QStringLiteral("country");
const QString serviceTag = QStringLiteral("service");

QString codeOf(const QDomNode &node) {
    return node.toElement().attribute(QStringLiteral("code"));
}

QString nameOf(const QDomNode &node) {
    return node.toElement().attribute(QStringLiteral("name"));
}

const QString builtInDatabase = QStringLiteral(":configs/services.xml");

// The database nests a handful of levels; a file nested far deeper is malformed, and reading it
// into a tree would exhaust the stack.
constexpr int maxDepth = 64;

// A decimal number from 0 to max, digits only: anything else is -1, never a silent 0.
int toNumber(const QDomElement &element, int max) {
    const QString text = element.text().trimmed();
    if (text.isEmpty() || text.size() > 5)
        return -1;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    const int value = text.toInt();
    return value <= max ? value : -1;
}

// Why the file cannot serve as the database, or an empty string. The whole file is checked with
// a streaming reader, which keeps no stack of its own, before any tree is built from it.
QString checkDatabase(QFile &file) {
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    QXmlStreamReader reader(&file);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > maxDepth) {
            file.close();
            return QStringLiteral("elements nested more than %1 levels deep").arg(maxDepth);
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    const QString error = reader.hasError()
        ? QStringLiteral("%1 at line %2").arg(reader.errorString()).arg(reader.lineNumber())
        : QString();
    file.close();
    return error;
}

} // namespace

ServiceParser::ServiceParser(const QString &fileName)
    : QObject(nullptr), m_countriesCount(0), m_VPI(0), m_VCI(0) {
    m_file.setFileName(fileName);
    if (m_file.exists())
        qDebug() << "Using external file:" << fileName;

    // A file broken half-way is not used in part, so a truncated copy cannot offer a shortened
    // list; and a broken copy beside the program must not hide the built-in database.
    const QString problem = load();
    if (problem.isEmpty() || fileName == builtInDatabase)
        return;
    m_problem = tr("The provider database %1 cannot be used (%2); the built-in one is used "
                   "instead.")
                    .arg(fileName, problem);
    qWarning().noquote() << m_problem;
    m_file.setFileName(builtInDatabase);
    load();
}

QString ServiceParser::load() {
    m_document = QDomDocument();
    m_countries = QDomNodeList();
    m_countriesCount = 0;
    QString problem = m_file.exists() ? checkDatabase(m_file) : QStringLiteral("no such file");
    if (problem.isEmpty() && !m_document.setContent(&m_file, true, &problem))
        m_document = QDomDocument();
    m_file.close();
    if (!problem.isEmpty())
        return problem;
    m_countries = m_document.documentElement().elementsByTagName(countryTag);
    m_countriesCount = m_countries.count();
    return m_countriesCount == 0 ? QStringLiteral("it lists no countries") : QString();
}

QString ServiceParser::problem() const {
    return m_problem;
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

            const int vpi = toNumber(m_vpiElement, 255);
            const int vci = toNumber(m_vciElement, 65535);
            // Spelled as the file's author liked: "PPPoA", " pppoe ".
            const QString protocol =
                m_protocolElement.text().toLower().simplified().remove(QLatin1Char(' '));
            if (vpi < 0 || vci < 0 ||
                (protocol != QLatin1String("pppoa") && protocol != QLatin1String("pppoe"))) {
                const QString reason =
                    tr("The provider database gives unusable line settings for %1 (VPI \"%2\", "
                       "VCI \"%3\", protocol \"%4\"): VPI must be 0 to 255, VCI 0 to 65535, "
                       "the protocol PPPoA or PPPoE.")
                        .arg(service, m_vpiElement.text(), m_vciElement.text(),
                             m_protocolElement.text());
                qWarning().noquote() << reason;
                emit serviceRefused(reason);
                return;
            }
            m_VPI = quint16(vpi);
            m_VCI = quint16(vci);
            m_protocol = protocol;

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
