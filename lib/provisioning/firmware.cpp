// SPDX-License-Identifier: GPL-2.0-or-later
#include "firmware.h"

#include "commandresult.h"
#include "systempath.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

Firmware::Firmware(QThread *parent) : QObject(parent), m_tarProcess(new QProcess), m_dir(new QDir)
{
    if (parent)
        m_tarProcess->moveToThread(parent);
}

Firmware::~Firmware()
{
    delete m_tarProcess;
    delete m_dir;
}

bool Firmware::installFirmware(const QString &archive, const QString &destination)
{
    const QString archivePath = Korvix::systemPath(archive);
    const QString destinationPath = Korvix::systemPath(destination);
    if (!QFileInfo::exists(archivePath))
        return false;
    if (!m_dir->exists(destinationPath))
        m_dir->mkpath(destinationPath);

    // Unpacked as root's own files: the archive's owner may be a user of this machine, who must
    // not be able to change what the kernel loads.
    m_tarProcess->start(QStringLiteral("tar"),
                        QStringList{QStringLiteral("--no-same-owner"), QStringLiteral("-C"),
                                    destinationPath, QStringLiteral("-xf"), archivePath},
                        QIODevice::ReadWrite);
    const bool finished = m_tarProcess->waitForFinished(30000);
    return Korvix::commandExitCode(m_tarProcess, finished) == 0;
}
