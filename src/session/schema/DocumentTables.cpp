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
        .Col("TRdate", T::Date)
        .Col("Act_ID", T::Integer)
        .Col("Amount", T::Double)
        .Col("Type", T::Text, 1)
        .Col("Contra_Id", T::Integer)
        .Col("Adjusted", T::Double, 0, 0)
        .Col("Bl_Adjusted", T::Double, 0, 0) // sum of the row's ADJUST pairs; never Null
        .Col("Doc_ID", T::Integer)           // -1: opening row
        .Col("Doc_Type", T::Byte, 0, 0)      // view-mode series class 0..3
        .Col("Ent_Date", T::DateTime)
        .Col("Ent_Uid", T::Integer)
        .Col("Narration", T::Text, 255)
        .Col("Div_No", T::Integer)
        .Col("Bill_Qty", T::Double)
        .Col("Vtype", T::Text, 10) // "", "D", "D_ADV", "D_CHG", re-posting and summary kinds
        .Col("Discount", T::Double, 0, 0)
        .Col("Adj_id", T::Integer) // sales bill that a receipt line settles
        .Col("TSeries", T::Text, 15)
        .Col("Tno", T::Integer)
        .Col("TExtn", T::Text, 10)
        .Col("ARS", T::Byte) // bank reconciliation tick
        .Col("AllowMinusVal", T::Text, 1)
        .Col("ImportCollection_DtldID", T::Integer);
    if (withOldSerial)
        t.Col("OLDSR_NO", T::Integer, 0, 0);
    // Balances read account, side, date and amount from the index alone, in
    // the order of their grouping (account, then side).
    t.Key({"Sr_No"})
        .Idx({"Act_ID", "Type", "TRdate", "Amount"})
        .Idx({"Doc_ID"})
        .Idx({"TRdate"})
        .Idx({"Contra_Id"})
        .Idx({"Adj_id"});
    return t;
}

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
               .Col("Doc_Id", T::Integer)
               .Col("Doc_Date", T::Date)
               .Col("Doc_DueDate", T::Date)
               .Col("Tt_Id", T::Integer) // -3/-2 transfer halves, -11/-12 orders, -13 indents, 0 opening stock
               .Col("TSeries", T::Text, 15)
               .Col("TNo", T::Integer)
               .Col("TExtn", T::Text, 10)
               .Col("Branch_Id", T::Integer)
               .Col("Act_ID", T::Integer) // 6 cash; transfers: the other stock point
               .Col("Salesman_Id", T::Integer)
               .Col("Plumber_ID", T::Byte)
               .Col("Bill_Amt", T::Double)
               .Col("Bill_Qty", T::Double)
               .Col("Bill_cost", T::Double)
               .Col("SP_ID", T::Integer)
               .Col("Bill_Time", T::Text, 20)
               .Col("Mode", T::Byte) // 0 cash, 1 credit, 2 sub account, 3 credit card
               .Col("Exclusive", T::Byte, 0, 0)
               .Col("Van_Id", T::Integer) // orders: status; indents: stock point; schedules: SID
               .Col("Supp_Billno", T::Text, 60)
               .Col("Supp_BillDate", T::Date)
               .Col("Supp_BillAmt", T::Double)
               .Col("VisitDate", T::Date)
               .Col("Dc_Amt", T::Double)
               .Col("db_save", T::Byte)
               .Col("TcBook", T::YesNo)
               .Col("Doc_Type", T::Byte, 0, 0)
               .Col("ZDoc_Id", T::Integer)
               .Col("Delv_Date", T::Date)
               .Col("AdvanceAmt", T::Double)
               .Col("Narration", T::Text, 255)
               .Col("Ent_Date", T::DateTime)
               .Col("Ent_Uid", T::Integer)
               .Col("ChqAmt", T::Double)
               .Col("GST_Type", T::Integer)
               .Col("Dvr_ID", T::Integer, 0, 0)
               .Col("Sourcename", T::Text, 100, QStringLiteral("0"))
               .Col("Destination", T::Text, 70)
               .Col("TRIPDCID", T::Integer, 0, 0)
               .Col("Dvr_Adv", T::Double, 0, 0)
               .Col("Dvr_Chrgsets", T::Memo)
               .Col("Segment", T::Text, 75)
               .Col("AppNo", T::Text, 75)
               .Col("AppDate", T::Text, 75) // holds the serial-number text, not a date
               .Col("CalcPCSXRate", T::Byte, 0, 0)
               .Col("Dc_No", T::Integer) // outward transfer half: Doc_Id of its inward twin
               .Col("Doc_Cancel", T::Byte)
               .Col("Cash_Discount", T::Double)
               .Col("sp_collected", T::Byte)
               .Col("fstype", T::Text, 1) // 'S' = posted from a scheduled transaction
               .Col("CFormno", T::Double)
               .Col("CFromDate", T::Date)
               .Col("Issue", T::YesNo)
               .Col("commodity", T::Text, 255)
               .Col("Bill_Verify", T::Byte, 0, 0)
               .Col("Bill_Check", T::Byte, 0, 0)
               .Col("BillPrinted", T::Byte, 0, 0)
               .Col("DiscAmtCalcon", T::Byte, 0, 0)
               .Col("Veh_NO", T::Text, 70)
               .Col("Owner_Name", T::Text, 70)
               .Col("VehNoSaved", T::Byte)
               .Col("Category", T::Text, 75)
               .Col("DcFromDt", T::DateTime)
               .Col("DcToDt", T::DateTime)
               .Col("OldDoc_ID", T::Integer, 0, 0)
               .Col("TRIP_Status", T::Byte, 0, 0)
               .Col("EMode", T::Byte)
               .Col("ETSeries", T::Text, 15)
               .Col("ETno", T::Integer)
               .Col("ETExtn", T::Text, 10)
               .Col("Est_Amt", T::Double)
               .Col("recd_amt", T::Double)
               .Col("rended_amt", T::Double)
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
               .Col("MDoc_Id", T::Integer)
               .Col("Doc_id", T::Integer)
               .Col("Tt_ID", T::Integer)
               .Col("OTSeries", T::Text, 15)
               .Col("OTNo", T::Integer)
               .Col("OtExtn", T::Text, 10)
               .Col("OAct_id", T::Integer)
               .Col("OBill_Amt", T::Double)
               .Col("OEnt_Uid", T::Integer)
               .Col("OEnt_Date", T::DateTime)
               .Col("NTSeries", T::Text, 15)
               .Col("NTno", T::Integer)
               .Col("NTExtn", T::Text, 10)
               .Col("NAct_id", T::Integer)
               .Col("NBill_Amt", T::Double)
               .Col("NEnt_Uid", T::Integer)
               .Col("NEnt_Date", T::DateTime)
               .Col("Mode", T::Byte)
               .Key({"MDoc_Id"})
               .Idx({"Doc_id"})
               .Idx({"NEnt_Date"});

    // Cash-party details of a document (at most one row per document).
    out << MakeTable("NAME_TRAN", C)
               .Col("Doc_Id", T::Integer)
               .Col("Act_ID", T::Integer)
               .Col("Act_Name", T::Text, 60)
               .Col("Address", T::Text, 255)
               .Col("Act_Town", T::Text, 50)
               .Col("Act_Ph1", T::Text, 50)
               .Col("Act_Cell", T::Text, 20)
               .Col("Act_SSTNo", T::Text, 30)
               .Col("Act_CstNo", T::Text, 30)
               .Col("act_vat_tin", T::Text, 20)
               .Col("Act_Vat_tinno", T::Text, 20)
               .Col("AADHARNO", T::Text, 50)
               .Col("PANNO", T::Text, 50)
               .Col("GSTIN", T::Text, 50)
               .Col("GSTTaxType", T::Byte)
               .Col("ACTSTATE", T::Text, 150)
               .Idx({"Doc_Id"})
               .Idx({"Act_ID"});

    out << MakeTable("CreditCard", C)
               .Col("Doc_id", T::Integer)
               .Col("Crcardno", T::Text, 30)
               .Col("BankName", T::Text, 100)
               .Col("HolderName", T::Text, 100)
               .Idx({"Doc_id"});
}

void DeclareStockLines(QList<Table>& out)
{
    // Issue lines.  The first 74 columns are in the order the line writer
    // inserts them.
    Table delv = MakeTable("Stock_Delv", C);
    delv.Col("Delv_Id", T::Integer)
        .Col("Doc_Id", T::Integer)
        .Col("Lnno", T::Integer)
        .Col("Ic_Id", T::Integer)
        .Col("Bill_Qty", T::Double)
        .Col("Bill_Free", T::Double)
        .Col("Trdtype", T::Integer)
        .Col("Sale_Type", T::Integer)
        .Col("SRate", T::Double)
        .Col("Discount", T::Double)
        .Col("Dis_value", T::Double)
        .Col("Act_id", T::Integer)
        .Col("Bl_value", T::Double)
        .Col("Bl_Netval", T::Double)
        .Col("Sp_Id", T::Integer)
        .Col("Dc_DelvId", T::Integer, 0, 0); // challan line it was pulled from
    OtherCols1To5(delv)
        .Col("Oth_Col6", T::Double)
        .Col("Item_Cd", T::Double)
        .Col("Oth_Col8", T::Text, 50)
        .Col("DcType", T::Byte, 0, 0)   // 1 challan line, 2 pulled from a challan line
        .Col("Bom_Type", T::Byte, 0, 0) // 1 bill-of-material component row
        .Col("Recd_Id", T::Integer, 0, 0) // receipt line (batch) drawn from
        .Col("StockConv", T::Integer)
        .Col("Batch", T::Text, 50)
        .Col("Item_Description", T::Memo)
        .Col("OrdDelv_Id", T::Integer, 0, 0)
        .Col("VAT_Rate", T::Double)
        .Col("VAT_Amt", T::Double)
        .Col("VAT_ID", T::Integer)
        .Col("Rate_Type", T::Byte)
        .Col("FldNum_1", T::Double)
        .Col("FldNum_2", T::Double)
        .Col("FldNum_3", T::Double)
        .Col("FldNum_4", T::Double)
        .Col("FldNum_5", T::Double)
        .Col("Elect_Serialnos", T::Text, 255, QString(QLatin1String("")))
        .Col("MRP", T::Double, 0, 0)
        .Col("ItemDueDays", T::Integer, 0, 0)
        .Col("GRate", T::Double)
        .Col("EntryPurRate", T::Double)
        .Col("EntryPurMarper", T::Double)
        .Col("DLV_Measure", T::Double, 0, 0)
        .Col("PRV_Reading", T::Double, 0, 0)
        .Col("TotalKMS", T::Double, 0, 0)
        .Col("CUR_Reading", T::Double, 0, 0)
        .Col("Disc1", T::Double, 0, 0)
        .Col("DiscValue1", T::Double, 0, 0)
        .Col("Disc2", T::Double, 0, 0)
        .Col("DiscValue2", T::Double, 0, 0)
        .Col("Disc3", T::Double, 0, 0)
        .Col("DiscValue3", T::Double, 0, 0)
        .Col("QtyDisc", T::Double, 0, 0)
        .Col("QtyDiscValue", T::Double, 0, 0)
        .Col("PackandFarwardItem", T::Byte)
        .Col("ImprtCSV_ORDID", T::Integer)
        .Col("SGST_ActID", T::Integer)
        .Col("SGST_TaxID", T::Integer)
        .Col("CGST_Tax", T::Double)
        .Col("CGST_TaxAmt", T::Double)
        .Col("SGST_Tax", T::Double)
        .Col("SGST_TaxAmt", T::Double)
        .Col("GST_Type", T::Integer)
        .Col("HSNCODE", T::Text, 250)
        .Col("Cess_Tax", T::Double)
        .Col("Cess_Amt", T::Double)
        .Col("Cess_ActID", T::Integer)
        .Col("AddLCess_Rate", T::Double)
        .Col("AddLCess_Amt", T::Double)
        .Col("AddLCess_ActID", T::Integer)
        // Not written by the line insert.
        .Col("IsDCConv", T::Byte)
        .Col("DCConvDocID", T::Integer)
        .Col("DcFromDt", T::DateTime)
        .Col("DcToDt", T::DateTime)
        .Col("Adj_Qty", T::Double, 0, 0) // billed so far against this challan line
        .Col("Adj_Free", T::Double, 0, 0)
        .Col("Est_Qty", T::Double)
        .Col("Est_Free", T::Double)
        .Col("Est_Value", T::Double)
        .Col("EDis_Value", T::Double)
        .Col("Est_NetVal", T::Double)
        .Col("Rate", T::Double)
        .Col("CDis", T::Double)
        .Col("Bill_NetVal", T::Double)
        .Col("Item_Cost", T::Double) // issue cost written by the stock costing
        .Col("Int_Sale", T::Double)
        .Col("Int_Stock", T::Double)
        .Col("Delv_Date", T::Date)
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
        .Col("Doc_Id", T::Integer)
        .Col("Lnno", T::Integer)
        .Col("Ic_Id", T::Integer)
        .Col("Bill_Qty", T::Double)
        .Col("Bill_Free", T::Double)
        .Col("Trdtype", T::Integer)
        .Col("Sale_Type", T::Integer)
        .Col("IRate", T::Double)
        .Col("Discount", T::Double)
        .Col("Dis_value", T::Double)
        .Col("Act_id", T::Integer)
        .Col("Bl_value", T::Double)
        .Col("Bl_Netval", T::Double)
        .Col("Sp_Id", T::Integer)
        .Col("Dc_RecdId", T::Integer, 0, 0);
    OtherCols1To5(recd)
        .Col("Oth_Col6", T::Double)
        .Col("Item_Cd", T::Double)
        .Col("Oth_Col8", T::Text, 50)
        .Col("DcType", T::Byte, 0, 0)
        .Col("OrdRecd_Id", T::Integer, 0, 0)
        .Col("Indent_ID", T::Integer, 0, 0)
        .Col("StockConv", T::Integer)
        .Col("Batch", T::Text, 50)
        .Col("VAT_Rate", T::Double)
        .Col("VAT_Amt", T::Double)
        .Col("VAT_ID", T::Integer)
        .Col("Rate_Type", T::Byte)
        .Col("Item_Description", T::Memo)
        .Col("FldNum_1", T::Double)
        .Col("FldNum_2", T::Double)
        .Col("FldNum_3", T::Double)
        .Col("FldNum_4", T::Double)
        .Col("FldNum_5", T::Double)
        .Col("MRP", T::Double, 0, 0)
        .Col("SRate", T::Double)
        .Col("Elect_Serialnos", T::Memo, 0, QString(QLatin1String("")))
        .Col("GRate", T::Double)
        .Col("Rec_Measure", T::Double, 0, 0)
        .Col("SGST_ActID", T::Integer)
        .Col("SGST_TaxID", T::Integer)
        .Col("CGST_Tax", T::Double)
        .Col("CGST_TaxAmt", T::Double)
        .Col("SGST_Tax", T::Double)
        .Col("SGST_TaxAmt", T::Double)
        .Col("GST_Type", T::Integer)
        .Col("HSNCODE", T::Text, 250)
        .Col("Cess_Tax", T::Double)
        .Col("Cess_Amt", T::Double)
        .Col("Cess_ActID", T::Integer)
        .Col("AddLCess_Rate", T::Double)
        .Col("AddLCess_Amt", T::Double)
        .Col("AddLCess_ActID", T::Integer)
        .Col("Disc1_RECD", T::Double, 0, 0)
        .Col("DiscValue1_RECD", T::Double, 0, 0)
        .Col("Disc2_RECD", T::Double, 0, 0)
        .Col("DiscValue2_RECD", T::Double, 0, 0)
        .Col("Disc3_RECD", T::Double, 0, 0)
        .Col("DiscValue3_RECD", T::Double, 0, 0)
        .Col("QtyDisc_RECD", T::Double, 0, 0)
        .Col("QtyDiscValue_RECD", T::Double, 0, 0)
        // Not written by the line insert.
        .Col("IsDCConv", T::Byte)
        .Col("DCConvDocID", T::Integer)
        .Col("Adj_Qty", T::Double, 0, 0)
        .Col("Adj_Free", T::Double, 0, 0)
        .Col("bla_qty", T::Double, 0, 0) // issued from this batch, in this line's units
        .Col("bla_free", T::Double, 0, 0)
        .Col("temp_qty", T::Double, 0, 0) // open reservations; the costing's counter
        .Col("temp_free", T::Double, 0, 0)
        .Col("Est_Qty", T::Double)
        .Col("Est_Free", T::Double)
        .Col("Est_Value", T::Double)
        .Col("EDis_Value", T::Double)
        .Col("Est_NetVal", T::Double)
        .Col("GRP_ID", T::Integer)
        .Key({"Recd_Id"})
        .Idx({"Doc_Id", "Lnno"})
        .Idx({"Ic_Id", "Doc_Id"})
        .Idx({"Dc_RecdId"})
        .Idx({"OrdRecd_Id"})
        .Idx({"Batch"});
    out << recd;

    // Serial numbers (and piece lengths) of item lines.
    out << MakeTable("Stock_Values", C)
               .Col("Doc_Id", T::Integer)
               .Col("Ln_No", T::Integer) // line number, or line id for lengths
               .Col("Ln_Index", T::Double)
               .Col("Sr_No", T::Text, 50)
               .Col("Compr_No", T::Text, 50)
               .Col("Warn_Date", T::Date)
               .Col("RecdID", T::Double, 0, 0) // receipt line of an issued serial
               .Col("Ln_Mtrs", T::Double)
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
               .Col("Doc_Id", T::Integer)
               .Col("Ln_No", T::Integer)
               .Col("Chrg_Id", T::Integer)
               .Col("CIndx", T::Integer)
               .Col("Rate", T::Double)
               .Col("Amount", T::Double)
               .Col("Act_Id", T::Integer)
               .Idx({"Doc_Id", "Ln_No"})
               .Idx({"Chrg_Id"})
               .Idx({"Act_Id"});

    // Document parameter values (PM_ID = TType_Prm.Pid).
    out << MakeTable("PVALUES", C)
               .Col("Doc_Id", T::Integer)
               .Col("PM_ID", T::Integer)
               .Col("Value", T::Text, 255)
               .Idx({"Doc_Id", "PM_ID"})
               .Idx({"PM_ID", "Value"});

    // Cheque details of a posting row (Mode 0: the row is in daybook, 1: in TCBOOK).
    out << MakeTable("bnktran", C)
               .Col("Sr_No", T::Integer)
               .Col("Mode", T::Byte)
               .Col("Chqtype", T::Text, 20)
               .Col("chqno", T::Text, 30)
               .Col("ChqDate", T::Date)
               .Col("Bname", T::Text, 100)
               .Col("BankPlace", T::Text, 100)
               .Col("DepositDate", T::Date)
               .Col("Status", T::Text, 20)
               .Col("HrDate", T::Date)
               .Idx({"Sr_No", "Mode"})
               .Idx({"DepositDate"});

    // Bill-to-bill adjustments: daybook row Sr_No settles bill row Rel_Sr_No.
    out << MakeTable("ADJUST", C)
               .Col("Sr_No", T::Integer)
               .Col("Rel_Sr_No", T::Integer)
               .Col("Amount", T::Double)
               .Idx({"Sr_No", "Rel_Sr_No"})
               .Idx({"Rel_Sr_No"});
    // The pairs of rows whose document is being rewritten.
    out << MakeTable("adjusted", C)
               .Col("Sr_No", T::Integer)
               .Col("Rel_Sr_No", T::Integer)
               .Col("Amount", T::Double)
               .Idx({"Sr_No"});
    // Bills against the receipts that settled them, for the ageing of collections.
    out << MakeTable("Adj_Docs", C)
               .Col("Doc_id", T::Integer)
               .Col("Act_id", T::Integer)
               .Col("Dr_Amount", T::Double)
               .Col("Cr_Amount", T::Double)
               .Col("Dr_Sr_No", T::Integer)
               .Col("Cr_Sr_No", T::Integer)
               .Col("Age", T::Integer)
               .Idx({"Doc_id"})
               .Idx({"Act_id"});

    // Instalments of a bill.
    out << MakeTable("Doc_Split", C)
               .Col("Doc_ID", T::Integer)
               .Col("Split_No", T::Integer)
               .Col("Split_Amt", T::Double)
               .Col("Split_Date", T::Date)
               .Col("Split_DueDate", T::Date)
               .Col("Adjusted", T::Double, 0, 0)
               .Idx({"Doc_ID", "Split_No"})
               .Idx({"Split_DueDate"});

    // Line-wise transport charges of a document.
    out << MakeTable("TransportChrgs", C)
               .Col("Doc_id", T::Integer)
               .Col("Ln_No", T::Integer)
               .Col("Chrg_id", T::Integer)
               .Col("CIndx", T::Byte)
               .Col("Rate", T::Double)
               .Col("Amount", T::Double)
               .Col("Act_ID", T::Integer)
               .Idx({"Doc_id"});
}

void DeclareOrdersChallansVans(QList<Table>& out)
{
    // Challan lines billed into a document (older layout; challan lines are
    // now Stock_Delv/Stock_Recd rows with DcType 1).
    out << MakeTable("Dc_Delv", C)
               .Col("DcDelv_Id", T::Integer)
               .Col("Doc_Id", T::Integer)
               .Col("LnNo", T::Integer)
               .Col("IC_ID", T::Integer)
               .Col("Stock_DelvId", T::Integer)
               .Col("Sp_id", T::Integer)
               .Col("BILL_QTY", T::Double)
               .Col("BILL_FREE", T::Double)
               .Col("RATE", T::Double)
               .Col("Bl_Value", T::Double)
               .Col("Bill_NetVal", T::Double)
               .Key({"DcDelv_Id"})
               .Idx({"Doc_Id", "LnNo"})
               .Idx({"Stock_DelvId"})
               .Idx({"IC_ID"});
    out << MakeTable("Dc_Recd", C)
               .Col("DcRecd_Id", T::Integer)
               .Col("Doc_Id", T::Integer)
               .Col("LnNo", T::Integer)
               .Col("IC_ID", T::Integer)
               .Col("Stock_RecdId", T::Integer)
               .Col("Sp_id", T::Integer)
               .Col("Sale_Type", T::Integer)
               .Col("BILL_QTY", T::Double)
               .Col("BILL_FREE", T::Double)
               .Col("RATE", T::Double)
               .Col("BL_VALUE", T::Double)
               .Col("Discount", T::Double)
               .Col("Dis_Value", T::Double)
               .Col("Oth_Col2", T::Text, 50)
               .Col("Oth_Col3", T::Text, 50)
               .Key({"DcRecd_Id"})
               .Idx({"Doc_Id", "LnNo"})
               .Idx({"Stock_RecdId"})
               .Idx({"IC_ID"});

    // Store indent lines (header in Doc_Header, Tt_Id -13).
    out << MakeTable("Indents", C)
               .Col("Indent_Id", T::Integer)
               .Col("Doc_Id", T::Integer)
               .Col("Lnno", T::Integer)
               .Col("Ic_Id", T::Integer)
               .Col("Bill_Qty", T::Double)
               .Col("Bill_Free", T::Double)
               .Col("SRate", T::Double)
               .Col("Bl_value", T::Double)
               .Col("Sp_Id", T::Integer)
               .Col("StockConv", T::Integer)
               .Col("Adj_Qty", T::Double, 0, 0) // ordered so far
               .Col("Adj_Free", T::Double, 0, 0)
               .Col("IRate", T::Double)
               .Col("Discount", T::Double)
               .Col("Dis_value", T::Double)
               .Key({"Indent_Id"})
               .Idx({"Doc_Id", "Lnno"})
               .Idx({"Ic_Id"});

    // Order headers of the older layout (orders now keep theirs in Doc_Header).
    out << MakeTable("Ord_Header", C)
               .Col("Ord_Id", T::Integer)
               .Col("Ord_Date", T::Date)
               .Col("Act_ID", T::Integer)
               .Col("TSeries", T::Text, 15)
               .Col("TNo", T::Integer)
               .Col("TExtn", T::Text, 10)
               .Col("Doc_Type", T::Byte, 0, 0)
               .Col("Ent_Date", T::DateTime)
               .Key({"Ord_Id"})
               .Idx({"Act_ID"});

    // Purchase-order lines, in the order the line writer inserts them.
    out << MakeTable("Ord_Recd", C)
               .Col("OrdRecd_Id", T::Integer)
               .Col("Doc_Id", T::Integer)
               .Col("Lnno", T::Integer)
               .Col("Ic_Id", T::Integer)
               .Col("Bill_Qty", T::Double)
               .Col("Bill_Free", T::Double)
               .Col("IRate", T::Double)
               .Col("Indent_Id", T::Integer, 0, 0)
               .Col("Ord_Type", T::Byte) // 1 made from an indent line
               .Col("Sp_Id", T::Integer)
               .Col("StockConv", T::Integer)
               .Col("Discount", T::Double)
               .Col("Dis_Value", T::Double)
               .Col("MRP", T::Double, 0, 0)
               .Col("SRate", T::Double, 0, 0)
               .Col("Adj_Qty", T::Double, 0, 0) // received so far
               .Col("Adj_Free", T::Double, 0, 0)
               .Col("Ord_Id", T::Integer)
               .Key({"OrdRecd_Id"})
               .Idx({"Doc_Id", "Lnno"})
               .Idx({"Indent_Id"})
               .Idx({"Ic_Id"});

    // Sales-order lines, in the order the line writer inserts them.
    out << MakeTable("Ord_Delv", C)
               .Col("OrdDelv_Id", T::Integer)
               .Col("Doc_Id", T::Integer)
               .Col("Lnno", T::Integer)
               .Col("Ic_Id", T::Integer)
               .Col("Bill_Qty", T::Double)
               .Col("Bill_Free", T::Double)
               .Col("SRate", T::Double)
               .Col("Indent_Id", T::Integer, 0, 0)
               .Col("Ord_Type", T::Byte)
               .Col("Sp_Id", T::Integer)
               .Col("StockConv", T::Integer)
               .Col("Discount", T::Double)
               .Col("Dis_Value", T::Double)
               .Col("MRP", T::Double, 0, 0)
               .Col("Adj_Qty", T::Double, 0, 0) // delivered so far
               .Col("Adj_Free", T::Double, 0, 0)
               .Col("Rate", T::Double)
               .Col("Batch", T::Text, 50)
               .Col("Ord_Id", T::Integer)
               .Col("Ord_Qty", T::Double)
               .Key({"OrdDelv_Id"})
               .Idx({"Doc_Id", "Lnno"})
               .Idx({"Indent_Id"})
               .Idx({"Ic_Id"});

    // Van challans: header and lines.
    out << MakeTable("Van_Header", C)
               .Col("Doc_Id", T::Integer)
               .Col("Doc_Date", T::Date)
               .Col("Doc_DueDate", T::Date)
               .Col("Tt_Id", T::Integer)
               .Col("TSeries", T::Text, 15)
               .Col("TNo", T::Integer)
               .Col("TExtn", T::Text, 10)
               .Col("Branch_Id", T::Integer)
               .Col("Salesman_Id", T::Integer)
               .Col("Plumber_ID", T::Integer)
               .Col("Bill_Amt", T::Double)
               .Col("SP_ID", T::Integer)
               .Col("Van_Id", T::Integer)
               .Col("Supp_Billno", T::Text, 60)
               .Col("Supp_BillDate", T::Date)
               .Col("VisitDate", T::Date)
               .Col("Dc_Amt", T::Double)
               .Col("Doc_Type", T::Byte, 0, 0)
               .Col("ZDoc_Id", T::Integer)
               .Col("Narration", T::Text, 255)
               .Col("Ent_Date", T::DateTime)
               .Col("Ent_Uid", T::Integer)
               .Col("ETSeries", T::Text, 15)
               .Col("ETno", T::Integer)
               .Col("ETExtn", T::Text, 10)
               .Col("Est_Amt", T::Double)
               .Col("OLDDoc_Id", T::Integer, 0, 0)
               .Key({"Doc_Id"})
               .Idx({"Tt_Id", "Doc_Date"})
               .Idx({"Tt_Id", "TSeries", "TNo"})
               .Idx({"Van_Id"});
    // The two van line tables name stock point and pack conversion in
    // opposite order; each keeps the order its writer inserts.
    {
        Table t = MakeTable("Van_Recd", C);
        t.Col("VanRecd_Id", T::Integer)
            .Col("Doc_Id", T::Integer)
            .Col("Lnno", T::Integer)
            .Col("Ic_Id", T::Integer)
            .Col("Sale_Type", T::Integer)
            .Col("Bill_Qty", T::Double)
            .Col("Bill_Free", T::Double)
            .Col("IRate", T::Double);
        OtherCols1To5(t)
            .Col("Oth_Col6", T::Integer)
            .Col("Oth_Col8", T::Text, 50)
            .Col("StockConv", T::Integer)
            .Col("Sp_Id", T::Integer)
            .Col("Pack", T::Text, 20)
            .Key({"VanRecd_Id"})
            .Idx({"Doc_Id", "Lnno"})
            .Idx({"Ic_Id"});
        out << t;
    }
    {
        Table t = MakeTable("Van_Delv", C);
        t.Col("VanDelv_Id", T::Integer)
            .Col("Doc_Id", T::Integer)
            .Col("Lnno", T::Integer)
            .Col("Ic_Id", T::Integer)
            .Col("Sale_Type", T::Integer)
            .Col("Bill_Qty", T::Double)
            .Col("Bill_Free", T::Double)
            .Col("SRate", T::Double);
        OtherCols1To5(t)
            .Col("Oth_Col6", T::Integer)
            .Col("Oth_Col8", T::Text, 50)
            .Col("Sp_Id", T::Integer)
            .Col("StockConv", T::Integer)
            .Col("Pack", T::Text, 20)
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
               .Col("SID", T::Integer)
               .Col("sdate", T::Date)
               .Col("dateto", T::Date)
               .Col("Amount", T::Double)
               .Col("Dracc", T::Integer)
               .Col("Cracc", T::Integer)
               .Col("Narration", T::Text, 255)
               .Col("Period", T::Text, 20) // "Daily", "Weekly", "Monthly", "Quarterly", "Half Yearly"
               .Col("Tid", T::Integer)
               .Col("Ent_Date", T::DateTime)
               .Col("Ent_Uid", T::Integer)
               .Col("Branch_id", T::Integer)
               .Col("Doc_Type", T::Byte, 0, 0)
               .Key({"SID"})
               .Idx({"Tid", "sdate"})
               .Idx({"Dracc"})
               .Idx({"Cracc"});
    out << MakeTable("shedtran", C)
               .Col("tid", T::Integer)
               .Col("sid", T::Integer)
               .Col("date", T::Date)
               .Key({"tid"})
               .Idx({"sid"})
               .Idx({"date"});

    out << MakeTable("reminders", C)
               .Col("remid", T::Integer)
               .Col("remdt", T::Date)
               .Col("remtime", T::Text, 10) // time of day, kept as text
               .Col("reminder", T::Text, 255)
               .Key({"remid"})
               .Idx({"remdt", "remtime"});
    out << MakeTable("remmemo", C).Col("memodate", T::Date).Idx({"memodate"});

    out << MakeTable("SMS_Templates", C)
               .Col("SMSTmpID", T::Counter)
               .Col("SMSTmpname", T::Text, 255)
               .Col("SMSTmpMsg", T::Text, 255)
               .Col("SmsTmpOrd", T::Double)
               .Col("SmsTmpStatus", T::Double)
               .Col("SMSTmpType", T::Integer, 0, 0) // 0 sales, 1 receipts, 2 cheque reminder
               .Key({"SMSTmpID"})
               .Idx({"SMSTmpType"});
}

void DeclareTransportAndImports(QList<Table>& out)
{
    // Lorry receipts.  The second edition inserts the first nineteen columns
    // without naming them, so their order is fixed.
    out << MakeTable("LR", C)
               .Col("LR_Id", T::Integer)
               .Col("Ref_No", T::Integer)
               .Col("Cur_Date", T::Date)
               .Col("LR_No", T::Text, 20)
               .Col("LR_Date", T::Date)
               .Col("Act_ID", T::Integer)
               .Col("LR_From", T::Text, 50)
               .Col("Transport", T::Text, 50)
               .Col("Goods_Weight", T::Double)
               .Col("Goods_Desc", T::Text, 50)
               .Col("Goods_Value", T::Double)
               .Col("Stock_Check", T::Text, 1) // U, C or R
               .Col("Check_Date", T::Date)
               .Col("Bill_No", T::Text, 30)
               .Col("Bill_Date", T::Date)
               .Col("Freight", T::Double)
               .Col("Remarks", T::Text, 100)
               .Col("Ent_Date", T::Date)
               .Col("Ent_Uid", T::Integer)
               .Col("OLDLR_Id", T::Integer, 0, 0)
               .Key({"LR_Id"})
               .Idx({"Ref_No"})
               .Idx({"Act_ID"})
               .Idx({"LR_Date"});

    out << MakeTable("WayBills", C)
               .Col("SrNo", T::Integer)
               .Col("Wayb_Date", T::Date)
               .Col("Wayb_No", T::Text, 50)
               .Col("PartyName", T::Text, 100)
               .Col("Town", T::Text, 50)
               .Col("RcNo", T::Text, 50)
               .Col("Nat_Goods", T::Text, 20)
               .Col("TSeries", T::Text, 20)
               .Col("Amount", T::Double)
               .Col("TransPort", T::Text, 50)
               .Col("Remarks", T::Text, 100)
               .Col("DocId", T::Integer) // 0: typed by hand
               .Idx({"DocId"})
               .Idx({"Wayb_Date"});

    out << MakeTable("TransfortBill", C)
               .Col("DocDate", T::Date)
               .Col("OWnername", T::Text, 100)
               .Col("VehNO", T::Text, 100)
               .Col("PartyID", T::Integer)
               .Col("Destination", T::Text, 100)
               .Col("LoadKM", T::Double)
               .Col("Qty", T::Double)
               .Col("Rate", T::Double)
               .Col("Amount", T::Double)
               .Idx({"VehNO", "OWnername", "DocDate"})
               .Idx({"PartyID"});

    out << MakeTable("LS_Disel_Template", C)
               .Col("App_Code", T::Text, 100)
               .Col("Serial_NO", T::Text, 100)
               .Col("Segment", T::Text, 100);

    // Orders and collections read from the mobile sales app's files.
    out << MakeTable("ImportOrders_CSV", C)
               .Col("ImprtCSVORDID", T::Counter)
               .Col("ImportCSVORDDate", T::DateTime)
               .Col("OrderNO", T::Text, 50)
               .Col("OrderDate", T::Date)
               .Col("ItemCode", T::Text, 50)
               .Col("ItemName", T::Text, 150)
               .Col("Groupname", T::Text, 150)
               .Col("OrderQty", T::Double)
               .Col("Partyname", T::Text, 150)
               .Col("PartyTown", T::Text, 150)
               .Col("PartyBalance", T::Text, 150)
               .Col("SalesmanName", T::Text, 150)
               .Key({"ImprtCSVORDID"})
               .Idx({"OrderDate", "SalesmanName"})
               .Idx({"Partyname"})
               .Idx({"OrderNO"});
    out << MakeTable("ImportCollections_CSV", C)
               .Col("ImportCollID", T::Counter)
               .Col("ImportColDate", T::DateTime)
               .Col("CollectionNo", T::Text, 50)
               .Col("CollectionDate", T::Date)
               .Col("PaymentType", T::Text, 50) // "Cash" / "Cheque/DD"
               .Col("CollectionAmt", T::Double)
               .Col("DiscountAmt", T::Double)
               .Col("Narration", T::Text, 255)
               .Col("PartyName", T::Text, 150)
               .Col("Town", T::Text, 150)
               .Col("Balance", T::Text, 150)
               .Col("PhoneNo", T::Text, 150)
               .Col("Salesmanname", T::Text, 150)
               .Key({"ImportCollID"})
               .Idx({"CollectionDate", "Salesmanname"})
               .Idx({"PartyName"});
}

void DeclareBarcodeLabels(QList<Table>& out)
{
    // Label templates (Sysprm.BarcodeID names the current one) and their texts.
    out << MakeTable("BarCodeMaster", C)
               .Col("BarCodeID", T::Integer)
               .Col("BarCodeTitle", T::Text, 100)
               .Col("LabelsPerRow", T::Integer)
               .Col("copies", T::Integer)
               .Col("costkeyword", T::Text, 10) // ten letters standing for the digits 1..9, 0
               .Col("Printertype", T::Integer)
               .Key({"BarCodeID"});
    out << MakeTable("BarCodeHeader", C)
               .Col("BarCodeID", T::Integer)
               .Col("BeforeText", T::Text, 255)
               .Col("AfterText", T::Text, 255)
               .Idx({"BarCodeID"});
    out << MakeTable("BarCodeDetails", C)
               .Col("BarCodeID", T::Integer)
               .Col("LabelNo", T::Integer)
               .Col("lineno", T::Integer)
               .Col("BeforeText", T::Text, 255)
               .Col("Caption", T::Text, 100)
               .Col("PrintObjectID", T::Integer)
               .Col("AfterText", T::Text, 255)
               .Idx({"BarCodeID", "LabelNo", "lineno"});
    out << MakeTable("BarCodeFooter", C)
               .Col("BarCodeID", T::Integer)
               .Col("BeforeText", T::Text, 255)
               .Col("AfterText", T::Text, 255)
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
