// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

class SysRoot;

// The fake system tools of tests/fakes/bin, put first on PATH while the object lives. Each call
// is logged in the system root; answers come from the scenario set here.
class FakeCommands
{
public:
    explicit FakeCommands(SysRoot &root);
    ~FakeCommands();
    FakeCommands(const FakeCommands &) = delete;
    FakeCommands &operator=(const FakeCommands &) = delete;

    // The fake prints output and exits with exitCode.
    void setAnswer(const QString &command, const QByteArray &output, int exitCode = 0);
    // The fake runs this shell script with its arguments instead.
    void setScript(const QString &command, const QByteArray &script);
    void clearScenario(const QString &command);

    // Every call so far, each as its argument vector with the command name first.
    QList<QStringList> calls() const;
    // The same, each call joined with blanks: "modprobe -r -f speedtch".
    QStringList callLines() const;
    // Only the calls of one command.
    QList<QStringList> callsOf(const QString &command) const;
    void clearCalls();

private:
    QString fakesDir() const;
    SysRoot &m_root;
    QByteArray m_previousPath;
};
