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
               .Col("Comp_Id", ColType::Integer)
               .Col("CID", ColType::Text, 10) // the core [company master].cid
               .Col("CName", ColType::Text, 100)
               .Col("Cadd1", ColType::Text, 100)
               .Col("Cadd2", ColType::Text, 100)
               .Col("Tin", ColType::Text, 35)
               .Col("phone", ColType::Text, 30)
               .Col("Fax", ColType::Text, 30)
               .Col("CTitle", ColType::Text, 100)
               .Col("CPerson", ColType::Text, 50)
               .Col("ctown", ColType::Text, 50)
               .Key({"Comp_Id"})
               .Idx({"CID"});

    // One return per company and month (the generators replace the month's
    // row; a new row gets a new Vat_Id).
    {
        Table t = MakeTable("MonthReturn", DbKind::Vat);
        t.Col("Vat_Id", ColType::Counter)
            .Col("Comp_ID", ColType::Integer)
            .Col("FYear", ColType::Integer)
            .Col("R_MONTH", ColType::Integer)
            .Col("R_YEAR", ColType::Integer)
            .Col("From_Date", ColType::Integer)
            .Col("To_Date", ColType::Integer);
        Cols(t, ColType::Double, {"Col_04", "Col_05"});
        Cols(t, ColType::Double, kPurchaseBoxes);
        Cols(t, ColType::Double, kSalesBoxes);
        t.Col("Challan_No", ColType::Text, 50)
            .Col("Pay_Date", ColType::Integer)
            .Col("Bank", ColType::Text, 100)
            .Col("Branch_Code", ColType::Text, 50)
            .Col("Pay_Amount", ColType::Double);
        Cols(t, ColType::Double, {"Col_22A", "Col_23", "Col_24", "Col_24A", "Col_24B"});
        t.Col("Revised", ColType::Byte, 0, 0)
            .Key({"Vat_Id"})
            .Idx({"Comp_ID", "R_YEAR", "R_MONTH"}, true);
        out << t;
    }

    // Adjustment lines of a return: Vat_id, a short particular, a
    // description, the amount.
    out << MakeTable("monthReturn_Adj", DbKind::Vat)
               .Col("Vat_id", ColType::Integer)
               .Col("Particular", ColType::Text, 50)
               .Col("Description", ColType::Text, 100)
               .Col("Amount", ColType::Double)
               .Idx({"Vat_id"});

    // VAT bill lines of a company and year (Doc_Type 0: opening stock).
    {
        Table t = MakeTable("Bills", DbKind::Vat);
        t.Col("Doc_ID", ColType::Counter)
            .Col("Comp_ID", ColType::Integer)
            .Col("CYear", ColType::Integer)
            .Col("Doc_Type", ColType::Integer)
            .Col("Doc_RefNo", ColType::Text, 50)
            .Col("Doc_Date", ColType::Integer)
            .Col("Item_ID", ColType::Integer)
            .Col("Item_Name", ColType::Text, 150)
            .Col("Item_Batch", ColType::Text, 50)
            .Col("Acnt_ID", ColType::Integer)
            .Col("Doc_Acnt", ColType::Text, 150)
            .Col("Doc_Place", ColType::Text, 100)
            .Col("Doc_TIN", ColType::Text, 50)
            .Col("Doc_Qty", ColType::Double);
        Cols(t, ColType::Double, kPurchaseBoxes);
        Cols(t, ColType::Double, kSalesBoxes);
        t.Key({"Doc_ID"}).Idx({"Comp_ID", "CYear", "Doc_Type", "Doc_Date"});
        out << t;
    }

    // The monthly instalments of the opening-stock tax credit: six columns
    // written by position; the three amounts receive the same value.
    out << MakeTable("Ops_Inst", DbKind::Vat)
               .Col("Comp_id", ColType::Integer)
               .Col("R_Month", ColType::Integer)
               .Col("R_Year", ColType::Integer)
               .Col("Claimed", ColType::Double)
               .Col("Inst_Amount", ColType::Double)
               .Col("Balance_Amt", ColType::Double)
               .Key({"Comp_id", "R_Year", "R_Month"});
}

} // namespace schema
