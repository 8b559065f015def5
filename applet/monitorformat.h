// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// How the monitor writes its figures; kept apart from the window so the rules are easy to check.
namespace MonitorFormat {
// Bytes per second: "1023 B/s", then whole kibibytes: "1 KB/s" for 1024 to 2047.
QString rate(uint bytesPerSecond);
// A byte counter in mebibytes with two decimals: "1.50 MB".
QString megabytes(double bytes);
// Time since the link came up, "HH:mm:ss"; "..." when the parts make no time. Hours run on past
// a day, so a long-lived connection keeps its clock.
QString connectionTime(int h, int m, int s);
} // namespace MonitorFormat
