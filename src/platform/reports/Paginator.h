#pragma once
#include "platform/reports/ReportDocument.h"
#include <QVariantMap>

namespace reports {

struct ReportData;
class FormulaRegistry;

// Lays the rows out on pages: groups on a change of value in the data's
// order, running totals, summaries, page N of M.  A layout naming a column
// or data set the data lacks is refused with a LayoutError.  Needs a
// QGuiApplication (text is measured for can-grow objects).
Document Paginate(std::shared_ptr<const Layout> layout, const ReportData& data, const QVariantMap& params,
                  const FormulaRegistry& formulas);

} // namespace reports
