#include "reportengine/ReceiptsRegisterPreview.h"

#include "platform/reports/LayoutReader.h"

#include <QDir>

namespace receiptsreg {

Preview Build(db::Connection& info, const reports::Statement& query, const QString& assetsFolder,
              const QString& companyName, const QString& companyAddress, const QString& title)
{
    Preview out;
    reports::ReportData data;
    if (!query.sql.trimmed().isEmpty())
        data = reports::LoadData(info, reports::ReportQuery{query, {}});
    // Detail rows only; each carries its group's name.
    const int srno = data.main.Column(QStringLiteral("Srno"));
    if (srno >= 0) {
        auto& rows = data.main.rows;
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [srno](const std::vector<QVariant>& r) { return r[size_t(srno)].toDouble() <= 0; }),
                   rows.end());
    }
    if (data.main.RowCount() == 0) {
        out.message = QStringLiteral("No Data found for the selected parameters.");
        return out;
    }
    static const reports::FormulaRegistry formulas;
    auto layout = std::make_shared<reports::Layout>(reports::ReadLayout(
        QDir(assetsFolder).filePath(QStringLiteral("layouts/reports/Receipts_Register.json")), formulas));
    reports::ReportSpec spec;
    spec.layout = layout;
    spec.rows = std::move(data);
    spec.params = {{QStringLiteral("Compname"), companyName},
                   {QStringLiteral("caddr"), companyAddress},
                   {QStringLiteral("RepTitle"), title}};
    out.spec = std::move(spec);
    return out;
}

} // namespace receiptsreg
