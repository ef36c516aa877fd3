#pragma once
#include "platform/reports/ReportRunner.h"

#include <QString>
#include <optional>

namespace db { class Connection; }

// The design preview of the receipts and payments registers: the register's
// work-table rows (on the info database) printed with the layout
// layouts/reports/Receipts_Register.json under the assets folder.  Group rows
// of the work table (Srno 0) become the layout's group headings.
namespace receiptsreg {

struct Preview {
    std::optional<reports::ReportSpec> spec;
    QString message; // when there is nothing to show
};

Preview Build(db::Connection& info, const reports::Statement& query, const QString& assetsFolder,
              const QString& companyName, const QString& companyAddress, const QString& title);

} // namespace receiptsreg
