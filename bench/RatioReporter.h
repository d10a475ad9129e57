// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// Prints the usual console report, then each candidate's time as a ratio of
// its reference's at the same argument, measured in the same run. With
// repetitions the medians are compared.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    struct Pair
    {
        std::string candidate;
        std::string reference;
        // Ratios above this, at the given argument, are marked; 0 for none.
        std::map<std::string, double> targets;
    };

    explicit RatioReporter(std::vector<Pair> pairs);

    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    std::vector<Pair> m_pairs;
    // (function name, argument) -> time per iteration
    std::map<std::pair<std::string, std::string>, double> m_times;
    std::map<std::pair<std::string, std::string>, bool> m_fromMedian;
};

// Runs the registered benchmarks with repetitions and random interleaving
// unless the command line says otherwise, and reports through RatioReporter.
int runWithRatios(int argc, char **argv, std::vector<RatioReporter::Pair> pairs);
