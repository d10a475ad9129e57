#include "digest/MD5.h"

#include "digest/DigestLibrary.h"

#include <QByteArray>

#include <cstdint>
#include <limits>
#include <stdexcept>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {

constexpr qsizetype digestLength = 32;

#ifndef Q_OS_WIN
#if defined(__GNUC__) && defined(__x86_64__)
#define MD5_HAVE_AVX2_PATH
__attribute__((target("avx2"))) qsizetype narrowAsciiAvx2(const char16_t *units, qsizetype size, char *out)
{
    qsizetype i = 0;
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
    return i;
}
#endif

// Writes the leading ASCII units of `units` as bytes to `out` and returns how
// many it wrote. UTF-8 is ASCII there, and this runs at memory speed, where
// Qt's encoder costs a tenth of the digest itself and allocates three bytes a
// unit.
qsizetype narrowLeadingAscii(const char16_t *units, qsizetype size, char *out)
{
    qsizetype i = 0;
#ifdef MD5_HAVE_AVX2_PATH
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        i = narrowAsciiAvx2(units, size, out);
#endif
#if defined(__SSE2__)
    const __m128i nonAsciiBits = _mm_set1_epi16(static_cast<short>(0xff80));
    for (; i + 16 <= size; i += 16) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i + 8));
        const __m128i nonAscii = _mm_and_si128(_mm_or_si128(low, high), nonAsciiBits);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(nonAscii, _mm_setzero_si128())) != 0xffff)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < size && units[i] < 0x80; ++i)
        out[i] = static_cast<char>(units[i]);
    return i;
}
#endif

// The library takes text in the system's 8-bit encoding, both ways. On Unix
// Qt defines that as UTF-8, where toUtf8() makes the same bytes many times
// faster than toLocal8Bit(), and an ASCII run faster still.
QByteArray toLibraryBytes(const QString &text)
{
#ifdef Q_OS_WIN
    return text.toLocal8Bit();
#else
    QByteArray bytes(text.size(), Qt::Uninitialized);
    const qsizetype ascii =
        narrowLeadingAscii(reinterpret_cast<const char16_t *>(text.constData()), text.size(), bytes.data());
    if (ascii == text.size())
        return bytes;
    // The rest starts at the text's start or after an ASCII unit, so no
    // surrogate pair is split.
    bytes.truncate(ascii);
    bytes.append(QStringView(text).sliced(ascii).toUtf8());
    return bytes;
#endif
}

QString fromLibraryBytes(const char *bytes, qsizetype size)
{
#ifdef Q_OS_WIN
    return QString::fromLocal8Bit(bytes, size);
#else
    return QString::fromUtf8(bytes, size);
#endif
}

} // namespace

namespace MD5 {

QString DigestText(const QString &text)
{
    return DigestText(text, DigestLibrary::program());
}

QString DigestText(const QString &text, DigestLibrary &library)
{
    QByteArray result(digestLength, ' ');
    const QByteArray bytes = toLibraryBytes(text);
    // The length handed over is the byte count, the only one that digests the
    // whole converted text; it must fit the library's 32-bit argument.
    if (bytes.size() > std::numeric_limits<std::int32_t>::max())
        throw std::length_error("The text is too long for the digest library: over 2 GiB once converted.");

    const MDStringFixFunction mdStringFix = library.entry();
    mdStringFix(bytes.constData(), static_cast<std::int32_t>(bytes.size()), result.data());

    // All 32 bytes come back, whatever the library wrote: unwritten ones stay
    // spaces, and the text is padded or cut to 32 characters.
    return fromLibraryBytes(result.constData(), digestLength).leftJustified(digestLength, u' ', true);
}

} // namespace MD5
