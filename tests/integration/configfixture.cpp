// SPDX-License-Identifier: GPL-2.0-or-later
#include "configfixture.h"

#include "fakecommands.h"
#include "sysroot.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace ConfigFixture {

const QByteArray dpkgListing =
    "||/ Name                Version        Description\n"
    "+++-===================-==============-===================================\n"
    "ii  build-essential     11.3ubuntu1    informational list of build-essential packages\n"
    "ii  ppp                 2.4.4b1-1      Point-to-Point Protocol (PPP) daemon\n";

const QByteArray dpkgListingWithoutBuildTools =
    "||/ Name                Version        Description\n"
    "+++-===================-==============-===================================\n"
    "ii  ppp                 2.4.4b1-1      Point-to-Point Protocol (PPP) daemon\n"
    "rc  build-essential     11.3ubuntu1    informational list of build-essential packages\n";

// apt as it answers for a disc added without a signature: it names the packages it cannot
// authenticate and refuses them unless allowed; --print-uris tells where each comes from.
const QByteArray unsignedDiscApt =
    "pkgs=; allow=; uris=\n"
    "for a in \"$@\"; do case \"$a\" in\n"
    "  install|-y|-qq) ;; --print-uris) uris=1 ;; --allow-unauthenticated) allow=1 ;;\n"
    "  *) pkgs=\"$pkgs $a\" ;;\n"
    "esac; done\n"
    "if [ -n \"$uris\" ]; then\n"
    "  for p in $pkgs; do echo \"'cdrom:[Ubuntu 7.10 _Gutsy Gibbon_ - Release i386 (20071016)]"
    "/pool/main/x/$p/${p}_1.0_i386.deb' ${p}_1.0_i386.deb 6864 MD5Sum:1\"; done\n"
    "  echo \"'http://archive.ubuntu.com/ubuntu/pool/main/d/dpkg/dpkg-dev_1.14.5ubuntu16_all.deb' "
    "dpkg-dev_1.14.5ubuntu16_all.deb 620124 MD5Sum:2\"\n"
    "  exit 0\n"
    "fi\n"
    "if [ -n \"$allow\" ]; then echo \"Setting up$pkgs\"; exit 0; fi\n"
    "echo 'WARNING: The following packages cannot be authenticated!'\n"
    "echo \" $pkgs\"\n"
    "echo 'E: There were unauthenticated packages and -y was used without "
    "--allow-unauthenticated'\n"
    "exit 100\n";

namespace {

bool tar(const QString &archive, const QString &dir, const QString &what)
{
    QProcess process;
    process.start(QStringLiteral("tar"),
                  {QStringLiteral("-cf"), archive, QStringLiteral("-C"), dir, what});
    return process.waitForFinished(30000) && process.exitCode() == 0;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray recordingInitScript(const QByteArray &name)
{
    return "#!/bin/sh\nprintf '%s\\t%s\\n' '/etc/init.d/" + name +
           "' \"$1\" >> \"$KORVIX_SYSROOT/.fakes/commands.log\"\nexit 0\n";
}

} // namespace

bool layOutInstall(const QString &dir)
{
    if (!QDir().mkpath(dir + QStringLiteral("/configs")) ||
        !QFile::copy(QStringLiteral(KORVIX_SOURCE_DIR "/configs/system.ini"),
                     dir + QStringLiteral("/configs/system.ini")))
        return false;

    QTemporaryDir sources;
    const QString tree = sources.path() + QStringLiteral("/ueagle-atm-1.4");
    if (!QDir().mkpath(tree) || !QDir().mkpath(dir + QStringLiteral("/drivers")) ||
        !QDir().mkpath(dir + QStringLiteral("/firmware")))
        return false;
    for (const char *file : {"Makefile", "driver.c"})
        if (!QFile::copy(QStringLiteral(KORVIX_FIXTURES_DIR "/driver/") + QLatin1String(file),
                         tree + QLatin1Char('/') + QLatin1String(file)))
            return false;
    if (!tar(dir + QStringLiteral("/drivers/ueagle-atm-1.4.tar"), sources.path(),
             QStringLiteral("ueagle-atm-1.4")))
        return false;

    for (const char *name : {"ueagle", "speedtch", "cxacru"}) {
        const QString files = sources.path() + QStringLiteral("/fw-") + QLatin1String(name);
        if (!QDir().mkpath(files) ||
            !writeFile(files + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".bin"),
                       "firmware") ||
            !tar(dir + QStringLiteral("/firmware/") + QLatin1String(name) +
                     QStringLiteral("-firmware.tar"),
                 files, QStringLiteral(".")))
            return false;
    }
    return true;
}

bool layOutSystem(SysRoot &root, FakeCommands &fakes, const QString &machine)
{
    root.setKernel(QStringLiteral("2.6.22-14-generic"), machine);
    bool ok =
        root.write(QStringLiteral("/etc/lsb-release"),
                   "DISTRIB_ID=Ubuntu\nDISTRIB_RELEASE=7.10\nDISTRIB_CODENAME=gutsy\n") &&
        root.write(QStringLiteral("/etc/resolv.conf"), "search home\nnameserver 192.168.1.1\n") &&
        root.mkdir(QStringLiteral("/tmp")) &&
        root.write(QStringLiteral("/var/lib/dpkg/lock"), QByteArray(), 0640) &&
        root.mkdir(QStringLiteral("/etc/ppp/peers")) &&
        root.write(QStringLiteral("/etc/ppp/options"), "lock\n") &&
        root.write(QStringLiteral("/etc/modprobe.d/options"), "options snd-intel8x0 index=0\n") &&
        root.write(
            QStringLiteral("/lib/modules/2.6.22-14-generic/kernel/drivers/usb/atm/ueagle-atm.ko"),
            "old module");
    for (int level = 0; level <= 6; ++level)
        ok = ok && root.mkdir(QStringLiteral("/etc/rc%1.d").arg(level));
    for (const QByteArray name : {"dbus", "hal", "korvixd"})
        ok = ok && root.write(QStringLiteral("/etc/init.d/") + QString::fromLatin1(name),
                              recordingInitScript(name), 0755);
    fakes.setAnswer(QStringLiteral("dpkg"), dpkgListing);
    fakes.setAnswer(QStringLiteral("apt-cache"),
                    "Package: build-essential\nVersions:\n11.3ubuntu1\n");
    return ok;
}

QString discMountPoint(const FakeCommands &fakes, const SysRoot &root)
{
    const QList<QStringList> mounts = fakes.callsOf(QStringLiteral("mount"));
    if (mounts.isEmpty())
        return QString();
    const QString mountPoint = mounts.last().last();
    const QString prefix = root.path(QStringLiteral("/tmp/korvix_mnt-"));
    return mountPoint.startsWith(prefix) && mountPoint.size() == prefix.size() + 6 ? mountPoint
                                                                                   : QString();
}

QString missingInOrder(const QStringList &calls, const QStringList &expected)
{
    int at = -1;
    for (const QString &call : expected) {
        int found = -1;
        for (int i = at + 1; i < calls.size() && found < 0; ++i)
            if (calls.at(i).startsWith(call))
                found = i;
        if (found < 0)
            return call + QStringLiteral(" in ") + calls.join(QStringLiteral(" | "));
        at = found;
    }
    return QString();
}

} // namespace ConfigFixture
