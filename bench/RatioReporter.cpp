// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "RatioReporter.h"

#include <cstdio>
#include <cstring>
#include <set>

#include <unistd.h>

namespace {

// Benchmark 1.8 replaced Run::error_occurred with Run::skipped, which also
// holds runs skipped with SkipWithMessage.
template<typename R>
bool producedNoTime(const R &run)
{
    // The test has to sit in a template: only there is the branch not taken discarded, so naming a
    // field this library's Run lacks is no error.
    if constexpr (requires { run.skipped; })
        return static_cast<bool>(run.skipped);
    else
        return run.error_occurred;
}

} // namespace

RatioReporter::RatioReporter(std::vector<Pair> pairs)
    : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular)
    , m_pairs(std::move(pairs))
{
}

// May be called many times, with interleaving in mixed order, so times are only gathered here and
// compared in Finalize().
void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        if (producedNoTime(run))
            continue;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Aggregate && !median)
            continue;
        const auto key = std::make_pair(run.run_name.function_name, run.run_name.args);
        // A median outranks the single repetitions it summarises.
        if (median || !m_fromMedian[key]) {
            // A new key reads as false, so its first time is stored; with no median, the last
            // repetition reported wins. The time is in the benchmark's own unit, so both sides of
            // a pair need the same one.
            m_times[key] = run.GetAdjustedRealTime();
            m_fromMedian[key] = median;
        }
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\n%-44s %-12s %8s %8s\n", "candidate / reference", "argument", "ratio", "target");
    for (const Pair &pair : m_pairs) {
        // Whole numbers in numeric order: shorter first, then by their digits.
        const auto numeric = [](const std::string &a, const std::string &b) {
            // "64" sorts before "1024" by length, where plain string order would put "1024" first.
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        };
        std::set<std::string, decltype(numeric)> arguments(numeric);
        for (const auto &[key, time] : m_times)
            if (key.first == pair.candidate)
                arguments.insert(key.second);
        for (const std::string &argument : arguments) {
            const auto candidate = m_times.find({pair.candidate, argument});
            const auto reference = m_times.find({pair.reference, argument});
            // Leaves the row out when the reference has no time, or a zero one that could not be
            // divided by.
            if (reference == m_times.end() || reference->second <= 0)
                continue;
            const double ratio = candidate->second / reference->second;
            // With a target of 1.5, a ratio of 1.62 prints "<= 1.50 MISSED"; a ratio equal to the
            // target is not marked, and no target leaves the column empty.
            const auto target = pair.targets.find(argument);
            char targetText[32] = "";
            if (target != pair.targets.end())
                std::snprintf(targetText, sizeof targetText, "<= %.2f%s", target->second,
                              ratio > target->second ? " MISSED" : "");
            std::printf("%-44s %-12s %7.3fx %s\n", (pair.candidate + " / " + pair.reference).c_str(),
                        argument.c_str(), ratio, targetText);
        }
    }
    std::fflush(stdout);
}

int runWithRatios(int argc, char **argv, std::vector<RatioReporter::Pair> pairs)
{
    std::vector<char *> arguments(argv, argv + argc);
    const auto given = [&](const char *flag) {
        // Matches by prefix, so "--benchmark_repetitions=3" counts as given.
        for (int i = 1; i < argc; ++i)
            if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
                return true;
        return false;
    };
    static char repetitions[] = "--benchmark_repetitions=5";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    if (!given("--benchmark_repetitions")) {
        // Both go in together: a caller who sets the repetitions also decides whether the single
        // runs are shown.
        arguments.push_back(repetitions);
        arguments.push_back(aggregatesOnly);
    }
    if (!given("--benchmark_enable_random_interleaving"))
        arguments.push_back(interleaving);
    arguments.push_back(nullptr);

    // Leaves out the closing null: a program name and all three defaults make five entries and a
    // count of four.
    int count = static_cast<int>(arguments.size()) - 1;
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
