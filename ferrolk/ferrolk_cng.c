// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "ferrolk.h"

#include <windows.h>
#include <bcrypt.h>
#include <winternl.h>

#include <stddef.h>

static INIT_ONCE setup_once = INIT_ONCE_STATIC_INIT;
static BCRYPT_ALG_HANDLE md5_provider;

/* Opening the provider costs more than digesting a short text, so it is
 * opened once and kept for the life of the process. A failed opening is
 * tried again at the next call; its status goes to `parameter`. */
static BOOL CALLBACK set_up(PINIT_ONCE once, PVOID parameter, PVOID *context)
{
    (void)once;
    (void)context;
    NTSTATUS *status = parameter;
    *status = BCryptOpenAlgorithmProvider(&md5_provider, BCRYPT_MD5_ALGORITHM, NULL, 0);
    return BCRYPT_SUCCESS(*status);
}

/* The entry point returns nothing, so a failure is told as Windows' own
 * functions tell theirs: in the thread's last error, which the caller reads
 * when no digest is written. */
static void fail(NTSTATUS status)
{
    SetLastError(RtlNtStatusToDosError(status));
}

void MDStringFix(const char *text, int32_t length, char *result)
{
    static const char hex_digits[] = "0123456789abcdef";
    unsigned char digest[16];
    BCRYPT_HASH_HANDLE hash = NULL;

    if (text == NULL || result == NULL || length < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return;
    }
    NTSTATUS opened = 0; /* STATUS_SUCCESS */
    if (!InitOnceExecuteOnce(&setup_once, set_up, &opened, NULL)) {
        /* Where the opening succeeded and InitOnceExecuteOnce itself failed, its own error stands. */
        if (!BCRYPT_SUCCESS(opened))
            fail(opened);
        return;
    }

    /* With no object buffer of ours, CNG keeps the hash's state itself. */
    NTSTATUS status = BCryptCreateHash(md5_provider, &hash, NULL, 0, NULL, 0, 0);
    if (BCRYPT_SUCCESS(status))
        status = BCryptHashData(hash, (PUCHAR)text, (ULONG)length, 0);
    if (BCRYPT_SUCCESS(status))
        status = BCryptFinishHash(hash, digest, sizeof digest, 0);
    if (hash != NULL)
        BCryptDestroyHash(hash);
    if (!BCRYPT_SUCCESS(status)) {
        fail(status);
        return;
    }

    for (size_t i = 0; i < sizeof digest; ++i) {
        result[2 * i] = hex_digits[digest[i] >> 4];
        result[2 * i + 1] = hex_digits[digest[i] & 0x0f];
    }
}
