// DigestText (conversion, call, result) against the bare library call on the
// same text's bytes, for ASCII and for mixed text.

#include "RatioReporter.h"

#include "digest/DigestLibrary.h"
#include "digest/MD5.h"

#include <QString>

#include <cstdint>

namespace {

DigestLibrary &library()
{
    static DigestLibrary library(QStringLiteral(DIGEST_LIBRARY_FILE_NAME), {QStringLiteral(DIGEST_LIBRARY_DIR)});
    return library;
}

// A text whose UTF-8 form is about `bytes` long.
QString textOf(const QString &piece, std::int64_t bytes)
{
    const qsizetype pieceBytes = piece.toUtf8().size();
    QString text = piece.repeated((bytes + pieceBytes - 1) / pieceBytes);
    while (!text.isEmpty() && text.toUtf8().size() > bytes + pieceBytes)
        text.chop(1);
    return bytes == 0 ? QString() : text;
}

const QString asciiPiece = QStringLiteral("The quick brown fox jumps over the lazy dog. ");
const QString mixedPiece = QStringLiteral(u"Привет, мир! 漢字かな 😀🎉 and ASCII. ");

void digestText(benchmark::State &state, const QString *piece)
{
    const QString text = textOf(*piece, state.range(0));
    library().entry();
    for (auto _ : state)
        benchmark::DoNotOptimize(MD5::DigestText(text, library()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * text.toUtf8().size());
}

void bareCall(benchmark::State &state, const QString *piece)
{
    const QByteArray bytes = textOf(*piece, state.range(0)).toUtf8();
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
    for (std::int64_t size : {0, 64, 1024, 64 * 1024, 1024 * 1024, 16 * 1024 * 1024})
        benchmark->Arg(size);
}

} // namespace

BENCHMARK_CAPTURE(digestText, ascii, &asciiPiece)->Apply(sizes);
BENCHMARK_CAPTURE(bareCall, ascii, &asciiPiece)->Apply(sizes);
BENCHMARK_CAPTURE(digestText, mixed, &mixedPiece)->Apply(sizes);
BENCHMARK_CAPTURE(bareCall, mixed, &mixedPiece)->Apply(sizes);

int main(int argc, char **argv)
{
    return runWithRatios(argc, argv,
                         {{"digestText/ascii", "bareCall/ascii", {{"1048576", 1.05}}},
                          {"digestText/mixed", "bareCall/mixed", {}}});
}
