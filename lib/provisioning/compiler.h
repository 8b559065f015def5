// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

class MyProcess;
class QDir;
class QProcess;
class QThread;

// Turns one driver source archive into an installed kernel module for the running kernel:
// backup of the installed module, extraction, patch, build, installation, restore. The output of
// every command goes into a transcript that is written to the driver's build log on destruction.
class Compiler : public QObject
{
    Q_OBJECT
public:
    // How one driver is built. Lists are texts separated by ", ".
    struct ModemDriver
    {
        QString driverName;
        QString driverVersion;
        QString extractedDriverPath;
        QString compiledDriverName;
        QString extractionPath;
        QString driverBundlePath;
        QString makeArguments;
        QString installArguments;
        QString environment;
        bool architectureFlag = false;
    };

    // The drivers whose sources the suite ships (the modem catalogue's, in its order), with
    // their source archives in bundleDir ("drivers" beside the configuration tool,
    // /opt/korvix/drivers for the daemon).
    static QList<ModemDriver> shippedDrivers(const QString &bundleDir);

    Compiler(Compiler::ModemDriver driver, QThread *parent);
    ~Compiler() override;

    void backupDriver();
    void extractDriver();
    void patchDriver();
    int cleanDriver();
    int compileDriver();
    int installDriver();
    void restoreDriver();

    // The transcript so far, as it will be written to the log.
    QByteArray compilerLog() const;
    // Where the transcript is written: /opt/korvix/logs/<driver>-<version>_compiler.log.
    QString logFilePath() const;

public slots:
    void debugDriverCompileProcess(QByteArray line);
    void debugDriverInstallProcess(QByteArray line);

private:
    enum class Step { Cleaning, Compilation, Installation };
    int runMakeStep(Step step);
    QStringList makeEnvironment() const;
    bool sourceTreeIsUsable(const char *method);
    bool prepareBackupArea();
    void refuse(const char *method, const QString &path, const QString &reason);
    void removeSourceTree();

    MyProcess *m_buildProcess;
    MyProcess *m_cleanProcess;
    MyProcess *m_installProcess;
    MyProcess *m_extractProcess;
    QProcess *m_patchProcess;
    QString m_extractedDriverPath;
    QString m_driverName;
    QString m_driverVersion;
    QString m_extractionPath;
    QString m_driverBundlePath;
    QString m_compiledDriverName;
    QStringList m_makeArguments;
    QStringList m_installArguments;
    QStringList m_environment;
    QByteArray m_compilerLog;
    QString m_kernelRelease;
    QString m_backupPath;
    QDir *m_backupDir;
    QStringList m_backedUpFiles;
};
