#include "session/schema/Schema.h"

namespace schema {

namespace {
Table& Cols(Table& t, ColType type, std::initializer_list<const char*> names, int size = 0, const QVariant& def = {})
{
    for (const char* n : names)
        t.Col(QString::fromLatin1(n), type, size, def);
    return t;
}

// The boxes of the monthly return that bills carry too, in return order.
const std::initializer_list<const char*> kPurchaseBoxes = {"Col_06A", "Col_07A", "Col_07B", "Col_08A", "Col_08B",
                                                           "Col_09A", "Col_09B", "Col_10A", "Col_10B"};
const std::initializer_list<const char*> kSalesBoxes = {"Col_12A", "Col_13A", "Col_14A", "Col_15A", "Col_15B",
                                                        "Col_16A", "Col_16B", "Col_17A", "Col_17B", "Col_18A",
                                                        "Col_18B", "Col_19A", "Col_19B"};
} // namespace

// The VAT returns database: one for every company and year of the
// installation.  Dates are yyyymmdd numbers; every statement names a
// company by Comp_ID.  Columns are in the order in which the writers list
// them; monthReturn_Adj and Ops_Inst are written by position.
void DeclareVatTables(QList<Table>& out)
{
    out << MakeTable("Company", DbKind::Vat)
               .Cols({
                   {"Comp_Id", ColType::Integer},
               })
               .Col("CID", ColType::Text, 10) // the core [company master].cid
               .Cols({
                   {"CName", ColType::Text, 100},
                   {"Cadd1", ColType::Text, 100},
                   {"Cadd2", ColType::Text, 100},
                   {"Tin", ColType::Text, 35},
                   {"phone", ColType::Text, 30},
                   {"Fax", ColType::Text, 30},
                   {"CTitle", ColType::Text, 100},
                   {"CPerson", ColType::Text, 50},
                   {"ctown", ColType::Text, 50},
               })
               .Key({"Comp_Id"})
               .Idx({"CID"});

    // One return per company and month (the generators replace the month's
    // row; a new row gets a new Vat_Id).
    {
        Table t = MakeTable("MonthReturn", DbKind::Vat);
        t.Col("Vat_Id", ColType::Counter)
            .Cols({
                {"Comp_ID", ColType::Integer},
                {"FYear", ColType::Integer},
                {"R_MONTH", ColType::Integer},
                {"R_YEAR", ColType::Integer},
                {"From_Date", ColType::Integer},
                {"To_Date", ColType::Integer},
            });
        Cols(t, ColType::Double, {"Col_04", "Col_05"});
        Cols(t, ColType::Double, kPurchaseBoxes);
        Cols(t, ColType::Double, kSalesBoxes);
        t.Col("Challan_No", ColType::Text, 50)
            .Cols({
                {"Pay_Date", ColType::Integer},
                {"Bank", ColType::Text, 100},
                {"Branch_Code", ColType::Text, 50},
                {"Pay_Amount", ColType::Double},
            });
        Cols(t, ColType::Double, {"Col_22A", "Col_23", "Col_24", "Col_24A", "Col_24B"});
        t.Col("Revised", ColType::Byte, 0, 0)
            .Key({"Vat_Id"})
            .Idx({"Comp_ID", "R_YEAR", "R_MONTH"}, true);
        out << t;
    }

    // Adjustment lines of a return: Vat_id, a short particular, a
    // description, the amount.
    out << MakeTable("monthReturn_Adj", DbKind::Vat)
               .Cols({
                   {"Vat_id", ColType::Integer},
                   {"Particular", ColType::Text, 50},
                   {"Description", ColType::Text, 100},
                   {"Amount", ColType::Double},
               })
               .Idx({"Vat_id"});

    // VAT bill lines of a company and year (Doc_Type 0: opening stock).
    {
        Table t = MakeTable("Bills", DbKind::Vat);
        t.Col("Doc_ID", ColType::Counter)
            .Cols({
                {"Comp_ID", ColType::Integer},
                {"CYear", ColType::Integer},
                {"Doc_Type", ColType::Integer},
                {"Doc_RefNo", ColType::Text, 50},
                {"Doc_Date", ColType::Integer},
                {"Item_ID", ColType::Integer},
                {"Item_Name", ColType::Text, 150},
                {"Item_Batch", ColType::Text, 50},
                {"Acnt_ID", ColType::Integer},
                {"Doc_Acnt", ColType::Text, 150},
                {"Doc_Place", ColType::Text, 100},
                {"Doc_TIN", ColType::Text, 50},
                {"Doc_Qty", ColType::Double},
            });
        Cols(t, ColType::Double, kPurchaseBoxes);
        Cols(t, ColType::Double, kSalesBoxes);
        t.Key({"Doc_ID"}).Idx({"Comp_ID", "CYear", "Doc_Type", "Doc_Date"});
        out << t;
    }

    // The monthly instalments of the opening-stock tax credit: six columns
    // written by position; the three amounts receive the same value.
    out << MakeTable("Ops_Inst", DbKind::Vat)
               .Cols({
                   {"Comp_id", ColType::Integer},
                   {"R_Month", ColType::Integer},
                   {"R_Year", ColType::Integer},
                   {"Claimed", ColType::Double},
                   {"Inst_Amount", ColType::Double},
                   {"Balance_Amt", ColType::Double},
               })
               .Key({"Comp_id", "R_Year", "R_Month"});
}

} // namespace schema
