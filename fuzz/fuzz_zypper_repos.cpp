// SPDX-License-Identifier: GPL-2.0-or-later
// `zypper repos` tables, line by line.
#include "fuzzsupport.h"
#include "zypper.h"
#include "zypperrepo.h"

KORVIX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> lines = Fuzz::bytes(data, size).split('\n');
    for (const QByteArray &line : lines) {
        ZypperRepo repo;
        Zypper::parseRepoLine(QString::fromLocal8Bit(line), &repo);
    }
    return 0;
}
