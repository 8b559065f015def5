// SPDX-License-Identifier: GPL-2.0-or-later
#include "daemonproxy.h"

#include <QDBusConnectionInterface>

namespace DaemonProxy {
const QString service = QStringLiteral("com.korvix.Daemon");
const QString path = QStringLiteral("/com/korvix/Daemon");

namespace {
int timeout = 3000;
}

ComKorvixDaemonInterface *create(QObject *parent)
{
    auto *proxy = new ComKorvixDaemonInterface(service, path, QDBusConnection::systemBus(), parent);
    proxy->setTimeout(timeout);
    return proxy;
}

int callTimeout()
{
    return timeout;
}

void setCallTimeout(int milliseconds)
{
    timeout = milliseconds;
}

bool isRunning()
{
    QDBusConnectionInterface *bus = QDBusConnection::systemBus().interface();
    return bus && bus->isServiceRegistered(service).value();
}
} // namespace DaemonProxy
