// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>

class QDir;
class QProcess;
class QThread;

// Unpacks a firmware archive into the directory the kernel loads firmware from.
class Firmware : public QObject
{
    Q_OBJECT
public:
    explicit Firmware(QThread *parent);
    ~Firmware() override;

    // archive: absolute, or relative to the current directory; destination is a system path
    // under /lib/firmware and is created when missing. True when tar succeeded.
    bool installFirmware(const QString &archive, const QString &destination);

private:
    QProcess *m_tarProcess;
    QDir *m_dir;
};
