// SPDX-License-Identifier: GPL-2.0-or-later
#include "debuglog.h"

bool debug = false;
bool debugToFile = false;
FILE *pFile = stderr;

void setDebug(bool on, QString fileName)
{
    FILE *file = nullptr;
    if (!fileName.isEmpty())
        file = fopen(fileName.toLatin1().constData(), "w");
    if (file) {
        pFile = file;
        debugToFile = true;
    } else {
        pFile = stderr;
        debugToFile = false;
    }
    debug = on;
}
