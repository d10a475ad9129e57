// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#ifndef FERROLK_H
#define FERROLK_H

#include <stdint.h>

#if defined(_WIN32)
#  if defined(FERROLK_BUILDING)
#    define FERROLK_API __declspec(dllexport)
#  else
#    define FERROLK_API __declspec(dllimport)
#  endif
#else
#  define FERROLK_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Writes the MD5 digest (RFC 1321) of the first `length` bytes of `text` into
 * result[0..31] as 32 lowercase hexadecimal digits, and writes nothing else.
 * Both buffers stay the caller's: `text` holds at least `length` bytes and
 * `result` at least 32. With a null pointer or a negative length, or if the
 * digest cannot be computed, nothing is written; on Windows the thread's last
 * error (GetLastError) then says why.
 */
FERROLK_API void MDStringFix(const char *text, int32_t length, char *result);

#ifdef __cplusplus
}
#endif

#endif
