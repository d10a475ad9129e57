// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

/* A library of the right kind with its entry point under another name. */
#include "ferrolk.h"

FERROLK_API void MDString(const char *text, int32_t length, char *result)
{
    (void)text;
    (void)length;
    (void)result;
}
