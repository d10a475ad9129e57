// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

/* Writes back what it was given: "len=<length> end=<byte after the text>". */
#include "ferrolk.h"

#include <stdio.h>
#include <string.h>

void MDStringFix(const char *text, int32_t length, char *result)
{
    char line[33];
    int size = snprintf(line, sizeof line, "len=%d end=%d", (int)length, (unsigned char)text[length]);
    memcpy(result, line, (size_t)size < 32 ? (size_t)size : 32);
}
