// SPDX-License-Identifier: GPL-2.0-or-later
// The supported-systems list, read as the tool reads it: groups, then the keys of one group.
#include "fuzzsupport.h"
#include "packagemanager.h"

#include <QSettings>

KORVIX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QSettings settings(Fuzz::writeFile(QStringLiteral("system.ini"), data, size),
                       QSettings::IniFormat);
    const QStringList groups = settings.childGroups();
    for (const QString &group : groups) {
        settings.beginGroup(group);
        for (const char *key :
             {"package_manager", "basic_from_cd", "devel_from_cd", "wait_for_disc", "modprobe_path",
              "firmware_packages", "firmware_component", "systemd_unit"}) {
            const QVariant value = settings.value(QLatin1String(key));
            PackageManager::expandNames(value.toStringList(), QStringLiteral("6.1.0-18-amd64"));
            value.toBool();
        }
        settings.endGroup();
    }
    return 0;
}
