// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

/* Writes nothing: the caller's spaces stay. */
#include "ferrolk.h"

void MDStringFix(const char *text, int32_t length, char *result)
{
    (void)text;
    (void)length;
    (void)result;
}
