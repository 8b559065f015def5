// SPDX-License-Identifier: GPL-2.0-or-later
#include "systempath.h"

#include <QFile>
#include <QStringList>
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

QString systemRoot()
{
    // Read on every call: tests switch roots between cases.
    QString root = QString::fromLocal8Bit(qgetenv("KORVIX_SYSROOT"));
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return root;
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
