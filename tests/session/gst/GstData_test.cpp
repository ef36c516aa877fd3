#include "GstFixture.h"

#include "session/gst/GstDocumentTypes.h"
#include "session/gst/GstLayoutCatalogue.h"
#include "session/gst/GstSaleTypes.h"

#include <QSet>

using namespace gsttest;

TEST(GstSaleTypes, SeventyEightClassesFrom215)
{
    const auto& types = gst::SaleTypes();
    ASSERT_EQ(types.size(), 78u);
    QSet<QString> texts;
    for (size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(types[i].code, 215 + int(i));
        texts.insert(types[i].text);
    }
    EXPECT_EQ(texts.size(), 78);

    struct Want { int code; const char* text; double rate; int sign, io; };
    const Want rows[] = {
        {215, "CGST Purchase 2.5%", 5, 0, 0},  {216, "CGST Input 2.5%", 5, 0, 1},   {219, "IGST Purchase 5%", 5, 0, 0},
        {224, "SGST Input 6%", 12, 0, 1},      {238, "IGST Input 28%", 28, 0, 1},   {239, "CGST Sales 2.5%", 5, 1, 0},
        {240, "CGST Output 2.5%", 5, 1, 2},    {262, "IGST Output 28%", 28, 1, 2},  {263, "GST Purchase 5%", 5, 0, 0},
        {270, "GST Input 28%", 28, 0, 1},      {271, "GST Sales 5%", 5, 1, 0},      {278, "GST Output 28%", 28, 1, 2},
        {279, "GST Purchase 3%", 3, 0, 0},     {280, "GST Sales 3%", 3, 1, 0},      {281, "CGST Purchase 1.5%", 3, 0, 0},
        {283, "CGST Sales 1.5%", 3, 1, 0},     {286, "SGST Input 1.5%", 3, 0, 1},   {292, "IGST Output 3%", 3, 1, 2},
    };
    for (const Want& w : rows) {
        const gst::SaleType& t = types[size_t(w.code - 215)];
        EXPECT_EQ(t.text, QString(w.text)) << w.code;
        EXPECT_EQ(t.rate, w.rate) << w.code;
        EXPECT_EQ(t.signType, w.sign) << w.code;
        EXPECT_EQ(t.inputOutput, w.io) << w.code;
    }
}

class GstDataTest : public GstTest {
protected:
    void SetUp() override
    {
        GstTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        AddItems(2);
    }
    void Seed() { ASSERT_TRUE(gst::SeedIfDue(QDate(2017, 7, 1))); }
};

TEST_P(GstDataTest, SaleTypesAndTheirLedgersUnderGroup3)
{
    const int groupLevel = Count(Co(), "SELECT Rec_level FROM Accmst WHERE Act_Id = 3");
    const int lastChildIndex = Count(Co(), "SELECT MAX(Rec_index) FROM Accmst WHERE Rec_higher = 3");
    const int lastOrder = Count(Co(), "SELECT MAX(Rec_order) FROM Accmst WHERE Rec_higher = 3 OR Act_Id = 3");
    const int expensesOrder = Count(Co(), "SELECT Rec_order FROM Accmst WHERE Act_Id = 4");
    const int accounts = Count(Co(), "SELECT COUNT(*) FROM Accmst");
    Seed();

    db::Recordset st = Co().OpenRecordset("SELECT * FROM SALE_TYPES WHERE Sale_Type = 283");
    ASSERT_FALSE(st.Eof());
    EXPECT_EQ(st.GetString("Sale_Text"), "CGST Sales 1.5%");
    EXPECT_EQ(st.GetDouble("Rate"), 3.0);
    EXPECT_EQ(st.GetInt("Sign_Type"), 1);
    EXPECT_EQ(st.GetInt("Input_Output"), 0);
    EXPECT_EQ(st.GetInt("GST"), 1);
    EXPECT_EQ(st.GetInt("Free_Act_Id"), 0);

    db::Recordset a = Co().OpenRecordset("SELECT * FROM Accmst WHERE Act_ST = 215");
    ASSERT_EQ(a.RecordCount(), 1);
    EXPECT_EQ(a.GetInt("Act_Id"), 10000); // the first id of the ACCMST counter
    EXPECT_EQ(a.GetString("Act_Name"), "CGST Purchase 2.5%");
    EXPECT_EQ(a.GetString("Act_TT"), "CGST Purchase 2.5%");
    EXPECT_EQ(a.GetString("Act_Code"), "GST215");
    EXPECT_EQ(a.GetString("Act_Type"), "Trading");
    EXPECT_EQ(a.GetString("Act_MG"), "I");
    EXPECT_EQ(a.GetString("Act_Cat"), "A");
    EXPECT_EQ(a.GetInt("Rec_higher"), 3);
    EXPECT_EQ(a.GetInt("Rec_level"), groupLevel + 1);
    EXPECT_EQ(a.GetInt("Rec_index"), lastChildIndex + 1);
    EXPECT_EQ(a.GetInt("Rec_order"), lastOrder + 1);
    EXPECT_EQ(a.GetInt("Ent_Uid"), 1);
    EXPECT_EQ(a.GetDate("Ent_Date"), QDate::currentDate());

    // Every ledger carries its class's text; ids and places follow the codes.
    EXPECT_EQ(Count(Co(), "SELECT COUNT(*) FROM Accmst a JOIN SALE_TYPES s ON s.Sale_Type = a.Act_ST "
                          "WHERE a.Act_ST >= 215 AND a.Act_TT = s.Sale_Text AND a.Act_Name = s.Sale_Text "
                          "AND a.Act_Id = 10000 + s.Sale_Type - 215 AND a.Rec_order = ? + s.Sale_Type - 215",
                    {lastOrder + 1}),
              78);
    // The accounts behind group 3 moved down; the tree order has no gaps or repeats.
    EXPECT_EQ(Count(Co(), "SELECT Rec_order FROM Accmst WHERE Act_Id = 4"), expensesOrder + 78);
    EXPECT_EQ(Count(Co(), "SELECT COUNT(DISTINCT Rec_order) FROM Accmst"), accounts + 78);
    EXPECT_EQ(Count(Co(), "SELECT MAX(Rec_order) FROM Accmst"), accounts + 78);
}

TEST_P(GstDataTest, DocumentTypesWithTheirGridSettings)
{
    Seed();
    // The id counter of document types has moved past the GST types.
    EXPECT_EQ(Co().Scalar("SELECT Max_Id FROM doc_maxid WHERE Id_Name = 'TTYPES'").toInt(), 512);
    struct Want { int tt; QList<int> shown; };
    const Want wants[] = {
        {500, {20003, 20013, 20016, 20017, 20018, 20019}},
        {504, {20003, 20013, 20016, 20017, 20018, 20019}},
        {510, {20003, 20013, 20016, 20017, 20018, 20019}},
        {506, {20013, 20016, 20017, 20018, 20019}},
        {501, {20003, 20013, 20014, 20015}},
        {505, {20003, 20013, 20014, 20015}},
        {507, {20003, 20013, 20014, 20015}},
        {511, {20013, 20014, 20015}},
        {502, {}}, {503, {}}, {508, {}}, {509, {}},
    };
    for (const Want& w : wants) {
        db::Recordset rs = Co().OpenRecordset(
            "SELECT Control_Id, Control_Value FROM Ttype_POptions WHERE Tt_Id = ? ORDER BY Control_Id", {w.tt});
        QList<int> shown;
        int rows = 0;
        for (; !rs.Eof(); rs.MoveNext(), ++rows) {
            const int v = rs.GetInt("Control_Value");
            EXPECT_TRUE(v == -1 || v == 0);
            if (v == -1)
                shown << rs.GetInt("Control_Id");
        }
        EXPECT_EQ(rows, 17) << w.tt;
        EXPECT_EQ(shown, w.shown) << w.tt;
    }

    db::Recordset t = Co().OpenRecordset("SELECT * FROM TTYPES WHERE TT_ID = 506");
    ASSERT_FALSE(t.Eof());
    EXPECT_EQ(t.GetString("TType"), "GST Sales");
    EXPECT_EQ(t.GetString("VouchType"), "Sales");
    EXPECT_EQ(t.GetString("TType_Short"), "GSA");
    EXPECT_EQ(t.GetString("Series"), "GSAL");
    EXPECT_EQ(t.GetString("WrType"), "W");
    EXPECT_EQ(t.GetInt("InWard"), 0);
    EXPECT_EQ(t.GetInt("Firstor"), 1);
    EXPECT_EQ(t.GetInt("Type_Rate"), 1);
    EXPECT_EQ(t.GetInt("Rate_Type"), 1);
    EXPECT_EQ(t.GetInt("Sp_id"), 1);
    EXPECT_EQ(t.GetString("Foot_Note1"), "");
    EXPECT_TRUE(t.IsNull("Item_Groups"));
    EXPECT_EQ(t.Field("Ent_Date").toDateTime(), QDateTime(QDate(2017, 6, 23), QTime(20, 57, 18)));
    for (const char* layout : {"DocumentType_Id", "Dd_Id", "Form21"})
        EXPECT_EQ(t.GetInt(layout), gst::kGstBillLayout) << layout;
    EXPECT_EQ(Count(Co(), "SELECT vousetno FROM TTYPES WHERE TT_ID = 503"), 4);
    EXPECT_EQ(Count(Co(), "SELECT dbsave FROM TTYPES WHERE TT_ID = 509"), 2);

    // The bill layout they point to exists as a document layout.
    db::Recordset p = Core().OpenRecordset("SELECT DD_Type, Task_Type FROM ddp_page WHERE DD_ID = 71503");
    ASSERT_FALSE(p.Eof());
    EXPECT_EQ(p.GetInt("DD_Type"), 0);
    EXPECT_EQ(p.GetInt("Task_Type"), 0);

    // Every item gets one posting row, account 0, per type.
    EXPECT_EQ(Count(Co(), "SELECT COUNT(*) FROM Ttype_Acnt WHERE TT_ID BETWEEN 500 AND 511 AND Act_ID = 0"), 24);
}

TEST_P(GstDataTest, ReturnSectionsInTheirOrder)
{
    Seed();
    db::Recordset rs = Co().OpenRecordset(
        "SELECT GSTR_Code, GSTR_Ord, GSTR_Status, GSTR_Description FROM GSTR_TranTypes WHERE GSTR_Type = 'GSTR-4' "
        "ORDER BY GSTR_Ord");
    QStringList codes;
    for (; !rs.Eof(); rs.MoveNext()) {
        codes << rs.GetString("GSTR_Code");
        EXPECT_EQ(rs.GetInt("GSTR_Status"), 0);
        if (rs.GetString("GSTR_Code") == "4D(IMPS)")
            EXPECT_EQ(rs.GetString("GSTR_Description"), "Import of Services "); // trailing blank kept
    }
    EXPECT_EQ(codes, QStringList({"4B(B2B)", "4C(B2BUR)", "4D(IMPS)", "5B(CDNR)", "5B(CDNUR)", "6(TXOS)", "8A(AT)",
                                  "8B(ATADJ)"}));
    EXPECT_EQ(Count(Co(), "SELECT COUNT(*) FROM GSTR_TranTypes WHERE GSTR_Type = 'GSTR-2' AND GSTR_Status = 0"), 11);
    EXPECT_EQ(Co().Scalar("SELECT GSTR_Description FROM GSTR_TranTypes WHERE GSTR_Type = 'GSTR-2' "
                          "AND GSTR_Code = 'ATADJ'").toString(),
              "Adjustment of tax already paid  on advance receipt of consideration and invoices issued in the "
              "current period for the supplies attracting reverse charge");
}

namespace {
const QStringList kObjColumns = {"Obj_ID", "Task_Type", "Obj_CType", "Obj_Name", "obj_left", "Obj_Width", "Obj_Grp",
                                 "Obj_Type", "Obj_Format", "Obj_Decimals", "Obj_Font", "Obj_Italic", "Obj_Bold",
                                 "Obj_Uline", "Obj_Total", "Obj_Caption", "Opt_Sno", "Opt_LineNo", "Obj_relTable",
                                 "Obj_Supress", "Obj_Align", "Obj_show", "Obj_Print", "Obj_forward", "Obj_reverse",
                                 "obj_reqtxt"};
const QStringList kPageColumns = {
    "DD_ID", "DD_Type", "DD_Name", "DD_MTitle", "DD_Higher", "Task_Type", "File_Name", "DD_Width", "DD_Height",
    "Top_M", "Bot_M", "Left_M", "Right_M", "P_Head_L", "Col_Head_L", "Footer_L", "Dtl_Lines", "Dtl_Cols",
    "Dtl_Head_L", "Dtl_Foot_L", "Chrg_L", "Col_Sep", "Rev_Lines", "Main_Table", "Obj_MGrp", "Obj_SGrp",
    "Obj_SGName", "Col_Merge", "Rpt_Visible", "Print_Head", "Print_Cmp", "Print_SumBox", "print_Foot", "Page_Brk",
    "Scr_Status", "ReplDesc", "CapLine", "Col_Heading", "Sub_Caption", "Key_Fld", "Page_index", "Carry_Fwd",
    "Module_Id"};
const QStringList kColColumns = {
    "DD_ID", "Obj_Section", "Line_No", "Obj_ID", "Obj_Caption", "Obj_Value", "Obj_Type", "Obj_Format",
    "Obj_Decimals", "Obj_DecSup", "Obj_Supress", "Obj_Font", "Obj_Left", "Obj_Width", "Obj_Bold", "Obj_ULine",
    "Obj_Italic", "Obj_Align", "Obj_ColColor", "Obj_DataColor", "Obj_ColSup", "Obj_Print", "Obj_show", "Obj_Grpby",
    "Obj_GrdTot", "Obj_SubTot", "Obj_PageTot", "Obj_IncldNG", "Obj_Srtby", "Obj_SrtOrd", "Obj_RelTable", "Obj_Mrg",
    "Obj_Flines", "Obj_BLInes", "Obj_MultiLine", "Obj_Repl", "Obj_RunBal", "Obj_RBalSgn", "Obj_ReplTxt", "Col_ID",
    "Row_ID", "Obj_SupDup", "CrossTab_ID", "Fld_Decimals", "obj_percentage"};
} // namespace

TEST_P(GstDataTest, LayoutRowsAsDefined)
{
    Seed();
    struct Row { const char* table; const QStringList* cols; const char* where; const char* values; };
    const Row rows[] = {
        {"DDP_Obj", &kObjColumns, "Obj_ID = 618",
         "VALUES (618, 0, 1, 'Item CGST Amt', 1, 10, 0, 1, 0, 2, 12, 0, 0, 0, 0, NULL, 0, 1, NULL, 0, 1, 0, 0, 0, 0, "
         "NULL)"},
        {"DDP_Obj", &kObjColumns, "Obj_ID = 621",
         "VALUES (621, 0, 1, 'Item HSN Code', 1, 35, 0, 0, 0, 0, 12, 0, 0, 0, 0, NULL, 0, 0, NULL, 0, 0, 0, 0, 0, 0, "
         "NULL)"},
        {"DDP_Obj", &kObjColumns, "Obj_ID = 85",
         "VALUES (85, 0, 0, 'Account GSTIN', 1, 15, 0, 0, 0, 0, 12, 0, 0, 0, 0, NULL, 2, 0, NULL, 0, 0, 0, 0, 0, 0, "
         "NULL)"},
        {"DDP_Obj", &kObjColumns, "Obj_ID = 563",
         "VALUES (563, 0, 0, 'IGST 18 % Tax Total Amount', 1, 9, 0, 1, 0, 2, 10, 0, 0, 0, 0, NULL, 0, 1, NULL, 0, 1, "
         "0, 0, 0, 0, NULL)"},
        {"ddp_page", &kPageColumns, "DD_ID = 58001",
         "VALUES (58001, 0, 'GST Input Register', 'GSTIP', 0, 3, NULL, 130, 72, 0, 0, 0, 0, 0, 0, 0, NULL, 0, 0, 0, "
         "0, 0, 0, NULL, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 0, 0, 'Sub', NULL, 0, 0, 4)"},
        {"ddp_page", &kPageColumns, "DD_ID = 58024",
         "VALUES (58024, 0, 'GSTR-4', 'GSTR4', 0, 3, NULL, 130, 72, 0, 0, 0, 0, 0, 0, 0, NULL, 0, 0, 0, "
         "0, 0, 0, NULL, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 0, 0, 'Sub', NULL, 0, 0, 6)"},
        {"ddp_page", &kPageColumns, "DD_ID = 13285",
         "VALUES (13285, 0, 'Stock & Sales Consolidated', 'Stock & Sales Consolidated', 10500, 1, 'Stk_SLCO', 132, "
         "72, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 2, NULL, 0, 0, 'Sub', "
         "NULL, 0, NULL, 4)"},
        {"ddp_Cols", &kColColumns, "DD_ID = 58001 AND Obj_ID = 2",
         "VALUES (58001, 2, 1, 2, 'BillNo', NULL, 0, 0, 0, 0, 0, 10, 2, 1, 0, 0, 0, 0, NULL, NULL, 0, 0, 0, 0, 0, 0, "
         "0, 0, 0, 0, NULL, 0, 0, 0, 1, 0, NULL, NULL, NULL, 0, 0, 0, 0, 0, 0)"},
        {"ddp_Cols", &kColColumns, "DD_ID = 58001 AND Obj_ID = 9",
         "VALUES (58001, 2, 1, 9, '3% Taxable Amt', NULL, 1, 0, 2, 0, 0, 10, 9, 0, 0, 0, 0, 1, NULL, NULL, 0, 0, 0, "
         "0, 0, 0, 0, 0, 0, 0, NULL, 0, 0, 0, 1, 0, NULL, NULL, NULL, 0, 0, 0, 0, 0, 0)"},
        {"ddp_Cols", &kColColumns, "DD_ID = 13240 AND Obj_ID = 11214",
         "VALUES (13240, 2, 1, 11214, 'HSNCode', NULL, 0, 2, 2, 0, 0, 10, 3, 8, 0, 0, 0, 0, NULL, NULL, 2, 0, 2, 0, "
         "0, 2, 2, 0, 0, 0, NULL, 0, 0, 0, 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"},
        {"ddp_Cols", &kColColumns, "DD_ID = 58001 AND Obj_ID = 35",
         "VALUES (58001, 2, 1, 35, 'Cess Amt', NULL, 1, 0, 2, 0, 0, 10, 30, 12, 0, 0, 0, 1, NULL, NULL, 0, 0, 0, 0, "
         "0, 0, 0, 0, 0, 0, NULL, 0, 0, 0, 1, 0, NULL, NULL, NULL, 0, 0, 0, 0, 0, 0)"},
        {"ddp_Cols", &kColColumns, "DD_ID = 13285 AND Obj_ID = 10506",
         "VALUES (13285, 2, 1, 10506, 'Sales Rtns, Stock', NULL, 1, 0, 3, 0, 1, 10, 9, 0, 0, 0, 0, 1, NULL, NULL, 2, "
         "0, 2, 0, 0, 2, 2, 0, 0, 0, NULL, 0, 0, 0, 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, NULL)"},
        {"ddp_Cols", &kColColumns, "DD_ID = 55259 AND Obj_ID = 552591",
         "VALUES (55259, 2, 1, 552591, 'User Name', NULL, 0, 0, 0, 0, 0, 10, 1, 15, 0, 0, 0, 0, NULL, NULL, 0, 0, 0, "
         "0, 0, 0, 0, 0, 0, 0, NULL, 0, 0, 0, 1, 0, NULL, NULL, 'Totals', 0, 0, 0, 0, 0, 0)"},
    };
    for (const Row& r : rows) {
        const QString select = QString("SELECT * FROM %1 WHERE %2").arg(r.table, r.where);
        EXPECT_EQ(DiffRow(Core(), select, *r.cols, r.values), QStringList())
            << select.toStdString();
    }

    // The registers' columns: count, widths and captions per layout (the
    // output register's bill mode column has field code 4).
    struct Reg { int dd, columns; QList<int> hidden, narrow; const char* col4; const char* col31; };
    const Reg regs[] = {
        {58001, 31, {9, 10, 11, 12, 17, 18, 19, 20}, {2, 3}, "SuppBillNo", "Bill Amt"},
        {58002, 29 + 1, {9, 10, 11, 12, 17, 18, 19, 20}, {2, 3, 4}, "BillMode", "Bill Amt"},
        {58003, 25, {9, 10, 11, 12, 17, 18, 19, 20}, {3}, nullptr, "Total Amt"},
        {58004, 25, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {3}, nullptr, "Total Amt"},
        {58005, 26, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, {3, 4}, "HSN Code", "Total Amt"},
    };
    for (const Reg& g : regs) {
        db::Recordset rs = Core().OpenRecordset(
            "SELECT Obj_ID, Obj_Caption, Obj_Width FROM ddp_Cols WHERE DD_ID = ? AND Obj_ID <= 31", {g.dd});
        EXPECT_EQ(rs.RecordCount(), g.columns) << g.dd;
        for (; !rs.Eof(); rs.MoveNext()) {
            const int col = rs.GetInt("Obj_ID");
            const int want = g.hidden.contains(col) ? 0 : g.narrow.contains(col) ? 1 : 12;
            EXPECT_EQ(rs.GetInt("Obj_Width"), want) << g.dd << " column " << col;
            if (col == 4)
                EXPECT_EQ(rs.GetString("Obj_Caption"), QString(g.col4)) << g.dd;
            if (col == 31)
                EXPECT_EQ(rs.GetString("Obj_Caption"), QString(g.col31)) << g.dd;
        }
    }
}

TEST_P(GstDataTest, ExistingColumnsMakeRoomOnceOnly)
{
    // Columns of the closing stock and items sales reports that the
    // designer made before GST.
    const int cols[] = {10406, 10409, 10410, 10411, 10412, 10413};
    for (int c : cols)
        Core().Execute("INSERT INTO ddp_Cols (DD_ID, Obj_Section, Obj_ID, Obj_Caption, Obj_Left) "
                       "VALUES (13232, 2, ?, 'old', 5)", {c});
    Core().Execute("INSERT INTO ddp_Cols (DD_ID, Obj_Section, Obj_ID, Obj_Caption, Obj_Left) "
                   "VALUES (13258, 2, 13007, 'Rate', 8)");
    Seed();
    auto place = [&](int dd, int obj) {
        db::Recordset rs = Core().OpenRecordset(
            "SELECT Obj_Caption, Obj_Left FROM ddp_Cols WHERE DD_ID = ? AND Obj_ID = ?", {dd, obj});
        return rs.Eof() ? QString("-") : QString("%1@%2").arg(rs.GetString("Obj_Caption")).arg(rs.GetInt("Obj_Left"));
    };
    EXPECT_EQ(place(13232, 10409), "GST5,Gross@10");
    EXPECT_EQ(place(13232, 10412), "GST12,Tax@13");
    EXPECT_EQ(place(13232, 10413), "0%/Exempted@18");
    EXPECT_EQ(place(13232, 10406), "old@20");
    EXPECT_EQ(place(13232, 10414), "GST3,Gross@8");
    EXPECT_EQ(place(13258, 13007), "Rate@12");
    EXPECT_EQ(place(58003, 30), "Others@32");
    EXPECT_EQ(place(58003, 31), "Total Amt@33");
    EXPECT_EQ(place(58003, 32), "Cess Amt@30");
    EXPECT_EQ(place(58004, 33), "Adnl.Cess Amt@31");
    EXPECT_EQ(place(58001, 30), "Others@30"); // the input register moves nothing

    // What the user changes afterwards stays.
    Core().Execute("UPDATE ddp_Cols SET Obj_Caption = 'GST 5 Gross', Obj_Left = 3 WHERE DD_ID = 13232 AND Obj_ID = 10409");
    Core().Execute("UPDATE ddp_Cols SET Obj_Left = 30 WHERE DD_ID = 58003 AND Obj_ID = 30");
    Seed();
    EXPECT_EQ(place(13232, 10409), "GST 5 Gross@3");
    EXPECT_EQ(place(58003, 30), "Others@30");
}

INSTANTIATE_TEST_SUITE_P(Engines, GstDataTest, testsupport::AllEngines(), testsupport::EngineName);
