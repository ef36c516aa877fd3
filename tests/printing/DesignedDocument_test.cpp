#include "platform/db/Connection.h"
#include "platform/reports/ReportExport.h"
#include "platform/reports/ReportRender.h"
#include "printing/DesignedWorkTables.h"
#include "printing/DocumentTaxSummary.h"
#include "printing/DocumentValues.h"
#include "printing/InvTranDesigned.h"
#include "printing/ui/DesignedDocumentWindow.h"
#include "printing/ui/PrintingWindows.h"
#include "platform/reports/ui/ReportViewer.h"
#include "session/startup/SQLServer.h"
#include "shared/general/WindowRegistry.h"
#include "session/schema/Schema.h"
#include "shared/general/ReportRun.h"
#include "shared/general/SessionState.h"
#include "support/TemplateDb.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QPointer>
#include <QDate>
#include <QDir>
#include <QPrinterInfo>

using namespace testsupport;

namespace {

// A demo trading company in Maharashtra: a local GST sale (doc 50: two
// lines at 18 % under HSN 7318, one at 12 % under 3208, freight and an 18 %
// insurance charge) to Arun Traders of Pune, and an inter-state one (doc 60,
// IGST 18 %) to Bala Stores of Bengaluru.
class DesignedDocTest : public CoreCompanyTest {
protected:
    void SetUp() override
    {
        CoreCompanyTest::SetUp();
        if (IsSkipped())
            return;
        work = std::make_unique<TestDb>(GetParam(), QStringLiteral("work"));
        schema::CreateDatabase(*work->conn, schema::DbKind::Work);
        prefix = GetParam() == Engine::SQLite ? QStringLiteral("vjinfo.") : work->schema + QLatin1Char('.');
        Attach(*co->conn);
        Seed();
        opt.companyId = QStringLiteral("D1");
        opt.companyName = QStringLiteral("Demo Traders");
        opt.companyAddress = QStringLiteral("12 Market Road,Shivaji Nagar,Pune - 411005");
        opt.dbName = QStringLiteral("D12024");
        opt.gstOn = true;
        opt.partyStateCode = opt.partyOutstanding = opt.outstandingExclBill = opt.partyCode = true;
        opt.userName = opt.billCount = opt.invNo = opt.delvDateAdvance = true;
        opt.copyCaptions = true;
        opt.modeText = QStringLiteral("1,2,3");
        gViewModesOn = true;
    }
    void Attach(db::Connection& c) const
    {
        if (!c.IsPostgres())
            c.Execute(QStringLiteral("ATTACH DATABASE ? AS vjinfo"), {work->path});
    }
    void Seed()
    {
        core->conn->Execute(QStringLiteral("INSERT INTO ") + db::Ident(QStringLiteral("company master"), core->conn->dialect()) +
                            " (cid, Companyname, Add1, add2, Town, State, Pin, phno1, phno2, GSTIN, dl20b) VALUES ('D1', "
                            "'Demo Traders', '12 Market Road', 'Shivaji Nagar', 'Pune', 'Maharashtra', '411005', "
                            "'020-2553 1100', '98220 00001', '27ABCDE1234F1Z5', 'MH-PUN-20B-1187')");
        core->conn->Execute(QStringLiteral("INSERT INTO ") + db::Ident(QStringLiteral("user master"), core->conn->dialect()) +
                            " (uid, uname) VALUES (7, 'ravi')");
        db::Connection& c = *co->conn;
        c.Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code, Act_Cat, Act_ST) VALUES "
                  "(10001, 'Arun Traders', 'A-101', 'A', 0), (10002, 'Bala Stores', 'B-202', 'A', 0), "
                  "(20001, 'Sales GST 18%', 'S18', 'A', 275), (20002, 'Output CGST 9%', 'C9', 'A', 252), "
                  "(20003, 'Output SGST 9%', 'G9', 'A', 254), (20004, 'Sales GST 12%', 'S12', 'A', 273), "
                  "(20005, 'Output CGST 6%', 'C6', 'A', 246), (20006, 'Output SGST 6%', 'G6', 'A', 248), "
                  "(20007, 'Inter-State Sales 18%', 'I18', 'A', 255), (20008, 'Output IGST 18%', 'T18', 'A', 256)");
        c.Execute("INSERT INTO AccAdr (Act_id, add_line1, Add_Line2, Act_Town, Act_District, Act_state, Act_Ph1, "
                  "Act_Cell, GSTIN, Act_Transport) VALUES "
                  "(10001, '14 Station Road', 'Camp', 'Pune', 'Pune', '27-Maharashtra', '020-2612 4455', '98220 12345', "
                  "'27AAACA1234B1Z2', 'VRL Logistics'), "
                  "(10002, '7 Residency Road', '', 'Bengaluru', 'Bengaluru Urban', '29-Karnataka', '', '99000 77777', "
                  "'29AAGCB7777K1Z9', '')");
        c.Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard, doc_Title, Bl_Copies_1, docfrmt, "
                  "PrintHSNwise_TaxSum, Foot_Note1, Foot_Note2, Foot_Note4) VALUES (500, 'GST Sales', 'Sales', 0, "
                  "'Tax Invoice', 1, 'Sales1', 1, 'Goods once sold will not be taken back.', "
                  "'Interest at 18% p.a. on bills unpaid after the due date.', 'Subject to Pune jurisdiction.')");
        c.Execute("INSERT INTO Items (Item_ID, Item_Code, Item_Name) VALUES (1, 'N8', 'Hex Nut M8 (box of 100)'), "
                  "(2, 'B8', 'Hex Bolt M8 x 40'), (3, 'P1', 'Enamel Paint 1 L')");
        c.Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, GRP_ID, Sale_PACK, HSNCODE) VALUES (11, 1, 1, 'Box', '7318'), "
                  "(12, 2, 1, 'Nos', '7318'), (13, 3, 1, 'Can', '3208')");
        c.Execute("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Doc_DueDate, Tt_Id, TSeries, TNo, TExtn, Act_ID, Mode, "
                  "Bill_Amt, AdvanceAmt, Narration, Ent_Uid, Bill_Time, Doc_Type) VALUES "
                  "(50, ?, ?, 500, 'GS', 17, '', 10001, 1, 3852, 1234.5, 'Delivered by van', 7, '11:42', 1), "
                  "(60, ?, ?, 500, 'GS', 18, '', 10002, 1, 2360, 0, '', 7, '12:05', 1)",
                  {QDate(2024, 4, 5), QDate(2024, 5, 5), QDate(2024, 4, 6), QDate(2024, 5, 6)});
        const QString line = QStringLiteral(
            "INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, Bill_Free, SRate, Discount, Dis_value, "
            "Bl_value, Bl_Netval, VAT_Rate, VAT_Amt, CGST_Tax, CGST_TaxAmt, SGST_Tax, SGST_TaxAmt, Act_id, VAT_ID, "
            "SGST_TaxID, Rate_Type, StockConv, Bom_Type) VALUES ");
        c.Execute(line + "(1, 50, 1, 11, 100, 0, 12.5, 0, 0, 1250, 1475, 18, 225, 9, 112.5, 9, 112.5, 20001, 20002, 20003, 0, 0, 0), "
                         "(2, 50, 2, 12, 50, 0, 20, 10, 100, 1000, 1062, 18, 162, 9, 81, 9, 81, 20001, 20002, 20003, 0, 0, 0), "
                         "(3, 50, 3, 13, 4, 0, 250, 0, 0, 1000, 1120, 12, 120, 6, 60, 6, 60, 20004, 20005, 20006, 0, 0, 0), "
                         "(4, 50, 4, 12, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20001, 0, 0, 0, 0, 1), "
                         "(5, 60, 1, 12, 100, 0, 20, 0, 0, 2000, 2360, 18, 360, 0, 0, 0, 0, 20007, 20008, 0, 0, 0, 0)");
        c.Execute("INSERT INTO CHARGES (Chrg_Id, Chrg_Name, Chrg_Type, Chrg_Style) VALUES (901, 'Freight', 7, 1), "
                  "(902, 'Insurance', 1, 0)");
        c.Execute("INSERT INTO Docchdet (Doc_Id, Ln_No, Chrg_Id, CIndx, Rate, Amount) VALUES (50, 0, 901, 1, 0, 150), "
                  "(50, 0, 902, 2, 18, 45), (50, 2, 902, 1, 2, 20)");
        // Arun: opening 2000 Dr, received 7352, this bill 3852, a later bill and a row of series 0.
        c.Execute("INSERT INTO DayBook (Sr_No, Act_ID, TRdate, Type, Amount, Doc_ID, Doc_Type) VALUES "
                  "(1, 10001, ?, 'D', 2000, 1, 1), (2, 10001, ?, 'C', 7352, 2, 1), (3, 10001, ?, 'D', 3852, 50, 1), "
                  "(4, 10001, ?, 'D', 999, 3, 0), (5, 10001, ?, 'D', 500, 4, 1)",
                  {QDate(2024, 4, 1), QDate(2024, 4, 3), QDate(2024, 4, 5), QDate(2024, 4, 4), QDate(2024, 4, 10)});
    }
    int Rows(const QString& table, int tag = 0) const
    {
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(prefix, table) +
                            (tag ? QStringLiteral(" WHERE Tag = %1").arg(tag) : QString());
        return co->conn->Scalar(sql).toInt();
    }
    int BillPrinted(int doc) const
    {
        return co->conn->Scalar(QStringLiteral("SELECT BillPrinted FROM Doc_Header WHERE Doc_Id = ?"), {doc}).toInt();
    }

    std::unique_ptr<TestDb> work;
    QString prefix;
    DesignedDocOptions opt;
};

// The printer and viewer of a test: counts what reaches them.
struct FakeOutput : DesignedOutput {
    int printers = 1;
    bool accept = true;
    std::vector<std::shared_ptr<const reports::Document>> printed, shown;
    std::vector<std::shared_ptr<ReportRun>> runs; // the open viewers
    QString printer = QStringLiteral("-");
    QString choice; // the layout chooser's answer; empty: Cancel
    QStringList offered;
    int PrinterCount() override { return printers; }
    QString ChooseLayout(const QStringList& titles, const QString& current) override
    {
        offered = titles;
        return choice.isEmpty() ? current : choice;
    }
    bool Print(std::shared_ptr<const reports::Document> doc, const QString& name) override
    {
        printed.push_back(doc);
        printer = name;
        return accept;
    }
    void Preview(std::shared_ptr<const reports::Document> doc, std::shared_ptr<ReportRun> run, const QString&) override
    {
        shown.push_back(doc);
        runs.push_back(std::move(run));
    }
};

QStringList PageTexts(const reports::Document& doc, int page)
{
    QStringList out;
    for (const reports::PageItem& it : doc.pages[size_t(page)].items)
        if (it.kind == reports::PageItem::Text && !it.text.isEmpty())
            out << it.text;
    return out;
}

TEST_P(DesignedDocTest, ValuesOfALocalGstSale)
{
    const DocumentValues v = BuildDocumentValues(*core->conn, *co->conn, 50, false, opt);
    ASSERT_TRUE(v.found);
    const std::pair<const char*, const char*> expected[] = {
        {"CName", "Demo Traders"},
        {"CGSTIN", "27ABCDE1234F1Z5"},
        {"csstno", "MH-PUN-20B-1187"},
        {"PAddr4", "Phone Numbers :  020-2553 1100,98220 00001"},
        {"rpHead", "Tax Invoice"},
        {"AdvanceAmt", "1,234.50"},
        {"DueDateCap", "Due Date"},
        {"DueDate", "05/May/2024"},
        {"vounocap", "Invoice No."},
        {"vouno", "GS 17 "},
        {"DocDate", "05/Apr/2024"},
        {"BlValue", "3852.00"},
        {"AmountOnWords", "Rupees Three thousand Eight hundred Fifty Two  Only"},
        {"Docnarration", "Narration: Delivered by van"},
        {"PCode", "CREDIT"},
        {"PartyName", "Arun Traders"},
        {"PAddr1", "14 Station Road,Camp"},
        {"PAddr2", "Pune,Pune"},
        {"PAddr3", "020-2612 4455,98220 12345"},
        {"GSTIN", "27AAACA1234B1Z2"},
        {"Party_State", "27-Maharashtra"},
        {"Party_StateCode", "27"},
        {"Act_Transport", "VRL Logistics"},
        // Up to the document date, series 1..3 of the view mode: 2000 - 7352 + 3852.
        {"Party_Outstanding", "-1,500.00 Cr"},
        {"party_Outstanding_NotThisBill", "-5,352.00 Cr"},
        {"Party_Code", "A-101"},
        {"Ent_Uid", "ravi"},
        {"Bill_Time", "11:42"},
        {"BillPrinted", "0"},
        {"InvNo_VORU", "17"},
        {"ch1", "Freight"},
        {"chr1", ""},
        {"chv1", "150.00"},
        {"ch2", "Insurance"},
        {"chr2", "18.00 %"},
        {"chv2", "45.00"},
        {"charges", "2"},
        {"Amtchrgonword", "Rupees Fourty Five  Only"},
        {"GST18%Amount", "2,150.00"},
        {"GST18%CGST", "193.50"},
        {"GST18%SGST", "193.50"},
        {"GST12%Amount", "1,000.00"},
        {"GST12%CGST", "60.00"},
        {"IGST18%Amount", "0.00"},
        {"IGST18%TAX", "0.00"},
        {"Footer1", "Goods once sold will not be taken back."},
        {"Footer4", "Subject to Pune jurisdiction."},
    };
    for (const auto& [name, value] : expected) {
        EXPECT_TRUE(v.Has(QString::fromLatin1(name))) << name;
        EXPECT_EQ(v.Value(QString::fromLatin1(name)).toString(), QString::fromLatin1(value)) << name;
    }
    EXPECT_FALSE(v.Has(QStringLiteral("Footer3")));
    EXPECT_FALSE(v.Has(QStringLiteral("RefNo")));
    EXPECT_EQ(v.layoutFile, QStringLiteral("Sales1.rpt"));
    EXPECT_EQ(v.entries.front().first, QStringLiteral("csstno"));

    // Inter-state: IGST; a party without balance rows shows 0.00 Dr.
    const DocumentValues w = BuildDocumentValues(*core->conn, *co->conn, 60, true, opt);
    EXPECT_EQ(w.Value("IGST18%Amount").toString(), QStringLiteral("2,000.00"));
    EXPECT_EQ(w.Value("IGST18%TAX").toString(), QStringLiteral("360.00"));
    EXPECT_EQ(w.Value("GST18%CGST").toString(), QStringLiteral("0.00"));
    EXPECT_EQ(w.Value("Party_Outstanding").toString(), QStringLiteral("0.00 Dr"));
    EXPECT_EQ(w.Value("BillPrinted").toString(), QStringLiteral("1")); // a print shows itself

    // A party of the second book: its balance is the sub book's, as on text documents.
    co->conn->Execute("UPDATE Accmst SET Act_CA = 1 WHERE Act_Id = 10002");
    co->conn->Execute("INSERT INTO TcBook (Sr_No, Act_ID, TRdate, Type, Amount, Doc_ID, Doc_Type) VALUES "
                      "(1, 10002, ?, 'D', 2360, 60, 1), (2, 10002, ?, 'C', 1000, 61, 1)",
                      {QDate(2024, 4, 2), QDate(2024, 4, 3)});
    const DocumentValues sub = BuildDocumentValues(*core->conn, *co->conn, 60, false, opt);
    EXPECT_EQ(sub.Value("Party_Outstanding").toString(), QStringLiteral("1,360.00 Dr"));
    EXPECT_EQ(sub.Value("party_Outstanding_NotThisBill").toString(), QStringLiteral("-1,000.00 Cr"));
    EXPECT_FALSE(w.Has(QStringLiteral("Act_Transport")));
}

TEST_P(DesignedDocTest, KindsChangeCaptionsAndCashTakesTheTypedParty)
{
    db::Connection& c = *co->conn;
    c.Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard, salestype) VALUES (510, 'Delivery Challan', "
              "'Delivery Challan', 1, 1)");
    c.Execute("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Tt_Id, TSeries, TNo, Act_ID, Mode, Bill_Amt) "
              "VALUES (70, ?, 510, 'DC', 3, 6, 0, 1234.5)",
              {QDate(2024, 4, 8)});
    c.Execute("INSERT INTO Name_Tran (Doc_Id, Act_ID, Act_Name, Address, Act_Town) VALUES (70, 0, 'Walk-in \"VIP\"', "
              "'Line one\r\nLine two', 'Ahmednagar District Headquarters Town, Maharashtra')");
    const DocumentValues v = BuildDocumentValues(*core->conn, *co->conn, 70, false, opt);
    EXPECT_TRUE(v.inward);
    EXPECT_EQ(v.Value("BlValue").toString(), QStringLiteral("1234.50"));
    EXPECT_EQ(v.Value("vounocap").toString(), QStringLiteral("D.C.NO."));
    EXPECT_EQ(v.Value("DocDatecap").toString(), QStringLiteral("D.C.Date."));
    EXPECT_FALSE(v.Has("DueDate"));
    EXPECT_FALSE(v.Has("PCode"));
    EXPECT_EQ(v.Value("PartyName").toString(), QStringLiteral("Walk-in \"VIP\"")); // no quoting: a value, not a formula
    EXPECT_EQ(v.Value("PAddr1").toString(), QStringLiteral("Line one,Line two"));
    EXPECT_EQ(v.Value("PAddr2").toString().size(), 40);
    EXPECT_FALSE(v.Has("Party_Outstanding")); // no account
    // The challan's lines are received lines: the work tables still fill.
    ReportRun run(c, prefix);
    WriteDocumentWorkTables(run, v, opt);
    EXPECT_EQ(Rows("Invoice", run.Number()), 0);

    // A transfer names both branches (branches on), not the stock points.
    c.Execute("UPDATE Sysprm SET Opt_Fld27 = 1, Opt_Fld28 = 0");
    c.Execute("DELETE FROM Division WHERE Div_No IN (1, 2)");
    c.Execute("INSERT INTO Division (Div_No, Div_Name) VALUES (1, 'Pune HO'), (2, 'Nashik Depot')");
    c.Execute("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Tt_Id, TSeries, TNo, Act_ID, Mode, Branch_Id) VALUES "
              "(80, ?, -3, 'PTO', 1, 0, 1, 1), (81, ?, -2, 'PTI', 1, 0, 1, 2)",
              {QDate(2024, 4, 9), QDate(2024, 4, 9)});
    const DocumentValues t = BuildDocumentValues(*core->conn, c, 80, false, opt);
    EXPECT_EQ(t.Value("branchfrom").toString(), QStringLiteral("Pune HO"));
    EXPECT_EQ(t.Value("branchto").toString(), QStringLiteral("Nashik Depot"));
    EXPECT_FALSE(t.Has("spfrom"));
    EXPECT_FALSE(t.Has("DueDate"));
    EXPECT_EQ(t.Value("vounocap").toString(), QStringLiteral("Invoice No."));
}

TEST_P(DesignedDocTest, ShipToAndChargesByType)
{
    db::Connection& c = *co->conn;
    c.Execute("UPDATE Sysprm SET SPAformulaFeilds = 1");
    c.Execute("UPDATE AccAdr SET Ship_Person = 'Arun Traders Godown', Ship_Add_Line1 = 'Plot 9, MIDC', "
              "Ship_Act_Town = 'Chakan', Ship_Act_Ph2 = '02135 111222' WHERE Act_id = 10001");
    // Twenty-one charge rows in all (nineteen of them on lines): the document's
    // charges go summed by charge type, every type counting towards the words.
    std::vector<QVariantList> rows;
    for (int i = 0; i < 19; ++i)
        rows.push_back({50, 1, 902, 10 + i, 1, 1});
    c.InsertRows("Docchdet", {"Doc_Id", "Ln_No", "Chrg_Id", "CIndx", "Rate", "Amount"}, rows);
    const DocumentValues v = BuildDocumentValues(*core->conn, c, 50, false, opt);
    EXPECT_EQ(v.Value("ShipmentName").toString(), QStringLiteral("Arun Traders Godown"));
    EXPECT_EQ(v.Value("PSAddr1").toString(), QStringLiteral("Plot 9, MIDC"));
    EXPECT_EQ(v.Value("PSAddr2").toString(), QStringLiteral("Chakan"));
    EXPECT_EQ(v.Value("PSAddr3").toString(), QStringLiteral("Phone No. ,02135 111222"));
    EXPECT_EQ(v.Value("charges").toInt(), 2);
    EXPECT_EQ(v.Value("ch1").toString(), QStringLiteral("Tax"));
    EXPECT_EQ(v.Value("chv1").toString(), QStringLiteral("45"));
    EXPECT_EQ(v.Value("chv2").toString(), QStringLiteral("150"));
    EXPECT_FALSE(v.Has("chr1"));
    EXPECT_EQ(v.Value("Amtchrgonword").toString(), QStringLiteral("Rupees One hundred Ninety Five  Only"));
}

TEST_P(DesignedDocTest, TaxSummariesCountByLedgerSubType)
{
    const TaxSummary gst = ReadGstSummary(*co->conn, 50, false);
    ASSERT_TRUE(gst.found);
    EXPECT_DOUBLE_EQ(gst.Col("GST18"), 2150);
    EXPECT_DOUBLE_EQ(gst.Col("GST18_SGST"), 193.5);
    EXPECT_DOUBLE_EQ(gst.Col("GST12_SGST"), 60);
    EXPECT_DOUBLE_EQ(gst.Col("TotalVAT"), 507);
    const TaxSummary vat = ReadVatSummary(*co->conn, 50, false);
    EXPECT_DOUBLE_EQ(vat.Col("vat4"), 0);
    EXPECT_FALSE(ReadGstSummary(*co->conn, 50, true).found); // no received lines
}

// Two previews of one document read their own rows; each run's rows go with it.
TEST_P(DesignedDocTest, WorkTableRowsBelongToTheirRun)
{
    const DocumentValues v = BuildDocumentValues(*core->conn, *co->conn, 50, false, opt);
    db::ConnectionPtr other = co->Open();
    Attach(*other);
    auto a = std::make_unique<ReportRun>(*co->conn, prefix);
    auto b = std::make_unique<ReportRun>(*other, prefix);
    WriteDocumentWorkTables(*a, v, opt);
    WriteDocumentWorkTables(*b, v, opt);
    const reports::ReportData da = ReadDocumentWorkTables(*a, v, opt);
    ASSERT_EQ(da.main.RowCount(), 3); // the BOM component row is left out
    const int taxable = da.main.Column("Taxable"), hsn = da.main.Column("HSNCODE");
    EXPECT_DOUBLE_EQ(da.main.rows[1][size_t(taxable)].toDouble(), 900);
    EXPECT_EQ(da.main.rows[2][size_t(hsn)].toString(), QStringLiteral("3208"));
    const reports::DataSet* h = da.Subset("hsn");
    ASSERT_TRUE(h);
    ASSERT_EQ(h->RowCount(), 2);
    EXPECT_EQ(h->rows[0][size_t(h->Column("HSNCODE"))].toString(), QStringLiteral("3208"));
    EXPECT_DOUBLE_EQ(h->rows[1][size_t(h->Column("Taxable"))].toDouble(), 2150);
    EXPECT_DOUBLE_EQ(h->rows[1][size_t(h->Column("Tax_Amount"))].toDouble(), 387);
    EXPECT_EQ(da.Subset("charges")->RowCount(), 1);
    EXPECT_EQ(Rows("Invoice", a->Number()), 3);
    EXPECT_EQ(Rows("Invoice", b->Number()), 3);
    a.reset();
    EXPECT_EQ(ReadDocumentWorkTables(*b, v, opt).main.RowCount(), 3);
    b.reset();
    EXPECT_EQ(Rows("Invoice"), 0);
    EXPECT_EQ(Rows("LinewiseCharges"), 0);
}

// Every line source writes: sale orders, purchase orders, indents, purchases.
TEST_P(DesignedDocTest, EveryLineSourceWrites)
{
    struct Case { const char* kind; bool inward; };
    for (const Case& k : {Case{"Orders", false}, Case{"Orders", true}, Case{"Indents", true}, Case{"Purchase", true}}) {
        DocumentValues v;
        v.docId = 50;
        v.kind = QString::fromLatin1(k.kind);
        v.inward = k.inward;
        ReportRun run(*co->conn, prefix);
        EXPECT_NO_THROW(WriteDocumentWorkTables(run, v, opt)) << k.kind << k.inward;
    }
    opt.businessType = 2;
    co->conn->Execute("INSERT INTO Stock_Values (Doc_Id, Ln_No, Ln_Index, Ln_Mtrs) VALUES (50, 1, 1, 12.5), (50, 1, 2, 10), "
                      "(50, 2, 1, 8)");
    const DocumentValues v = BuildDocumentValues(*core->conn, *co->conn, 50, false, opt);
    ReportRun run(*co->conn, prefix);
    WriteDocumentWorkTables(run, v, opt);
    const reports::ReportData d = ReadDocumentWorkTables(run, v, opt);
    const int sv = d.main.Column("stk_value");
    ASSERT_GE(sv, 0);
    EXPECT_EQ(d.main.rows[0][size_t(sv)].toString(), QStringLiteral("1 X 12.5,2 X 10,"));
    EXPECT_EQ(d.main.rows[1][size_t(sv)].toString(), QStringLiteral("1 X 8,"));
}

TEST_P(DesignedDocTest, CopiesPrintCountAndViewers)
{
    ScriptedMsgBox::Instance().Reset();
    co->conn->Execute("UPDATE TTYPES SET Bl_Copies_1 = 3, Printer_1 = ' Counter Laser ' WHERE TT_ID = 500");
    FakeOutput out;
    InvTranDesigned inv(*core->conn, *co->conn, opt, out);
    DesignedPrintRequest req;
    req.docIds = QStringLiteral("50");
    req.dest = 1;
    req.workPrefix = prefix;
    ASSERT_EQ(inv.PreviewDocuments(req), 1);
    ASSERT_EQ(out.printed.size(), 1u);
    const reports::Document& doc = *out.printed[0];
    ASSERT_EQ(doc.PageCount(), 3);
    const char* captions[] = {"0RIGINAL", "DUPLICATE", "TRIPLICATE"};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(PageTexts(doc, i).contains(QString::fromLatin1(captions[i]))) << i;
    EXPECT_EQ(out.printer, QStringLiteral("Counter Laser"));
    EXPECT_EQ(BillPrinted(50), 1);
    EXPECT_EQ(Rows("Invoice"), 0); // the print has ended

    // A print the printer refused leaves the count.
    out.accept = false;
    EXPECT_EQ(inv.PreviewDocuments(req), 0);
    EXPECT_EQ(BillPrinted(50), 1);
    co->conn->Execute("UPDATE Doc_Header SET BillPrinted = 255 WHERE Doc_Id = 50");
    out.accept = true;
    inv.PreviewDocuments(req);
    EXPECT_EQ(BillPrinted(50), 255);

    // Previews: two copies in one viewer, rows kept while it is open, the
    // count untouched; two viewers of one document hold their own rows.
    co->conn->Execute("UPDATE TTYPES SET Bl_Copies_1 = 2 WHERE TT_ID = 500");
    req.dest = 0;
    req.docIds = QStringLiteral("50, 50");
    EXPECT_EQ(inv.PreviewDocuments(req), 2);
    ASSERT_EQ(out.shown.size(), 2u);
    EXPECT_EQ(out.shown[0]->PageCount(), 2);
    EXPECT_EQ(Rows("Invoice", out.runs[0]->Number()), 3);
    EXPECT_EQ(Rows("Invoice", out.runs[1]->Number()), 3);
    out.runs.clear();
    EXPECT_EQ(Rows("Invoice"), 0);
    EXPECT_EQ(BillPrinted(50), 255);

    // A type that asks for its format takes the chosen layout and keeps its
    // printer; a layout file that is not there prints nothing.
    co->conn->Execute("UPDATE TTYPES SET Bl_AskFormat = 1, Bl_Copies_1 = 0 WHERE TT_ID = 500");
    co->conn->Execute("INSERT INTO def_layouts (Title, layoutname) VALUES ('Retail', 'Retail.rpt')");
    req.dest = 1;
    req.docIds = QStringLiteral("50");
    out.choice = QStringLiteral("Retail");
    ScriptedMsgBox::Instance().Expect(QStringLiteral("The document layout \"Retail.rpt\" was not found."));
    EXPECT_EQ(inv.PreviewDocuments(req), 0);
    EXPECT_EQ(out.offered, QStringList({"Retail", "Sales1"}));
    co->conn->Execute("UPDATE Doc_Header SET BillPrinted = 3 WHERE Doc_Id = 50");
    out.choice.clear();
    ASSERT_EQ(inv.PreviewDocuments(req), 1);
    EXPECT_EQ(out.printed.back()->PageCount(), 1); // no copies set: one, without a caption
    EXPECT_FALSE(PageTexts(*out.printed.back(), 0).contains(QStringLiteral("0RIGINAL")));
    EXPECT_EQ(out.printer, QStringLiteral("Counter Laser"));
    EXPECT_EQ(BillPrinted(50), 4);

    // No printer: printing is only the message; the viewer still shows.
    out.printers = 0;
    ScriptedMsgBox::Instance().Expect(QStringLiteral("No Printers Installed. First Install the Printer."));
    EXPECT_EQ(inv.PreviewDocuments(req), 0);
    EXPECT_EQ(out.shown.size(), 2u);
    EXPECT_EQ(BillPrinted(50), 4);
    ScriptedMsgBox::Instance().VerifyDone();
    req.dest = 0;
    EXPECT_EQ(inv.PreviewDocuments(req), 1);
    EXPECT_EQ(out.shown.size(), 3u);
    EXPECT_EQ(BillPrinted(50), 4);
}

TEST(DesignedDoc, CopyCaptions)
{
    DesignedDocOptions o;
    o.copyCaption[1] = QStringLiteral("   ");
    o.copyCaption[4] = QStringLiteral("office copy");
    const char* want[] = {"0RIGINAL", "DUPLICATE", "TRIPLICATE", "QUADRUPLICATE", "OFFICE COPY", "OFFICE COPY"};
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(InvTranDesigned::GetCopyCaption(n, o), QString::fromLatin1(want[n - 1])) << n;
    EXPECT_EQ(BalanceText(-1500), QStringLiteral("-1,500.00 Cr"));
    EXPECT_EQ(BalanceText(0), QStringLiteral("0.00 Dr"));
    EXPECT_EQ(BalanceText(1234567.891), QStringLiteral("1,234,567.89 Dr"));
    EXPECT_TRUE(InvTranDesigned::LayoutPath(QStringLiteral("../x.rpt")).isEmpty());
    EXPECT_TRUE(InvTranDesigned::LayoutPath(QStringLiteral("/etc/x.rpt")).isEmpty());
    EXPECT_TRUE(InvTranDesigned::LayoutPath(QStringLiteral("Sales1.rpt")).endsWith(QStringLiteral("layouts/documents/Sales1.json")));
}

// The shipped A4 tax invoice, local and inter-state, as PDF and page images.
TEST_P(DesignedDocTest, Sales1RendersATaxInvoice)
{
    for (int docId : {50, 60}) {
        FakeOutput out;
        InvTranDesigned inv(*core->conn, *co->conn, opt, out);
        DesignedPrintRequest req;
        req.docIds = QString::number(docId);
        req.workPrefix = prefix;
        ASSERT_EQ(inv.PreviewDocuments(req), 1);
        const reports::Document& doc = *out.shown[0];
        ASSERT_EQ(doc.PageCount(), 1);
        const QString all = PageTexts(doc, 0).join(QLatin1Char('|'));
        for (const char* s : {"Tax Invoice", "0RIGINAL", "Demo Traders", "27ABCDE1234F1Z5", "HSN/SAC-wise Tax Summary",
                              "Authorised Signatory", "Page 1 of 1"})
            EXPECT_TRUE(all.contains(QString::fromLatin1(s))) << s;
        if (docId == 50) {
            EXPECT_TRUE(all.contains("27-Maharashtra"));
            EXPECT_TRUE(all.contains("3,852.00"));
            EXPECT_TRUE(all.contains("Party Balance: -1,500.00 Cr"));
            EXPECT_TRUE(all.contains("Subject to Pune jurisdiction."));
        } else {
            EXPECT_TRUE(all.contains("29-Karnataka"));
            EXPECT_TRUE(all.contains("360.00"));
        }
        const QString shots = qEnvironmentVariable("VJ_SHOTS");
        if (!shots.isEmpty() && GetParam() == Engine::SQLite) {
            QDir().mkpath(shots);
            const QString base = QDir(shots).filePath(QStringLiteral("Sales1_%1").arg(docId == 50 ? "local" : "igst"));
            EXPECT_EQ(reports::ExportPdf(doc, base + ".pdf"), QString());
            EXPECT_TRUE(reports::RenderPage(doc, 0, 110).save(base + ".png"));
        }
    }
}

// The viewer window holds its run: its rows stay while it is open and go
// when it closes.  The program's print service reaches the same path.
TEST_P(DesignedDocTest, ViewerWindowAndPrintService)
{
    FakeOutput out;
    InvTranDesigned inv(*core->conn, *co->conn, opt, out);
    DesignedPrintRequest req;
    req.docIds = QStringLiteral("50");
    req.workPrefix = prefix;
    ASSERT_EQ(inv.PreviewDocuments(req), 1);
    const int run = out.runs[0]->Number();
    auto* w = new DesignedDocumentWindow(out.shown[0], std::move(out.runs[0]), nullptr, QStringLiteral("GS 17"));
    out.runs.clear();
    w->resize(900, 1100);
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->Viewer()->PageCount(), 1);
    EXPECT_EQ(Rows("Invoice", run), 3);
    const QString shots = qEnvironmentVariable("VJ_SHOTS");
    if (!shots.isEmpty() && GetParam() == Engine::SQLite) {
        QDir().mkpath(shots);
        EXPECT_TRUE(w->grab().save(QDir(shots).filePath(QStringLiteral("DesignedDocumentWindow.png"))));
    }
    delete w;
    EXPECT_EQ(Rows("Invoice"), 0);

    printingui::RegisterWindows();
    ASSERT_TRUE(registry::HasPrintService(QStringLiteral("PreviewDocuments")));
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    gCoreConn = core->conn;
    gCompanyConn = co->conn;
    gTempDbPrefix = prefix;
    ScriptedMsgBox::Instance().Reset();
    ScriptedMsgBox::Instance().Expect(QStringLiteral("No Printers Installed. First Install the Printer."));
    const QVariant n = registry::Print(QStringLiteral("PreviewDocuments"),
                                       {{QStringLiteral("DocId"), QStringLiteral("50")}, {QStringLiteral("Dest"), 1}});
    EXPECT_EQ(n.toInt(), 0);
    ScriptedMsgBox::Instance().VerifyDone();
    // The viewer needs no printer: it opens, and its rows go when it closes.
    const QVariant shown = registry::Print(QStringLiteral("PreviewDocuments"),
                                           {{QStringLiteral("DocId"), QStringLiteral("50")}, {QStringLiteral("Dest"), 0}});
    EXPECT_EQ(shown.toInt(), 1);
    // Gathered first: deleting a window takes its popups with it.
    QList<QPointer<DesignedDocumentWindow>> viewers;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<DesignedDocumentWindow*>(top))
            viewers << d;
    EXPECT_EQ(viewers.size(), 1);
    for (const QPointer<DesignedDocumentWindow>& d : viewers)
        delete d.data();
    EXPECT_EQ(Rows("Invoice"), 0);
    gCoreConn.reset();
    gCompanyConn.reset();
    gTempDbPrefix.clear();
}

INSTANTIATE_TEST_SUITE_P(Engines, DesignedDocTest, AllEngines(), EngineName);

} // namespace
