// SPDX-License-Identifier: GPL-2.0-or-later
#include "sysroot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sys/stat.h>
#include <unistd.h>

SysRoot::SysRoot() : m_dir(QDir::tempPath() + QStringLiteral("/korvix-root-XXXXXX"))
{
    m_hadPrevious = qEnvironmentVariableIsSet("KORVIX_SYSROOT");
    m_previous = qgetenv("KORVIX_SYSROOT");
    // Readable by everyone, so a test can run a program as an unprivileged user inside it.
    QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7755));
    qputenv("KORVIX_SYSROOT", QFile::encodeName(m_dir.path()));
}

SysRoot::~SysRoot()
{
    if (m_hadPrevious)
        qputenv("KORVIX_SYSROOT", m_previous);
    else
        qunsetenv("KORVIX_SYSROOT");
}

bool SysRoot::isValid() const
{
    return m_dir.isValid();
}

QString SysRoot::root() const
{
    return m_dir.path();
}

QString SysRoot::path(const QString &systemPath) const
{
    return m_dir.path() + (systemPath.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) +
           systemPath;
}

bool SysRoot::write(const QString &systemPath, const QByteArray &content, int mode)
{
    const QString target = path(systemPath);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool ok = file.write(content) == content.size();
    file.close();
    return ok && chmod(QFile::encodeName(target).constData(), mode_t(mode)) == 0;
}

QByteArray SysRoot::read(const QString &systemPath) const
{
    QFile file(path(systemPath));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool SysRoot::exists(const QString &systemPath) const
{
    return QFileInfo::exists(path(systemPath)) || QFileInfo(path(systemPath)).isSymLink();
}

bool SysRoot::mkdir(const QString &systemPath)
{
    return QDir().mkpath(path(systemPath));
}

bool SysRoot::symlink(const QString &target, const QString &systemPath)
{
    const QString link = path(systemPath);
    QDir().mkpath(QFileInfo(link).absolutePath());
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) ==
           0;
}

int SysRoot::mode(const QString &systemPath) const
{
    struct stat st;
    if (lstat(QFile::encodeName(path(systemPath)).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

void SysRoot::setKernel(const QString &release, const QString &machine)
{
    write(QStringLiteral("/proc/sys/kernel/osrelease"), release.toLatin1() + '\n');
    write(QStringLiteral("/proc/sys/kernel/arch"), machine.toLatin1() + '\n');
}

QProcessEnvironment SysRoot::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVIX_SYSROOT"), m_dir.path());
    env.insert(QStringLiteral("PATH"), QStringLiteral(KORVIX_FAKES_BIN) + QLatin1Char(':') +
                                           env.value(QStringLiteral("PATH")));
    return env;
}

QString SysRoot::installInitScript(const QString &script, bool passRootOn)
{
    QFile source(script);
    if (!source.open(QIODevice::ReadOnly))
        return QString();
    static const QRegularExpression fixedPath(QStringLiteral("^(DAEMON|PIDFILE|LSB_FUNCTIONS)=/"),
                                              QRegularExpression::MultilineOption);
    QString text = QString::fromUtf8(source.readAll());
    text.replace(fixedPath, QStringLiteral("\\1=") + m_dir.path() + QLatin1Char('/'));
    if (passRootOn)
        text.replace(QStringLiteral("\nunset KORVIX_SYSROOT\n"),
                     QStringLiteral("\n# (test) KORVIX_SYSROOT passed on\n"));
    const QString name = QStringLiteral("/etc/init.d/") + QFileInfo(script).fileName();
    return write(name, text.toUtf8(), 0755) ? path(name) : QString();
}
