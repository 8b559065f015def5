// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// Runs one command at a time with standard error merged into standard output and hands the
// output out line by line. Every CR and every LF ends a line of its own, so progress output
// rewritten with CR arrives as separate lines.
class MyProcess : public QProcess
{
    Q_OBJECT
public:
    explicit MyProcess(QObject *parent = nullptr);

    void clearArguments();
    // The first value after clearArguments() is the command, the rest are its arguments.
    void addArgument(const QString &s);
    QStringList arguments() const;

    void start();
    void start(const QString &program, const QStringList &args);
    bool isRunning() const;

    void genericRead(QByteArray data);
    static int canReadLine(const QByteArray &data, int from);

signals:
    void lineAvailable(QByteArray ba);

public slots:
    void readStdOut();
    void procFinished();

private:
    QString m_program;
    QStringList m_arguments;
    QByteArray m_buffer;
};
