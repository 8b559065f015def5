// SPDX-License-Identifier: GPL-2.0-or-later
#include "daemonsettings.h"

#include "systempath.h"

QString DaemonSettings::path()
{
    return Korvix::systemPath(QStringLiteral("/opt/korvix/.daemon_ng.ini"));
}
