// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRegExp>
#include <QString>

namespace Korvix {

// What the suite runs on. Every answer is computed afresh from uname and the distribution's
// release files; an empty string means the answer could not be found.
class SystemInfo
{
public:
    SystemInfo() = delete;

    static QString getArchitecture();          // "i386" or "amd64"
    static QString getProcessorArchitecture(); // machine name, unchanged
    static QString getKernelRelease();
    static QString getDistributionName();
    static QString getDistributionRelease();

    // Whether the kernel release (uname's text, "6.1.0-18-amd64") is older than major.minor.patch,
    // each part compared as a number. A release that does not begin with numbers counts as older.
    static bool isKernelOlderThan(const QString &release, int major, int minor, int patch);

    // The name and release that os-release text gives for the current distributions the suite
    // knows (ID debian, ubuntu, opensuse-leap); empty for any other. The release is VERSION_ID
    // when it is made of digits and dots only.
    static QString osReleaseName(const QByteArray &osRelease);
    static QString osReleaseVersion(const QByteArray &osRelease);

    static const QRegExp fedoraRegExp;
    static const QRegExp pclinuxosRegExp;
    static const QRegExp debianRegExp;
};

} // namespace Korvix
