#include "RatioReport.h"
#include "platform/msg/MsgBox.h"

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
