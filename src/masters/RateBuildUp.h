#pragma once
#include <QString>
#include <array>

// Net purchase and sale rates built up from a gross rate through a fixed
// series of components, each a percentage of the rate reached so far or an
// amount.  The item master keeps the build-up with the item (Item_Grp), a
// sales line keeps it with the line; the calculator windows show it.
namespace ratecalc {

// The rows in their order.  The sale build-up has no basic excise.
enum Row { BasicExcise, Discount, Excise, Cst, Sst, Add, Less, RowCount };

struct Component {
    double rate = 0;
    bool percent = true; // false: an amount
};

struct BuildUp {
    double gross = 0;
    std::array<Component, RowCount> rows{};
    double diff = 0;
};

struct Result {
    std::array<QString, RowCount> values{}; // the value column's texts
    std::array<bool, RowCount> rateCleared{}; // additions and less switched off empty their rate box
    double net = 0;
    QString netText;
};

// "######0.00": two decimals, rounded half away from zero, no grouping.
QString Fmt2(double value);

// The purchase build-up: the running rate kept at two decimals (each
// component rounded before it is applied); a percentage basic excise only
// narrows the base of a percentage discount, which is taken off the gross.
// The net rate text is grouped (Indian or thousands).
Result CalcPurchase(const BuildUp& b, bool indianGrouping);
// The sale build-up: the discount is added to the gross rate, unrounded
// amounts are carried from row to row and only what is shown is rounded.
Result CalcSale(const BuildUp& b);

// The stored form of a component's mode: "A" amount, "P" percent.
inline QString ModeCode(bool percent) { return percent ? QStringLiteral("P") : QStringLiteral("A"); }
// A stored Null or empty mode keeps the current one.
inline bool PercentFromCode(const QString& code, bool current)
{
    return code.isEmpty() ? current : code.trimmed().toUpper() != QLatin1String("A");
}

} // namespace ratecalc
