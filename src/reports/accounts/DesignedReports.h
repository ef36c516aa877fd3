#pragma once
// The fixed-layout outputs of the account ledger, the day book (second
// format) and the area-wise receivables: the rows and named parameters
// handed to our report engine with the shipped layouts
// layouts/reports/ActLdg.json, Daybook_FORMAT2.json and Rec_Outstand.json.
#include "platform/reports/ReportRunner.h"

#include <QString>
#include <memory>
#include <optional>

namespace accounts {

// What the caller of a designed output gives.
struct DesignedArgs {
    reports::Statement query;               // ledger and day book: the caller's rows
    std::shared_ptr<const reports::DataSet> rows; // the same rows already read (the query is not run again)
    QString title;                          // the report title
    int startPageNo = 1;                    // ledger: the number of the first page
    QString opBal;                          // day book: "|" list, the first value the cash opening
    QString headOptVal;                     // "|" list of the heading options: branch, based on, areas
    int run = 0;                            // receivables: the run whose RepAgStmt rows show
    std::optional<int> pageBreak;           // ledger: 1 a page per account; none: layout 2500's Page_Brk
    QString companyName, companyAddress;
    bool opBalDrCr = false;                 // the opening balance in the debit and credit columns too
    QString assetsFolder;                   // where layouts/ is
};

// A ready report for the report window, or the message to show instead
// (no rows, or the error that stopped it, titled as the output names it).
struct DesignedOutput {
    std::optional<reports::ReportSpec> spec;
    QString message;
    QString messageTitle;
};

// The names the outputs go by (registry services and message titles).
inline const QString kActLdgDesigned = QStringLiteral("Get_ActLdg_DesignedReport");
inline const QString kRecOutstandDesigned = QStringLiteral("Get_RecOutstnd_Areawise_DesignedReport");
inline const QString kDaybookFormat2Designed = QStringLiteral("Get_Daybook_Format2_DesignedReport");

// The message when there is nothing to show.
inline const QString kDesignedNoData = QStringLiteral("No Data found for the selected parameters.");

// The formula functions the three layouts use (with the built-ins).
std::shared_ptr<const reports::FormulaRegistry> DesignedFormulas();

} // namespace accounts
