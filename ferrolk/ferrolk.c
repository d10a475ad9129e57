// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "ferrolk.h"

#include <openssl/evp.h>

#include <pthread.h>
#include <stddef.h>

static pthread_once_t setup_once = PTHREAD_ONCE_INIT;
static EVP_MD *md5_method;
static pthread_key_t context_key;
static int context_key_made;

static void free_context(void *context)
{
    EVP_MD_CTX_free(context);
}

/* Fetching the method costs as much as digesting a short text, so it is
 * fetched once and kept for the life of the process. */
static void set_up(void)
{
    md5_method = EVP_MD_fetch(NULL, "MD5", NULL);
    context_key_made = pthread_key_create(&context_key, free_context) == 0;
}

/* One context per thread, reset by each digest, spares an allocation a call. */
static EVP_MD_CTX *thread_context(void)
{
    if (!context_key_made)
        return NULL;
    EVP_MD_CTX *context = pthread_getspecific(context_key);
    if (context == NULL) {
        context = EVP_MD_CTX_new();
        if (context != NULL && pthread_setspecific(context_key, context) != 0) {
            EVP_MD_CTX_free(context);
            context = NULL;
        }
    }
    return context;
}

void MDStringFix(const char *text, int32_t length, char *result)
{
    static const char hex_digits[] = "0123456789abcdef";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digest_size = 0;

    if (text == NULL || result == NULL || length < 0)
        return;
    if (pthread_once(&setup_once, set_up) != 0 || md5_method == NULL)
        return;
    EVP_MD_CTX *context = thread_context();
    if (context == NULL)
        return;

    if (EVP_DigestInit_ex2(context, md5_method, NULL) != 1
        || EVP_DigestUpdate(context, text, (size_t)length) != 1
        || EVP_DigestFinal_ex(context, digest, &digest_size) != 1
        || digest_size != 16)
        return;

    for (unsigned int i = 0; i < digest_size; ++i) {
        result[2 * i] = hex_digits[digest[i] >> 4];
        result[2 * i + 1] = hex_digits[digest[i] & 0x0f];
    }
}
