// SPDX-License-Identifier: GPL-2.0-or-later
#include "access.h"

#include <QVector>
#include <grp.h>
#include <pwd.h>

bool Access::mayChange(uint uid, const QList<uint> &groups, int netdevGroup)
{
    return uid == 0 || (netdevGroup >= 0 && groups.contains(uint(netdevGroup)));
}

int Access::netdevGroup()
{
    const struct group *entry = getgrnam("netdev");
    return entry ? int(entry->gr_gid) : -1;
}

QList<uint> Access::groupsOfUser(uint uid)
{
    const struct passwd *user = getpwuid(uid);
    if (!user)
        return {};
    const gid_t primary = user->pw_gid;
    QVector<gid_t> groups(64);
    int count = groups.size();
    while (getgrouplist(user->pw_name, primary, groups.data(), &count) < 0) {
        groups.resize(count + 64);
        count = groups.size();
    }
    QList<uint> result;
    for (int i = 0; i < count; ++i)
        result.append(groups.at(i));
    return result;
}
