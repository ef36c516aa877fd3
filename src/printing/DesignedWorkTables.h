#pragma once
#include "platform/reports/ReportData.h"

class ReportRun;
struct DesignedDocOptions;
struct DocumentValues;

// The rows a designed document prints, copied into the report work tables
// under the run's number: the lines (Invoice), their parameters
// (Paramvalues), their charges (LinewiseCharges) and, for business type 2,
// their piece measures (Stockvalues).  Written in one transaction on the
// run's connection (either engine); the run deletes them when it goes.
// Throws db::DbError (nothing is then written).
void WriteDocumentWorkTables(ReportRun& run, const DocumentValues& v, const DesignedDocOptions& o);

// Whether the document prints its HSN-wise tax summary.
bool PrintsHsnSummary(const DocumentValues& v, const DesignedDocOptions& o);

// The run's rows for the layout: the main set holds the lines in line order
// (with stk_value for business type 2 and the display columns TaxRate,
// Taxable, IGST_Rate, IGST_Amount); sub-set "hsn" the HSN-wise summary (one
// row per HSN code and rate; empty when the document does not print it);
// "params" and "charges" the line parameters and line charges.
reports::ReportData ReadDocumentWorkTables(const ReportRun& run, const DocumentValues& v, const DesignedDocOptions& o);
