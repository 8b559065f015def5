// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// What every target shares: an application object (some parsers use Qt's event machinery), no
// log lines (they would drown the fuzzer's own output), and a scratch directory for parsers that
// read files.
namespace Fuzz {

inline void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

inline QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

inline void start()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    if (!scratch().isValid())
        abort();
}

inline QString writeFile(const QString &relative, const uint8_t *data, size_t size)
{
    const QString path = scratch().filePath(relative);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    return path;
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

} // namespace Fuzz

#define KORVIX_FUZZ_INIT                                                                           \
    extern "C" int LLVMFuzzerInitialize(int *, char ***)                                           \
    {                                                                                              \
        Fuzz::start();                                                                             \
        return 0;                                                                                  \
    }
