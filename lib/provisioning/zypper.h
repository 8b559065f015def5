// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "rpm.h"
#include "zypperrepo.h"

#include <QList>
#include <QRegExp>

class MyProcess;

// SuSE's package tool: repositories and installation through zypper, what is installed through
// the rpm database of the base class.
class Zypper : public Rpm
{
    Q_OBJECT
public:
    explicit Zypper(QThread *parent);
    ~Zypper() override;

    bool getArePackagesAvailable(const QStringList &pkgs);
    int addRepo(const QString &url, const QString &alias);
    bool enableRepo(QString alias, bool enable);
    QList<ZypperRepo> getRepos();
    int install(const QStringList &pkgs);

    // One line of `zypper repos`: true and the row filled in when it is a repository row.
    static bool parseRepoLine(const QString &line, ZypperRepo *repo);

public slots:
    void debugZyppRepos(QByteArray line);
    void debugProcess(QByteArray line);

private:
    MyProcess *m_installProcess;
    MyProcess *m_reposProcess;
    QProcess *m_addRepoProcess;
    QProcess *m_modifyRepoProcess;
    QProcess *m_availableProcess;
    QList<ZypperRepo> m_repos;
    QRegExp m_progress;
};
