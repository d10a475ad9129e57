// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

/*
 * Announces every time it is loaded: on stderr, and by counting in the
 * environment variable STANDIN_LOADS, which outlives an unload.
 */
#include "ferrolk.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

__attribute__((constructor)) static void announce(void)
{
    const char *loads = getenv("STANDIN_LOADS");
    char count[16];
    snprintf(count, sizeof count, "%d", loads ? atoi(loads) + 1 : 1);
#ifdef _WIN32
    _putenv_s("STANDIN_LOADS", count);
#else
    setenv("STANDIN_LOADS", count, 1);
#endif
    fputs("stand-in library loaded\n", stderr);
}

void MDStringFix(const char *text, int32_t length, char *result)
{
    (void)text;
    (void)length;
    memcpy(result, "a11011ced0a11011ced0a11011ced0a1", 32);
}
