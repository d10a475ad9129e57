// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

/* Fills the 32 bytes with sixteen two-byte UTF-8 letters (U+00E9). */
#include "ferrolk.h"

void MDStringFix(const char *text, int32_t length, char *result)
{
    (void)text;
    (void)length;
    for (int i = 0; i < 32; i += 2) {
        result[i] = (char)0xc3;
        result[i + 1] = (char)0xa9;
    }
}
