// SPDX-License-Identifier: GPL-2.0-or-later
#include "systempath.h"

#include <QFile>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace Korvix {

namespace {

// The kernel's own limit on links met in one lookup; beyond it the chain is a loop.
constexpr int maxLinks = 40;

// Walks path's components below root as the kernel would, except that an absolute link target
// starts again at root and ".." stops at root, so no link can lead out of it. The last component
// is followed only when followLast is set: callers that must see a link itself (to refuse it, or
// to learn what it points at) get the link.
QString confine(const QString &root, const QString &path, bool followLast)
{
    QStringList pending = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList done;
    int links = 0;
    while (!pending.isEmpty()) {
        const QString part = pending.takeFirst();
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (!done.isEmpty())
                done.removeLast();
            continue;
        }
        done.append(part);
        if (pending.isEmpty() && !followLast)
            break;
        const QByteArray name =
            QFile::encodeName(root + QLatin1Char('/') + done.join(QLatin1Char('/')));
        struct stat st;
        if (lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            continue;
        if (++links > maxLinks)
            break;
        char target[4096];
        const ssize_t length = readlink(name.constData(), target, sizeof target - 1);
        if (length <= 0)
            continue;
        const QString linkTarget = QFile::decodeName(QByteArray(target, int(length)));
        done.removeLast();
        if (linkTarget.startsWith(QLatin1Char('/')))
            done.clear();
        pending = linkTarget.split(QLatin1Char('/'), Qt::SkipEmptyParts) + pending;
    }
    QString result = root + QLatin1Char('/') + done.join(QLatin1Char('/'));
    if (path.endsWith(QLatin1Char('/')) && !done.isEmpty())
        result += QLatin1Char('/');
    return result;
}

} // namespace

// Why root may not stand for the system root, or empty when it may; resolved gets the path with
// its links followed, which is what is used from then on (a link could be pointed elsewhere).
static QString checkSystemRoot(const QString &root, QString *resolvedRoot)
{
    const uid_t self = geteuid();
    // Root trusts only root; anyone else may also trust what root made.
    auto trusted = [self](uid_t owner) { return owner == self || owner == 0; };
    const QByteArray name = QFile::encodeName(root);
    char *real = realpath(name.constData(), nullptr);
    if (!real)
        return QStringLiteral("it cannot be resolved");
    const QByteArray resolved(real);
    free(real);
    *resolvedRoot = QFile::decodeName(resolved);

    struct stat st;
    if (lstat(resolved.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return QStringLiteral("it is not a directory");
    if (!trusted(st.st_uid))
        return QStringLiteral("it is owned by user %1").arg(st.st_uid);
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return QStringLiteral("other users may write to it");
    // Whoever may rename an entry on the way could put another directory in its place; a sticky
    // directory such as /tmp lets each user move only their own entries.
    QByteArray dir = resolved;
    while (dir.size() > 1) {
        dir.truncate(qMax(1, dir.lastIndexOf('/')));
        if (lstat(dir.constData(), &st) != 0)
            return QStringLiteral("%1 cannot be read").arg(QFile::decodeName(dir));
        if (!trusted(st.st_uid) || ((st.st_mode & (S_IWGRP | S_IWOTH)) && !(st.st_mode & S_ISVTX)))
            return QStringLiteral("other users may change %1").arg(QFile::decodeName(dir));
    }
    return QString();
}

QString systemRootProblem(const QString &root)
{
    QString resolved;
    return checkSystemRoot(root, &resolved);
}

QString systemRoot()
{
    // Read on every call: tests switch roots between cases. Each value is judged once.
    thread_local QString lastValue;
    thread_local QString lastRoot;
    QString root = QString::fromLocal8Bit(qgetenv("KORVIX_SYSROOT"));
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    if (root.isEmpty() || root == lastValue)
        return root.isEmpty() ? root : lastRoot;

    // The variable moves every path the suite trusts, so a program run as root with someone
    // else's environment must not follow it into a directory that person controls.
    QString resolved;
    const QString problem = checkSystemRoot(root, &resolved);
    if (!problem.isEmpty())
        fprintf(stderr, "Korvix: KORVIX_SYSROOT=%s ignored: %s; using the real system.\n",
                QFile::encodeName(root).constData(), problem.toLocal8Bit().constData());
    lastValue = root;
    lastRoot = problem.isEmpty() ? resolved : QString();
    return lastRoot;
}

QString systemPath(const QString &absolutePath)
{
    if (!absolutePath.startsWith(QLatin1Char('/')))
        return absolutePath;
    const QString root = systemRoot();
    if (root.isEmpty())
        return absolutePath;
    return confine(root, absolutePath, false);
}

QString confineToSystemRoot(const QString &path)
{
    const QString root = systemRoot();
    if (root.isEmpty() || (path != root && !path.startsWith(root + QLatin1Char('/'))))
        return QString();
    return confine(root, path.mid(root.size()), true);
}

} // namespace Korvix
