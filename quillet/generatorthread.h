// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QThread>
#include <sys/types.h>

class QDir;
class QFile;
class LogRedactor;

// Gathers the state of the system, the kernel log and the suite's own logs into one archive,
// korvix_log.tbz2 in the user's home directory, without blocking the wizard.
//
// Everything is gathered in a new private directory (mode 0700) made for this run alone, so
// nothing another user planted can reach the archive or be touched; copied logs lose passwords
// and CHAP values before they are packed, and only what this run made is removed afterwards.
class GeneratorThread : public QThread
{
    Q_OBJECT
public:
    GeneratorThread();
    ~GeneratorThread() override;

    // The questionnaire's text, set before start().
    void setGatheredInfo(const QString &info) { m_gatheredInfo = info; }
    QString gatheredInfo() const { return m_gatheredInfo; }

    // Where the archive goes: korvix_log.tbz2 in the home directory; run by root for a user
    // (sudo, pkexec) whose home HOME is not, in that user's own home.
    static QString archivePath();

    // After the run: whether the archive is in place, and why not.
    bool succeeded() const { return m_succeeded; }
    QString errorString() const { return m_error; }

    // Largest part of one log that is copied; older lines beyond it are left out.
    static const int copyLimit = 4 * 1024 * 1024;

    // Who gets the archive when root runs the program for someone through sudo or pkexec.
    struct Owner
    {
        bool valid = false;
        uid_t uid = 0;
        gid_t gid = 0;
    };
    static Owner invokingUser(const QProcessEnvironment &environment, uid_t effectiveUid);

    static QString archivePathFor(const Owner &owner);

    // Puts a copy of source at target with mode 0600: written beside the target and renamed over
    // it, so a reader never sees half an archive. A symbolic link at target is refused and left
    // alone. For the given owner (or, for root, the owner of another user's target directory)
    // the file is placed by a child process that is that user, so it belongs to them and goes
    // only where they may write.
    static bool placeArchive(const QString &source, const QString &target, const Owner &owner,
                             QString *error);

signals:
    // The archive could not be made; errorString() says why.
    void writingFailed();

public slots:
    void run() override;

private:
    bool makeWorkDirectory();
    bool writeReport();
    QString gatherInterfaces() const;
    void writeKernelLog();
    void copySuiteLogs();
    void copyLog(const QString &source, const QString &name, const LogRedactor &redactor,
                 const QList<QPair<dev_t, ino_t>> &forbidden);
    bool createFile(const QString &name, const QByteArray &content);
    bool pack(const QString &archive);
    void fail(const QString &reason);
    void removeWorkDirectory();

    QFile *m_logFile;
    QFile *m_kernelLogFile;
    QDir *m_workDirectory; // null until the run makes it
    QString m_gatheredInfo;
    QStringList m_created; // names made in the work directory, in order
    bool m_succeeded = false;
    QString m_error;
};
