#include "session/schema/Schema.h"

namespace schema {

namespace {

constexpr auto C = DbKind::Company;
using T = ColType;

// The posting books: daybook and its sub book TCBOOK carry the same columns
// (only daybook keeps the old serial of a restored row).  Amounts are
// unsigned; Type D/P is a debit, C/R a credit.
Table PostingBook(const QString& name, bool withOldSerial)
{
    Table t = MakeTable(name, C);
    t.Col("Sr_No", T::Integer)
        .Cols({
            {"TRdate", T::Date},
            {"Act_ID", T::Integer},
            {"Amount", T::Double},
            {"Type", T::Text, 1},
            {"Contra_Id", T::Integer},
            {"Adjusted", T::Double, 0, 0},
        })
        .Col("Bl_Adjusted", T::Double, 0, 0) // sum of the row's ADJUST pairs; never Null
        .Col("Doc_ID", T::Integer)           // -1: opening row
        .Col("Doc_Type", T::Byte, 0, 0)      // view-mode series class 0..3
        .Cols({
            {"Ent_Date", T::DateTime},
            {"Ent_Uid", T::Integer},
            {"Narration", T::Text, 255},
            {"Div_No", T::Integer},
            {"Bill_Qty", T::Double},
        })
        .Col("Vtype", T::Text, 10) // "", "D", "D_ADV", "D_CHG", re-posting and summary kinds
        .Cols({
            {"Discount", T::Double, 0, 0},
        })
        .Col("Adj_id", T::Integer) // sales bill that a receipt line settles
        .Cols({
            {"TSeries", T::Text, 15},
            {"Tno", T::Integer},
            {"TExtn", T::Text, 10},
        })
        .Col("ARS", T::Byte) // bank reconciliation tick
        .Cols({
            {"AllowMinusVal", T::Text, 1},
            {"ImportCollection_DtldID", T::Integer},
        });
    if (withOldSerial)
        t.Col("OLDSR_NO", T::Integer, 0, 0);
    // Balances read account, side, date and amount from the index alone, in
    // the order of their grouping (account, then side); an account's period
    // (a ledger's postings, its opening before a date) is one range of the
    // second.
    t.Key({"Sr_No"})
        .Idx({"Act_ID", "Type", "TRdate", "Amount"})
        .Idx({"Act_ID", "TRdate", "Type", "Amount"})
        .Idx({"Doc_ID"})
        .Idx({"TRdate"})
        .Idx({"Contra_Id"})
        .Idx({"Adj_id"});
    return t;
}

// The GST columns of a stock line, the same on delivered and received lines.
const std::initializer_list<ColumnDecl> kGstLineCols = {
    {"SGST_ActID", T::Integer},
    {"SGST_TaxID", T::Integer},
    {"CGST_Tax", T::Double},
    {"CGST_TaxAmt", T::Double},
    {"SGST_Tax", T::Double},
    {"SGST_TaxAmt", T::Double},
    {"GST_Type", T::Integer},
    {"HSNCODE", T::Text, 250},
    {"Cess_Tax", T::Double},
    {"Cess_Amt", T::Double},
    {"Cess_ActID", T::Integer},
    {"AddLCess_Rate", T::Double},
    {"AddLCess_Amt", T::Double},
    {"AddLCess_ActID", T::Integer},
};


// Free-text columns 1 to 5 of an item line.
Table& OtherCols1To5(Table& t)
{
    for (int i = 1; i <= 5; ++i)
        t.Col(QStringLiteral("Oth_Col%1").arg(i), T::Text, 50);
    return t;
}

void DeclareHeaders(QList<Table>& out)
{
    // One row per document of every kind (orders and indents included).
    // Van challans keep their headers in VAN_HEADER.
    out << MakeTable("Doc_Header", C)
               .Cols({
                   {"Doc_Id", T::Integer},
                   {"Doc_Date", T::Date},
                   {"Doc_DueDate", T::Date},
               })
               .Col("Tt_Id", T::Integer) // -3/-2 transfer halves, -11/-12 orders, -13 indents, 0 opening stock
               .Cols({
                   {"TSeries", T::Text, 15},
                   {"TNo", T::Integer},
                   {"TExtn", T::Text, 10},
                   {"Branch_Id", T::Integer},
               })
               .Col("Act_ID", T::Integer) // 6 cash; transfers: the other stock point
               .Cols({
                   {"Salesman_Id", T::Integer},
                   {"Plumber_ID", T::Byte},
                   {"Bill_Amt", T::Double},
                   {"Bill_Qty", T::Double},
                   {"Bill_cost", T::Double},
                   {"SP_ID", T::Integer},
                   {"Bill_Time", T::Text, 20},
               })
               .Col("Mode", T::Byte) // 0 cash, 1 credit, 2 sub account, 3 credit card
               .Cols({
                   {"Exclusive", T::Byte, 0, 0},
               })
               .Col("Van_Id", T::Integer) // orders: status; indents: stock point; schedules: SID
               .Cols({
                   {"Supp_Billno", T::Text, 60},
                   {"Supp_BillDate", T::Date},
                   {"Supp_BillAmt", T::Double},
                   {"VisitDate", T::Date},
                   {"Dc_Amt", T::Double},
                   {"db_save", T::Byte},
                   {"TcBook", T::YesNo},
                   {"Doc_Type", T::Byte, 0, 0},
                   {"ZDoc_Id", T::Integer},
                   {"Delv_Date", T::Date},
                   {"AdvanceAmt", T::Double},
                   {"Narration", T::Text, 255},
                   {"Ent_Date", T::DateTime},
                   {"Ent_Uid", T::Integer},
                   {"ChqAmt", T::Double},
                   {"GST_Type", T::Integer},
                   {"Dvr_ID", T::Integer, 0, 0},
               })
               .Col("Sourcename", T::Text, 100, QStringLiteral("0"))
               .Cols({
                   {"Destination", T::Text, 70},
                   {"TRIPDCID", T::Integer, 0, 0},
                   {"Dvr_Adv", T::Double, 0, 0},
                   {"Dvr_Chrgsets", T::Memo},
                   {"Segment", T::Text, 75},
                   {"AppNo", T::Text, 75},
               })
               .Col("AppDate", T::Text, 75) // holds the serial-number text, not a date
               .Cols({
                   {"CalcPCSXRate", T::Byte, 0, 0},
               })
               .Col("Dc_No", T::Integer) // outward transfer half: Doc_Id of its inward twin
               .Cols({
                   {"Doc_Cancel", T::Byte},
                   {"Cash_Discount", T::Double},
                   {"sp_collected", T::Byte},
               })
               .Col("fstype", T::Text, 1) // 'S' = posted from a scheduled transaction
               .Cols({
                   {"CFormno", T::Double},
                   {"CFromDate", T::Date},
                   {"Issue", T::YesNo},
                   {"commodity", T::Text, 255},
                   {"Bill_Verify", T::Byte, 0, 0},
                   {"Bill_Check", T::Byte, 0, 0},
                   {"BillPrinted", T::Byte, 0, 0},
                   {"DiscAmtCalcon", T::Byte, 0, 0},
                   {"Veh_NO", T::Text, 70},
                   {"Owner_Name", T::Text, 70},
                   {"VehNoSaved", T::Byte},
                   {"Category", T::Text, 75},
                   {"DcFromDt", T::DateTime},
                   {"DcToDt", T::DateTime},
                   {"OldDoc_ID", T::Integer, 0, 0},
                   {"TRIP_Status", T::Byte, 0, 0},
                   {"EMode", T::Byte},
                   {"ETSeries", T::Text, 15},
                   {"ETno", T::Integer},
                   {"ETExtn", T::Text, 10},
                   {"Est_Amt", T::Double},
                   {"recd_amt", T::Double},
                   {"rended_amt", T::Double},
               })
               .Key({"Doc_Id"})
               .Idx({"Tt_Id", "Doc_Date"})
               .Idx({"Tt_Id", "TSeries", "TNo"})
               .Idx({"Doc_Date"})
               .Idx({"Act_ID", "Doc_Date"})
               .Idx({"Salesman_Id"})
               .Idx({"Van_Id"})
               .Idx({"Dc_No"})
               .Idx({"Supp_Billno"});

    // Old and new values of an edited (Mode 0) or deleted (Mode 1) document.
    out << MakeTable("TMPDoc_Header", C)
               .Cols({
                   {"MDoc_Id", T::Integer},
                   {"Doc_id", T::Integer},
                   {"Tt_ID", T::Integer},
                   {"OTSeries", T::Text, 15},
                   {"OTNo", T::Integer},
                   {"OtExtn", T::Text, 10},
                   {"OAct_id", T::Integer},
                   {"OBill_Amt", T::Double},
                   {"OEnt_Uid", T::Integer},
                   {"OEnt_Date", T::DateTime},
                   {"NTSeries", T::Text, 15},
                   {"NTno", T::Integer},
                   {"NTExtn", T::Text, 10},
                   {"NAct_id", T::Integer},
                   {"NBill_Amt", T::Double},
                   {"NEnt_Uid", T::Integer},
                   {"NEnt_Date", T::DateTime},
                   {"Mode", T::Byte},
               })
               .Key({"MDoc_Id"})
               .Idx({"Doc_id"})
               .Idx({"NEnt_Date"});

    // Cash-party details of a document (at most one row per document).
    out << MakeTable("NAME_TRAN", C)
               .Cols({
                   {"Doc_Id", T::Integer},
                   {"Act_ID", T::Integer},
                   {"Act_Name", T::Text, 60},
                   {"Address", T::Text, 255},
                   {"Act_Town", T::Text, 50},
                   {"Act_Ph1", T::Text, 50},
                   {"Act_Cell", T::Text, 20},
                   {"Act_SSTNo", T::Text, 30},
                   {"Act_CstNo", T::Text, 30},
                   {"act_vat_tin", T::Text, 20},
                   {"Act_Vat_tinno", T::Text, 20},
                   {"AADHARNO", T::Text, 50},
                   {"PANNO", T::Text, 50},
                   {"GSTIN", T::Text, 50},
                   {"GSTTaxType", T::Byte},
                   {"ACTSTATE", T::Text, 150},
               })
               .Idx({"Doc_Id"})
               .Idx({"Act_ID"});

    out << MakeTable("CreditCard", C)
               .Cols({
                   {"Doc_id", T::Integer},
                   {"Crcardno", T::Text, 30},
                   {"BankName", T::Text, 100},
                   {"HolderName", T::Text, 100},
               })
               .Idx({"Doc_id"});
}

void DeclareStockLines(QList<Table>& out)
{
    // Issue lines.  The first 74 columns are in the order the line writer
    // inserts them.
    Table delv = MakeTable("Stock_Delv", C);
    delv.Col("Delv_Id", T::Integer)
        .Cols({
            {"Doc_Id", T::Integer},
            {"Lnno", T::Integer},
            {"Ic_Id", T::Integer},
            {"Bill_Qty", T::Double},
            {"Bill_Free", T::Double},
            {"Trdtype", T::Integer},
            {"Sale_Type", T::Integer},
            {"SRate", T::Double},
            {"Discount", T::Double},
            {"Dis_value", T::Double},
            {"Act_id", T::Integer},
            {"Bl_value", T::Double},
            {"Bl_Netval", T::Double},
            {"Sp_Id", T::Integer},
        })
        .Col("Dc_DelvId", T::Integer, 0, 0); // challan line it was pulled from
    OtherCols1To5(delv)
        .Cols({
            {"Oth_Col6", T::Double},
            {"Item_Cd", T::Double},
            {"Oth_Col8", T::Text, 50},
        })
        .Col("DcType", T::Byte, 0, 0)   // 1 challan line, 2 pulled from a challan line
        .Col("Bom_Type", T::Byte, 0, 0) // 1 bill-of-material component row
        .Col("Recd_Id", T::Integer, 0, 0) // receipt line (batch) drawn from
        .Cols({
            {"StockConv", T::Integer},
            {"Batch", T::Text, 50},
            {"Item_Description", T::Memo},
            {"OrdDelv_Id", T::Integer, 0, 0},
            {"VAT_Rate", T::Double},
            {"VAT_Amt", T::Double},
            {"VAT_ID", T::Integer},
            {"Rate_Type", T::Byte},
            {"FldNum_1", T::Double},
            {"FldNum_2", T::Double},
            {"FldNum_3", T::Double},
            {"FldNum_4", T::Double},
            {"FldNum_5", T::Double},
        })
        .Col("Elect_Serialnos", T::Text, 255, QString(QLatin1String("")))
        .Cols({
            {"MRP", T::Double, 0, 0},
            {"ItemDueDays", T::Integer, 0, 0},
            {"GRate", T::Double},
            {"EntryPurRate", T::Double},
            {"EntryPurMarper", T::Double},
            {"DLV_Measure", T::Double, 0, 0},
            {"PRV_Reading", T::Double, 0, 0},
            {"TotalKMS", T::Double, 0, 0},
            {"CUR_Reading", T::Double, 0, 0},
            {"Disc1", T::Double, 0, 0},
            {"DiscValue1", T::Double, 0, 0},
            {"Disc2", T::Double, 0, 0},
            {"DiscValue2", T::Double, 0, 0},
            {"Disc3", T::Double, 0, 0},
            {"DiscValue3", T::Double, 0, 0},
            {"QtyDisc", T::Double, 0, 0},
            {"QtyDiscValue", T::Double, 0, 0},
            {"PackandFarwardItem", T::Byte},
            {"ImprtCSV_ORDID", T::Integer},
        })
        .Cols(kGstLineCols)
        // Not written by the line insert.
        .Cols({
            {"IsDCConv", T::Byte},
            {"DCConvDocID", T::Integer},
            {"DcFromDt", T::DateTime},
            {"DcToDt", T::DateTime},
        })
        .Col("Adj_Qty", T::Double, 0, 0) // billed so far against this challan line
        .Cols({
            {"Adj_Free", T::Double, 0, 0},
            {"Est_Qty", T::Double},
            {"Est_Free", T::Double},
            {"Est_Value", T::Double},
            {"EDis_Value", T::Double},
            {"Est_NetVal", T::Double},
            {"Rate", T::Double},
            {"CDis", T::Double},
            {"Bill_NetVal", T::Double},
        })
        .Col("Item_Cost", T::Double) // issue cost written by the stock costing
        .Cols({
            {"Int_Sale", T::Double},
            {"Int_Stock", T::Double},
            {"Delv_Date", T::Date},
        })
        .Key({"Delv_Id"})
        .Idx({"Doc_Id", "Lnno"})
        .Idx({"Ic_Id", "Doc_Id"})
        .Idx({"Dc_DelvId"})
        .Idx({"Recd_Id"})
        .Idx({"OrdDelv_Id"});
    out << delv;

    // Receipt lines.  The first 66 columns are in the order the line writer
    // inserts them.
    Table recd = MakeTable("Stock_Recd", C);
    recd.Col("Recd_Id", T::Integer)
        .Cols({
            {"Doc_Id", T::Integer},
            {"Lnno", T::Integer},
            {"Ic_Id", T::Integer},
            {"Bill_Qty", T::Double},
            {"Bill_Free", T::Double},
            {"Trdtype", T::Integer},
            {"Sale_Type", T::Integer},
            {"IRate", T::Double},
            {"Discount", T::Double},
            {"Dis_value", T::Double},
            {"Act_id", T::Integer},
            {"Bl_value", T::Double},
            {"Bl_Netval", T::Double},
            {"Sp_Id", T::Integer},
            {"Dc_RecdId", T::Integer, 0, 0},
        });
    OtherCols1To5(recd)
        .Cols({
            {"Oth_Col6", T::Double},
            {"Item_Cd", T::Double},
            {"Oth_Col8", T::Text, 50},
            {"DcType", T::Byte, 0, 0},
            {"OrdRecd_Id", T::Integer, 0, 0},
            {"Indent_ID", T::Integer, 0, 0},
            {"StockConv", T::Integer},
            {"Batch", T::Text, 50},
            {"VAT_Rate", T::Double},
            {"VAT_Amt", T::Double},
            {"VAT_ID", T::Integer},
            {"Rate_Type", T::Byte},
            {"Item_Description", T::Memo},
            {"FldNum_1", T::Double},
            {"FldNum_2", T::Double},
            {"FldNum_3", T::Double},
            {"FldNum_4", T::Double},
            {"FldNum_5", T::Double},
            {"MRP", T::Double, 0, 0},
            {"SRate", T::Double},
        })
        .Col("Elect_Serialnos", T::Memo, 0, QString(QLatin1String("")))
        .Cols({
            {"GRate", T::Double},
            {"Rec_Measure", T::Double, 0, 0},
        })
        .Cols(kGstLineCols)
        .Cols({
            {"Disc1_RECD", T::Double, 0, 0},
            {"DiscValue1_RECD", T::Double, 0, 0},
            {"Disc2_RECD", T::Double, 0, 0},
            {"DiscValue2_RECD", T::Double, 0, 0},
            {"Disc3_RECD", T::Double, 0, 0},
            {"DiscValue3_RECD", T::Double, 0, 0},
            {"QtyDisc_RECD", T::Double, 0, 0},
            {"QtyDiscValue_RECD", T::Double, 0, 0},
        })
        // Not written by the line insert.
        .Cols({
            {"IsDCConv", T::Byte},
            {"DCConvDocID", T::Integer},
            {"Adj_Qty", T::Double, 0, 0},
            {"Adj_Free", T::Double, 0, 0},
        })
        .Col("bla_qty", T::Double, 0, 0) // issued from this batch, in this line's units
        .Cols({
            {"bla_free", T::Double, 0, 0},
        })
        .Col("temp_qty", T::Double, 0, 0) // open reservations; the costing's counter
        .Cols({
            {"temp_free", T::Double, 0, 0},
            {"Est_Qty", T::Double},
            {"Est_Free", T::Double},
            {"Est_Value", T::Double},
            {"EDis_Value", T::Double},
            {"Est_NetVal", T::Double},
            {"GRP_ID", T::Integer},
        })
        .Key({"Recd_Id"})
        .Idx({"Doc_Id", "Lnno"})
        .Idx({"Ic_Id", "Doc_Id"})
        .Idx({"Dc_RecdId"})
        .Idx({"OrdRecd_Id"})
        .Idx({"Batch"});
    out << recd;

    // Serial numbers (and piece lengths) of item lines.
    out << MakeTable("Stock_Values", C)
               .Cols({
                   {"Doc_Id", T::Integer},
               })
               .Col("Ln_No", T::Integer) // line number, or line id for lengths
               .Cols({
                   {"Ln_Index", T::Double},
                   {"Sr_No", T::Text, 50},
                   {"Compr_No", T::Text, 50},
                   {"Warn_Date", T::Date},
               })
               .Col("RecdID", T::Double, 0, 0) // receipt line of an issued serial
               .Cols({
                   {"Ln_Mtrs", T::Double},
               })
               .Idx({"Doc_Id", "Ln_No"})
               .Idx({"RecdID"})
               .Idx({"Sr_No"});

    // Rate build-up of a line: P columns the purchase side, S the sale side.
    {
        Table r = MakeTable("Doc_Rates", C);
        r.Col("Doc_ID", T::Integer).Col("Recd_Delv_ID", T::Integer);
        const struct {
            const char* name;
            bool text;
        } cols[] = {{"PGRATE", false}, {"PLBExcise", false}, {"PLBExcTYPE", true}, {"PDRATE", false},
                    {"PDTYPE", true},  {"PEXCISE", false},   {"PETYPE", true},     {"PCTAX", false},
                    {"PCTYPE", true},  {"PsTAX", false},     {"PSTYPE", true},     {"PADD", false},
                    {"PLESS", false},  {"pdiff", false},     {"PRate", false},     {"SGRATE", false},
                    {"SDRATE", false}, {"SDTYPE", true},     {"SEXCISE", false},   {"SETYPE", true},
                    {"SCTAX", false},  {"SCTYPE", true},     {"SSTAX", false},     {"SSTYPE", true},
                    {"SADD", false},   {"SLESS", false},     {"SDIFF", false},     {"PADDTYPE", true},
                    {"PLESSTYPE", true}, {"SADDTYPE", true}, {"SLESSTYPE", true},  {"Srate", false}};
        for (const auto& c : cols)
            r.Col(QString::fromLatin1(c.name), c.text ? T::Text : T::Double, c.text ? 1 : 0);
        out << r.Idx({"Doc_ID"}).Idx({"Recd_Delv_ID"});
    }
}

void DeclareChargesAndPostingDetails(QList<Table>& out)
{
    // Document charges: Ln_No 0 a charge of the whole document, n of line n.
    out << MakeTable("DOCCHDET", C)
               .Cols({
                   {"Doc_Id", T::Integer},
                   {"Ln_No", T::Integer},
                   {"Chrg_Id", T::Integer},
                   {"CIndx", T::Integer},
                   {"Rate", T::Double},
                   {"Amount", T::Double},
                   {"Act_Id", T::Integer},
               })
               .Idx({"Doc_Id", "Ln_No"})
               .Idx({"Chrg_Id"})
               .Idx({"Act_Id"});

    // Document parameter values (PM_ID = TType_Prm.Pid).
    out << MakeTable("PVALUES", C)
               .Cols({
                   {"Doc_Id", T::Integer},
                   {"PM_ID", T::Integer},
                   {"Value", T::Text, 255},
               })
               .Idx({"Doc_Id", "PM_ID"})
               .Idx({"PM_ID", "Value"});

    // Cheque details of a posting row (Mode 0: the row is in daybook, 1: in TCBOOK).
    out << MakeTable("bnktran", C)
               .Cols({
                   {"Sr_No", T::Integer},
                   {"Mode", T::Byte},
                   {"Chqtype", T::Text, 20},
                   {"chqno", T::Text, 30},
                   {"ChqDate", T::Date},
                   {"Bname", T::Text, 100},
                   {"BankPlace", T::Text, 100},
                   {"DepositDate", T::Date},
                   {"Status", T::Text, 20},
                   {"HrDate", T::Date},
               })
               .Idx({"Sr_No", "Mode"})
               .Idx({"DepositDate"});

    // Bill-to-bill adjustments: daybook row Sr_No settles bill row Rel_Sr_No.
    out << MakeTable("ADJUST", C)
               .Cols({
                   {"Sr_No", T::Integer},
                   {"Rel_Sr_No", T::Integer},
                   {"Amount", T::Double},
               })
               .Idx({"Sr_No", "Rel_Sr_No"})
               .Idx({"Rel_Sr_No"});
    // The pairs of rows whose document is being rewritten.
    out << MakeTable("adjusted", C)
               .Cols({
                   {"Sr_No", T::Integer},
                   {"Rel_Sr_No", T::Integer},
                   {"Amount", T::Double},
               })
               .Idx({"Sr_No"});
    // Bills against the receipts that settled them, for the ageing of collections.
    out << MakeTable("Adj_Docs", C)
               .Cols({
                   {"Doc_id", T::Integer},
                   {"Act_id", T::Integer},
                   {"Dr_Amount", T::Double},
                   {"Cr_Amount", T::Double},
                   {"Dr_Sr_No", T::Integer},
                   {"Cr_Sr_No", T::Integer},
                   {"Age", T::Integer},
               })
               .Idx({"Doc_id"})
               .Idx({"Act_id"});

    // Instalments of a bill.
    out << MakeTable("Doc_Split", C)
               .Cols({
                   {"Doc_ID", T::Integer},
                   {"Split_No", T::Integer},
                   {"Split_Amt", T::Double},
                   {"Split_Date", T::Date},
                   {"Split_DueDate", T::Date},
                   {"Adjusted", T::Double, 0, 0},
               })
               .Idx({"Doc_ID", "Split_No"})
               .Idx({"Split_DueDate"});

    // Line-wise transport charges of a document.
    out << MakeTable("TransportChrgs", C)
               .Cols({
                   {"Doc_id", T::Integer},
                   {"Ln_No", T::Integer},
                   {"Chrg_id", T::Integer},
                   {"CIndx", T::Byte},
                   {"Rate", T::Double},
                   {"Amount", T::Double},
                   {"Act_ID", T::Integer},
               })
               .Idx({"Doc_id"});
}

void DeclareOrdersChallansVans(QList<Table>& out)
{
    // Challan lines billed into a document (older layout; challan lines are
    // now Stock_Delv/Stock_Recd rows with DcType 1).
    out << MakeTable("Dc_Delv", C)
               .Cols({
                   {"DcDelv_Id", T::Integer},
                   {"Doc_Id", T::Integer},
                   {"LnNo", T::Integer},
                   {"IC_ID", T::Integer},
                   {"Stock_DelvId", T::Integer},
                   {"Sp_id", T::Integer},
                   {"BILL_QTY", T::Double},
                   {"BILL_FREE", T::Double},
                   {"RATE", T::Double},
                   {"Bl_Value", T::Double},
                   {"Bill_NetVal", T::Double},
               })
               .Key({"DcDelv_Id"})
               .Idx({"Doc_Id", "LnNo"})
               .Idx({"Stock_DelvId"})
               .Idx({"IC_ID"});
    out << MakeTable("Dc_Recd", C)
               .Cols({
                   {"DcRecd_Id", T::Integer},
                   {"Doc_Id", T::Integer},
                   {"LnNo", T::Integer},
                   {"IC_ID", T::Integer},
                   {"Stock_RecdId", T::Integer},
                   {"Sp_id", T::Integer},
                   {"Sale_Type", T::Integer},
                   {"BILL_QTY", T::Double},
                   {"BILL_FREE", T::Double},
                   {"RATE", T::Double},
                   {"BL_VALUE", T::Double},
                   {"Discount", T::Double},
                   {"Dis_Value", T::Double},
                   {"Oth_Col2", T::Text, 50},
                   {"Oth_Col3", T::Text, 50},
               })
               .Key({"DcRecd_Id"})
               .Idx({"Doc_Id", "LnNo"})
               .Idx({"Stock_RecdId"})
               .Idx({"IC_ID"});

    // Store indent lines (header in Doc_Header, Tt_Id -13).
    out << MakeTable("Indents", C)
               .Cols({
                   {"Indent_Id", T::Integer},
                   {"Doc_Id", T::Integer},
                   {"Lnno", T::Integer},
                   {"Ic_Id", T::Integer},
                   {"Bill_Qty", T::Double},
                   {"Bill_Free", T::Double},
                   {"SRate", T::Double},
                   {"Bl_value", T::Double},
                   {"Sp_Id", T::Integer},
                   {"StockConv", T::Integer},
               })
               .Col("Adj_Qty", T::Double, 0, 0) // ordered so far
               .Cols({
                   {"Adj_Free", T::Double, 0, 0},
                   {"IRate", T::Double},
                   {"Discount", T::Double},
                   {"Dis_value", T::Double},
               })
               .Key({"Indent_Id"})
               .Idx({"Doc_Id", "Lnno"})
               .Idx({"Ic_Id"});

    // Order headers of the older layout (orders now keep theirs in Doc_Header).
    out << MakeTable("Ord_Header", C)
               .Cols({
                   {"Ord_Id", T::Integer},
                   {"Ord_Date", T::Date},
                   {"Act_ID", T::Integer},
                   {"TSeries", T::Text, 15},
                   {"TNo", T::Integer},
                   {"TExtn", T::Text, 10},
                   {"Doc_Type", T::Byte, 0, 0},
                   {"Ent_Date", T::DateTime},
               })
               .Key({"Ord_Id"})
               .Idx({"Act_ID"});

    // Purchase-order lines, in the order the line writer inserts them.
    out << MakeTable("Ord_Recd", C)
               .Cols({
                   {"OrdRecd_Id", T::Integer},
                   {"Doc_Id", T::Integer},
                   {"Lnno", T::Integer},
                   {"Ic_Id", T::Integer},
                   {"Bill_Qty", T::Double},
                   {"Bill_Free", T::Double},
                   {"IRate", T::Double},
                   {"Indent_Id", T::Integer, 0, 0},
               })
               .Col("Ord_Type", T::Byte) // 1 made from an indent line
               .Cols({
                   {"Sp_Id", T::Integer},
                   {"StockConv", T::Integer},
                   {"Discount", T::Double},
                   {"Dis_Value", T::Double},
                   {"MRP", T::Double, 0, 0},
                   {"SRate", T::Double, 0, 0},
               })
               .Col("Adj_Qty", T::Double, 0, 0) // received so far
               .Cols({
                   {"Adj_Free", T::Double, 0, 0},
                   {"Ord_Id", T::Integer},
               })
               .Key({"OrdRecd_Id"})
               .Idx({"Doc_Id", "Lnno"})
               .Idx({"Indent_Id"})
               .Idx({"Ic_Id"});

    // Sales-order lines, in the order the line writer inserts them.
    out << MakeTable("Ord_Delv", C)
               .Cols({
                   {"OrdDelv_Id", T::Integer},
                   {"Doc_Id", T::Integer},
                   {"Lnno", T::Integer},
                   {"Ic_Id", T::Integer},
                   {"Bill_Qty", T::Double},
                   {"Bill_Free", T::Double},
                   {"SRate", T::Double},
                   {"Indent_Id", T::Integer, 0, 0},
                   {"Ord_Type", T::Byte},
                   {"Sp_Id", T::Integer},
                   {"StockConv", T::Integer},
                   {"Discount", T::Double},
                   {"Dis_Value", T::Double},
                   {"MRP", T::Double, 0, 0},
               })
               .Col("Adj_Qty", T::Double, 0, 0) // delivered so far
               .Cols({
                   {"Adj_Free", T::Double, 0, 0},
                   {"Rate", T::Double},
                   {"Batch", T::Text, 50},
                   {"Ord_Id", T::Integer},
                   {"Ord_Qty", T::Double},
               })
               .Key({"OrdDelv_Id"})
               .Idx({"Doc_Id", "Lnno"})
               .Idx({"Indent_Id"})
               .Idx({"Ic_Id"});

    // Van challans: header and lines.
    out << MakeTable("Van_Header", C)
               .Cols({
                   {"Doc_Id", T::Integer},
                   {"Doc_Date", T::Date},
                   {"Doc_DueDate", T::Date},
                   {"Tt_Id", T::Integer},
                   {"TSeries", T::Text, 15},
                   {"TNo", T::Integer},
                   {"TExtn", T::Text, 10},
                   {"Branch_Id", T::Integer},
                   {"Salesman_Id", T::Integer},
                   {"Plumber_ID", T::Integer},
                   {"Bill_Amt", T::Double},
                   {"SP_ID", T::Integer},
                   {"Van_Id", T::Integer},
                   {"Supp_Billno", T::Text, 60},
                   {"Supp_BillDate", T::Date},
                   {"VisitDate", T::Date},
                   {"Dc_Amt", T::Double},
                   {"Doc_Type", T::Byte, 0, 0},
                   {"ZDoc_Id", T::Integer},
                   {"Narration", T::Text, 255},
                   {"Ent_Date", T::DateTime},
                   {"Ent_Uid", T::Integer},
                   {"ETSeries", T::Text, 15},
                   {"ETno", T::Integer},
                   {"ETExtn", T::Text, 10},
                   {"Est_Amt", T::Double},
                   {"OLDDoc_Id", T::Integer, 0, 0},
               })
               .Key({"Doc_Id"})
               .Idx({"Tt_Id", "Doc_Date"})
               .Idx({"Tt_Id", "TSeries", "TNo"})
               .Idx({"Van_Id"});
    // The two van line tables name stock point and pack conversion in
    // opposite order; each keeps the order its writer inserts.
    {
        Table t = MakeTable("Van_Recd", C);
        t.Col("VanRecd_Id", T::Integer)
            .Cols({
                {"Doc_Id", T::Integer},
                {"Lnno", T::Integer},
                {"Ic_Id", T::Integer},
                {"Sale_Type", T::Integer},
                {"Bill_Qty", T::Double},
                {"Bill_Free", T::Double},
                {"IRate", T::Double},
            });
        OtherCols1To5(t)
            .Cols({
                {"Oth_Col6", T::Integer},
                {"Oth_Col8", T::Text, 50},
                {"StockConv", T::Integer},
                {"Sp_Id", T::Integer},
                {"Pack", T::Text, 20},
            })
            .Key({"VanRecd_Id"})
            .Idx({"Doc_Id", "Lnno"})
            .Idx({"Ic_Id"});
        out << t;
    }
    {
        Table t = MakeTable("Van_Delv", C);
        t.Col("VanDelv_Id", T::Integer)
            .Cols({
                {"Doc_Id", T::Integer},
                {"Lnno", T::Integer},
                {"Ic_Id", T::Integer},
                {"Sale_Type", T::Integer},
                {"Bill_Qty", T::Double},
                {"Bill_Free", T::Double},
                {"SRate", T::Double},
            });
        OtherCols1To5(t)
            .Cols({
                {"Oth_Col6", T::Integer},
                {"Oth_Col8", T::Text, 50},
                {"Sp_Id", T::Integer},
                {"StockConv", T::Integer},
                {"Pack", T::Text, 20},
            })
            .Key({"VanDelv_Id"})
            .Idx({"Doc_Id", "Lnno"})
            .Idx({"Ic_Id"});
        out << t;
    }
}

void DeclareSchedulesAndReminders(QList<Table>& out)
{
    // Scheduled transactions and their due occurrences.
    out << MakeTable("SHEDULE", C)
               .Cols({
                   {"SID", T::Integer},
                   {"sdate", T::Date},
                   {"dateto", T::Date},
                   {"Amount", T::Double},
                   {"Dracc", T::Integer},
                   {"Cracc", T::Integer},
                   {"Narration", T::Text, 255},
               })
               .Col("Period", T::Text, 20) // "Daily", "Weekly", "Monthly", "Quarterly", "Half Yearly"
               .Cols({
                   {"Tid", T::Integer},
                   {"Ent_Date", T::DateTime},
                   {"Ent_Uid", T::Integer},
                   {"Branch_id", T::Integer},
                   {"Doc_Type", T::Byte, 0, 0},
               })
               .Key({"SID"})
               .Idx({"Tid", "sdate"})
               .Idx({"Dracc"})
               .Idx({"Cracc"});
    out << MakeTable("shedtran", C)
               .Cols({
                   {"tid", T::Integer},
                   {"sid", T::Integer},
                   {"date", T::Date},
               })
               .Key({"tid"})
               .Idx({"sid"})
               .Idx({"date"});

    out << MakeTable("reminders", C)
               .Cols({
                   {"remid", T::Integer},
                   {"remdt", T::Date},
               })
               .Col("remtime", T::Text, 10) // time of day, kept as text
               .Cols({
                   {"reminder", T::Text, 255},
               })
               .Key({"remid"})
               .Idx({"remdt", "remtime"});
    out << MakeTable("remmemo", C).Col("memodate", T::Date).Idx({"memodate"});

    out << MakeTable("SMS_Templates", C)
               .Cols({
                   {"SMSTmpID", T::Counter},
                   {"SMSTmpname", T::Text, 255},
                   {"SMSTmpMsg", T::Text, 255},
                   {"SmsTmpOrd", T::Double},
                   {"SmsTmpStatus", T::Double},
               })
               .Col("SMSTmpType", T::Integer, 0, 0) // 0 sales, 1 receipts, 2 cheque reminder
               .Key({"SMSTmpID"})
               .Idx({"SMSTmpType"});
}

void DeclareTransportAndImports(QList<Table>& out)
{
    // Lorry receipts.  The second edition inserts the first nineteen columns
    // without naming them, so their order is fixed.
    out << MakeTable("LR", C)
               .Cols({
                   {"LR_Id", T::Integer},
                   {"Ref_No", T::Integer},
                   {"Cur_Date", T::Date},
                   {"LR_No", T::Text, 20},
                   {"LR_Date", T::Date},
                   {"Act_ID", T::Integer},
                   {"LR_From", T::Text, 50},
                   {"Transport", T::Text, 50},
                   {"Goods_Weight", T::Double},
                   {"Goods_Desc", T::Text, 50},
                   {"Goods_Value", T::Double},
               })
               .Col("Stock_Check", T::Text, 1) // U, C or R
               .Cols({
                   {"Check_Date", T::Date},
                   {"Bill_No", T::Text, 30},
                   {"Bill_Date", T::Date},
                   {"Freight", T::Double},
                   {"Remarks", T::Text, 100},
                   {"Ent_Date", T::Date},
                   {"Ent_Uid", T::Integer},
                   {"OLDLR_Id", T::Integer, 0, 0},
               })
               .Key({"LR_Id"})
               .Idx({"Ref_No"})
               .Idx({"Act_ID"})
               .Idx({"LR_Date"});

    out << MakeTable("WayBills", C)
               .Cols({
                   {"SrNo", T::Integer},
                   {"Wayb_Date", T::Date},
                   {"Wayb_No", T::Text, 50},
                   {"PartyName", T::Text, 100},
                   {"Town", T::Text, 50},
                   {"RcNo", T::Text, 50},
                   {"Nat_Goods", T::Text, 20},
                   {"TSeries", T::Text, 20},
                   {"Amount", T::Double},
                   {"TransPort", T::Text, 50},
                   {"Remarks", T::Text, 100},
               })
               .Col("DocId", T::Integer) // 0: typed by hand
               .Idx({"DocId"})
               .Idx({"Wayb_Date"});

    out << MakeTable("TransfortBill", C)
               .Cols({
                   {"DocDate", T::Date},
                   {"OWnername", T::Text, 100},
                   {"VehNO", T::Text, 100},
                   {"PartyID", T::Integer},
                   {"Destination", T::Text, 100},
                   {"LoadKM", T::Double},
                   {"Qty", T::Double},
                   {"Rate", T::Double},
                   {"Amount", T::Double},
               })
               .Idx({"VehNO", "OWnername", "DocDate"})
               .Idx({"PartyID"});

    out << MakeTable("LS_Disel_Template", C)
               .Cols({
                   {"App_Code", T::Text, 100},
                   {"Serial_NO", T::Text, 100},
                   {"Segment", T::Text, 100},
               });

    // Orders and collections read from the mobile sales app's files.
    out << MakeTable("ImportOrders_CSV", C)
               .Cols({
                   {"ImprtCSVORDID", T::Counter},
                   {"ImportCSVORDDate", T::DateTime},
                   {"OrderNO", T::Text, 50},
                   {"OrderDate", T::Date},
                   {"ItemCode", T::Text, 50},
                   {"ItemName", T::Text, 150},
                   {"Groupname", T::Text, 150},
                   {"OrderQty", T::Double},
                   {"Partyname", T::Text, 150},
                   {"PartyTown", T::Text, 150},
                   {"PartyBalance", T::Text, 150},
                   {"SalesmanName", T::Text, 150},
               })
               .Key({"ImprtCSVORDID"})
               .Idx({"OrderDate", "SalesmanName"})
               .Idx({"Partyname"})
               .Idx({"OrderNO"});
    out << MakeTable("ImportCollections_CSV", C)
               .Cols({
                   {"ImportCollID", T::Counter},
                   {"ImportColDate", T::DateTime},
                   {"CollectionNo", T::Text, 50},
                   {"CollectionDate", T::Date},
               })
               .Col("PaymentType", T::Text, 50) // "Cash" / "Cheque/DD"
               .Cols({
                   {"CollectionAmt", T::Double},
                   {"DiscountAmt", T::Double},
                   {"Narration", T::Text, 255},
                   {"PartyName", T::Text, 150},
                   {"Town", T::Text, 150},
                   {"Balance", T::Text, 150},
                   {"PhoneNo", T::Text, 150},
                   {"Salesmanname", T::Text, 150},
               })
               .Key({"ImportCollID"})
               .Idx({"CollectionDate", "Salesmanname"})
               .Idx({"PartyName"});
}

void DeclareBarcodeLabels(QList<Table>& out)
{
    // Label templates (Sysprm.BarcodeID names the current one) and their texts.
    out << MakeTable("BarCodeMaster", C)
               .Cols({
                   {"BarCodeID", T::Integer},
                   {"BarCodeTitle", T::Text, 100},
                   {"LabelsPerRow", T::Integer},
                   {"copies", T::Integer},
               })
               .Col("costkeyword", T::Text, 10) // ten letters standing for the digits 1..9, 0
               .Cols({
                   {"Printertype", T::Integer},
               })
               .Key({"BarCodeID"});
    out << MakeTable("BarCodeHeader", C)
               .Cols({
                   {"BarCodeID", T::Integer},
                   {"BeforeText", T::Text, 255},
                   {"AfterText", T::Text, 255},
               })
               .Idx({"BarCodeID"});
    out << MakeTable("BarCodeDetails", C)
               .Cols({
                   {"BarCodeID", T::Integer},
                   {"LabelNo", T::Integer},
                   {"lineno", T::Integer},
                   {"BeforeText", T::Text, 255},
                   {"Caption", T::Text, 100},
                   {"PrintObjectID", T::Integer},
                   {"AfterText", T::Text, 255},
               })
               .Idx({"BarCodeID", "LabelNo", "lineno"});
    out << MakeTable("BarCodeFooter", C)
               .Cols({
                   {"BarCodeID", T::Integer},
                   {"BeforeText", T::Text, 255},
                   {"AfterText", T::Text, 255},
               })
               .Idx({"BarCodeID"});
}

} // namespace

// Documents and what they post: headers, lines, the day book, bank and
// bill rows, orders, van documents, schedules.
void DeclareDocumentTables(QList<Table>& out)
{
    DeclareHeaders(out);
    DeclareStockLines(out);
    out << PostingBook(QStringLiteral("daybook"), true) << PostingBook(QStringLiteral("TCBOOK"), false);
    DeclareChargesAndPostingDetails(out);
    DeclareOrdersChallansVans(out);
    DeclareSchedulesAndReminders(out);
    DeclareTransportAndImports(out);
    DeclareBarcodeLabels(out);
}

} // namespace schema
