// SPDX-License-Identifier: GPL-2.0-or-later
// `dpkg -l` listings and `apt-cache` answers.
#include "apt.h"
#include "fuzzsupport.h"

KORVIX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = Fuzz::bytes(data, size);
    const QStringList packages{QStringLiteral("ppp"), QStringLiteral("build-essential"),
                               QStringLiteral("linux-headers-6.1.0-18-amd64")};
    Apt::notInstalledIn(input, packages);
    const int half = input.size() / 2;
    Apt::firstUnavailableIn(input.left(half), input.mid(half), packages);
    return 0;
}
