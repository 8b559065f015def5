// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

class MyProcess;
class QProcess;
class QThread;

// The Debian family's package tools: dpkg for what is installed, apt-cache for what the
// repositories offer, apt-cdrom to add a disc, apt-get to install.
class Apt : public QObject
{
    Q_OBJECT
public:
    explicit Apt(QThread *parent);
    ~Apt() override;

    bool getArePackagesAvailable(const QStringList &pkgs);
    QStringList getNotInstalled(QStringList pkgs);
    int addCD(const QString &mountPoint);
    int install(const QStringList &pkgs, bool simulate);

    // The names of pkgs that no "ii" line of a `dpkg -l` listing begins with.
    static QStringList notInstalledIn(const QByteArray &listing, QStringList pkgs);
    // The first of pkgs that a finished `apt-cache showpkg` run does not know, or an empty
    // string when it knows them all. apt before 1.0 warned on its error channel; later versions
    // print nothing for an unknown name, so a name is known only with its "Package:" line.
    static QString firstUnavailableIn(const QByteArray &output, const QByteArray &errors,
                                      const QStringList &pkgs);

public slots:
    void debugProcess(QByteArray line);

private:
    MyProcess *m_cdromProcess;
    MyProcess *m_installProcess;
    QProcess *m_listProcess;
    QProcess *m_availableProcess;
    bool m_available;
};
