#pragma once
// The accounting report tests' company on one engine and the context a
// report runs in over it.
#include "reports/accounts/Cls_AccReports.h"
#include "support/AccountsFixture.h"

namespace reportfixture {

class ReportTest : public testsupport::AccountsTest {
protected:
    // A run on `c` (the company's connection or another desktop's) with the
    // company's work tables and year.
    accounts::ReportContext Ctx(db::Connection& c)
    {
        accounts::ReportContext x;
        x.conn = &c;
        x.workPrefix = co->WorkPrefix();
        x.dbType = c.IsPostgres() ? 1 : 0;
        x.fyStart = testsupport::AccountsCompany::FyStart();
        return x;
    }
    accounts::ReportContext Ctx() { return Ctx(co->Co()); }
    Cls_AccReports Reports() { return Cls_AccReports(Ctx()); }
    // The rows a run tagged `tag` left in the work table `table`.
    int RowsOfRun(const QString& table, int tag)
    {
        return co->Co()
            .Scalar(QStringLiteral("SELECT COUNT(*) FROM %1%2 WHERE Tag = ?").arg(co->WorkPrefix(), table), {tag})
            .toInt();
    }
};

} // namespace reportfixture
