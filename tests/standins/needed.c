// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

/* A library that the stand-in "dependent" needs, built elsewhere. */
#include "needed.h"

#include <string.h>

void needed_answer(char *result)
{
    memcpy(result, "0123456789abcdef0123456789abcdef", 32);
}
