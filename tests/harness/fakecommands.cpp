// SPDX-License-Identifier: GPL-2.0-or-later
#include "fakecommands.h"

#include "sysroot.h"

#include <QDir>
#include <QFile>

FakeCommands::FakeCommands(SysRoot &root) : m_root(root)
{
    m_previousPath = qgetenv("PATH");
    qputenv("PATH", QByteArray(KORVIX_FAKES_BIN) + ':' + m_previousPath);
    QDir().mkpath(fakesDir());
}

FakeCommands::~FakeCommands()
{
    qputenv("PATH", m_previousPath);
}

QString FakeCommands::fakesDir() const
{
    return m_root.path(QStringLiteral("/.fakes"));
}

void FakeCommands::setAnswer(const QString &command, const QByteArray &output, int exitCode)
{
    clearScenario(command);
    m_root.write(QStringLiteral("/.fakes/") + command + QStringLiteral(".out"), output);
    m_root.write(QStringLiteral("/.fakes/") + command + QStringLiteral(".exit"),
                 QByteArray::number(exitCode) + '\n');
}

void FakeCommands::setScript(const QString &command, const QByteArray &script)
{
    clearScenario(command);
    m_root.write(QStringLiteral("/.fakes/") + command + QStringLiteral(".sh"), script, 0755);
}

void FakeCommands::clearScenario(const QString &command)
{
    for (const char *suffix : {".out", ".exit", ".sh"})
        QFile::remove(fakesDir() + QLatin1Char('/') + command + QLatin1String(suffix));
}

QList<QStringList> FakeCommands::calls() const
{
    QList<QStringList> result;
    QFile log(fakesDir() + QStringLiteral("/commands.log"));
    if (!log.open(QIODevice::ReadOnly))
        return result;
    const QList<QByteArray> lines = log.readAll().split('\n');
    for (const QByteArray &line : lines)
        if (!line.isEmpty())
            result.append(QString::fromLocal8Bit(line).split(QLatin1Char('\t')));
    return result;
}

QStringList FakeCommands::callLines() const
{
    QStringList lines;
    for (const QStringList &call : calls())
        lines.append(call.join(QLatin1Char(' ')));
    return lines;
}

QList<QStringList> FakeCommands::callsOf(const QString &command) const
{
    QList<QStringList> result;
    for (const QStringList &call : calls())
        if (call.value(0) == command)
            result.append(call);
    return result;
}

void FakeCommands::clearCalls()
{
    QFile::remove(fakesDir() + QStringLiteral("/commands.log"));
}
