#pragma once
#include "platform/reports/Formulas.h"
#include "platform/reports/ReportData.h"
#include "platform/reports/ReportDocument.h"
#include <QVariantMap>
#include <memory>
#include <optional>

namespace db { class Connection; }

namespace reports {

// A ready report: a layout, its data (a query on a connection, or rows
// handed over) and its parameters.  Running it again reads the data again.
struct ReportSpec {
    std::shared_ptr<const Layout> layout;
    std::shared_ptr<db::Connection> conn; // with query
    ReportQuery query;
    std::optional<ReportData> rows;       // instead of a query
    QVariantMap params;
    std::shared_ptr<const FormulaRegistry> formulas; // null: the built-ins
};

struct ReportResult {
    std::shared_ptr<const Document> doc; // null on failure
    QString error;                       // the message to show
};

// Reads the data and lays the report out.  A failing query or a layout that
// does not fit the data gives its message and no document.
ReportResult RunReport(const ReportSpec& spec);

} // namespace reports
