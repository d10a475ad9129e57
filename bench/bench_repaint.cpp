// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

// One later repaint of the input box (as after the focus leaves it or the
// window is exposed) holding 10 MiB of text, against one holding 4 KiB; for
// Form1's box and for a plain QLineEdit. Offscreen, in process.

#include "RatioReporter.h"

#include "Form1.h"
#include "TestTexts.h"

#include <QApplication>
#include <QLineEdit>

#include <cstdint>
#include <limits>
#include <memory>

namespace {

using TestTexts::Script;

constexpr std::int64_t shortBytes = 4 * 1024;
constexpr std::int64_t longBytes = 10 * 1024 * 1024;

// The box that holds the text: Form1's input box, or a plain QLineEdit of the
// same size and font.
struct Box
{
    std::unique_ptr<Form1> form;
    std::unique_ptr<QLineEdit> plain;
    QLineEdit *box = nullptr;

    explicit Box(bool ours)
        : form(std::make_unique<Form1>())
    {
        box = form->findChild<QLineEdit *>(QStringLiteral("Text_Input"));
        if (!ours) {
            plain = std::make_unique<QLineEdit>();
            plain->setMaxLength(std::numeric_limits<int>::max());
            plain->setFont(box->font());
            plain->resize(box->size());
            box = plain.get();
        }
        box->window()->show();
    }
};

void repaint(benchmark::State &state, bool ours, std::int64_t bytes)
{
    const Script script = Script(state.range(0));
    Box holder(ours);
    holder.box->setText(TestTexts::ofSize(script, bytes));
    // A paint into a picture of the box's own: what an expose repaints,
    // without waiting for the window system.
    holder.box->grab();
    for (auto _ : state)
        benchmark::DoNotOptimize(holder.box->grab());
}

void scripts(benchmark::internal::Benchmark *benchmark)
{
    for (const Script script : {Script::Ascii, Script::Chat, Script::Mixed})
        benchmark->Arg(std::int64_t(script));
}

} // namespace

BENCHMARK_CAPTURE(repaint, ours_10MiB, true, longBytes)->Apply(scripts)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(repaint, ours_4KiB, true, shortBytes)->Apply(scripts)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(repaint, plain_10MiB, false, longBytes)->Apply(scripts)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(repaint, plain_4KiB, false, shortBytes)->Apply(scripts)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Headless unless told otherwise, like the tests.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The argument is the script: 0 ASCII, 3 chat, 4 mixed.
    return runWithRatios(argc, argv,
                         {{"repaint/ours_10MiB", "repaint/ours_4KiB", {{"0", 2.0}, {"3", 2.0}, {"4", 2.0}}},
                          {"repaint/plain_10MiB", "repaint/plain_4KiB", {}},
                          {"repaint/ours_10MiB", "repaint/plain_10MiB", {}}});
}
