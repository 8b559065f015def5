// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>

// Who may change the connection or read the account: root and the members of the group netdev.
// Everyone else may read the state and receive the signals.
namespace Access {

// netdevGroup is -1 where the system has no such group.
bool mayChange(uint uid, const QList<uint> &groups, int netdevGroup);
// The group id of netdev, or -1.
int netdevGroup();
// The primary and supplementary groups of the user with this uid (empty for an unknown uid).
QList<uint> groupsOfUser(uint uid);

} // namespace Access
