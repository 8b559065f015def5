// SPDX-License-Identifier: GPL-2.0-or-later
// resolv.conf lines and the addresses in them.
#include "dns_manager.h"
#include "fuzzsupport.h"

KORVIX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> lines = Fuzz::bytes(data, size).split('\n');
    for (const QByteArray &line : lines) {
        const QString text = QString::fromLatin1(line);
        DNS_Manager::isAcceptableLine(text + QLatin1Char('\n'));
        DNS_Manager::isValidAddress(text);
        DNS_Manager::isValidAddress(text.section(QLatin1Char(' '), 1, 1));
    }
    return 0;
}
