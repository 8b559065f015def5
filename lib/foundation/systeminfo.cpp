// SPDX-License-Identifier: GPL-2.0-or-later
#include "systeminfo.h"

#include "atomicfile.h"
#include "systempath.h"

#include <QDebug>
#include <QFile>
#include <QStringList>
#include <sys/utsname.h>

namespace Korvix {

const QRegExp SystemInfo::fedoraRegExp(QStringLiteral("(^Fedora)\\s+[release]*\\s+([0-9]{1,2})\\s+"));
const QRegExp SystemInfo::pclinuxosRegExp(
    QStringLiteral("(^PCLinuxOS)\\s+release\\s+([0-9]{4})\\s+\\(PCLinuxOS\\)\\s+for"));
const QRegExp SystemInfo::debianRegExp(QStringLiteral("(^[0-9]{1}\\.[0-9]\\s*$)"));

namespace {

enum class UnameField { Release, Machine };

// Inside a system root, proc/sys/kernel/{osrelease,arch} under it stand for the kernel's answer,
// so a test can present any kernel and machine.
bool unameAnswer(UnameField field, QString &answer)
{
    if (!systemRoot().isEmpty()) {
        QFile file(resolveSystemLink(
            systemPath(field == UnameField::Release ? QStringLiteral("/proc/sys/kernel/osrelease")
                                                    : QStringLiteral("/proc/sys/kernel/arch"))));
        if (file.open(QIODevice::ReadOnly)) {
            answer = QString::fromLatin1(file.readLine()).trimmed();
            return true;
        }
    }
    struct utsname names;
    if (uname(&names) != 0)
        return false;
    answer = QString::fromLatin1(field == UnameField::Release ? names.release : names.machine);
    return true;
}

// First line of a release file, at most 50 bytes with its line end; false when it cannot be read.
bool firstLine(const QString &path, QString &line)
{
    QFile file(resolveSystemLink(systemPath(path)));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    line = QString::fromLatin1(file.readLine(51));
    return true;
}

bool allLines(const QString &path, QStringList &lines)
{
    QFile file(resolveSystemLink(systemPath(path)));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    return true;
}

void notFound(const QString &lastFile)
{
    qDebug() << QStringLiteral("Could not open %1 or %1 does not contain proper data, returning "
                               "empty string!")
                    .arg(lastFile);
}

// The value of one KEY=value line of os-release, without the quotes round it.
QString osReleaseValue(const QByteArray &text, const QByteArray &key)
{
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &line : lines) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.startsWith(key + '='))
            continue;
        QByteArray value = trimmed.mid(key.size() + 1);
        if (value.size() >= 2 && (value.startsWith('"') || value.startsWith('\'')) &&
            value.endsWith(value.at(0)))
            value = value.mid(1, value.size() - 2);
        return QString::fromLatin1(value);
    }
    return QString();
}

// Read only when none of the older release files gave an answer: the first of the two places
// that exists.
QByteArray osReleaseText()
{
    for (const char *path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(resolveSystemLink(systemPath(QLatin1String(path))));
        if (file.open(QIODevice::ReadOnly))
            return file.read(64 * 1024);
    }
    return QByteArray();
}

const QString suseFile = QStringLiteral("/etc/SuSE-release");
const QString redhatFile = QStringLiteral("/etc/redhat-release");
const QString lsbFile = QStringLiteral("/etc/lsb-release");
const QString debianFile = QStringLiteral("/etc/debian_version");

} // namespace

QString SystemInfo::getArchitecture()
{
    QString machine;
    if (!unameAnswer(UnameField::Machine, machine)) {
        qDebug() << "getArchitecture(): Could not get architecture, returning empty string!";
        return QString();
    }
    static const QStringList x86 = {QStringLiteral("i386"), QStringLiteral("i486"),
                                    QStringLiteral("i586"), QStringLiteral("i686")};
    return x86.contains(machine) ? QStringLiteral("i386") : QStringLiteral("amd64");
}

QString SystemInfo::getProcessorArchitecture()
{
    QString machine;
    if (!unameAnswer(UnameField::Machine, machine)) {
        qDebug() << "getProcessorArchitecture(): Could not get architecture, returning empty string!";
        return QString();
    }
    return machine;
}

QString SystemInfo::getKernelRelease()
{
    QString release;
    if (!unameAnswer(UnameField::Release, release)) {
        qDebug() << "getKernelRelease(): Could not get kernel release, returning empty string!";
        return QString();
    }
    return release;
}

QString SystemInfo::getDistributionName()
{
    if (QFile::exists(systemPath(suseFile)))
        return QStringLiteral("SuSE");

    QString line;
    if (firstLine(redhatFile, line)) {
        // Local copies: the shared patterns stay untouched, so threads never race on captures.
        QRegExp fedora = fedoraRegExp;
        QRegExp pclinuxos = pclinuxosRegExp;
        if (fedora.indexIn(line) != -1)
            return fedora.cap(1);
        if (pclinuxos.indexIn(line) != -1)
            return pclinuxos.cap(1);
    }

    QStringList lines;
    if (allLines(lsbFile, lines)) {
        for (const QString &l : qAsConst(lines))
            if (l.startsWith(QLatin1String("DISTRIB_ID=Ubuntu")))
                return QStringLiteral("Ubuntu");
    }

    if (firstLine(debianFile, line)) {
        QRegExp debian = debianRegExp;
        if (line.startsWith(QLatin1String("lenny/sid")) || debian.indexIn(line) != -1)
            return QStringLiteral("Debian");
    }

    const QString current = osReleaseName(osReleaseText());
    if (!current.isEmpty())
        return current;

    notFound(debianFile);
    return QString();
}

QString SystemInfo::getDistributionRelease()
{
    QStringList lines;
    if (allLines(suseFile, lines)) {
        const QString prefix = QStringLiteral("VERSION = ");
        for (const QString &l : qAsConst(lines))
            if (l.startsWith(prefix))
                return QString(l).remove(prefix);
    }

    QString line;
    if (firstLine(redhatFile, line)) {
        QRegExp fedora = fedoraRegExp;
        QRegExp pclinuxos = pclinuxosRegExp;
        if (fedora.indexIn(line) != -1)
            return fedora.cap(2);
        if (pclinuxos.indexIn(line) != -1)
            return pclinuxos.cap(2);
    }

    if (allLines(lsbFile, lines)) {
        const QString prefix = QStringLiteral("DISTRIB_RELEASE=");
        for (const QString &l : qAsConst(lines))
            if (l.startsWith(prefix))
                return QString(l).remove(prefix);
    }

    if (firstLine(debianFile, line)) {
        QRegExp debian = debianRegExp;
        if (line.startsWith(QLatin1String("lenny/sid")))
            return QStringLiteral("4.0");
        if (debian.indexIn(line) != -1) {
            QString release = debian.cap(1);
            while (!release.isEmpty() && release.at(release.size() - 1).isSpace())
                release.chop(1);
            return release;
        }
    }

    const QString current = osReleaseVersion(osReleaseText());
    if (!current.isEmpty())
        return current;

    notFound(debianFile);
    return QString();
}

QString SystemInfo::osReleaseName(const QByteArray &osRelease)
{
    const QString id = osReleaseValue(osRelease, "ID");
    if (id == QLatin1String("debian"))
        return QStringLiteral("Debian");
    if (id == QLatin1String("ubuntu"))
        return QStringLiteral("Ubuntu");
    if (id == QLatin1String("opensuse-leap"))
        return QStringLiteral("SuSE");
    return QString();
}

QString SystemInfo::osReleaseVersion(const QByteArray &osRelease)
{
    if (osReleaseName(osRelease).isEmpty())
        return QString();
    const QString version = osReleaseValue(osRelease, "VERSION_ID");
    static const QRegExp digitsAndDots(QStringLiteral("[0-9]+(\\.[0-9]+)*"));
    QRegExp pattern = digitsAndDots;
    return pattern.exactMatch(version) ? version : QString();
}

bool SystemInfo::isKernelOlderThan(const QString &release, int major, int minor, int patch)
{
    QRegExp numbers(QStringLiteral("^([0-9]+)\\.([0-9]+)(\\.([0-9]+))?"));
    if (numbers.indexIn(release) == -1)
        return true;
    const int parts[3] = {numbers.cap(1).toInt(), numbers.cap(2).toInt(),
                          numbers.cap(4).isEmpty() ? 0 : numbers.cap(4).toInt()};
    const int wanted[3] = {major, minor, patch};
    for (int i = 0; i < 3; ++i)
        if (parts[i] != wanted[i])
            return parts[i] < wanted[i];
    return false;
}

} // namespace Korvix
