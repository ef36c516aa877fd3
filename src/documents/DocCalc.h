#pragma once
#include "documents/StockDocument.h"
#include <QAbstractItemModel>

// The computations over a stock document: which rows are lines, a line's
// charges and tax, the document charges, the totals and the tax summary.
// They read the document and its settings snapshot only: no database, no
// window.
namespace documents {

// ---- which rows are lines ----
// A line: an item and a quantity, free quantity or amount (a hidden line
// always counts, so a removed line does not end a walk); a batch-tracked
// item under batch-wise stock also needs its batch.
bool IsItemRowValid(const StockDocument& doc, int row);
bool RowHasItem(const StockDocument& doc, int row);
// The last line of the unbroken run from row 1 (0: none); `count` grows by
// one for every row that passed.
int GetLastItemRow(const StockDocument& doc, long* count = nullptr);

// ---- line charges and line tax ----
struct LineChargesResult {
    bool ran = false;        // the list named a set
    LineChargeList list;     // rates and values recomputed
    double valueAfter = 0;   // the running total after the last charge
};
// Base value B, quantity Q.  Entries are matched to the charge masters by
// their charge id.
LineChargesResult ComputeLineCharges(const DocSettings& s, double base, double qty, const LineChargeList& list);
// Taxable value, line charges, tax, net value and net amount of one line,
// and the GST split.
void CalcLineCharges(StockDocument& doc, int row);

// ---- totals ----
// Rows 1..lastRow.  withCharges adds the signed document charges; netBasis
// sums the line nets (else the amounts, or taxable values under tax type 1).
DocTotals CalcDocTotals(const StockDocument& doc, bool withCharges, int lastRow, bool netBasis);

// ---- document charges ----
// Recomputes every charge row, the bill round-off and the net amount.
void CalcCharges(StockDocument& doc);
// Unsigned value of charge row `row` on the given bases.
double CalcChargeValue(const StockDocument& doc, double grossBase, double netBase, int row, int lastRow);
// Sum of the amounts (taxable values under tax type 1) of the lines whose
// item is taxed at `rate`.
double SumLineBaseAtTaxRate(const StockDocument& doc, int lastRow, double rate);
// The summed value of the charge rows of one charge.
double ChargeValueById(const StockDocument& doc, int chargeId);
// The sum of `valueCol` over Qt rows from startRow - 1 whose `testCol` is
// positive (grid rows counted from 1, as the models number them).
double SumGridColumn(const QAbstractItemModel& grid, int valueCol, int testCol, int startRow);
// Shares the difference between the document net and the lines' net out
// over the lines (column 48), in proportion to each line's net.
void SpreadNetDifference(StockDocument& doc);

// ---- the line computation ----
// Quantity from size, pieces, third conversion and measure by the
// company's equation.
double CalcMeasureQty(const DocSettings& s, int equation, double size, double pieces, double thirdConv,
                      double measure);
// Rate less the discount per unit of one line; kept in doc.netRate.
double GetLineWiseItemNetRate(StockDocument& doc, int row);
// Received amount less the document net amount.
double PayableAmount(const StockDocument& doc);

inline const QString kValueLimitMessage =
    QStringLiteral("Value Column is Exceeding Its Limit. Check Your Quantity and Rate Values ");

struct RecomputeResult {
    bool ran = false;       // false: the row carries no item
    bool stopped = false;   // an amount typed without a quantity: nothing else recomputed
    bool limitHit = false;  // the amount was over the limit; the value was reset to 0
};
// A value typed into a line's cell: writes it, derives the line's other
// cells, its charges and tax, the document charges and the totals.  One
// pass; reads no database.  The limit message goes through MsgBox.
RecomputeResult RecomputeLine(StockDocument& doc, int row, int column, const QVariant& value);

} // namespace documents
