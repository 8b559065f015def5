// SPDX-License-Identifier: GPL-2.0-or-later
#include "rpm.h"

#include "commandresult.h"

#include <QDebug>
#include <QProcess>
#include <QThread>

Rpm::Rpm(QThread *parent) : QObject(parent), m_askProcess(new QProcess)
{
    m_askProcess->setEnvironment(Korvix::cLocaleEnvironment());
    if (parent)
        m_askProcess->moveToThread(parent);
}

Rpm::~Rpm()
{
    delete m_askProcess;
}

int Rpm::queryDB()
{
    m_askProcess->start(QStringLiteral("rpm"), QStringList{QStringLiteral("-qa")},
                        QIODevice::ReadWrite);
    const bool finished = m_askProcess->waitForFinished(30000);
    if (finished) {
        m_rpmOutput = m_askProcess->readAllStandardOutput();
        m_installed = m_rpmOutput.split('\n');
    }
    const int code = Korvix::commandExitCode(m_askProcess, finished);
    qDebug() << "Rpm::queryDB(): m_askProcess exited with code:" << code;
    return code;
}

QStringList Rpm::notInstalledIn(const QList<QByteArray> &installed, QStringList pkgs)
{
    for (const QByteArray &line : installed) {
        const QStringList names = pkgs;
        for (const QString &name : names) {
            if (line.startsWith(name.toLocal8Bit())) {
                qDebug() << name << "is installed.";
                pkgs.removeAll(name);
            }
        }
    }
    return pkgs;
}

QStringList Rpm::getNotInstalled(QStringList pkgs)
{
    if (pkgs.isEmpty())
        return QStringList();
    queryDB();
    if (m_installed.isEmpty())
        return pkgs;
    return notInstalledIn(m_installed, pkgs);
}
