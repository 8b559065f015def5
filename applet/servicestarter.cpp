// SPDX-License-Identifier: GPL-2.0-or-later
#include "servicestarter.h"

#include "systempath.h"

#include <QFileInfo>
#include <QProcess>

QStringList ServiceStarter::command()
{
    // The test systemd itself uses: its runtime directory exists only while it runs as init.
    if (QFileInfo(AppletPaths::system(QStringLiteral("/run/systemd/system"))).isDir())
        return {QStringLiteral("pkexec"), QStringLiteral("systemctl"), QStringLiteral("start"),
                QStringLiteral("korvixd.service")};
    return {QStringLiteral("pkexec"), AppletPaths::system(QStringLiteral("/etc/init.d/korvixd")),
            QStringLiteral("start")};
}

QString ServiceStarter::commandLine()
{
    return command().join(QLatin1Char(' '));
}

void ServiceStarter::start()
{
    if (m_process)
        return;
    const QStringList line = command();
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        m_process->deleteLater();
        m_process = nullptr;
        emit finished(false, tr("pkexec is not installed; run as root: %1")
                                 .arg(command().mid(1).join(QLatin1Char(' '))));
    });
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this](int code, QProcess::ExitStatus status) {
                const QString output =
                    QString::fromLocal8Bit(m_process->readAll()).trimmed().section(
                        QLatin1Char('\n'), -1);
                m_process->deleteLater();
                m_process = nullptr;
                if (status == QProcess::NormalExit && code == 0) {
                    emit finished(true, QString());
                } else if (status == QProcess::NormalExit && code == 126) {
                    // pkexec: the password question was dismissed. Nothing to report.
                    emit finished(false, QString());
                } else if (status == QProcess::NormalExit && code == 127) {
                    emit finished(false, tr("You are not allowed to start the Korvix service."));
                } else {
                    emit finished(false, output.isEmpty()
                                             ? tr("The Korvix service could not be started.")
                                             : output);
                }
            });
    m_process->start(line.first(), line.mid(1));
}
