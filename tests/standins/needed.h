// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#ifndef NEEDED_H
#define NEEDED_H

#if defined(_WIN32)
#  if defined(NEEDED_BUILDING)
#    define NEEDED_API __declspec(dllexport)
#  else
#    define NEEDED_API __declspec(dllimport)
#  endif
#else
// Keeps the function exported even under -fvisibility=hidden.
#  define NEEDED_API __attribute__((visibility("default")))
#endif

// Writes exactly 32 bytes and no NUL after them.
NEEDED_API void needed_answer(char *result);

#endif
