#include "ferrolk.h"

#include <openssl/evp.h>

#include <memory>

namespace {

// Fetching the method costs as much as digesting a short text, so it is
// fetched once and kept for the life of the process.
const EVP_MD *md5Method()
{
    static EVP_MD *const method = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return method;
}

struct ContextFree
{
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};

// One context per thread, reset by each digest, spares an allocation a call.
EVP_MD_CTX *threadContext()
{
    thread_local const std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    return context.get();
}

} // namespace

extern "C" void MDStringFix(const char *text, int32_t length, char *result)
{
    if (text == nullptr || result == nullptr || length < 0)
        return;

    const EVP_MD *method = md5Method();
    EVP_MD_CTX *context = threadContext();
    if (method == nullptr || context == nullptr)
        return;

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestSize = 0;
    if (EVP_DigestInit_ex2(context, method, nullptr) != 1
        || EVP_DigestUpdate(context, text, static_cast<size_t>(length)) != 1
        || EVP_DigestFinal_ex(context, digest, &digestSize) != 1
        || digestSize != 16)
        return;

    static constexpr char hexDigits[] = "0123456789abcdef";
    for (unsigned int i = 0; i < digestSize; ++i) {
        result[2 * i] = hexDigits[digest[i] >> 4];
        result[2 * i + 1] = hexDigits[digest[i] & 0x0f];
    }
}
