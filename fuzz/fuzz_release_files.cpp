// SPDX-License-Identifier: GPL-2.0-or-later
// The release files a distribution is recognised by, each holding the input in turn, inside a
// system root of the fuzzer's own.
#include "fuzzsupport.h"
#include "systeminfo.h"

#include <QDir>

KORVIX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = Fuzz::bytes(data, size);
    Korvix::SystemInfo::osReleaseName(input);
    Korvix::SystemInfo::osReleaseVersion(input);

    static const bool rooted = [] {
        qputenv("KORVIX_SYSROOT", QFile::encodeName(Fuzz::scratch().path()));
        return QDir().mkpath(Fuzz::scratch().filePath(QStringLiteral("etc")));
    }();
    if (!rooted)
        abort();
    for (const char *file : {"etc/SuSE-release", "etc/redhat-release", "etc/lsb-release",
                             "etc/debian_version", "etc/os-release"}) {
        const QString path = Fuzz::writeFile(QLatin1String(file), data, size);
        Korvix::SystemInfo::getDistributionName();
        Korvix::SystemInfo::getDistributionRelease();
        QFile::remove(path);
    }
    return 0;
}
