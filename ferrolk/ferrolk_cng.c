// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "ferrolk.h"

#include <windows.h>
#include <bcrypt.h>

#include <stddef.h>

static INIT_ONCE setup_once = INIT_ONCE_STATIC_INIT;
static BCRYPT_ALG_HANDLE md5_provider;

/* Opening the provider costs more than digesting a short text, so it is
 * opened once and kept for the life of the process. */
static BOOL CALLBACK set_up(PINIT_ONCE once, PVOID parameter, PVOID *context)
{
    (void)once;
    (void)parameter;
    (void)context;
    return BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&md5_provider, BCRYPT_MD5_ALGORITHM, NULL, 0));
}

void MDStringFix(const char *text, int32_t length, char *result)
{
    static const char hex_digits[] = "0123456789abcdef";
    unsigned char digest[16];
    BCRYPT_HASH_HANDLE hash = NULL;

    if (text == NULL || result == NULL || length < 0)
        return;
    if (!InitOnceExecuteOnce(&setup_once, set_up, NULL, NULL))
        return;

    /* With no object buffer of ours, CNG keeps the hash's state itself. */
    NTSTATUS status = BCryptCreateHash(md5_provider, &hash, NULL, 0, NULL, 0, 0);
    if (BCRYPT_SUCCESS(status))
        status = BCryptHashData(hash, (PUCHAR)text, (ULONG)length, 0);
    if (BCRYPT_SUCCESS(status))
        status = BCryptFinishHash(hash, digest, sizeof digest, 0);
    if (hash != NULL)
        BCryptDestroyHash(hash);
    if (!BCRYPT_SUCCESS(status))
        return;

    for (size_t i = 0; i < sizeof digest; ++i) {
        result[2 * i] = hex_digits[digest[i] >> 4];
        result[2 * i + 1] = hex_digits[digest[i] & 0x0f];
    }
}
