#include "platform/reports/ReportRunner.h"
#include "platform/db/Connection.h"
#include "platform/reports/LayoutReader.h"
#include "platform/reports/Paginator.h"

namespace reports {

ReportResult RunReport(const ReportSpec& spec)
{
    ReportResult out;
    if (!spec.layout) {
        out.error = QStringLiteral("No report layout was given.");
        return out;
    }
    static const FormulaRegistry builtIns;
    const FormulaRegistry& fns = spec.formulas ? *spec.formulas : builtIns;
    try {
        if (spec.rows) {
            out.doc = std::make_shared<Document>(Paginate(spec.layout, *spec.rows, spec.params, fns));
        } else if (spec.conn) {
            const ReportData data = LoadData(*spec.conn, spec.query);
            out.doc = std::make_shared<Document>(Paginate(spec.layout, data, spec.params, fns));
        } else {
            out.error = QStringLiteral("The report has no data.");
        }
    } catch (const db::DbError& e) {
        out.error = e.Description();
    } catch (const LayoutError& e) {
        out.error = e.Message();
    } catch (const std::exception& e) {
        // A formula function that failed.
        out.error = QString::fromUtf8(e.what());
    }
    return out;
}

} // namespace reports
