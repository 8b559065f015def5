// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QMultiMap>
#include <QString>

// The modems the daemon recognises when they are plugged in, with their kernel modules.
struct DaemonModem
{
    QString name;
    QString driver;
    QMultiMap<int, int> ids; // USB vendor id -> product id; one vendor may carry several

    bool contains(int vendorId, int productId) const;
};

// In search order.
const QList<DaemonModem> &daemonModems();
