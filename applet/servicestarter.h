// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

class QProcess;

// Starts the Korvix service for a desktop user: through systemd where the machine runs it, its
// init script otherwise, with pkexec asking for the administrator's password.
class ServiceStarter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // pkexec and its arguments: "systemctl start korvixd.service" on a systemd machine,
    // "/etc/init.d/korvixd start" otherwise (both under KORVIX_SYSROOT when that is set).
    static QStringList command();
    // The same as one line a user can type in a terminal.
    static QString commandLine();
    bool isRunning() const { return m_process != nullptr; }

public slots:
    void start();

signals:
    // The command ended; on failure, what went wrong in a sentence (empty when the user only
    // dismissed the password question).
    void finished(bool success, const QString &problem);

private:
    QProcess *m_process = nullptr;
};
