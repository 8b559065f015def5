// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The running system as the start-up check sees it: its section in the supported-systems list,
// and names a person can read for the refusal message.
class SystemName
{
public:
    // Reads the distribution and the supported-systems list found for programDir.
    explicit SystemName(const QString &programDir);

    bool isSupported() const { return m_supported; }

    // Tells the user that the system is not supported, which systems are, and writes the fatal
    // line "Unsupported system (...)" to standard error. Returns the exit status, 1: an ordinary
    // failure, not a crash (no core file, nothing for a crash reporter).
    enum FrontEnd { Graphical, Text };
    int refuse(FrontEnd frontEnd) const;
    // "Ubuntu 20.04" for a system the release files name; otherwise os-release's PRETTY_NAME
    // ("Fedora Linux 40 (Workstation Edition)"), then NAME and VERSION_ID, then "unknown".
    QString displayName() const { return m_displayName; }
    // The supported systems, comma-separated, in natural order.
    QString supportedNames() const { return m_supportedNames.join(QStringLiteral(", ")); }
    QStringList supportedList() const { return m_supportedNames; }

    // A section of the list as a person writes it: "Debian_12" is "Debian 12", the current
    // openSUSE releases ("SuSE_15.5") "openSUSE Leap 15.5".
    static QString sectionDisplayName(const QString &section);

private:
    bool m_supported = false;
    QString m_displayName;
    QStringList m_supportedNames;
};
