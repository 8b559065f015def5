// SPDX-License-Identifier: GPL-2.0-or-later
#include "supervision.h"

#include <QFile>
#include <QList>

namespace {
QByteArray readProc(qint64 pid, const char *name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

bool Supervision::isSuiteProcess(const QByteArray &comm, const QByteArray &cmdline)
{
    const QByteArray name = comm.trimmed();
    QList<QByteArray> args = cmdline.split('\0');
    if (!args.isEmpty() && args.last().isEmpty())
        args.removeLast();
    if (name == "pppd") {
        for (int i = 1; i + 1 < args.size(); ++i) {
            if (args.at(i) == "linkname" && args.at(i + 1) == "korvix")
                return true;
        }
        return false;
    }
    if (name == "br2684ctl" || name == "br2684ctl_i386" || name == "br2684ctl_amd64") {
        // Exactly as the daemon starts it: "-b -c 0 -e 0 -a <vpi.vci>".
        const QList<QByteArray> ours{"-b", "-c", "0", "-e", "0", "-a"};
        return args.size() == 8 && args.mid(1, 6) == ours;
    }
    return false;
}

bool Supervision::isSuiteProcess(qint64 pid)
{
    if (pid <= 1)
        return false;
    return isSuiteProcess(readProc(pid, "comm"), readProc(pid, "cmdline"));
}
