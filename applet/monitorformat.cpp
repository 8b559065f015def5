// SPDX-License-Identifier: GPL-2.0-or-later
#include "monitorformat.h"

#include <QCoreApplication>

namespace MonitorFormat {

QString rate(uint bytesPerSecond)
{
    if (bytesPerSecond <= 1023)
        return QCoreApplication::translate("Monitor", "%1 B/s").arg(bytesPerSecond);
    return QCoreApplication::translate("Monitor", "%1 KB/s").arg(bytesPerSecond / 1024);
}

QString megabytes(double bytes)
{
    return QCoreApplication::translate("Monitor", "%1 MB")
        .arg(QString::number(bytes * (1.0 / 1048576), 'f', 2));
}

QString connectionTime(int h, int m, int s)
{
    if (h < 0 || m < 0 || m > 59 || s < 0 || s > 59)
        return QStringLiteral("...");
    return QStringLiteral("%1:%2:%3")
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'));
}

} // namespace MonitorFormat
