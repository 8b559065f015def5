// SPDX-License-Identifier: GPL-2.0-or-later
#include "kernellog.h"

#include <QUuid>
#include <fcntl.h>
#include <sys/klog.h>
#include <unistd.h>

bool KernelLog::isWritable()
{
    return geteuid() == 0 && access("/dev/kmsg", W_OK) == 0;
}

bool KernelLog::write(const QList<QByteArray> &lines)
{
    const int fd = open("/dev/kmsg", O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = true;
    for (const QByteArray &line : lines) {
        // One write is one message.
        const QByteArray message = "<6>" + line + '\n';
        ok = ok && ::write(fd, message.constData(), size_t(message.size())) == message.size();
    }
    close(fd);
    return ok;
}

QByteArray KernelLog::writeMarker()
{
    const QByteArray marker =
        "korvix-test: marker " + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    return write({marker}) ? marker : QByteArray();
}

QByteArray KernelLog::readAfter(const QByteArray &marker)
{
    QByteArray buffer(1 << 20, '\0');
    const int read = klogctl(3, buffer.data(), buffer.size());
    if (read <= 0 || marker.isEmpty())
        return QByteArray();
    buffer.truncate(read);
    const int at = buffer.lastIndexOf(marker);
    if (at < 0)
        return QByteArray();
    const int lineEnd = buffer.indexOf('\n', at);
    return lineEnd < 0 ? QByteArray() : buffer.mid(lineEnd + 1);
}
