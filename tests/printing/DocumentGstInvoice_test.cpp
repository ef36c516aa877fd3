#include "printing/documentPrint.h"
#include "session/gst/GstInvoiceLayout.h"
#include "session/gst/GstLayoutCatalogue.h"
#include "session/gst/GstSeeding.h"
#include "session/schema/Schema.h"
#include "support/TemplateDb.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>

using namespace testsupport;

namespace {

class GstInvoiceTest : public CoreCompanyTest {
protected:
    void SetUp() override
    {
        CoreCompanyTest::SetUp();
        if (IsSkipped())
            return;
        core->conn->Execute("INSERT INTO ddp_page (DD_ID, DD_Type, DD_Name, DD_Width, DD_Height) "
                            "VALUES (?, 0, 'GST Invoice', 80, 72)",
                            {gst::kGstBillLayout});
    }
    int Objects() const
    {
        const db::Recordset r = core->conn->OpenRecordset("SELECT COUNT(*) AS n FROM ddp_Cols WHERE DD_ID = ?",
                                                          {gst::kGstBillLayout});
        return r.GetInt("n");
    }
    // The sale printed on the GST layout, as the file holds it (empty when
    // the print failed).
    QByteArray Print(qint64 docId) const
    {
        DocumentPrintRequest req;
        req.companyId = "D1";
        req.layoutId = gst::kGstBillLayout;
        req.docIds = {docId};
        req.fileName = co->dir.filePath("Invoice.Txt");
        if (!PrintStockDocuments(*core->conn, *co->conn, req).ok)
            return {};
        QFile f(req.fileName);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_P(GstInvoiceTest, SeededOnlyWhileTheLayoutHasNoObjects)
{
    EXPECT_TRUE(gst::RunBlock(gst::InvoiceLayoutBlock(core->conn)));
    EXPECT_EQ(Objects(), 69);
    EXPECT_FALSE(gst::RunBlock(gst::InvoiceLayoutBlock(core->conn)));
    // A user's own design stays as it is.
    core->conn->Execute("DELETE FROM ddp_Cols WHERE DD_ID = ? AND Obj_Section <> 2", {gst::kGstBillLayout});
    EXPECT_FALSE(gst::RunBlock(gst::InvoiceLayoutBlock(core->conn)));
    EXPECT_EQ(Objects(), 12);
}

TEST_P(GstInvoiceTest, TwoLineSaleFillsOnePageOf72Lines)
{
    ASSERT_TRUE(gst::RunBlock(gst::InvoiceLayoutBlock(core->conn)));
    core->conn->Execute(QStringLiteral("INSERT INTO ") +
                            db::Ident(QStringLiteral("[company master]"), core->conn->dialect()) +
                            " (cid, Companyname, Add1, Town, Pin, State, GSTIN) VALUES ('D1', 'Demo Traders', "
                            "'12 Market Rd', 'Pune', '411001', 'Maharashtra', '27ABCDE1234F1Z5')");
    db::Connection& c = *co->conn;
    c.Execute("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Tt_Id, TSeries, TNo, TExtn, Act_ID, Mode, Bill_Amt) "
              "VALUES (50, ?, 500, 'GS', 17, '', 6, 0, 211.20)",
              {QDate(2024, 4, 5)});
    c.Execute("INSERT INTO NAME_TRAN (Doc_Id, Act_ID, Act_Name, Address, Act_Town, GSTIN) "
              "VALUES (50, 0, 'Ravi Stores', 'Station Rd', 'Nashik', '27AAAAA0000A1Z5')");
    c.Execute("INSERT INTO Items (Item_ID, Item_Code, Item_Name) VALUES (1, 'N1', 'Hex Nut M8'), (2, 'B1', 'Bolt M8')");
    c.Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, HSNCODE) VALUES (11, 1, '7318'), (12, 2, '7318')");
    c.Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, SRate, Bl_value, Dis_value, "
              "CGST_Tax, CGST_TaxAmt, SGST_Tax, SGST_TaxAmt, VAT_Rate, VAT_Amt, Bl_Netval) VALUES "
              "(1, 50, 1, 11, 2, 50, 100, 10, 9, 8.1, 9, 8.1, 18, 16.2, 106.2), "
              "(2, 50, 2, 12, 1, 100, 100, 0, 2.5, 2.5, 2.5, 2.5, 5, 5, 105)");
    c.Execute("INSERT INTO Charges (Chrg_Id, Chrg_Name, Chrg_Style, Chrg_Type) VALUES (3, 'Round Off', 2, 0)");
    c.Execute("INSERT INTO DOCCHDET (Doc_Id, Ln_No, Chrg_Id, CIndx, Rate, Amount) VALUES (50, 0, 3, 1, 0, -0.1)");
    gGSTOn = 1; // the session's GST state decides the title
    const QByteArray bytes = Print(50);
    gGSTOn = 0;
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes.count("\r\n"), 72);
    EXPECT_TRUE(bytes.endsWith("\x1bm"));
    // As the text viewer shows it: the printer codes left out.
    QString text = QString::fromLatin1(bytes);
    text.remove(QRegularExpression(QStringLiteral("\x1b[MPgGH45m]|\x1b-[01]|[\x0f\x12\x14\r]")));
    if (qEnvironmentVariableIsSet("VJ_SHOW_INVOICE"))
        printf("%s\n", qPrintable(text));
    EXPECT_TRUE(text.contains("TAX INVOICE"));
    EXPECT_TRUE(text.contains("Demo Traders"));
    EXPECT_TRUE(text.contains("12 Market Rd,Pune - 411001"));
    EXPECT_TRUE(text.contains("Ravi Stores"));
    EXPECT_TRUE(text.contains("Hex Nut M8"));
    EXPECT_TRUE(text.contains("Bolt M8"));
    EXPECT_TRUE(text.contains("05/04/2024"));
    EXPECT_TRUE(text.contains("211.20"));
    // Slab totals: 90 taxable at 18 %, 100 at 5 %; the lines' amounts.
    EXPECT_TRUE(text.contains(QRegularExpression("18%\\s+90\\.00\\s+8\\.10\\s+8\\.10")));
    EXPECT_TRUE(text.contains(QRegularExpression("5%\\s+100\\.00\\s+2\\.50\\s+2\\.50")));
    EXPECT_TRUE(text.contains(QRegularExpression("Total:\\s+211\\.20")));
    // The charges by name and amount beside the slabs; none beside the rest.
    EXPECT_TRUE(text.contains(QRegularExpression("\n5%[^\n]+Round Off\\s+-0\\.10\n")));
    EXPECT_TRUE(text.contains(QRegularExpression("\n12%[\\d., ]+\n")));
}

// 35 lines on the 30 detail lines of the layout: two pages of 72 lines, the
// header on each.
TEST_P(GstInvoiceTest, ALongSaleTakesTwoFullPages)
{
    ASSERT_TRUE(gst::RunBlock(gst::InvoiceLayoutBlock(core->conn)));
    db::Connection& c = *co->conn;
    c.Execute("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Tt_Id, TSeries, TNo, TExtn, Act_ID, Mode, Bill_Amt) "
              "VALUES (51, ?, 500, 'GS', 18, '', 6, 0, 3500)",
              {QDate(2024, 4, 5)});
    c.Execute("INSERT INTO Items (Item_ID, Item_Code, Item_Name) VALUES (1, 'N1', 'Hex Nut M8')");
    c.Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, HSNCODE) VALUES (11, 1, '7318')");
    QVariantList rows;
    QStringList marks;
    for (int i = 1; i <= 35; ++i) {
        marks << "(?, 51, ?, 11, 1, 100, 100, 100)";
        rows << i << i;
    }
    c.Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, SRate, Bl_value, Bl_Netval) VALUES " +
                  marks.join(", "),
              rows);
    const QByteArray bytes = Print(51);
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 145); // 144 line ends, then the cut
    EXPECT_EQ(lines.last(), "\x1bm");
    for (int page = 0; page < 2; ++page)
        EXPECT_TRUE(lines[page * 72 + 5].contains("No. GS 18")) << page;
    EXPECT_EQ(bytes.count("Hex Nut M8"), 35);
    // The first page's footer counts the lines of that page only.
    EXPECT_TRUE(lines[44].contains("3,000.00")) << lines[44].constData();
}

INSTANTIATE_TEST_SUITE_P(Engines, GstInvoiceTest, AllEngines(), EngineName);

} // namespace
