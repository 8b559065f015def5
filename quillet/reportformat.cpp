// SPDX-License-Identifier: GPL-2.0-or-later
#include "reportformat.h"

#include "modemcatalogue.h"

#include <QBuffer>
#include <QRegExp>

namespace ReportFormat {

namespace {

const QString newLine = QStringLiteral("\n");
const QString sectionEnd = QStringLiteral("\n\n");

QString yesNo(bool value)
{
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

// The pieces a reader of readLine(maxSize) gets: whole lines up to maxSize - 1 bytes, longer
// lines cut into several pieces.
QList<QByteArray> readPieces(const QByteArray &data, qint64 maxSize)
{
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QList<QByteArray> pieces;
    while (!buffer.atEnd())
        pieces.append(buffer.readLine(maxSize));
    return pieces;
}

QByteArray upToNul(const QByteArray &piece)
{
    const int nul = piece.indexOf('\0');
    return nul < 0 ? piece : piece.left(nul);
}

} // namespace

QString field(const QString &label, int width, const QString &value)
{
    return label.leftJustified(width, QLatin1Char(' ')) + value;
}

QString systemSection(const QString &name, const QString &release, const QString &kernel,
                      const QString &processor, const QString &architecture)
{
    QString text = QStringLiteral("System:\n");
    text += field(QStringLiteral("  Distribution name: "), 30, name) + newLine;
    text += field(QStringLiteral("  Distribution release: "), 30, release) + newLine;
    text += field(QStringLiteral("  Kernel release: "), 30, kernel) + newLine;
    text += field(QStringLiteral("  Processor architecture: "), 30, processor) + newLine;
    text += field(QStringLiteral("  System architecture: "), 30, architecture) + newLine;
    return text + sectionEnd;
}

QString usbSection(const QByteArray &lsusbOutput)
{
    // The dot also matches a line end here, so the description keeps the line's own line end.
    QRegExp device(QStringLiteral(
        "(\\s{2}Bus [0-9]{3} Device [0-9]{3}: )\\s*(ID .{4}:.{4}\\s+.{0,100})\\s*$"));
    QString text = QStringLiteral("USB devices:\n");
    for (const QByteArray &piece : readPieces(lsusbOutput, 150)) {
        const QString line = QStringLiteral("  ") + QString::fromLocal8Bit(upToNul(piece));
        if (device.indexIn(line) < 0)
            continue;
        QString description = device.cap(2);
        // The last line of the output may lack its line end; the next device must not join it.
        if (!description.endsWith(newLine))
            description += newLine;
        text += field(device.cap(1), 30, description);
    }
    return text + sectionEnd;
}

QString interfacesSection(const QList<InterfaceInfo> &interfaces)
{
    QString text;
    for (const InterfaceInfo &iface : interfaces) {
        text += QStringLiteral("Interface ") + iface.name + QStringLiteral(":\n");
        text += field(QStringLiteral("  Interface is up: "), 30, yesNo(iface.up)) + newLine;
        text +=
            field(QStringLiteral("  Interface is running: "), 30, yesNo(iface.running)) + newLine;
        text +=
            field(QStringLiteral("  Interface is PointToPoint: "), 30, yesNo(iface.pointToPoint)) +
            newLine;
        text +=
            field(QStringLiteral("  Interface is LoopBack: "), 30, yesNo(iface.loopBack)) + newLine;
        text += field(QStringLiteral("  Interface can Multicast: "), 30, yesNo(iface.multicast)) +
                newLine;
        text += field(QStringLiteral("  Interface can Broadcast: "), 30, yesNo(iface.broadcast)) +
                newLine;
        text += field(QStringLiteral("  Hardware address: "), 30, iface.hardwareAddress) + newLine;
        for (const AddressEntry &entry : iface.addresses) {
            text += field(QStringLiteral("  Broadcast address: "), 30, entry.broadcast) + newLine;
            text += field(QStringLiteral("  IP address: "), 30, entry.ip) + newLine;
            text += field(QStringLiteral("  Netmask address: "), 30, entry.netmask) + newLine;
        }
        text += sectionEnd;
    }
    return text;
}

QString dnsSection(const QByteArray &resolvConf, bool resolvConfRead)
{
    QString text = QStringLiteral("DNS servers:\n");
    if (!resolvConfRead)
        return text;
    // Only an IPv4 address that ends the line counts; the dots match any character.
    QRegExp server(
        QStringLiteral("(nameserver\\s+)([0-9]{1,3}.[0-9]{1,3}.[0-9]{1,3}.[0-9]{1,3})\\s*$"));
    int number = 1;
    for (const QByteArray &piece : readPieces(resolvConf, 40)) {
        const QString line = QString::fromLocal8Bit(piece);
        if (!line.startsWith(QLatin1String("nameserver")) || server.indexIn(line) < 0)
            continue;
        text += field(QStringLiteral("  DNS server %1: ").arg(number), 30, server.cap(2)) + newLine;
        ++number;
    }
    return text + sectionEnd;
}

QString firmwareDirectory()
{
    return QStringLiteral("/lib/firmware");
}

namespace {
// The driver that keeps its firmware in a directory of its own, and that directory.
QPair<QString, QString> driverWithOwnDirectory()
{
    for (const auto &entry : ModemCatalogue::firmware())
        if (entry.second->destination != firmwareDirectory())
            return {entry.first, entry.second->destination};
    return {};
}
} // namespace

QString driverFirmwareDirectory()
{
    return driverWithOwnDirectory().second;
}

QString firmwareSection(const QStringList &firmwareNames, const QStringList &driverDirectoryNames)
{
    const QString found = QStringLiteral("  Found %1 firmware: ");
    QString text = QStringLiteral("Firmware:\n");
    const auto shipped = ModemCatalogue::firmware();
    for (const QString &name : firmwareNames) {
        for (const auto &entry : shipped) {
            if (entry.second->destination == firmwareDirectory() && name.startsWith(entry.first)) {
                text += field(found.arg(entry.first), 30, name);
                break;
            }
        }
        text += newLine;
    }
    const QString driver = driverWithOwnDirectory().first;
    for (const QString &name : driverDirectoryNames)
        text += field(found.arg(driver), 30, name) + newLine;
    return text + sectionEnd;
}

QString routingSection(const QByteArray &routeOutput)
{
    const QString address = QStringLiteral("([0-9]{1,3}.[0-9]{1,3}.[0-9]{1,3}.[0-9]{1,3})");
    // Metrics of current systems reach five digits (20100, 20600): any run of digits counts.
    const QString number = QStringLiteral("([0-9]+)");
    // The interface is the rest of the line, whole: enp0s3, wlp2s0, ppp0.
    QRegExp route(address + QStringLiteral("\\s+") + address + QStringLiteral("\\s+") + address +
                  QStringLiteral("\\s+([A-Z]{1,2})\\s+") + number + QStringLiteral("\\s+") +
                  number + QStringLiteral("\\s+") + number + QStringLiteral("\\s+(\\S+)$"));
    auto row = [](const QStringList &cells) {
        QString line = QStringLiteral("  ");
        for (int i = 0; i < 3; ++i)
            line += cells.at(i).leftJustified(15, QLatin1Char(' '));
        for (int i = 3; i < 7; ++i)
            line += cells.at(i).leftJustified(10, QLatin1Char(' '));
        return line + cells.at(7) + QStringLiteral("\n");
    };
    QString text = QStringLiteral("Routing table:\n");
    text += row({QStringLiteral("Destination"), QStringLiteral("Gateway"),
                 QStringLiteral("Genmask"), QStringLiteral("Flags"), QStringLiteral("Metric"),
                 QStringLiteral("Ref"), QStringLiteral("Use"), QStringLiteral("Iface")});
    for (const QByteArray &piece : readPieces(routeOutput, 150)) {
        const QString line = QString::fromLocal8Bit(piece).trimmed();
        if (route.indexIn(line) < 0 || route.cap(8) == QLatin1String("lo"))
            continue;
        QStringList cells;
        for (int i = 1; i <= 8; ++i)
            cells.append(route.cap(i));
        text += row(cells);
    }
    return text + sectionEnd;
}

QString permissionsSection(const QList<FilePermissions> &files)
{
    static const struct
    {
        const char *label;
        QFileDevice::Permission permission;
    } checks[] = {
        {"ReadOwner: ", QFileDevice::ReadOwner},   {"WriteOwner: ", QFileDevice::WriteOwner},
        {"ExeOwner: ", QFileDevice::ExeOwner},     {"ReadUser: ", QFileDevice::ReadUser},
        {"WriteUser: ", QFileDevice::WriteUser},   {"ExeUser: ", QFileDevice::ExeUser},
        {"ReadGroup: ", QFileDevice::ReadGroup},   {"WriteGroup: ", QFileDevice::WriteGroup},
        {"ExeGroup: ", QFileDevice::ExeGroup},     {"ReadOther: ", QFileDevice::ReadOther},
        {"WriteOther: ", QFileDevice::WriteOther}, {"ExeOther: ", QFileDevice::ExeOther},
    };
    QString text = QStringLiteral("Permissions:\n");
    for (const FilePermissions &file : files) {
        text += QStringLiteral("  ") + file.path + QStringLiteral(":\n");
        for (const auto &check : checks)
            text += QStringLiteral("    ") +
                    field(QLatin1String(check.label), 14,
                          yesNo(file.exists && file.permissions.testFlag(check.permission))) +
                    newLine;
        text += newLine;
    }
    return text + sectionEnd;
}

QByteArray kernelLogText(const QByteArray &buffer)
{
    QByteArray text;
    text.reserve(buffer.size());
    int i = 0;
    const int n = buffer.size();
    while (i < n) {
        // At the start of each line, the first one included, a priority marker "<d>" goes.
        if (i + 2 < n && buffer.at(i) == '<' && buffer.at(i + 1) >= '0' &&
            buffer.at(i + 1) <= '9' && buffer.at(i + 2) == '>')
            i += 3;
        const int end = buffer.indexOf('\n', i);
        const int next = end < 0 ? n : end + 1;
        text.append(buffer.constData() + i, next - i);
        i = next;
    }
    return text;
}

QStringList wrapSummaryLine(const QString &line)
{
    const int width = 50;
    QStringList pieces;
    QString rest = line;
    while (rest.size() > width) {
        const int blank = rest.lastIndexOf(QLatin1Char(' '), width);
        if (blank < 0)
            break;
        pieces.append(rest.left(blank));
        rest = rest.mid(blank + 1);
    }
    pieces.append(rest);
    return pieces;
}

QString questionnaireText(const QList<bool> &answers, const QString &summary)
{
    QString text;
    for (int i = 0; i < answers.size(); ++i)
        text += QStringLiteral("Answer %1: ").arg(i + 1) +
                (answers.at(i) ? QStringLiteral("Yes.\n") : QStringLiteral("No.\n"));
    text += QStringLiteral("\n\nSummary:\n");
    const QStringList lines = summary.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines)
        for (const QString &piece : wrapSummaryLine(line))
            text += QStringLiteral("  ") + piece + newLine;
    return text + QStringLiteral("\n\n");
}

} // namespace ReportFormat
