#pragma once
// What the query tests over the small company share: a statement builder
// for the connection's engine and a way to run what it builds.
#include "acntsql/clsSQLACNT.h"
#include "support/AccountsFixture.h"

#include <QDate>

namespace acntsqlfixture {

using testsupport::AccountsCompany;
using testsupport::Engine;
using Filter = acntsql::PostingFilter;

inline QDate D(int y, int m, int d) { return QDate(y, m, d); }

// A builder writing the dialect of the connection's engine.
inline clsSQLACNT Builder(db::Connection& c)
{
    clsSQLACNT b;
    b.DbtypeName = c.IsPostgres() ? 1 : 0;
    return b;
}

inline db::Recordset Open(db::Connection& c, const acntsql::Statement& s)
{
    return c.OpenRecordset(s.text, s.values);
}

} // namespace acntsqlfixture
