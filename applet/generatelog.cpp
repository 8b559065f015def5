// SPDX-License-Identifier: GPL-2.0-or-later
#include "generatelog.h"

#include <QDir>
#include <QProcess>

QString GenerateLog::program()
{
    // The applet does not link the suite's library, so it maps its one system path itself.
    const QString root = qEnvironmentVariable("KORVIX_SYSROOT");
    const QString path = QStringLiteral("/opt/korvix/bin/Quillet");
    if (root.isEmpty())
        return path;
    return QDir::cleanPath(root + path);
}

void GenerateLog::run()
{
    QProcess::execute(program(), {});
}
