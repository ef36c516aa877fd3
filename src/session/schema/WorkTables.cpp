#include "session/schema/Schema.h"

namespace schema {

namespace {
Table& Cols(Table& t, ColType type, std::initializer_list<const char*> names, int size = 0, const QVariant& def = {})
{
    for (const char* n : names)
        t.Col(QString::fromLatin1(n), type, size, def);
    return t;
}

// Every work table carries a run number so that several desktops sharing
// one work database (the server's vjwork schema) can run reports at once: a
// run writes and deletes only its own rows.  Tables whose run column has its
// own name (Tag_id) keep it; the others get Tag, last, with an index.
void Add(QList<Table>& out, Table t)
{
    if (!t.Find(QStringLiteral("Tag")) && !t.Find(QStringLiteral("Tag_id"))) {
        t.Col(QStringLiteral("Tag"), ColType::Integer, 0, 0);
        t.Idx({QStringLiteral("Tag")});
    }
    out << t;
}

Table Work(const char* name) { return MakeTable(QString::fromLatin1(name), DbKind::Work); }
} // namespace

// Report work tables: in the info database on the file engine, in schema
// vjwork on the server.  Each report run writes its rows under its own run
// number and deletes them when done.  Columns are in the order in which the
// reports write them; the columns that the info-database upgrade adds to
// older files come with the same types and no default.
void DeclareWorkTables(QList<Table>& out)
{
    // Accounts: balances and ageing -----------------------------------------

    // Bill-wise balances and ageing of a balance run (run column Tag_id).
    {
        Table t = Work("AccBalances");
        t.Col("Tag_id", ColType::Integer, 0, 0).Col("Accno", ColType::Integer);
        t.Col("AccountName", ColType::Text, 150).Col("Acccode", ColType::Text, 20).Col("Place", ColType::Text, 100);
        t.Col("Accmst_cldgtype", ColType::Text, 50);
        Cols(t, ColType::Double, {"balance", "Adjusted", "doc_Amount"});
        t.Col("Tseries", ColType::Text, 30).Col("Tno", ColType::Integer).Col("Textn", ColType::Text, 10);
        t.Col("doc_date", ColType::Date).Col("doc_duedate", ColType::Date);
        Cols(t, ColType::Double, {"range1", "range2", "range3", "range4"});
        t.Col("Age", ColType::Integer).Col("CashDiscount", ColType::Double);
        t.Idx({"Tag_id", "Accno"});
        Add(out, t);
    }

    // Ageing statement.  A balance run may write its AccBalances columns here
    // too (under Tag_id); the statement's own runs use Tag.  Tno is text:
    // payables carry the supplier's bill number in TSeries and '' here.
    {
        Table t = Work("RepAgStmt");
        t.Col("Accno", ColType::Integer).Col("AccountName", ColType::Text, 150).Col("acccode", ColType::Text, 20);
        t.Col("Place", ColType::Text, 100).Col("Doc_Date", ColType::Date).Col("Due_Date", ColType::Date);
        t.Col("TSeries", ColType::Text, 30).Col("Tno", ColType::Text, 20).Col("TExtn", ColType::Text, 10);
        Cols(t, ColType::Double, {"Doc_Amount", "Adjusted"}, 0, 0);
        t.Col("Age", ColType::Integer).Col("CashDis", ColType::Double, 0, 0).Col("lvlno", ColType::Integer);
        t.Col("Accname", ColType::Text, 20); // the document date as text
        t.Col("Style", ColType::Integer, 0, 0).Col("Phno1", ColType::Text, 30).Col("Stdno", ColType::Text, 10);
        t.Col("Indx", ColType::Text, 40).Col("Hid", ColType::Integer).Col("doc_id", ColType::Integer);
        t.Col("Unadjusted", ColType::Double, 0, 0).Col("GroupNo", ColType::Integer).Col("interest", ColType::Double, 0, 0);
        t.Col("Tag", ColType::Integer, 0, 0).Col("Area_id", ColType::Integer);
        t.Col("Area_Name", ColType::Text, 150).Col("Area_Ord", ColType::Integer);
        t.Col("Tag_id", ColType::Integer, 0, 0).Col("Accmst_cldgtype", ColType::Text, 50).Col("balance", ColType::Double);
        t.Col("doc_duedate", ColType::Date);
        Cols(t, ColType::Double, {"range1", "range2", "range3", "range4", "CashDiscount"});
        t.Idx({"Tag", "Style"}).Idx({"Tag", "GroupNo"}).Idx({"Tag", "AccountName", "Doc_Date"}).Idx({"Tag_id", "Accno"});
        Add(out, t);
    }

    // Future dues (rptOrder keeps the insertion order).
    {
        Table t = Work("Rep_FutureDue");
        t.Col("Act_id", ColType::Integer).Col("Act_name", ColType::Text, 100).Col("doc_id", ColType::Integer);
        t.Col("Inv_date", ColType::Date);
        Cols(t, ColType::Double, {"Inv_amount", "collected", "total_Due", "AsonDue"});
        t.Col("AsOn_Age", ColType::Integer).Col("Future_Due", ColType::Double).Col("Future_Age", ColType::Integer);
        t.Col("Indx", ColType::Text, 40).Col("LvlNo", ColType::Integer).Col("Hid", ColType::Text, 40);
        t.Col("Tag", ColType::Integer, 0, 0).Col("rptOrder", ColType::Counter);
        t.Key({"rptOrder"}).Idx({"Tag", "rptOrder"});
        Add(out, t);
    }

    // Bill-to-bill adjustment details.
    {
        Table t = Work("RepBill2Bill_Adj_Det");
        t.Col("Doc_Date", ColType::Date).Col("BillNo", ColType::Text, 40).Col("Doc_Duedate", ColType::Date);
        t.Col("Amount", ColType::Double).Col("Recd_Date", ColType::Date).Col("Rect_No", ColType::Text, 40);
        t.Col("Recd_Amt", ColType::Double).Col("Age", ColType::Integer).Col("Lvlno", ColType::Integer);
        t.Col("Indx", ColType::Text, 40).Col("Hid", ColType::Integer).Col("Doc_ID", ColType::Integer);
        t.Col("Area_ID", ColType::Integer).Col("Ord1", ColType::Text, 20).Col("Ord2", ColType::Integer);
        t.Col("IntPer", ColType::Double).Col("Act_name", ColType::Text, 100).Col("Act_Town", ColType::Text, 50);
        t.Col("Ord3", ColType::Date).Col("Sr_NO", ColType::Integer);
        Add(out, t);
    }

    // Interest on bills.
    {
        Table t = Work("repint");
        t.Col("accname", ColType::Text, 150).Col("Doc_date", ColType::Date).Col("Doc_DueDate", ColType::Date);
        t.Col("tseries", ColType::Text, 15).Col("Tno", ColType::Integer).Col("TExtn", ColType::Text, 5);
        t.Col("NARRATION", ColType::Text, 255);
        Cols(t, ColType::Double, {"Debit", "Credit", "rbal"});
        t.Col("sno", ColType::Integer).Col("Doc_id", ColType::Integer).Col("days", ColType::Integer);
        Cols(t, ColType::Double, {"interest", "interestCr"});
        Add(out, t);
    }

    // Debtors and creditors lists: the same columns.
    for (const char* name : {"repdrlst", "repcrlst"}) {
        Table t = Work(name);
        t.Col("Accno", ColType::Text, 30).Col("Account Name", ColType::Text, 150).Col("Town", ColType::Text, 255);
        t.Col("Type", ColType::Text, 30).Col("Amount", ColType::Double).Col("lvlno", ColType::Integer);
        t.Col("hid", ColType::Double).Col("doc_date", ColType::Date).Col("act_code", ColType::Text, 20);
        t.Col("Area_id", ColType::Double).Col("Area_name", ColType::Text, 50);
        t.Col("Phone", ColType::Text, 50).Col("Mobile", ColType::Text, 50);
        Cols(t, ColType::Double, {"Debit", "Credit"});
        t.Idx({"hid", "lvlno"});
        Add(out, t);
    }

    // Accounts: books ----------------------------------------------------------

    // Cash book.
    {
        Table t = Work("repcb");
        t.Col("Date", ColType::Date).Col("voucherno", ColType::Text, 50).Col("Tno", ColType::Double);
        t.Col("TType", ColType::Text, 20).Col("Name", ColType::Text, 100).Col("NARRATION", ColType::Text, 255);
        Cols(t, ColType::Double, {"Receipts", "payments", "rbal"});
        t.Col("Type", ColType::Text, 3).Col("indx", ColType::Integer).Col("Hid", ColType::Text, 20);
        t.Col("Lvlno", ColType::Integer).Col("Tid", ColType::Integer).Col("Doc_id", ColType::Integer);
        t.Col("Doc_Type", ColType::Byte);
        t.Idx({"Date", "indx"});
        Add(out, t);
    }

    // Bank book.
    {
        Table t = Work("repbbk");
        t.Col("TRdate", ColType::Date).Col("Sr_no", ColType::Integer).Col("NARRATION", ColType::Text, 255);
        t.Col("chqno", ColType::Text, 20).Col("voucherno", ColType::Text, 50).Col("Tno", ColType::Double);
        t.Col("TType", ColType::Text, 20).Col("Tid", ColType::Integer).Col("Doc_id", ColType::Integer);
        t.Col("Doc_Type", ColType::Byte).Col("Lvlno", ColType::Integer).Col("indx", ColType::Text, 20);
        t.Col("Hid", ColType::Text, 20);
        Cols(t, ColType::Double, {"Receipts", "payments"});
        t.Col("Account", ColType::Text, 100).Col("Balance", ColType::Double).Col("Type", ColType::Text, 3);
        t.Idx({"TRdate", "voucherno"});
        Add(out, t);
    }

    // Cash and bank books side by side (Main_Accno: the book's column 0-3).
    {
        Table t = Work("repcbbb");
        t.Col("Main_Accno", ColType::Byte).Col("trdate", ColType::Date).Col("tseries", ColType::Text, 15);
        t.Col("tno", ColType::Integer).Col("textn", ColType::Text, 5).Col("accname", ColType::Text, 100);
        t.Col("narration", ColType::Text, 255).Col("amount", ColType::Double).Col("amttype", ColType::Text, 1);
        t.Col("docid", ColType::Integer);
        Add(out, t);
    }

    // Journal book.
    {
        Table t = Work("repj");
        t.Col("trdate", ColType::Date).Col("AccountName", ColType::Text, 100).Col("Narration", ColType::Text, 255);
        Cols(t, ColType::Double, {"Debit", "Credit"});
        t.Col("Voucherno", ColType::Text, 50).Col("tno", ColType::Integer).Col("textn", ColType::Text, 5);
        t.Col("Srno", ColType::Integer).Col("ttype", ColType::Text, 20).Col("tid", ColType::Integer);
        t.Col("doc_id", ColType::Integer).Col("doc_type", ColType::Byte).Col("Tag", ColType::Integer, 0, 0);
        t.Idx({"Tag", "trdate", "doc_id", "Srno"});
        Add(out, t);
    }

    // Day-wise totals.  Index is a reserved word: write it through db::Ident.
    {
        Table t = Work("repdtdt");
        t.Col("Date", ColType::Date).Col("Opbal", ColType::Double).Col("Index", ColType::Integer);
        Cols(t, ColType::Double, {"totrec", "totpm", "TotCr", "TotDr", "Clbal"});
        t.Col("Tag", ColType::Integer, 0, 0);
        t.Idx({"Date"}).Idx({"Tag", "Date"});
        Add(out, t);
    }

    // Day book summary by document type.
    {
        Table t = Work("daybooksum");
        t.Col("tid", ColType::Integer).Col("ttype", ColType::Text, 50).Col("totalbills", ColType::Integer);
        Cols(t, ColType::Double, {"cash", "credit", "sub", "CreditCard"});
        t.Col("indx1", ColType::Integer).Col("Tag", ColType::Integer, 0, 0);
        t.Idx({"Tag", "indx1"});
        Add(out, t);
    }

    // Entries of more than one account (Amount as a number).
    {
        Table t = Work("repMoreE");
        t.Col("indx", ColType::Counter).Col("TRDATE", ColType::Date).Col("AccName", ColType::Text, 100);
        t.Col("Narration", ColType::Text, 255).Col("Amount", ColType::Double).Col("Tseries", ColType::Text, 20);
        t.Col("Tno", ColType::Integer).Col("Textn", ColType::Text, 5).Col("type", ColType::Text, 20);
        t.Col("doc_id", ColType::Integer);
        t.Key({"indx"});
        Add(out, t);
    }

    // Receipt and payment register (Rpt_Order keeps the insertion order).
    {
        Table t = Work("reppaymentreg");
        t.Col("Srno", ColType::Integer).Col("Hid", ColType::Text, 100).Col("Doc_date", ColType::Text, 100);
        t.Col("ttype_short", ColType::Text, 10).Col("tseries", ColType::Text, 15).Col("Tno", ColType::Integer);
        t.Col("TExtn", ColType::Text, 5).Col("accmst_naccno", ColType::Integer).Col("accmst_saccname", ColType::Text, 100);
        Cols(t, ColType::Double, {"Discount", "Amount", "NetAmount"});
        t.Col("town", ColType::Text, 50).Col("Mode", ColType::Text, 10).Col("chqno", ColType::Text, 20);
        t.Col("ContraAccName", ColType::Text, 100).Col("Gname", ColType::Text, 100).Col("NARRATION", ColType::Text, 255);
        t.Col("Tid", ColType::Integer).Col("Doc_id", ColType::Integer).Col("Doc_Type", ColType::Integer);
        t.Col("id", ColType::Text, 110).Col("Key", ColType::Integer).Col("Rpt_Order", ColType::Counter);
        t.Key({"Rpt_Order"});
        Add(out, t);
    }

    // Receipts and payments account: counter-account totals, then the
    // two-sided statement.
    {
        Table t = Work("R_Payment");
        t.Col("Accno", ColType::Integer).Col("Account", ColType::Text, 100);
        Cols(t, ColType::Double, {"Debit", "Credit"});
        t.Col("Town", ColType::Text, 50);
        Add(out, t);
    }
    {
        Table t = Work("rec_payment");
        t.Col("indx", ColType::Integer).Col("head", ColType::Byte).Col("account1", ColType::Text, 100);
        Cols(t, ColType::Double, {"opening", "debit", "credit", "closing", "Receipt"});
        t.Col("town1", ColType::Text, 50).Col("account2", ColType::Text, 100).Col("Payment", ColType::Double);
        t.Col("Town2", ColType::Text, 50);
        t.Col("Tag", ColType::Integer, 0, 0);
        t.Idx({"Tag", "indx"});
        Add(out, t);
    }

    // Account summary (positional order as the report writes it).
    {
        Table t = Work("repacsum");
        t.Col("Accno", ColType::Integer).Col("Accname", ColType::Text, 100);
        Cols(t, ColType::Double, {"opnbal", "debit", "credit"});
        t.Col("Town", ColType::Text, 50).Col("clbal", ColType::Double).Col("inx", ColType::Integer, 0, 0);
        t.Col("Gno", ColType::Integer).Col("Act_mg", ColType::Text, 1).Col("Tag", ColType::Integer, 0, 0);
        t.Idx({"Accno"}).Idx({"Tag"});
        Add(out, t);
    }

    // Group balances (trial balance by groups).
    {
        Table t = Work("reptrd");
        t.Col("Accno", ColType::Integer).Col("AccName", ColType::Text, 150).Col("town", ColType::Text, 50);
        Cols(t, ColType::Double, {"Debit", "Credit"});
        t.Col("Coindex", ColType::Integer).Col("Groupno", ColType::Integer).Col("Levelno", ColType::Integer);
        t.Col("Grp_flg", ColType::Text, 1).Col("Tag", ColType::Integer, 0, 0).Col("ACT_MG", ColType::Text, 1);
        t.Idx({"Tag", "Coindex"});
        Add(out, t);
    }

    // Accounts: final accounts ---------------------------------------------------

    // Balance sheet rows in insertion order (Auto_Num).  TempID marks hidden
    // sub-trees.  A run reads its rows in report order and by account; few
    // indexes, as a run writes and deletes several thousand rows: none on
    // Auto_Num alone (no one looks a row up by it; the counter keeps it
    // unique), which on the server cost a third of the writing.
    {
        Table t = Work("BalanceSheet");
        t.Col("Act_ID", ColType::Integer).Col("Act_Name", ColType::Text, 150).Col("Act_MG", ColType::Text, 1);
        t.Col("Act_Cat", ColType::Text, 1);
        Cols(t, ColType::Integer, {"Rec_Higher", "Rec_Level", "Rec_Index", "Rec_Order"});
        Cols(t, ColType::Double, {"Credit", "Debit"});
        t.Col("Signtype", ColType::Integer).Col("Balance", ColType::Double).Col("Bal_Sign", ColType::Text, 2);
        t.Col("Tot_Order", ColType::Integer, 0, 0).Col("Flag", ColType::Integer).Col("TempID", ColType::Integer);
        t.Col("Auto_Num", ColType::Counter).Col("Tag", ColType::Integer, 0, 0);
        t.Idx({"Tag", "Rec_Order", "Auto_Num"});
        Add(out, t);
    }

    // Profit and loss, vertical (Indx keeps the insertion order).  Repair
    // Data leaves this table alone.
    {
        Table t = Work("Profitandloss");
        t.Col("Tag", ColType::Integer, 0, 0).Col("Act_Id", ColType::Integer).Col("Act_name", ColType::Text, 100);
        Cols(t, ColType::Double, {"Inner_Amount", "Outer_amount"}, 0, 0);
        t.Col("Act_st", ColType::Integer).Col("lvlno", ColType::Integer).Col("RptIndx", ColType::Text, 20);
        t.Col("Act_Hid", ColType::Integer, 0, 0).Col("Rpttype", ColType::Integer).Col("Act_Mg", ColType::Text, 1);
        t.Col("Act_tt", ColType::Text, 50).Col("Act_Type", ColType::Integer).Col("Indx", ColType::Counter);
        t.Key({"Indx"}).Idx({"Tag", "Indx"}).Idx({"Tag", "Act_st"});
        Add(out, t);
    }

    // Profit and loss, horizontal: expense and income side by side.
    {
        Table t = Work("ProfitandLossHOR");
        t.Col("RptTYpe", ColType::Integer).Col("Tag", ColType::Integer, 0, 0);
        t.Col("Exp_Act_ID", ColType::Integer, 0, 0).Col("Exp_act_name", ColType::Text, 100);
        t.Col("Exp_inner_amount", ColType::Double).Col("Exp_Outer_Amount", ColType::Text, 30);
        t.Col("exp_Act_Hid", ColType::Integer).Col("Exp_Act_Type", ColType::Integer);
        t.Col("Inc_Act_ID", ColType::Integer, 0, 0).Col("Inc_act_name", ColType::Text, 100);
        t.Col("inc_Inner_Amount", ColType::Double).Col("Inc_Outer_Amount", ColType::Text, 30);
        t.Col("Inc_Act_Hid", ColType::Integer).Col("Inc_Act_Type", ColType::Integer);
        t.Col("indx", ColType::Counter);
        t.Key({"indx"}).Idx({"Tag", "RptTYpe", "indx"});
        Add(out, t);
    }

    // Consolidated trial balance / final accounts of up to three elements
    // (companies or years) and their total.
    {
        Table t = Work("act_consolidation");
        t.Col("Act_id", ColType::Integer).Col("Act_name", ColType::Text, 100).Col("Act_code", ColType::Text, 20);
        t.Col("Act_Cat", ColType::Text, 1).Col("Act_Mg", ColType::Text, 1);
        Cols(t, ColType::Integer, {"Rec_order", "Rec_higher", "Rec_level"});
        t.Col("Order_Id", ColType::Integer, 0, 0).Col("Sign_bal", ColType::Integer);
        Cols(t, ColType::Double,
             {"C1_Debit", "C1_Credit", "C1_Total", "C2_Debit", "C2_Credit", "C2_Total", "C3_Debit", "C3_Credit", "C3_Total",
              "Tot_Debit", "Tot_Credit", "Tot_Total"},
             0, 0);
        t.Col("Balance_Flag", ColType::Integer, 0, 0).Col("Tot_Order", ColType::Integer, 0, 0);
        t.Idx({"Act_code"}).Idx({"Act_Mg", "Rec_order"}).Idx({"Rec_order", "Order_Id", "Balance_Flag"});
        Add(out, t);
    }

    // Consolidated ledger of several elements.
    {
        Table t = Work("repledg");
        t.Col("cid", ColType::Text, 10).Col("accno", ColType::Integer).Col("accname", ColType::Text, 100);
        t.Col("trdate", ColType::Date).Col("narration", ColType::Text, 255);
        Cols(t, ColType::Double, {"debit", "credit"});
        t.Col("voucherno", ColType::Text, 50).Col("Quantity", ColType::Double).Col("Im", ColType::Integer);
        t.Idx({"accno", "trdate"});
        Add(out, t);
    }

    // Cost-centre (analysis parameter) statements.
    {
        Table t = Work("repanalysis");
        t.Col("apm_id", ColType::Integer).Col("apmname", ColType::Text, 100);
        Cols(t, ColType::Double, {"Debit", "Credit"});
        t.Col("Rec_higher", ColType::Integer).Col("Rec_level", ColType::Integer).Col("APM_TYPE", ColType::Text, 1);
        t.Col("rec_order", ColType::Integer).Col("tag", ColType::Integer, 0, 0);
        t.Idx({"tag", "rec_order"});
        Add(out, t);
    }
    {
        Table t = Work("Repanalysis_Monthly");
        t.Col("apmname", ColType::Text, 100).Col("apmvalue", ColType::Double).Col("type", ColType::Integer);
        // "nov" has no 1.
        Cols(t, ColType::Double,
             {"apr1", "may1", "jun1", "jul1", "aug1", "sep1", "oct1", "nov", "dec1", "jan1", "feb1", "mar1"});
        Add(out, t);
    }

    // Parameter-wise analysis: totals per parameter value, then the lines.
    {
        Table t = Work("Params");
        t.Col("P_Name", ColType::Text, 255).Col("Amount", ColType::Double);
        Add(out, t);
    }
    {
        Table t = Work("ParamD");
        t.Col("P_Name", ColType::Text, 255).Col("Doc_date", ColType::Text, 20).Col("Bill_No", ColType::Text, 50);
        t.Col("Amount", ColType::Double).Col("Doc_id", ColType::Integer).Col("Act_Name", ColType::Text, 100);
        t.Col("NARRATION", ColType::Memo);
        Add(out, t);
    }

    // Voucher preview of debit notes, credit notes and journals.  Value is
    // written through db::Ident.
    {
        Table t = Work("AccCrDrNote");
        t.Col("Narration", ColType::Text, 255).Col("AccountName", ColType::Text, 100);
        Cols(t, ColType::Double, {"Value", "GrossAmount", "Discount"});
        Add(out, t);
    }

    // Address list of accounts.
    {
        Table t = Work("addlist");
        t.Col("Accmst_Code", ColType::Text, 20).Col("Accmst_saccName", ColType::Text, 100);
        t.Col("Personname", ColType::Text, 70).Col("Address1", ColType::Memo).Col("Address2", ColType::Text, 100);
        t.Col("Town", ColType::Text, 60).Col("District", ColType::Text, 60).Col("state", ColType::Text, 60);
        t.Col("Pincode", ColType::Text, 10).Col("Phone", ColType::Text, 30).Col("Stdno", ColType::Text, 10);
        t.Col("cellno", ColType::Text, 30);
        Cols(t, ColType::Text, {"Tinno", "SSTno", "CSTno"}, 50);
        t.Idx({"Accmst_saccName", "Town"});
        Add(out, t);
    }

    // Sales ------------------------------------------------------------------

    // Monthly and company-wise sales consolidations; abc holds the salesmen
    // of each element for them.
    {
        Table t = Work("ConsDetail");
        t.Col("Name", ColType::Text, 100).Col("Code", ColType::Text, 20);
        Cols(t, ColType::Double, {"col1", "col2", "col3", "col4", "col5", "col6"});
        t.Col("gno", ColType::Integer).Col("Tag", ColType::Integer, 0, 0).Col("Indx", ColType::Double);
        t.Col("lvlno", ColType::Integer).Col("hid", ColType::Text, 20);
        t.Idx({"Tag", "Indx"}).Idx({"gno", "Code"});
        Add(out, t);
    }
    {
        Table t = Work("abc");
        t.Col("Company", ColType::Text, 10).Col("name", ColType::Text, 50).Col("Code", ColType::Text, 10);
        t.Col("Col1Val", ColType::Double).Col("Id", ColType::Integer);
        t.Idx({"Id", "Code"});
        Add(out, t);
    }

    // Daily sales by bill, and its wholesale/retail summary.
    {
        Table t = Work("RepDailySales");
        t.Col("TSeries", ColType::Text, 15).Col("TNo", ColType::Integer).Col("TExtn", ColType::Text, 5);
        t.Col("PName", ColType::Text, 100).Col("Place", ColType::Text, 50);
        Cols(t, ColType::Double, {"Cash", "Credit", "SubVal", "CashS", "CreditS", "SubValS"});
        t.Col("Tag", ColType::Integer, 0, 0).Col("doc_Id", ColType::Integer).Col("SIndex", ColType::Integer);
        t.Idx({"Tag", "SIndex"});
        Add(out, t);
    }
    {
        Table t = Work("RepDailysalesSub");
        Cols(t, ColType::Double,
             {"CashWSFirst", "CashWSSecond", "CashRSFirst", "CashRSSecond", "CrWSFirst", "CrWSSecond", "CrRSFirst",
              "CrRSSecond", "SubWSFirst", "SubWSSecond", "SubRSFirst", "SubRSSecond"});
        t.Col("tag", ColType::Integer, 0, 0);
        t.Idx({"tag"});
        Add(out, t);
    }

    // Party versus items.
    {
        Table t = Work("PartyVSItems");
        t.Col("BillNo", ColType::Text, 40).Col("BillDate", ColType::Text, 12).Col("Act_id", ColType::Integer);
        t.Col("Act_name", ColType::Text, 100).Col("Act_Town", ColType::Text, 50).Col("Ic_Id", ColType::Integer);
        t.Col("Item_code", ColType::Text, 30).Col("Item_Name", ColType::Text, 100);
        Cols(t, ColType::Double, {"Oth3", "Qty", "Rate", "Amount", "Prebal", "rectamt"});
        t.Col("sales_man", ColType::Text, 50);
        t.Idx({"Act_id"});
        Add(out, t);
    }

    // Registers --------------------------------------------------------------

    // Check list of documents: lines, pending challans and charges (Indx 1-5).
    {
        Table t = Work("CHECKLIST");
        t.Col("Doc_Id", ColType::Integer).Col("Doc_Date", ColType::Date).Col("DOC_SERIES", ColType::Text, 50);
        t.Col("Doc_NetVal", ColType::Double).Col("AccName", ColType::Text, 100).Col("Item_Code", ColType::Text, 30);
        t.Col("Item_Name", ColType::Text, 100).Col("Item_Pack", ColType::Text, 20);
        Cols(t, ColType::Double, {"Qty", "Free", "Rate", "Discount", "DisValue", "GrossAmt", "NetAmt"});
        t.Col("ChargeName", ColType::Text, 50);
        Cols(t, ColType::Double, {"ChrgRate", "ChrgValue"});
        t.Col("SrNo", ColType::Integer).Col("Indx", ColType::Integer).Col("tot_qty", ColType::Double, 0, 0);
        t.Col("Tag", ColType::Integer, 0, 0);
        t.Idx({"Tag", "Doc_Date", "Doc_Id", "Indx", "SrNo"});
        Add(out, t);
    }

    // User-defined registers: one text cell per register column (Cell0 is
    // position 0), then the named columns; rptOrder keeps the insertion
    // order.
    {
        Table t = Work("repreg");
        for (int i = 0; i < 60; ++i)
            t.Col(QStringLiteral("Cell%1").arg(i), ColType::Text, 255);
        t.Col("Doc_id", ColType::Double).Col("indx", ColType::Double).Col("Tag", ColType::Integer, 0, 0);
        t.Col("Lvlno", ColType::Integer).Col("rptOrder", ColType::Counter);
        t.Key({"rptOrder"}).Idx({"Tag", "rptOrder"});
        Add(out, t);
    }

    // VAT output register.
    {
        Table t = Work("Vop_Register");
        t.Col("Doc_id", ColType::Integer).Col("Bill_No", ColType::Text, 40).Col("Bill_date", ColType::Text, 12);
        t.Col("Party_name", ColType::Text, 100).Col("Place", ColType::Text, 50).Col("tin_no", ColType::Text, 15);
        t.Col("SuppBillNo", ColType::Text, 30).Col("SuppBillDate", ColType::Text, 12);
        Cols(t, ColType::Double,
             {"GrossValue", "Discount", "Vat4gross", "VAT4tax", "Vat125gross", "VAT125tax", "Others", "Bill_Value"});
        Add(out, t);
    }

    // Statutory forms: commodity-wise turnover (Form A2) and the purchase
    // statement of Form E.
    {
        Table t = Work("repforma2");
        t.Col("cmdcode", ColType::Text, 50).Col("cmddesc", ColType::Text, 100).Col("amt", ColType::Double);
        t.Col("exmpt", ColType::Integer);
        Cols(t, ColType::Double, {"taxrate", "adtax", "surch"});
        Add(out, t);
    }
    {
        Table t = Work("repe");
        t.Col("PurAccount", ColType::Text, 100).Col("AccNo", ColType::Integer).Col("AccName", ColType::Text, 100);
        t.Col("TRdate", ColType::Date).Col("NARRATION", ColType::Memo).Col("Place", ColType::Memo);
        t.Col("RCNo", ColType::Text, 35).Col("billno", ColType::Text, 30).Col("BillDate", ColType::Text, 20);
        Cols(t, ColType::Double, {"Debit", "Credit"}, 0, 0);
        t.Col("Sno", ColType::Integer);
        t.Idx({"PurAccount"});
        Add(out, t);
    }

    // Documents printed through designed layouts ------------------------------

    // Invoice lines: 57 columns in the order of the statement that fills them
    // (the base columns, then those the info-database upgrade adds).
    {
        Table t = Work("Invoice");
        Cols(t, ColType::Double, {"Doc_Id", "Ln_No", "IC_ID"});
        t.Col("ITEM_CODE", ColType::Text, 30).Col("ITEM_NAME", ColType::Text, 100).Col("Pack", ColType::Text, 20);
        t.Col("SaleType_Id", ColType::Double).Col("SaleType", ColType::Text, 20);
        Cols(t, ColType::Double, {"Qty", "Free", "RATE", "Discount", "DisValue", "LValue"});
        t.Col("Item_Description", ColType::Memo);
        Cols(t, ColType::Text, {"Oth_Col1", "Oth_Col2", "Oth_Col3", "Oth_Col4", "Oth_Col5", "Oth_Col6", "Oth_Col8"}, 50);
        Cols(t, ColType::Double, {"MRP", "PTR", "DELER", "Vat_rate", "Vat_amount", "GrossAmt"});
        t.Col("Batch", ColType::Text, 50).Col("Elect_Serialnos", ColType::Memo);
        Cols(t, ColType::Text, {"Grp_COde", "GRP_name"}, 255);
        Cols(t, ColType::Double,
             {"Disc1", "DiscValue1", "Disc2", "DiscValue2", "Disc3", "DiscValue3", "QtyDisc", "QtyDiscValue"});
        t.Col("DBname", ColType::Text, 50).Col("IssueConv", ColType::Integer);
        Cols(t, ColType::Double, {"CGST_Tax", "CGST_TaxAmt", "SGST_Tax", "SGST_TaxAmt"});
        t.Col("GST_Type", ColType::Integer).Col("HSNCODE", ColType::Text, 250);
        Cols(t, ColType::Double, {"Cess_Tax", "Cess_Amt", "AddLCess_Rate", "AddLCess_AMT", "NetAmount"});
        t.Col("Rate_Type", ColType::Byte).Col("PrintHsnwise_TaxSum", ColType::Byte);
        Cols(t, ColType::Double, {"IGST", "IGSTAMT"});
        t.Idx({"Doc_Id", "DBname", "Ln_No"});
        Add(out, t);
    }
    {
        Table t = Work("Paramvalues");
        Cols(t, ColType::Double, {"doc_id", "ln_no"});
        t.Col("Pm_Name", ColType::Text, 50).Col("pm_Value", ColType::Text, 100);
        t.Idx({"doc_id", "ln_no"});
        Add(out, t);
    }
    {
        Table t = Work("LinewiseCharges");
        Cols(t, ColType::Double, {"doc_id", "ln_no"});
        t.Col("Chrg_Name", ColType::Text, 50);
        Cols(t, ColType::Double, {"Chrg_Id", "Chrg_Type", "Chrg_Rate", "Chrg_Gross", "Act_ID", "colno"});
        t.Idx({"doc_id", "ln_no"});
        Add(out, t);
    }
    // Piece measures per line: "1 X 12.5,2 X 10,".
    {
        Table t = Work("Stockvalues");
        Cols(t, ColType::Double, {"doc_id", "ln_no"});
        t.Col("stk_value", ColType::Text, 255);
        t.Idx({"doc_id", "ln_no"});
        Add(out, t);
    }

    // Barcode and price labels, one row per label.
    {
        Table t = Work("BLABELS");
        t.Col("Itemname", ColType::Text, 100).Col("Company", ColType::Text, 100).Col("ItCode", ColType::Text, 30);
        t.Col("BillNo", ColType::Text, 30).Col("Bcode", ColType::Text, 40).Col("Cprice", ColType::Double);
        t.Col("Sprice", ColType::Text, 20).Col("mrp", ColType::Text, 20).Col("Lblno", ColType::Integer);
        t.Col("suppcode", ColType::Text, 20);
        Cols(t, ColType::Double, {"ItemWS_Disc", "ItemRS_Disc"});
        t.Col("SizeCol", ColType::Text, 50).Col("Act_Town", ColType::Text, 150);
        t.Idx({"Lblno"});
        Add(out, t);
    }

    // Inventory --------------------------------------------------------------

    // Stock indent: stock, purchases and sales per item with the requirement.
    {
        Table t = Work("StkIndent");
        t.Col("Ic_Id", ColType::Integer).Col("Item_Name", ColType::Text, 100).Col("Item_Code", ColType::Text, 30);
        t.Col("Grp_Id", ColType::Integer).Col("Grp_Name", ColType::Text, 50).Col("Item_Pack", ColType::Text, 20);
        t.Col("PRate", ColType::Double);
        Cols(t, ColType::Double,
             {"OpeningQty", "OpbValue", "PurQty", "PurValue", "SrQty", "SrValue", "ClosingStock", "ClosingValue",
              "CurMonthSaleQty", "SalValue", "PrQty", "PrValue", "PrvMonthSalQty", "PrvSalVal"},
             0, 0);
        t.Col("Age", ColType::Integer);
        Cols(t, ColType::Double, {"Indent_SalesQty", "Indent_SalesValue", "TmpQty"});
        Cols(t, ColType::Double, {"Requirement", "ExcessStock"}, 0, 0);
        t.Col("Free", ColType::Double).Col("Cases", ColType::Text, 20).Col("Tag", ColType::Integer, 0, 0);
        t.Idx({"Tag", "Ic_Id"}).Idx({"Tag", "Item_Name"});
        Add(out, t);
    }

    // Consolidated stock of up to three elements and their total.
    {
        Table t = Work("Inv_consolidation");
        t.Col("Ic_id", ColType::Integer).Col("GroupName", ColType::Text, 100).Col("code", ColType::Text, 30);
        t.Col("Unit", ColType::Text, 20).Col("Item_cat", ColType::Text, 1);
        t.Col("Rec_higher", ColType::Integer).Col("Rec_level", ColType::Integer).Col("CId", ColType::Text, 10);
        Cols(t, ColType::Double,
             {"C1_stock", "C1_value", "C2_stock", "C2_value", "C3_stock", "C3_value", "Tot_Stock", "tot_value"}, 0, 0);
        t.Idx({"Rec_higher", "Rec_level", "GroupName"}).Idx({"code"});
        Add(out, t);
    }

    // The inventory library's tables: closing stock and pending orders (the
    // two sides, then the totals), the stock ledger and the price variation
    // enquiry.
    {
        Table t = Work("Cl_Stk");
        t.Col("Ic_Id", ColType::Integer).Col("Sp_Id", ColType::Integer).Col("Qty", ColType::Double);
        t.Col("CSize", ColType::Text, 50).Col("Amount", ColType::Double);
        t.Idx({"Ic_Id"});
        Add(out, t);
    }
    {
        Table t = Work("Cl_Stock");
        t.Col("Ic_Id", ColType::Integer).Col("Sp_Id", ColType::Integer).Col("Qty", ColType::Double);
        t.Col("CSize", ColType::Text, 50);
        Cols(t, ColType::Double, {"Amount", "Rate"});
        t.Col("Age", ColType::Integer).Col("Interest", ColType::Double).Col("Doc_Date", ColType::Date);
        t.Idx({"Ic_Id"});
        Add(out, t);
    }
    {
        Table t = Work("LdgrEnq");
        t.Col("Doc_Date", ColType::Date).Col("Party", ColType::Text, 100);
        Cols(t, ColType::Double, {"Received", "RecdVal", "Delivered", "DelvVal", "Rate"});
        t.Col("ItemCode", ColType::Text, 50).Col("Item_Name", ColType::Text, 150).Col("Doc_id", ColType::Integer);
        t.Col("TSeries", ColType::Text, 20).Col("Tno", ColType::Integer).Col("TExtn", ColType::Text, 10);
        t.Col("Batch", ColType::Text, 50).Col("TT_Id", ColType::Integer).Col("Status", ColType::Text, 20);
        Cols(t, ColType::Integer, {"Grp_Id", "Item_Id", "Ic_Id"});
        t.Col("SMCode", ColType::Text, 20).Col("Recd_Delv", ColType::Byte);
        t.Idx({"Doc_id"});
        Add(out, t);
    }
    {
        Table t = Work("PriceRange");
        t.Col("ItemAccName", ColType::Text, 255).Col("Indx", ColType::Integer).Col("Hid", ColType::Integer);
        t.Col("Lvlno", ColType::Byte).Col("Date", ColType::Text, 20).Col("BillNo", ColType::Text, 50);
        Cols(t, ColType::Double, {"Price", "Discount", "Diff"});
        t.Col("Doc_ID", ColType::Integer);
        Add(out, t);
    }

    // Sales analysis over a parent and child dimension.  Each measure family
    // F has F (the total, or month 1 / quarter 1) and F2 to F12 (the other
    // months or quarters): 120 measure columns, all starting at 0.  Every
    // run reads and updates the rows of Tag 0.
    {
        Table t = Work("SAnalysis");
        t.Col("Parent_Id", ColType::Integer, 0, 0).Col("Parent_Name", ColType::Text, 150);
        Cols(t, ColType::Integer, {"Parent_Level", "Parent_Under", "Parent_Index"}, 0, 0);
        t.Col("Parent_Type", ColType::Text, 1);
        t.Col("Child_Id", ColType::Integer, 0, 0).Col("Child_Name", ColType::Text, 150);
        Cols(t, ColType::Integer, {"Child_Level", "Child_Under", "Child_Index"}, 0, 0);
        t.Col("Child_Type", ColType::Text, 1).Col("Tag", ColType::Integer, 0, 0);
        for (const char* family :
             {"SQty", "SFree", "SValue", "SRQty", "SRFree", "SRValue", "Margin", "Interest", "Collection", "Due"}) {
            const QString f = QString::fromLatin1(family);
            t.Col(f, ColType::Double, 0, 0);
            for (int n = 2; n <= 12; ++n)
                t.Col(f + QString::number(n), ColType::Double, 0, 0);
        }
        t.Idx({"Tag", "Parent_Id"}).Idx({"Tag", "Child_Id"});
        Add(out, t);
    }

    // The one counter of report run numbers (ReportRun): every company's
    // runs share it, so two runs never write under the same number.
    out << Work("ReportRunNo").Col("Run_No", ColType::Integer, 0, 0).Rows({"Run_No"}, {{0}});
}

} // namespace schema
