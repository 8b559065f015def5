// SPDX-License-Identifier: GPL-2.0-or-later
// `rpm -qa` listings.
#include "fuzzsupport.h"
#include "rpm.h"

KORVIX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Rpm::notInstalledIn(
        Fuzz::bytes(data, size).split('\n'),
        {QStringLiteral("ppp"), QStringLiteral("kernel-source"), QStringLiteral("gcc")});
    return 0;
}
