// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

class QProcess;
class QThread;

// What the rpm database says is installed (`rpm -qa`).
class Rpm : public QObject
{
    Q_OBJECT
public:
    explicit Rpm(QThread *parent);
    ~Rpm() override;

    int queryDB();
    QStringList getNotInstalled(QStringList pkgs);

    // The names of pkgs that no installed line begins with.
    static QStringList notInstalledIn(const QList<QByteArray> &installed, QStringList pkgs);

protected:
    QList<QByteArray> m_installed;
    QByteArray m_rpmOutput;
    QProcess *m_askProcess;
};
