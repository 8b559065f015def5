// SPDX-License-Identifier: GPL-2.0-or-later
#include "myprocess.h"

MyProcess::MyProcess(QObject *parent) : QProcess(parent)
{
    setProcessChannelMode(QProcess::MergedChannels);
    connect(this, &QProcess::readyReadStandardOutput, this, &MyProcess::readStdOut);
    connect(this, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &MyProcess::procFinished);
}

void MyProcess::clearArguments()
{
    m_program.clear();
    m_arguments.clear();
}

void MyProcess::addArgument(const QString &s)
{
    if (m_program.isEmpty())
        m_program = s;
    else
        m_arguments.append(s);
}

QStringList MyProcess::arguments() const
{
    QStringList all;
    all << m_program << m_arguments;
    return all;
}

void MyProcess::start()
{
    m_buffer.clear();
    QProcess::start(m_program, m_arguments, QIODevice::ReadWrite);
}

void MyProcess::start(const QString &program, const QStringList &args)
{
    m_buffer.clear();
    QProcess::start(program, args, QIODevice::ReadWrite);
}

bool MyProcess::isRunning() const
{
    return state() == QProcess::Running;
}

int MyProcess::canReadLine(const QByteArray &data, int from)
{
    const int lf = data.indexOf('\n', from);
    const int cr = data.indexOf('\r', from);
    if (lf < 0)
        return cr;
    if (cr < 0)
        return lf;
    return qMin(lf, cr);
}

void MyProcess::genericRead(QByteArray data)
{
    const QByteArray text = m_buffer + data;
    int start = 0;
    int end = canReadLine(text, 0);
    while (end >= 0) {
        emit lineAvailable(text.mid(start, end - start));
        start = end + 1;
        end = canReadLine(text, start);
    }
    m_buffer = text.mid(start);
}

void MyProcess::readStdOut()
{
    genericRead(readAllStandardOutput());
}

void MyProcess::procFinished()
{
    if (bytesAvailable() > 0)
        readStdOut();
}
