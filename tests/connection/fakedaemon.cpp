// SPDX-License-Identifier: GPL-2.0-or-later
// Behaves like korvixd towards its init script: goes into the background and runs until a
// signal ends it. Installed as korvix-hald it stays in the foreground, as that service does.
// Gives up by itself after a minute so a failed test leaves nothing behind.
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

int main(int, char **argv)
{
    if (!strstr(argv[0], "korvix-hald")) {
        const pid_t child = fork();
        if (child < 0)
            return 255;
        if (child > 0)
            return 0;
        setsid();
    }
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
    }
    alarm(60);
    for (;;)
        pause();
}
