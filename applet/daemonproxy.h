// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "daemoninterface.h"

// The applet's one way to the daemon: the proxy generated from the daemon's interface file.
namespace DaemonProxy {
extern const QString service;
extern const QString path;

// A proxy bound to the daemon's well-known name, so its signals are taken from the name's
// current owner only, and with a short call timeout: the daemon answers nothing while it builds
// a driver, and the desktop must not wait the bus's default 25 seconds for it.
ComKorvixDaemonInterface *create(QObject *parent);

// Milliseconds a call may take before it counts as unanswered; tests shorten it.
int callTimeout();
void setCallTimeout(int milliseconds);

// Whether the daemon's name has an owner on the system bus: an unanswered call then means a
// busy daemon, not a lost one. Asks the bus itself, which always answers at once.
bool isRunning();
} // namespace DaemonProxy
