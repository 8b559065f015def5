// SPDX-License-Identifier: GPL-2.0-or-later
#include "compilerthread.h"

#include "systempath.h"

#include <QDebug>
#include <QFile>
#include <QProcess>

CompilerThread::CompilerThread(const QString &driverName, QObject *parent)
    : QThread(parent), m_drivers(Compiler::shippedDrivers(QStringLiteral("/opt/korvix/drivers"))),
      m_driverName(driverName), m_result(Success)
{}

void CompilerThread::setDriverName(const QString &driverName)
{
    m_driverName = driverName;
}

QString CompilerThread::driverName() const
{
    return m_driverName;
}

int CompilerThread::testDriver()
{
    if (m_driverName.isEmpty()) {
        qDebug() << "CompilerThread::testDriver(): m_driverName is empty!";
        return -1;
    }
    QProcess modprobe;
    modprobe.setProcessChannelMode(QProcess::ForwardedChannels);
    modprobe.start(QStringLiteral("modprobe"), {m_driverName});
    if (!modprobe.waitForStarted(30000) || !modprobe.waitForFinished(30000) ||
        modprobe.exitStatus() != QProcess::NormalExit)
        return -1;
    return modprobe.exitCode();
}

int CompilerThread::result() const
{
    return m_result;
}

void CompilerThread::run()
{
    // A build that cannot even start is a failure: reporting it as a success would tell the user
    // the driver was rebuilt when nothing happened.
    m_result = NothingToBuild;
    if (m_driverName.isEmpty()) {
        qDebug() << "CompilerThread::run(): m_driverName is empty!";
        return;
    }
    const QString moduleFile = m_driverName + QStringLiteral(".ko");
    const Compiler::ModemDriver *driver = nullptr;
    for (const Compiler::ModemDriver &candidate : qAsConst(m_drivers)) {
        if (candidate.compiledDriverName == moduleFile)
            driver = &candidate;
    }
    if (!driver) {
        qDebug() << "CompilerThread::run(): no driver source is shipped for" << m_driverName;
        return;
    }
    if (!QFile::exists(Korvix::systemPath(driver->driverBundlePath))) {
        qDebug() << "CompilerThread::run(): the driver source" << driver->driverBundlePath
                 << "is missing!";
        return;
    }
    qDebug() << 20;
    Compiler compiler(*driver, nullptr);
    qDebug() << 21;
    compiler.backupDriver();
    qDebug() << 22;
    compiler.extractDriver();
    qDebug() << 23;
    compiler.patchDriver();
    qDebug() << 24;
    qDebug() << "CompilerThread::run(): compiling driver...";
    if (compiler.compileDriver() != 0) {
        compiler.restoreDriver();
        qDebug() << "CompilerThread::run(): driver compilation failed!";
        m_result = CompilationFailed;
        return;
    }
    qDebug() << 25;
    qDebug() << "CompilerThread::run(): installing driver...";
    if (compiler.installDriver() != 0) {
        qDebug() << "CompilerThread::run(): driver installation failed!";
        m_result = InstallationFailed;
        compiler.restoreDriver();
        return;
    }
    qDebug() << 26;
    m_result = Success;
    qDebug() << 27;
}
