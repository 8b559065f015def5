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

    static const QRegExp fedoraRegExp;
    static const QRegExp pclinuxosRegExp;
    static const QRegExp debianRegExp;
};

} // namespace Korvix
