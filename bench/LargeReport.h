#pragma once
// What the account-report benchmarks share on the large company: the
// company, skipping the run where its engine has no server, and the context
// the reports run in.
#include "large_company.h"
#include "reports/accounts/Cls_AccReports.h"

#include <benchmark/benchmark.h>

namespace bench {

// The shared large company on the engine; null, with the run marked
// skipped, when the engine has no server.
inline LargeCompany* CompanyOrSkip(benchmark::State& state, db::Dialect engine,
                                   const std::function<void(LargeCompany&)>& prepare = {})
{
    LargeCompany& co = SharedLargeCompany(engine, prepare);
    if (co.conn)
        return &co;
    state.SkipWithError("no server");
    return nullptr;
}

// The context the account reports run in over the company's year.
inline accounts::ReportContext ReportContextOf(const LargeCompany& co, db::Dialect engine)
{
    accounts::ReportContext ctx;
    ctx.conn = co.conn.get();
    ctx.workPrefix = co.workPrefix;
    ctx.dbType = int(engine);
    ctx.fyStart = LargeYearStart();
    return ctx;
}

} // namespace bench
