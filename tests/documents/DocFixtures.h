#pragma once
#include "documents/DocCalc.h"
#include <gtest/gtest.h>
#include <vector>
#include <utility>

// Documents built in memory: settings as a test states them and lines with
// the cells a case names.
namespace docfix {

using namespace documents;

inline std::shared_ptr<DocSettings> Settings(std::function<void(DocSettings&)> tweak = {})
{
    auto s = std::make_shared<DocSettings>();
    s->vouchType = QStringLiteral("Sales");
    s->taxType = 1;
    s->lineTax = true;
    s->qtyDecimals = 0;
    s->rateDecimals = 2;
    s->chargeTypeNames = {{4, QStringLiteral("Discount")}, {7, QStringLiteral("Freight & Other Charges")},
                          {9, QStringLiteral("Round Off")}, {10, QStringLiteral("Surcharge")},
                          {11, QStringLiteral("Adjustments")}, {20, QStringLiteral("VAT ON 5%")}};
    if (tweak)
        tweak(*s);
    return s;
}

inline ChargeDef Def(int id, int style = 0, int gross = 0)
{
    ChargeDef d;
    d.id = id;
    d.style = style;
    d.gross = gross;
    return d;
}

// A line with an item and the given cells.
inline int AddLine(StockDocument& doc, const std::vector<std::pair<int, double>>& cells, int itemId = 1)
{
    const int r = doc.lines.AddRow();
    DocLine& l = doc.lines.Line(r);
    l.itemId = itemId;
    for (const auto& [c, v] : cells)
        l.Set(c, v);
    return r;
}

inline ChargeRow Charge(int id, double rate, bool adds, int type = 7, int gross = 0, int style = 0)
{
    ChargeRow c;
    c.chargeId = id;
    c.rate = rate;
    c.adds = adds;
    c.typeId = type;
    c.gross = gross;
    c.style = style;
    return c;
}

} // namespace docfix
