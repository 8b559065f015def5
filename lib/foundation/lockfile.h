// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// Exclusive advisory lock on a whole file. Returns the locked descriptor, a duplicate of standard
// input where the file system cannot lock (read-only or NFS; still to be released), or -1 when the
// file cannot be opened, is a link, is no plain file of root or the calling user, or another process holds
// the lock. The file's content is left as it is.
int lockFile(const QString &path);
void unlockFile(int fd);
void setCloseExec(int fd, bool on);
