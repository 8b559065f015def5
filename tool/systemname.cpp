// SPDX-License-Identifier: GPL-2.0-or-later
#include "systemname.h"

#include "datafile.h"
#include "systeminfo.h"
#include "systempath.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QVersionNumber>

#include <cstdio>

namespace {

// os-release is KEY=value lines with optional quotes, which the INI reader takes as they are.
QString osReleaseValue(const QString &key)
{
    // The first of the two files that exists is used, even when it lacks the key; when neither
    // exists the result is empty.
    for (const char *path : {"/etc/os-release", "/usr/lib/os-release"}) {
        const QString file = Korvix::systemPath(QLatin1String(path));
        if (!QFile::exists(file))
            continue;
        // Read as INI: os-release has no sections, so each KEY=value lands in the general group,
        // where value(key) finds it.
        QSettings osRelease(file, QSettings::IniFormat);
        // An unquoted value with commas reads as a list.
        return osRelease.value(key).toStringList().join(QStringLiteral(", "));
    }
    return QString();
}

} // namespace

SystemName::SystemName(const QString &programDir)
{
    const QString name = Korvix::SystemInfo::getDistributionName();
    const QString release = Korvix::SystemInfo::getDistributionRelease();
    QSettings systems(Korvix::findDataFile(programDir, QStringLiteral("configs/system.ini")),
                      QSettings::IniFormat);
    const QStringList sections = systems.childGroups();
    // Supported only when system.ini has a section named after this system's distribution and
    // release joined by an underscore, such as Debian_12.
    m_supported = !name.isEmpty() && sections.contains(name + QLatin1Char('_') + release);

    // By name, then by release as a version: "Debian 4.0" before "Debian 12".
    QStringList ordered = sections;
    // Names are the display name minus its last word, compared without case; releases compare as
    // versions, so 4.0 comes before 12, where a text sort would put 12 first.
    std::sort(ordered.begin(), ordered.end(), [](const QString &a, const QString &b) {
        const QString nameA = sectionDisplayName(a).section(QLatin1Char(' '), 0, -2);
        const QString nameB = sectionDisplayName(b).section(QLatin1Char(' '), 0, -2);
        const int byName = nameA.compare(nameB, Qt::CaseInsensitive);
        if (byName != 0)
            return byName < 0;
        return QVersionNumber::fromString(a.section(QLatin1Char('_'), 1)) <
               QVersionNumber::fromString(b.section(QLatin1Char('_'), 1));
    });
    for (const QString &section : qAsConst(ordered))
        m_supportedNames << sectionDisplayName(section);

    // With both parts known, the same name and release used by the supported check are shown.
    if (!name.isEmpty() && !release.isEmpty()) {
        m_displayName = name + QLatin1Char(' ') + release;
        return;
    }
    // A system the release files do not name (a current Fedora has only os-release) is named by
    // os-release itself.
    m_displayName = osReleaseValue(QStringLiteral("PRETTY_NAME"));
    // Fallbacks in order: PRETTY_NAME, then NAME with VERSION_ID, then whatever is known of name
    // and release, then a translated placeholder.
    if (m_displayName.isEmpty())
        m_displayName = (osReleaseValue(QStringLiteral("NAME")) + QLatin1Char(' ') +
                         osReleaseValue(QStringLiteral("VERSION_ID")))
                            .trimmed();
    if (m_displayName.isEmpty())
        m_displayName = (name + QLatin1Char(' ') + release).trimmed();
    if (m_displayName.isEmpty())
        m_displayName = QCoreApplication::translate("QObject", "unknown");
}

QString SystemName::sectionDisplayName(const QString &section)
{
    // Splits at the first underscore only, so the release may hold further underscores.
    const int cut = section.indexOf(QLatin1Char('_'));
    if (cut < 0)
        return section;
    const QString name = section.left(cut);
    const QString release = section.mid(cut + 1);
    // A SuSE section from major release 15 shows as openSUSE Leap: SuSE_15.3 gives openSUSE Leap
    // 15.3, while SuSE_13.2 stays SuSE 13.2.
    if (name == QLatin1String("SuSE") && release.section(QLatin1Char('.'), 0, 0).toInt() >= 15)
        return QStringLiteral("openSUSE Leap ") + release;
    return name + QLatin1Char(' ') + release;
}

int SystemName::refuse(FrontEnd frontEnd) const
{
    const auto printLine = [](const QString &text) {
        fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        fflush(stderr);
    };
    // The graphical front end gets a message box, the text one a line on standard error.
    if (frontEnd == Graphical)
        QMessageBox::critical(
            nullptr, QCoreApplication::translate("QObject", "Unsupported system"),
            QCoreApplication::translate("QObject",
                                        "Your system (%1) is currently unsupported.\n\nKorvix "
                                        "works on these systems: %2.\n\nApplication will now quit.")
                .arg(m_displayName, supportedNames()),
            QMessageBox::Ok);
    else
        printLine(
            QCoreApplication::translate(
                "QObject", "Your system (%1) is unsupported.\nKorvix works on these systems: %2.")
                .arg(m_displayName, supportedNames()));
    // Printed for both front ends, so standard error always names the refused system.
    printLine(QCoreApplication::translate("QObject", "Unsupported system (%1)").arg(m_displayName));
    // Status 1, which main returns as the program's exit status.
    return 1;
}
