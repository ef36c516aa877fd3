#pragma once
// The business-free sample report: generated sales rows grouped by city,
// with per-city and grand running totals and a title parameter.  Shared by
// the tests, the screenshots and the benchmark.
#include "platform/db/Connection.h"
#include "platform/files/Settings.h"
#include "platform/reports/Formulas.h"
#include "platform/reports/LayoutReader.h"
#include "platform/reports/ReportData.h"

#include <QDate>
#include <QDir>

namespace sample {

inline QString LayoutPath() { return settings::AssetsFolder() + QStringLiteral("/layouts/samples/city_sales.json"); }

inline const QStringList& Cities()
{
    static const QStringList c = {"Ahmedabad", "Bengaluru", "Chennai", "Delhi", "Hyderabad", "Kolkata", "Mumbai", "Pune"};
    return c;
}

// Row i of n, in city order (the engine sorts nothing).
inline QVariantList Row(int i, int n)
{
    const int city = int(qint64(i) * Cities().size() / n);
    return {Cities()[city], QStringLiteral("Customer %1").arg(i % 997 + 1, 4, 10, QLatin1Char('0')),
            QDate(2024, 4, 1).addDays(i % 365), double((qint64(i) * 7919) % 100000) / 100.0};
}

inline reports::ReportData Rows(int n)
{
    reports::ReportData d;
    d.main.columns = {"City", "Customer", "InvDate", "Amount"};
    d.main.rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QVariantList r = Row(i, n);
        d.main.rows.emplace_back(r.begin(), r.end());
    }
    return d;
}

// The same rows in a table of a database of either engine.
inline void CreateTable(db::Connection& c, int n)
{
    const bool pg = c.IsPostgres();
    c.Execute(QStringLiteral("CREATE TABLE SampleSales (Id INTEGER PRIMARY KEY, City %1, Customer %1, InvDate %2, Amount %3)")
                  .arg(pg ? "citext" : "TEXT COLLATE NOCASE", pg ? "date" : "DATE", pg ? "double precision" : "REAL"));
    std::vector<QVariantList> rows;
    rows.reserve(n);
    for (int i = 0; i < n; ++i)
        rows.push_back(QVariantList{i + 1} + Row(i, n));
    c.InsertRows(QStringLiteral("SampleSales"), {"Id", "City", "Customer", "InvDate", "Amount"}, rows);
}

inline reports::ReportQuery Query()
{
    reports::ReportQuery q;
    q.main.sql = QStringLiteral("SELECT City, Customer, InvDate, Amount FROM SampleSales WHERE Amount >= ? ORDER BY City, Id");
    q.main.values = {0};
    return q;
}

} // namespace sample
