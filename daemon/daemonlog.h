// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The daemon's three logs: daemon.log (one line per event, new at every start), the library's
// verbose log, and the per-day connection log under /var/log/korvix.
namespace DaemonLog {

// Longest text of one log line; anything longer is cut.
constexpr int maxLineLength = 1000;

// Makes text from outside (bus arguments, pppd and kernel lines) safe for one log line: cut to
// maxLineLength, control characters escaped, and the value after a "password" masked.
QString sanitize(const QString &text);

QString daemonLogPath();
QString verboseLogPath();

// Removes daemon.log: every start begins a new one.
void startNewLog();
// Appends "dd-MM-yyyy hh:mm:ss <text>" to daemon.log (and standard output while debugging).
// Safe from any thread.
void writeLog(const QString &text);
// The Qt message handler of the whole process: qDebug and friends end in daemon.log.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
// Appends one line to today's connection log.
void logConnectionEvent(const QString &text);
// A trace line on standard output while debugging.
void trace(const QString &text);

} // namespace DaemonLog
