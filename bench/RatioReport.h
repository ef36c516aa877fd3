#pragma once
// What the benchmark programs share: the engines they run on, the console
// reporter that keeps each run's time for a table of ratios to the bare
// engine work printed after the usual output, and the program's run.
#include "platform/db/Connection.h"

#include <benchmark/benchmark.h>
#include <QMap>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// The engines every both-engine benchmark runs on, in the order of its table.
inline constexpr db::Dialect kEngines[] = {db::Dialect::SQLite, db::Dialect::PostgreSQL};

// "SQLite" or "PostgreSQL": the engine part of a benchmark's name.
const char* EngineName(db::Dialect engine);

// The mean wall time in milliseconds of each run that finished, by name.
struct RunTimes {
    QMap<QString, double> ms;
    // The first run whose name starts with prefix; -1 when there is none.
    double Find(const QString& prefix) const;
};

// The console output, then table(times) once every run is done.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::function<void(const RunTimes&)> table);
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::function<void(const RunTimes&)> m_table;
    RunTimes m_times;
};

// The "engine / rows  bare ms  <what> ms  ratio" table: its heading, and a
// row (a bare time below 0 leaves its column blank, for a part of the row above).
void PrintRatioHeading(const char* what);
void PrintRatioRow(const QString& label, double bareMs, double ms, double ratio);

// Registers fn(state, args...) as name, in milliseconds, run iterations times.
template <class Fn, class... Args>
benchmark::internal::Benchmark* RegisterMs(const std::string& name, int iterations, Fn fn, Args... args)
{
    return benchmark::RegisterBenchmark(name.c_str(), fn, args...)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations);
}

// Message boxes shown while benchmarks run are answered OK without a word.
void AnswerMessagesOk();

// Runs the benchmarks the command line picks (through reporter when given);
// the program's exit code.
int RunBenchmarks(int& argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr);

} // namespace bench
