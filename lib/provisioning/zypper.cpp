// SPDX-License-Identifier: GPL-2.0-or-later
#include "zypper.h"

#include "commandresult.h"
#include "myprocess.h"

#include <QDebug>
#include <QProcess>
#include <QThread>

namespace {
constexpr int queryTimeout = 30000;
constexpr int installTimeout = 300000;

const char repoRowPattern[] =
    "(\\b[0-9]{1,2}\\b)\\s*\\|\\s*(\\bYes|No\\b)\\s*\\|\\s*(\\bYes|No\\b)\\s*\\|"
    "\\s*(\\b.{1,10}\\b)\\s*\\|\\s*(\\b.{1,40}\\b)\\s*\\|\\s*(\\b.{1,40}\\b)";
const char progressPattern[] = "(^. Reading repository .{1,100} cache)|"
                               "(^. Reading installed packages)|"
                               "(^\\* Installing: )";
} // namespace

Zypper::Zypper(QThread *parent)
    : Rpm(parent), m_installProcess(new MyProcess), m_reposProcess(new MyProcess),
      m_addRepoProcess(new QProcess), m_modifyRepoProcess(new QProcess),
      m_availableProcess(new QProcess),
      m_progress(QLatin1String(progressPattern), Qt::CaseSensitive, QRegExp::RegExp)
{
    const QStringList env = Korvix::cLocaleEnvironment();
    const QList<QProcess *> processes{m_installProcess, m_reposProcess, m_addRepoProcess,
                                      m_modifyRepoProcess, m_availableProcess};
    for (QProcess *process : processes) {
        process->setEnvironment(env);
        if (parent)
            process->moveToThread(parent);
    }
    connect(m_installProcess, &MyProcess::lineAvailable, this, &Zypper::debugProcess);
}

Zypper::~Zypper()
{
    delete m_installProcess;
    delete m_reposProcess;
    delete m_addRepoProcess;
    delete m_modifyRepoProcess;
    delete m_availableProcess;
}

bool Zypper::getArePackagesAvailable(const QStringList &pkgs)
{
    m_availableProcess->start(QStringLiteral("apt-cache"),
                              QStringList{QStringLiteral("show")} + pkgs, QIODevice::ReadWrite);
    m_availableProcess->waitForFinished(queryTimeout);

    QRegExp notFound(QStringLiteral("package (.{1,100}) not found"), Qt::CaseSensitive,
                     QRegExp::RegExp);
    while (!m_availableProcess->atEnd()) {
        const QByteArray line = m_availableProcess->readLine(200);
        if (notFound.indexIn(QString::fromLocal8Bit(line.constData())) != -1)
            return false;
    }
    return true;
}

int Zypper::addRepo(const QString &url, const QString &alias)
{
    m_addRepoProcess->start(QStringLiteral("zypper"), QStringList{QStringLiteral("ar"), url, alias},
                            QIODevice::ReadWrite);
    const bool finished = m_addRepoProcess->waitForFinished(queryTimeout);
    return Korvix::commandExitCode(m_addRepoProcess, finished);
}

bool Zypper::enableRepo(QString alias, bool enable)
{
    const QString confirmation =
        QStringLiteral("Repository ") + alias + QStringLiteral(" has been sucessfully modified.");
    m_modifyRepoProcess->start(QStringLiteral("zypper"),
                               QStringList{QStringLiteral("mr"),
                                           enable ? QStringLiteral("-e") : QStringLiteral("-d"),
                                           alias},
                               QIODevice::ReadWrite);
    QByteArray output;
    if (m_modifyRepoProcess->waitForFinished(queryTimeout))
        output = m_modifyRepoProcess->readAllStandardOutput();
    return output.contains(confirmation.toLocal8Bit());
}

QList<ZypperRepo> Zypper::getRepos()
{
    m_repos.clear();
    m_reposProcess->clearArguments();
    m_reposProcess->addArgument(QStringLiteral("zypper"));
    m_reposProcess->addArgument(QStringLiteral("repos"));
    connect(m_reposProcess, &MyProcess::lineAvailable, this, &Zypper::debugZyppRepos);
    m_reposProcess->start();
    m_reposProcess->waitForFinished(queryTimeout);
    disconnect(m_reposProcess, &MyProcess::lineAvailable, this, &Zypper::debugZyppRepos);
    return m_repos;
}

int Zypper::install(const QStringList &pkgs)
{
    if (pkgs.isEmpty())
        return 0;
    m_installProcess->clearArguments();
    for (const char *arg : {"zypper", "--non-interactive", "--no-gpg-checks", "install"})
        m_installProcess->addArgument(QLatin1String(arg));
    for (const QString &pkg : pkgs)
        m_installProcess->addArgument(pkg);

    m_installProcess->start();
    const bool finished = m_installProcess->waitForFinished(installTimeout);
    const int code = Korvix::commandExitCode(m_installProcess, finished);
    qDebug() << "Zypper::install(): m_installProcess exited with code:" << code;
    return code;
}

bool Zypper::parseRepoLine(const QString &line, ZypperRepo *repo)
{
    QRegExp row(QLatin1String(repoRowPattern), Qt::CaseSensitive, QRegExp::RegExp);
    if (row.indexIn(line) == -1)
        return false;
    *repo = ZypperRepo(row.cap(1).toInt(), row.cap(2) == QLatin1String("Yes"),
                       row.cap(3) == QLatin1String("Yes"), row.cap(4), row.cap(5), row.cap(6));
    return true;
}

void Zypper::debugZyppRepos(QByteArray line)
{
    ZypperRepo repo;
    if (parseRepoLine(QString::fromLocal8Bit(line.constData()), &repo))
        m_repos.append(repo);
}

void Zypper::debugProcess(QByteArray line)
{
    if (m_progress.indexIn(QString::fromLocal8Bit(line.constData())) != -1)
        return;
    qDebug() << "Zypper::debugProcess():" << QString::fromLocal8Bit(line);
}
