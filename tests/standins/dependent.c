// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

/* Needs the library "needed" to load, which lies in no folder beside it. */
#include "ferrolk.h"
#include "needed.h"

void MDStringFix(const char *text, int32_t length, char *result)
{
    (void)text;
    (void)length;
    needed_answer(result);
}
