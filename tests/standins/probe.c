// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

/*
 * Writes back what it was given, in hexadecimal digits, as a digest is
 * written: the length in 8 digits, the byte after the text in 2, then zeros.
 */
#include "ferrolk.h"

#include <stdio.h>
#include <string.h>

void MDStringFix(const char *text, int32_t length, char *result)
{
    char line[33];
    snprintf(line, sizeof line, "%08x%02x%022d", (unsigned)length, (unsigned char)text[length], 0);
    memcpy(result, line, 32);
}
