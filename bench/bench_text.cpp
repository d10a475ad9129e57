// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

// DigestText (conversion, call, result) against the bare library call on the
// same text's bytes, for ASCII and for mixed text.

#include "RatioReporter.h"

#include "DigestLibrary.h"
#include "MD5.h"
#include "TestTexts.h"

#include <QString>

#include <cstdint>

namespace {

// Built on first use and shared, so both sides of a ratio call the same loaded entry point.
DigestLibrary &library()
{
    static DigestLibrary library(QStringLiteral(DIGEST_LIBRARY_FILE_NAME), QStringLiteral(DIGEST_LIBRARY_DIR));
    return library;
}

using TestTexts::Script;

void digestText(benchmark::State &state, Script script)
{
    const QString text = TestTexts::ofSize(script, state.range(0));
    // Binds the library before timing starts; later calls return the cached pointer, so no
    // iteration pays for loading.
    library().entry();
    for (auto _ : state)
        benchmark::DoNotOptimize(MD5::DigestText(text, library()));
    // Counts UTF-8 bytes, not the string's UTF-16 units, so the rate compares with bareCall's.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * text.toUtf8().size());
}

void bareCall(benchmark::State &state, Script script)
{
    // Converts outside the loop, which leaves only the call itself to be timed.
    const QByteArray bytes = TestTexts::ofSize(script, state.range(0)).toUtf8();
    const MDStringFixFunction mdStringFix = library().entry();
    char result[33] = {};
    for (auto _ : state) {
        mdStringFix(bytes.constData(), static_cast<std::int32_t>(bytes.size()), result);
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
}

void sizes(benchmark::internal::Benchmark *benchmark)
{
    // Size 0 shows the fixed cost of a call.
    for (std::int64_t size : {0, 64, 1024, 64 * 1024, 1024 * 1024, 16 * 1024 * 1024})
        benchmark->Arg(size);
}

} // namespace

// The names registered here, such as "digestText/ascii", must match the pairs in main(), or their
// ratio rows do not appear.
BENCHMARK_CAPTURE(digestText, ascii, Script::Ascii)->Apply(sizes);
BENCHMARK_CAPTURE(bareCall, ascii, Script::Ascii)->Apply(sizes);
BENCHMARK_CAPTURE(digestText, mixed, Script::Mixed)->Apply(sizes);
BENCHMARK_CAPTURE(bareCall, mixed, Script::Mixed)->Apply(sizes);

int main(int argc, char **argv)
{
    return runWithRatios(argc, argv,
                         {{"digestText/ascii", "bareCall/ascii", {{"1048576", 1.05}}},
                          {"digestText/mixed", "bareCall/mixed", {}}});
}
