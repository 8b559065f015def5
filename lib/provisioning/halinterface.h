// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDBusMessage>
#include <QString>
#include <QVariantList>

// The library's way to HAL on the system bus. Calls are plain messages on the process's system
// bus connection: nothing is bound to the bus before the first call, and any thread may call.
class HalInterface
{
public:
    static const char *const service;
    static const char *const managerPath;
    static const char *const managerInterface;
    static const char *const deviceInterface;

    // A method of the manager object; the answer, or an error message.
    static QDBusMessage callManager(const QString &method, const QVariantList &arguments = {});
    // GetProperty(key) on the device object udi.
    static QDBusMessage getProperty(const QString &udi, const QString &key);
};
