// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

// MDStringFix against OpenSSL's MD5 at its best: a context reused and the
// method fetched once, on the same bytes.

#include "RatioReporter.h"
#include "ferrolk.h"

#include <openssl/evp.h>

#include <cstdint>
#include <vector>

namespace {

// `size` bytes and a NUL after them, as the program hands them over (and so
// never a null pointer, even when empty).
std::vector<char> someBytes(std::int64_t size)
{
    std::vector<char> bytes(static_cast<std::size_t>(size) + 1, '\0');
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        bytes[i] = static_cast<char>(state >> 24);
    }
    return bytes;
}

std::size_t length(const std::vector<char> &bytes)
{
    return bytes.size() - 1;
}

void setThroughput(benchmark::State &state)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void mdStringFix(benchmark::State &state)
{
    const std::vector<char> bytes = someBytes(state.range(0));
    char result[33] = {};
    for (auto _ : state) {
        MDStringFix(bytes.data(), static_cast<std::int32_t>(length(bytes)), result);
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
    setThroughput(state);
}

void opensslMD5(benchmark::State &state)
{
    const std::vector<char> bytes = someBytes(state.range(0));
    EVP_MD *method = EVP_MD_fetch(nullptr, "MD5", nullptr);
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    for (auto _ : state) {
        EVP_DigestInit_ex2(context, method, nullptr);
        EVP_DigestUpdate(context, bytes.data(), length(bytes));
        EVP_DigestFinal_ex(context, digest, &size);
        benchmark::DoNotOptimize(digest);
        benchmark::ClobberMemory();
    }
    EVP_MD_CTX_free(context);
    EVP_MD_free(method);
    setThroughput(state);
}

void sizes(benchmark::internal::Benchmark *benchmark)
{
    for (std::int64_t size : {0, 64, 1024, 64 * 1024, 1024 * 1024})
        benchmark->Arg(size);
}

} // namespace

BENCHMARK(mdStringFix)->Apply(sizes);
BENCHMARK(opensslMD5)->Apply(sizes);

int main(int argc, char **argv)
{
    return runWithRatios(argc, argv, {{"mdStringFix", "opensslMD5", {{"64", 1.5}, {"1048576", 1.05}}}});
}
