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
    // apt-get install -y: packages that cannot be authenticated, or an installation that would
    // remove an essential package, make it fail. allowUnauthenticated lets the first through, for
    // one run, once the user has agreed to it.
    int install(const QStringList &pkgs, bool simulate, bool allowUnauthenticated = false);
    // Those of the last installation's packages that apt could not authenticate.
    QStringList lastUnauthenticated() const { return m_unauthenticated; }

    // Where each package of an installation would come from.
    struct PackageOrigin
    {
        QString package;
        QString source; // "http://deb.debian.org", or the disc's label for a disc
        bool disc = false;
    };
    // Asks apt (--print-uris, which installs and checks nothing) where pkgs and what they need
    // would come from.
    QList<PackageOrigin> packageOrigins(const QStringList &pkgs);

    // The names of pkgs that no "ii" line of a `dpkg -l` listing begins with.
    static QStringList notInstalledIn(const QByteArray &listing, QStringList pkgs);
    // The first of pkgs that a finished `apt-cache showpkg` run does not know, or an empty
    // string when it knows them all. apt before 1.0 warned on its error channel; later versions
    // print nothing for an unknown name, so a name is known only with its "Package:" line.
    static QString firstUnavailableIn(const QByteArray &output, const QByteArray &errors,
                                      const QStringList &pkgs);
    // The packages apt-get lists under "WARNING: The following packages cannot be
    // authenticated!" in its output lines.
    static QStringList unauthenticatedIn(const QList<QByteArray> &lines);
    // The packages and sources of `apt-get --print-uris` lines ('URI' file size hash).
    static QList<PackageOrigin> originsIn(const QByteArray &output);

public slots:
    void debugProcess(QByteArray line);

private:
    void noteInstallLine(const QByteArray &line);

    MyProcess *m_cdromProcess;
    MyProcess *m_installProcess;
    QProcess *m_listProcess;
    QProcess *m_availableProcess;
    bool m_available;
    QList<QByteArray> m_installOutput; // the last installation's lines
    QStringList m_unauthenticated;
};
