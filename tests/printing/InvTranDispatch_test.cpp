#include "printing/InvTranDispatch.h"
#include "printing/document.h"

#include "platform/print/ui/frmTextViewer.h"
#include "printing/ui/PrintingWindows.h"
#include "printing/ui/frm_DocFormates.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include "platform/msg/MsgBox.h"
#include "session/gst/GstInvoiceLayout.h"
#include "session/gst/GstLayoutCatalogue.h"
#include "support/TemplateDb.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

using namespace testsupport;
using invtran::PrintRoute;

namespace {

TEST(InvTranDispatch, KindCodeByVouchTypeSalesTypeAndInWard)
{
    struct Case {
        const char* vouchType;
        int salesType, inWard, kind;
    };
    const Case cases[] = {
        {"Sales", 0, 0, 4},            {"Sales", 3, 1, 4},
        {"Purchase", 0, 1, 1},         {"Purchase", 1, 1, 5},
        {"Sales Return", 0, 1, 2},     {"Purchase Return", 0, 0, 4},
        {"Transfer", 0, 0, 4},         {"Transfer", 0, 1, 1},          {"Transfer", 0, 2, 0},
        {"Delivery Challan", 0, 0, 4}, {"Delivery Challan", 0, 1, 1},
        {"Delivery Challan", 1, 0, 12}, {"Delivery Challan", 1, 1, 11}, {"Delivery Challan", 2, 1, 0},
        {"Orders", 0, 0, 10},          {"Orders", 0, 1, 9},            {"OpStock", 0, 1, 1},
        {"sales", 0, 0, 0},            {"Indents", 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(invtran::DocumentKind(QString::fromLatin1(c.vouchType), c.salesType, c.inWard), c.kind)
            << c.vouchType << " salestype " << c.salesType << " inward " << c.inWard;
}

TEST(InvTranDispatch, IdListsTakeBlanksAndSkipWhatIsNoNumber)
{
    using L = QList<qint64>;
    auto& box = ScriptedMsgBox::Instance();
    box.Reset();
    EXPECT_EQ(ParseDocumentIds("12"), L({12}));
    EXPECT_EQ(ParseDocumentIds(" , 12 , 13"), L({12, 13}));
    EXPECT_EQ(ParseDocumentIds("12,,13, "), L({12, 13}));
    EXPECT_TRUE(ParseDocumentIds("").isEmpty());
    box.Expect("\"13) OR (1=1\" is not a document number; it is not printed.");
    EXPECT_EQ(ParseDocumentIds("12, 13) OR (1=1"), L({12}));
    box.VerifyDone();
    EXPECT_EQ(invtran::PrePrintedPluginName(100001), "Stenvo.PreInv");
    EXPECT_EQ(invtran::PrePrintedPluginName(100002), "Stenvo.PreInv1");
}

// A company with types of every route, documents of series 0 and 1, a van
// challan, and a core database with the GST invoice layout.
class DispatchTest : public CoreCompanyTest {
protected:
    void SetUp() override
    {
        CoreCompanyTest::SetUp();
        if (IsSkipped())
            return;
        db::Connection& c = *co->conn;
        c.Execute("DELETE FROM TTYPES");
        // TT_ID, TType, VouchType, SalesType, InWard, layout, swap layout, ask, printer, copies
        c.Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, SalesType, InWard, DocumentType_Id, Dd_Id, "
                  "Bl_AskFormat, Printer_1, Bl_Copies_1) VALUES "
                  "(5, 'Retail Sales', 'Sales', 0, 0, 71503, 7, 0, 'Counter-Epson', 2), "
                  "(6, 'Cash Sales', 'Sales', 0, 0, 71503, 0, 1, NULL, NULL), "
                  "(7, 'Van Challan', 'Delivery Challan', 1, 1, 40, 41, 0, '', 1), "
                  "(8, 'Plain Purchase', 'Purchase', 0, 1, 0, 9, 0, '', 1), "
                  "(9, 'Stationery', 'Sales', 0, 0, 100001, 0, 0, '', 1), "
                  "(10, 'Stationery 2', 'Sales', 0, 0, 100002, 0, 0, '', 1), "
                  "(11, 'Purchase Order', 'Orders', 0, 1, 100001, 0, 1, 'Office', 3), "
                  "(12, 'Van Returns', 'Delivery Challan', 1, 1, 0, 0, 0, '', 1)");
        c.Execute("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Tt_Id, TSeries, TNo, Act_ID, Mode, Bill_Amt, Doc_Type, "
                  "BillPrinted) VALUES "
                  "(20, '2024-04-05', 5, 'A', 1, 6, 0, 100, 0, 0), (21, '2024-04-05', 5, 'A', 2, 6, 0, 100, 1, 0), "
                  "(22, '2024-04-05', 6, 'A', 1, 6, 0, 100, 0, 254), (23, '2024-04-05', 8, 'P', 1, 6, 0, 100, 0, 0), "
                  "(24, '2024-04-05', 9, 'A', 1, 6, 0, 100, 0, 0), (25, '2024-04-05', 10, 'A', 1, 6, 0, 100, 0, 0), "
                  "(26, '2024-04-05', 11, 'O', 1, 6, 0, 100, 0, 0), (27, '2024-04-05', 404, 'A', 1, 6, 0, 100, 0, 0), "
                  "(28, '2024-04-05', 12, 'R', 1, 6, 0, 100, 0, 0)");
        c.Execute("INSERT INTO Van_Header (Doc_Id, Doc_Date, Tt_Id, TSeries, TNo, Doc_Type) "
                  "VALUES (30, '2024-04-05', 7, 'V', 1, 1)");
        ViewModes(0);
    }
    void TearDown() override
    {
        ScriptedMsgBox::Instance().Reset();
        core.reset();
        co.reset();
        EngineTest::TearDown();
    }
    void ViewModes(int zeroAcc)
    {
        db::Connection& c = *co->conn;
        if (c.Scalar("SELECT COUNT(*) FROM Sysprm").toInt() == 0)
            c.Execute("INSERT INTO Sysprm (ZeroAcc) VALUES (?)", {zeroAcc});
        else
            c.Execute("UPDATE Sysprm SET ZeroAcc = ?", {zeroAcc});
    }
    invtran::DispatchPlan Plan(const QString& ids, int docType = 0, bool fromOrders = false, bool preview = false)
    {
        invtran::DispatchArgs a;
        a.docId = ids;
        a.docType = docType;
        a.fromOrders = fromOrders;
        a.preview = preview;
        a.companyId = "D1";
        a.modeText = "0";
        return invtran::PlanDocumentPrint(*co->conn, a);
    }
    int BillPrinted(int docId)
    {
        return co->conn->Scalar("SELECT BillPrinted FROM Doc_Header WHERE Doc_Id = ?", {docId}).toInt();
    }
    // A sale that prints on the seeded GST invoice layout.
    void SeedPrintableSale()
    {
        core->conn->Execute("INSERT INTO ddp_page (DD_ID, DD_Type, DD_Name, DD_Width, DD_Height) "
                            "VALUES (?, 0, 'GST Invoice', 80, 72)",
                            {gst::kGstBillLayout});
        ASSERT_TRUE(gst::RunBlock(gst::InvoiceLayoutBlock(core->conn)));
        core->conn->Execute(QStringLiteral("INSERT INTO ") +
                            db::Ident(QStringLiteral("[company master]"), core->conn->dialect()) +
                            " (cid, Companyname, Add1, Town, Pin, State, GSTIN) VALUES ('D1', 'Demo Traders', "
                            "'12 Market Rd', 'Pune', '411001', 'Maharashtra', '27ABCDE1234F1Z5')");
        db::Connection& c = *co->conn;
        c.Execute("INSERT INTO NAME_TRAN (Doc_Id, Act_ID, Act_Name) VALUES (22, 0, 'Ravi Stores')");
        c.Execute("INSERT INTO Items (Item_ID, Item_Code, Item_Name) VALUES (1, 'N1', 'Hex Nut M8')");
        c.Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, HSNCODE) VALUES (11, 1, '7318')");
        c.Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, SRate, Bl_value) "
                  "VALUES (1, 22, 1, 11, 2, 50, 100)");
    }
};

// Which route, layout, kind, printer and copies a print takes.
TEST_P(DispatchTest, PlanFollowsTypeSeriesAndCaller)
{
    struct Case {
        const char* name;
        int zeroAcc;
        const char* ids;
        int docType;
        bool fromOrders;
        PrintRoute route;
        int layout, kind, copies;
        const char* printer;
        bool ask;
    };
    const Case cases[] = {
        {"plain sale", 0, "20", 0, false, PrintRoute::Designed, 71503, 4, 2, "Counter-Epson", false},
        {"series 0 under view modes swaps", 1, "20", 0, false, PrintRoute::Designed, 7, 4, 2, "Counter-Epson", false},
        {"series 1 keeps the layout", 1, "21", 0, false, PrintRoute::Designed, 71503, 4, 2, "Counter-Epson", false},
        {"mixed series keep the layout", 1, " , 20 , 21", 0, false, PrintRoute::Designed, 71503, 4, 2, "Counter-Epson",
         false},
        {"orders never swap", 1, "20", 0, true, PrintRoute::Designed, 71503, 4, 2, "Counter-Epson", false},
        {"no swap layout", 1, "22", 0, false, PrintRoute::Designed, 71503, 4, 0, "", true},
        {"first listed decides", 0, "23,20", 0, false, PrintRoute::NoLayout, 0, 1, 1, "", false},
        {"van return without a layout", 0, "28", 0, false, PrintRoute::NoLayout, 0, 11, 1, "", false},
        {"van challan", 1, "30", 11, false, PrintRoute::Designed, 41, 11, 1, "", false},
        {"layout 100001", 0, "24", 0, false, PrintRoute::PrePrinted, 0, 4, 1, "", false},
        {"layout 100002", 0, "25", 0, false, PrintRoute::PrePrinted, 0, 4, 1, "", false},
        {"indent order ignores 100001", 1, "26", 9, false, PrintRoute::Designed, 100001, 9, 3, "Office", false},
        {"indent order without its type", 0, "27", 9, false, PrintRoute::NoLayout, 0, 9, 0, "", false},
        {"type without a row", 0, "27", 0, false, PrintRoute::NoLayout, 0, 0, 0, "", false},
        {"nothing listed there", 0, "999", 0, false, PrintRoute::NotFound, 0, 4, 1, "", false},
        {"no header kind 5", 0, "20", 5, false, PrintRoute::NotFound, 0, 4, 1, "", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ViewModes(k.zeroAcc);
        const invtran::DispatchPlan p = Plan(QString::fromLatin1(k.ids), k.docType, k.fromOrders);
        EXPECT_EQ(p.route, k.route);
        if (p.route == PrintRoute::Designed || p.route == PrintRoute::NoLayout) {
            EXPECT_EQ(p.request.layoutId, k.layout);
            EXPECT_EQ(p.request.docKind, k.kind);
            EXPECT_EQ(p.request.copies, k.copies);
            EXPECT_EQ(p.request.printer, QString::fromLatin1(k.printer));
            EXPECT_EQ(p.askFormat, k.ask);
            EXPECT_EQ(p.request.headerKind, k.docType);
        }
    }
    // The request carries the list in its order, the destination and the mode.
    const invtran::DispatchPlan p = Plan(" , 21 , 20", 0, false, true);
    EXPECT_EQ(p.request.docIds, QList<qint64>({21, 20}));
    EXPECT_EQ(p.request.destination, 1);
    EXPECT_EQ(p.request.companyId, "D1");
    EXPECT_EQ(p.request.modeText, "0");
    EXPECT_EQ(Plan("20").request.destination, 0);
    EXPECT_EQ(Plan("24").typeLayoutId, 100001);
    EXPECT_EQ(Plan("25").typeLayoutId, 100002);
}

TEST_P(DispatchTest, MessagesEndThePrintAndLeaveTheCounts)
{
    auto& box = ScriptedMsgBox::Instance();
    invtran::DocumentPrintServices s;
    int shown = 0;
    s.showTextFile = [&](const QString&) { ++shown; };
    QTemporaryDir plugins;
    s.pluginFolder = plugins.path();
    invtran::DispatchArgs a;
    a.companyId = "D1";

    a.docId = "28";
    box.Expect(" No Document Format was Found for this Transaction type. \r\n"
               " Select Document Format from Setup>>Transaction types >> Printing Option ");
    EXPECT_EQ(invtran::DocumentPrint(*core->conn, *co->conn, a, s).route, PrintRoute::NoLayout);

    a.docId = "25";
    box.Expect("Format No. not Found.\r\n\r\nOnce check at Setup -> Transaction Types");
    const auto out = invtran::DocumentPrint(*core->conn, *co->conn, a, s);
    EXPECT_EQ(out.route, PrintRoute::PrePrinted);
    EXPECT_FALSE(out.done);

    a.docId = "999";
    box.Expect("The document to print was not found.");
    EXPECT_FALSE(invtran::DocumentPrint(*core->conn, *co->conn, a, s).done);
    box.VerifyDone();
    EXPECT_EQ(shown, 0);
    for (int id : {28, 25})
        EXPECT_EQ(BillPrinted(id), 0);
}

// Layout 100001 prints through the stationery plugin of its name: it gets
// the id list as received and the company, and its file is what is shown.
TEST_P(DispatchTest, StationeryPluginWritesThePrint)
{
    invtran::DocumentPrintServices s;
    s.pluginFolder = QStringLiteral(VJ_TEST_PLUGIN_DIR);
    s.companyName = "Demo Traders";
    QStringList shown;
    s.showTextFile = [&](const QString& path) { shown << path; };
    invtran::DispatchArgs a;
    a.companyId = "D1";
    a.docId = " , 24 , 20";
    a.preview = true;
    const auto out = invtran::DocumentPrint(*core->conn, *co->conn, a, s);
    EXPECT_EQ(out.route, PrintRoute::PrePrinted);
    ASSERT_TRUE(out.done);
    ASSERT_EQ(shown, QStringList{out.fileName});
    QFile f(out.fileName);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "PRE-PRINTED Demo Traders [ , 24 , 20] D1 VJ Vendora+ \r\n");
    EXPECT_EQ(BillPrinted(24), 0);
}

// The chooser is offered the layout the type (or its series) names; what it
// picks is printed; a preview opens the file and counts no print.
TEST_P(DispatchTest, ChosenLayoutPrintsAndPreviewCountsNothing)
{
    SeedPrintableSale();
    co->conn->Execute("UPDATE TTYPES SET DocumentType_Id = 999 WHERE TT_ID = 6");
    invtran::DocumentPrintServices s;
    QStringList shown;
    int offered = -1;
    s.chooseLayout = [&](int current) {
        offered = current;
        return gst::kGstBillLayout;
    };
    s.showTextFile = [&](const QString& path) { shown << path; };
    invtran::DispatchArgs a;
    a.companyId = "D1";
    a.docId = "22";
    a.preview = true;
    const auto out = invtran::DocumentPrint(*core->conn, *co->conn, a, s);
    EXPECT_EQ(offered, 999);
    ASSERT_TRUE(out.done);
    ASSERT_EQ(shown, QStringList{out.fileName});
    QFile f(out.fileName);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Hex Nut M8"));
    EXPECT_EQ(BillPrinted(22), 254);
}

// A print the printer does not take leaves the count; an accepted one
// raises it by one, never past 255.
TEST_P(DispatchTest, PrintCountRisesOnlyForAcceptedPrints)
{
    SeedPrintableSale();
    co->conn->Execute("UPDATE TTYPES SET Printer_1 = 'Nowhere-LaserJet' WHERE TT_ID = 6");
    auto& box = ScriptedMsgBox::Instance();
    box.AllowAny(true);
    invtran::DocumentPrintServices s;
    s.chooseLayout = [](int current) { return current; };
    invtran::DispatchArgs a;
    a.companyId = "D1";
    a.docId = "22";
    EXPECT_FALSE(invtran::DocumentPrint(*core->conn, *co->conn, a, s).done);
    EXPECT_TRUE(box.Shown().join('\n').contains("Nowhere-LaserJet"));
    EXPECT_EQ(BillPrinted(22), 254);
    box.AllowAny(false);

    co->conn->Execute("UPDATE Doc_Header SET BillPrinted = NULL WHERE Doc_Id = 20");
    invtran::RaiseBillPrinted(*co->conn, {22, 20});
    EXPECT_EQ(BillPrinted(22), 255);
    EXPECT_EQ(BillPrinted(20), 1);
    invtran::RaiseBillPrinted(*co->conn, {22});
    EXPECT_EQ(BillPrinted(22), 255);
    EXPECT_EQ(BillPrinted(21), 0);
}

// Through the registry, as the entry window and the register reach it: the
// type asks for the format (the type's layout preselected among the
// designed ones), the preview opens in the text viewer.
TEST_P(DispatchTest, ServiceAsksTheFormatAndShowsThePreview)
{
    SeedPrintableSale();
    core->conn->Execute("DELETE FROM ddp_page WHERE DD_ID <> ?", {gst::kGstBillLayout});
    core->conn->Execute("INSERT INTO ddp_page (DD_ID, DD_Type, DD_Name, Task_Type) VALUES "
                        "(500, 0, 'A4 Plain', 0), (501, 0, 'Cheque', 1), (502, 1, 'Group', 0)");
    const auto layouts = docformats::DesignedLayouts(*core->conn);
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(layouts[0].name, "A4 Plain");
    EXPECT_EQ(docformats::PreselectedRow(layouts, gst::kGstBillLayout), 1);
    EXPECT_EQ(docformats::PreselectedRow(layouts, 999), 0);
    EXPECT_EQ(docformats::PreselectedRow({}, 999), -1);

    gCoreConn = core->conn;
    gCompanyConn = co->conn;
    gCompanyId = "D1";
    printingui::RegisterWindows();
    QString offered;
    WhenModalShows([&](QWidget* w) {
        auto* f = qobject_cast<frm_DocFormates*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), "Select a Bill Format for Printing");
        offered = f->LstFormats->currentItem() ? f->LstFormats->currentItem()->text() : QString();
        if (const QString shots = qEnvironmentVariable("VJ_SHOTS"); !shots.isEmpty())
            f->grab().save(shots + "/bill_format_chooser.png");
        f->cmdOk->click();
    });
    const QVariant done = registry::Print("DocumentPrint", {{"DocId", "22"},
                                                            {"Preview", true},
                                                            {"DocType", 0},
                                                            {"FromOrders", false}});
    EXPECT_TRUE(done.toBool());
    EXPECT_EQ(offered, "GST Invoice");
    frmTextViewer* viewer = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<frmTextViewer*>(w))
            viewer = v;
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->PageText().contains("Hex Nut M8"));
    delete viewer;
    EXPECT_EQ(BillPrinted(22), 254);
    registry::Clear();
    gCoreConn.reset();
    gCompanyConn.reset();
    gCompanyId.clear();
}

// The chooser: Cancel keeps what it was given; in its second kind it lists
// the titles of the report engine's document layouts.
TEST_P(DispatchTest, ChooserCancelKeepsTheLayout)
{
    core->conn->Execute("DELETE FROM ddp_page");
    core->conn->Execute("INSERT INTO ddp_page (DD_ID, DD_Type, DD_Name, Task_Type) VALUES (500, 0, 'A4 Plain', 0)");
    WhenModalShows([](QWidget* w) {
        auto* f = qobject_cast<frm_DocFormates*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->LstFormats->currentRow(), 0);
        f->cmdCancel->click();
    });
    EXPECT_EQ(frm_DocFormates::ChooseDesignedLayout(nullptr, *core->conn, *co->conn, 7), 7);

    co->conn->Execute("INSERT INTO def_layouts (Title, layoutname) VALUES ('Sales2', 'Sales2.rpt')");
    frm_DocFormates f;
    f.Printtype = 1;
    f.Win_Format = "Sales1";
    f.Load(*core->conn, *co->conn);
    ASSERT_EQ(f.LstFormats->count(), 2);
    EXPECT_EQ(f.LstFormats->currentItem()->text(), "Sales1");
    f.LstFormats->setCurrentRow(1);
    f.cmdOk->click();
    EXPECT_EQ(f.Win_Format, "Sales2");
    EXPECT_EQ(f.DocFormat, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, DispatchTest, AllEngines(), EngineName);

} // namespace
