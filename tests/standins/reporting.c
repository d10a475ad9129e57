// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

/* Writes nothing, and says why in the thread's last error, as the library
 * does on Windows when CNG fails. */
#include "ferrolk.h"

#include <windows.h>

void MDStringFix(const char *text, int32_t length, char *result)
{
    (void)text;
    (void)length;
    (void)result;
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
}
