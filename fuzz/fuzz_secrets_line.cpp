// SPDX-License-Identifier: GPL-2.0-or-later
// A line of pap-secrets or chap-secrets. What is read back and written again must read the same.
#include "fuzzsupport.h"
#include "scriptmanager.h"

KORVIX_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString login, password;
    if (!ScriptManager::parseSecretsLine(Fuzz::bytes(data, size), &login, &password))
        return 0;
    QString again, againPassword;
    if (!ScriptManager::parseSecretsLine(ScriptManager::secretsLine(login, password), &again,
                                         &againPassword) ||
        again != login || againPassword != password)
        abort();
    return 0;
}
