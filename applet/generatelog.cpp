// SPDX-License-Identifier: GPL-2.0-or-later
#include "generatelog.h"

#include "systempath.h"

#include <QFileInfo>
#include <QProcess>

QString GenerateLog::program()
{
    return AppletPaths::system(QStringLiteral("/opt/korvix/bin/Quillet"));
}

bool GenerateLog::isInstalled()
{
    const QFileInfo file(program());
    return file.isFile() && file.isExecutable();
}

void GenerateLog::run()
{
    // -2: it could not be started; its own exit code is not examined.
    m_started = QProcess::execute(program(), {}) != -2;
}
