// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// One row of the `zypper repos` table.
class ZypperRepo
{
public:
    ZypperRepo();
    ZypperRepo(int number, bool enabled, bool refresh, const QString &type, const QString &alias,
               const QString &name);

    int number;
    bool enabled;
    bool refresh;
    QString type;
    QString alias;
    QString name;
};
