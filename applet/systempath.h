// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// The applet does not link the suite's library, so it maps its few system paths itself.
namespace AppletPaths {
// An absolute system path under KORVIX_SYSROOT when that is set, as it is.
QString system(const QString &path);
} // namespace AppletPaths
