// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

/* Fills the 32 bytes with 0xff, which no text encoding takes as a character. */
#include "ferrolk.h"

#include <string.h>

void MDStringFix(const char *text, int32_t length, char *result)
{
    (void)text;
    (void)length;
    memset(result, 0xff, 32);
}
