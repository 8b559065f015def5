// SPDX-License-Identifier: GPL-2.0-or-later
#include "monitoring.h"

#include <QList>
#include <QRegExp>

QString Monitoring::defaultRouteInterface(const QByteArray &routeTable)
{
    static const QRegExp interfaceName(QStringLiteral("[a-z]{3,4}[0-9]{1}"));
    QString last;
    const QList<QByteArray> lines = routeTable.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i).simplified().split(' ');
        if (fields.size() < 8)
            continue;
        // Destination and mask both 0: the default route.
        if (fields.at(1) == "00000000" && fields.at(7) == "00000000")
            return QString::fromLatin1(fields.at(0));
        if (interfaceName.indexIn(QString::fromLatin1(fields.at(0))) >= 0)
            last = QString::fromLatin1(fields.at(0));
    }
    return last.isEmpty() ? QStringLiteral("...") : last;
}

QTime Monitoring::parseElapsedTime(const QByteArray &line)
{
    QRegExp elapsed(QStringLiteral("\\s*([0-9]{2})?:?([0-9]{2}):([0-9]{2})"));
    if (elapsed.indexIn(QString::fromLatin1(line.left(50))) < 0)
        return QTime();
    return QTime(elapsed.cap(1).toInt(), elapsed.cap(2).toInt(), elapsed.cap(3).toInt());
}

qint64 Monitoring::secondsSinceStart(const QByteArray &stat, const QByteArray &uptime,
                                     long ticksPerSecond)
{
    // The name in parentheses may hold blanks and parentheses: the fields count from the last
    // ')', where the third field (the state) begins.
    const int close = stat.lastIndexOf(')');
    if (close < 0 || ticksPerSecond <= 0)
        return -1;
    const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
    bool startOk = false;
    bool upOk = false;
    const qint64 startTicks = fields.value(22 - 3).toLongLong(&startOk);
    const double up = uptime.simplified().split(' ').value(0).toDouble(&upOk);
    if (!startOk || !upOk || startTicks < 0)
        return -1;
    return qMax<qint64>(0, qint64(up - double(startTicks) / double(ticksPerSecond)));
}

QTime Monitoring::clockTime(qint64 seconds)
{
    return QTime(0, 0).addSecs(int(seconds % 86400));
}

qint64 Monitoring::pidFromText(const QByteArray &text)
{
    int i = 0;
    while (i < text.size() && !(text.at(i) >= '0' && text.at(i) <= '9'))
        ++i;
    qint64 pid = 0;
    for (; i < text.size() && text.at(i) >= '0' && text.at(i) <= '9'; ++i) {
        pid = pid * 10 + (text.at(i) - '0');
        if (pid > 0x7fffffff)
            return 0;
    }
    return pid;
}

Monitoring::RateMeter::Rates Monitoring::RateMeter::sample(quint64 rx, quint64 tx)
{
    Rates rates;
    if (m_started) {
        rates.rx = rx >= m_lastRx ? rx - m_lastRx : 0;
        rates.tx = tx >= m_lastTx ? tx - m_lastTx : 0;
    }
    m_started = true;
    m_lastRx = rx;
    m_lastTx = tx;
    return rates;
}
