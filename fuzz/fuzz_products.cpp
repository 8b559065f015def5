// SPDX-License-Identifier: GPL-2.0-or-later
// The first line of a disc's products file.
#include "fuzzsupport.h"
#include "packagemanager.h"

KORVIX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    PackageManager::productOfLine(Fuzz::bytes(data, size).left(99));
    return 0;
}
