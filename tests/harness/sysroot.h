// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A private system root for one test: a temporary directory that KORVIX_SYSROOT points at while
// the object lives, with helpers to lay out and read back system files by their absolute paths.
class SysRoot
{
public:
    SysRoot();
    ~SysRoot();
    SysRoot(const SysRoot &) = delete;
    SysRoot &operator=(const SysRoot &) = delete;

    bool isValid() const;
    QString root() const;
    // "/etc/resolv.conf" -> "<root>/etc/resolv.conf"
    QString path(const QString &systemPath) const;

    bool write(const QString &systemPath, const QByteArray &content, int mode = 0644);
    QByteArray read(const QString &systemPath) const;
    bool exists(const QString &systemPath) const;
    bool mkdir(const QString &systemPath);
    bool symlink(const QString &target, const QString &systemPath);
    int mode(const QString &systemPath) const; // permission bits, -1 when missing

    // Stands for uname's answers inside this root.
    void setKernel(const QString &release, const QString &machine);

    // Environment for a child process: this root, and the fake commands first on PATH.
    QProcessEnvironment environment() const;

    // Puts a packaged init script at /etc/init.d/<its name> in this root, its fixed paths (the
    // DAEMON, PIDFILE and LSB_FUNCTIONS lines) moved into the root; the script itself never
    // follows KORVIX_SYSROOT. passRootOn: what it starts still gets this root, for tests that run
    // the real daemon through it. Returns the copy's path, or empty on failure.
    QString installInitScript(const QString &script, bool passRootOn = false);

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
};
