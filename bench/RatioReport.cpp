#include "RatioReport.h"
#include "platform/msg/MsgBox.h"

#include <cstdio>

namespace bench {

const char* EngineName(db::Dialect engine) { return engine == db::Dialect::SQLite ? "SQLite" : "PostgreSQL"; }

double RunTimes::Find(const QString& prefix) const
{
    for (auto it = ms.cbegin(); it != ms.cend(); ++it)
        if (it.key().startsWith(prefix))
            return it.value();
    return -1;
}

RatioReporter::RatioReporter(std::function<void(const RunTimes&)> table) : m_table(std::move(table)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
        if (!r.error_occurred && r.iterations > 0)
            m_times.ms[QString::fromStdString(r.benchmark_name())] = r.GetAdjustedRealTime();
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    if (m_table)
        m_table(m_times);
}

void PrintRatioHeading(const char* what)
{
    std::printf("\n%-34s %12s %12s %8s\n", "engine / rows", "bare ms", (std::string(what) + " ms").c_str(), "ratio");
}

void PrintRatioRow(const QString& label, double bareMs, double ms, double ratio)
{
    if (bareMs < 0)
        std::printf("%-34s %12s %12.1f %8.2f\n", qPrintable(label), "", ms, ratio);
    else
        std::printf("%-34s %12.1f %12.1f %8.2f\n", qPrintable(label), bareMs, ms, ratio);
}

void AnswerMessagesOk()
{
    msg::SetHandler([](const QString&, int, const QString&) { return int(vbOK); });
}

int RunBenchmarks(int& argc, char** argv, benchmark::BenchmarkReporter* reporter)
{
    benchmark::Initialize(&argc, argv);
    if (reporter)
        benchmark::RunSpecifiedBenchmarks(reporter);
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
