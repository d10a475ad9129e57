// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "AsciiNarrowing.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {

#if defined(__GNUC__) && defined(__x86_64__)
#define ASCII_NARROWING_HAVE_AVX2
// Compiled for AVX2 whatever the rest is built for, so it may only be called once the processor is
// known to have it.
__attribute__((target("avx2"))) qsizetype narrowAvx2(const char16_t *units, qsizetype size, char *out)
{
    qsizetype i = 0;
    // A unit from 0x80 up has a bit in this mask: 0x007f gives 0, 0x00e9 gives 0x0080.
    const __m256i nonAsciiBits = _mm256_set1_epi16(static_cast<short>(0xff80));
    for (; i + 32 <= size; i += 32) {
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(units + i));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(units + i + 16));
        if (!_mm256_testz_si256(_mm256_or_si256(low, high), nonAsciiBits))
            break;
        // packus works within 128-bit lanes; the permute puts the lanes in order.
        const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(low, high), 0xd8);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + i), bytes);
    }
    // A multiple of 32: a block with a non-ASCII unit is left wholly unwritten for the narrower
    // loops.
    return i;
}
#endif

} // namespace

namespace AsciiNarrowing {

qsizetype narrowLeading(const char16_t *units, qsizetype size, char *out)
{
    qsizetype i = 0;
#ifdef ASCII_NARROWING_HAVE_AVX2
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        i = narrowAvx2(units, size, out);
#endif
#if defined(__SSE2__)
    const __m128i nonAsciiBits = _mm_set1_epi16(static_cast<short>(0xff80));
    // Goes on from where AVX2 stopped, and may still take the first half of the block it refused.
    for (; i + 16 <= size; i += 16) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i + 8));
        const __m128i nonAscii = _mm_and_si128(_mm_or_si128(low, high), nonAsciiBits);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(nonAscii, _mm_setzero_si128())) != 0xffff)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_packus_epi16(low, high));
    }
#endif
    // Finds the exact end. Of 40 ASCII units with AVX2, 32 go in the first loop, none in the
    // second and 8 here.
    for (; i < size && units[i] < 0x80; ++i)
        out[i] = static_cast<char>(units[i]);
    return i;
}

} // namespace AsciiNarrowing
