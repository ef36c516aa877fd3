#include "printing/ClsConversion.h"
#include "printing/documentFieldText.h"
#include "printing/documentFields.h"
#include "printing/documentQueries.h"
#include "printing/documentPrint.h"
#include "printing/documentQueries.h"
#include "printing/documentSource.h"
#include "session/gst/GstSeeding.h"
#include "session/schema/Schema.h"
#include "shared/general/SessionState.h"
#include "support/TemplateDb.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QRegularExpression>

using namespace testsupport;

namespace {

struct Case {
    int code;
    int line; // -1 header or footer
    const char* value;
};

void ExpectCases(DocumentFields& f, std::initializer_list<Case> cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(f.Value(c.code, c.line), QString::fromUtf8(c.value)) << "code " << c.code << " line " << c.line;
}

void ExpectCases(DocumentFields&& f, std::initializer_list<Case> cases) { ExpectCases(f, cases); }

class DocumentFieldsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        t = std::make_unique<TestDb>(GetParam());
        CreateFromTemplate(*t, schema::DbKind::Company);
    }
    std::unique_ptr<TestDb> t;
};

TEST_P(DocumentFieldsTest, BalancesBeforeAndUpToTheDocument)
{
    // Party 7: D 1000, C 300, P 50, R 20 before; the document's own D 200;
    // a later row and another party's row count for neither.
    struct P { int sr; const char* date; int act; double amount; const char* type; int doc; };
    for (const P& p : {P{1, "2024-04-01", 7, 1000, "D", 11}, P{2, "2024-04-02", 7, 300, "C", 12},
                       P{3, "2024-04-03", 7, 50, "P", 13}, P{4, "2024-04-05", 7, 20, "R", 14},
                       P{5, "2024-04-05", 7, 200, "D", 50}, P{6, "2024-04-06", 7, 999, "D", 15},
                       P{7, "2024-04-02", 8, 500, "D", 16}})
        t->conn->Execute("INSERT INTO DayBook (Sr_No, TRdate, Act_ID, Amount, Type, Doc_ID) VALUES (?, ?, ?, ?, ?, ?)",
                         {p.sr, QDate::fromString(p.date, Qt::ISODate), p.act, p.amount, p.type, p.doc});
    DocumentFieldContext ctx;
    ctx.docId = 50;
    ctx.docDate = QDate(2024, 4, 5);
    ctx.partyId = 7;
    DocumentFields f(*t->conn, nullptr, {}, ctx);
    f.StartCopy();
    // Code 68 is the balance before the document, whatever printed before it.
    ExpectCases(f, {{420, -1, "930.00"}, {68, -1, "730"}, {419, -1, " Previous Balance Rs. 730.00"},
                    {421, -1, "0"}, {68, -1, "730"}});
    ctx.docMode = 0; // a cash document prints no balance
    DocumentFields cash(*t->conn, nullptr, {}, ctx);
    ExpectCases(cash, {{419, -1, ""}, {420, -1, ""}});
}

TEST_P(DocumentFieldsTest, BalancesCountTheSeriesOfTheViewMode)
{
    // Class 0 rows belong to the actual view only.
    t->conn->Execute("INSERT INTO DayBook (Sr_No, TRdate, Act_ID, Amount, Type, Doc_ID, Doc_Type) VALUES "
                     "(1, ?, 7, 1000, 'D', 11, 1), (2, ?, 7, 400, 'D', 12, 0)",
                     {QDate(2024, 4, 1), QDate(2024, 4, 1)});
    gViewModesOn = true;
    EXPECT_DOUBLE_EQ(PartyBalance(*t->conn, 7, QDate(2024, 4, 5), 0, "1,2,3"), 1000);
    EXPECT_DOUBLE_EQ(PartyBalance(*t->conn, 7, QDate(2024, 4, 5), 0, "0,1"), 1400);
    gViewModesOn = false;
    EXPECT_DOUBLE_EQ(PartyBalance(*t->conn, 7, QDate(2024, 4, 5), 0, "1,2,3"), 1400);
}

TEST_P(DocumentFieldsTest, BalancesOfASecondBookPartyCountItsBook)
{
    // Party 901 is kept in the second book: its postings, the document's own
    // D 200 among them, are in TcBook; day-book rows and rows of a series
    // the view mode does not show count for none of 68, 419 and 420.
    db::Connection& c = *t->conn;
    c.Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_CA) VALUES (901, 'Ravi Stores', 1)");
    c.Execute("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Tt_Id, TSeries, TNo, Act_ID, Mode, Bill_Amt) "
              "VALUES (50, ?, 500, 'S', 1, 901, 2, 200)",
              {QDate(2024, 4, 5)});
    struct P { const char* book; int sr; int act; double amount; const char* type; int doc; int docType; };
    for (const P& p : {P{"TcBook", 1, 901, 1000, "D", 11, 1}, P{"TcBook", 2, 901, 300, "C", 12, 2},
                       P{"TcBook", 3, 901, 200, "D", 50, 1}, P{"TcBook", 4, 901, 400, "D", 13, 0},
                       P{"DayBook", 1, 901, 5000, "D", 14, 1}})
        c.Execute(QStringLiteral("INSERT INTO %1 (Sr_No, TRdate, Act_ID, Amount, Type, Doc_ID, Doc_Type) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)")
                      .arg(QLatin1String(p.book)),
                  {p.sr, QDate(2024, 4, 2), p.act, p.amount, p.type, p.doc, p.docType});
    gViewModesOn = true;
    const DocumentRows rows = ReadDocumentRows(c, kDocSale, 50);
    ASSERT_TRUE(rows.partyInSecondBook);
    DocumentFields f(c, nullptr, FieldRowsOf(rows, {}), FieldContextOf(c, rows, "1,2,3", QString()));
    f.StartCopy();
    ExpectCases(f, {{68, -1, "700"}, {419, -1, " Previous Balance Rs. 700.00"}, {420, -1, "900.00"}});
    gViewModesOn = false;
    // A day-book party of the same postings counts the day book.
    c.Execute("UPDATE Accmst SET Act_CA = 0 WHERE Act_Id = 901");
    const DocumentRows dayBook = ReadDocumentRows(c, kDocSale, 50);
    ExpectCases(DocumentFields(c, nullptr, FieldRowsOf(dayBook, {}), FieldContextOf(c, dayBook, "1,2,3", QString())),
                {{68, -1, "5000"}, {420, -1, "5,000.00"}});
}

TEST_P(DocumentFieldsTest, SingleValuesAndChargesOfTheLastPage)
{
    DocumentFieldRows rows;
    rows.hasCompany = true;
    rows.company = {{2, "A"}, {3, ""}, {4, "T"}, {14, "P"}};
    rows.lines = {{{212, 1000.0}, {478, 1000.0}}};
    rows.charges = {{"Freight", 0, 50, 2, 0}, {"Packing", 0, 20, 2, 0}};
    DocumentFieldContext ctx;
    ctx.docAmount = 1200;
    DocumentFields f(*t->conn, nullptr, rows, ctx);
    f.StartCopy();
    f.SetPage(1, 2);
    f.Value(203, 0);
    ExpectCases(f, {{17, -1, "A,T - P"}, {175, -1, "24"}, {176, -1, "1224"}, {0, -1, ""}, {69, -1, ""},
                    {99999, -1, ""}, {-5, -1, ""}, {235, 0, ""}, {463, -1, "0"}, {464, -1, "0"}});
    f.SetPage(2, 2);
    ExpectCases(f, {{463, -1, "1050"}, {464, -1, "1070"}, {465, -1, ""}});
    // Every copy starts its charge totals again.
    f.StartCopy();
    f.Value(203, 0);
    ExpectCases(f, {{463, -1, "1050"}});
}

// A saved credit sale read by the print queries: company, party, header,
// parameters, three lines, two document charges, a line charge, serials.
class SavedSaleFieldsTest : public CoreCompanyTest {
protected:
    void SetUp() override
    {
        CoreCompanyTest::SetUp();
        if (IsSkipped())
            return;
        core->conn->Execute(QStringLiteral("INSERT INTO ") +
                            db::Ident(QStringLiteral("[company master]"), core->conn->dialect()) +
                            " (cid, Companyname, Add1, add2, Town, Pin, SST, dl20b, GSTIN) VALUES "
                            "('D1', 'Demo Traders', 'A', '', 'T', 'P', 'SST-1', 'DL-20B', '27ABCDE1234F1Z5')");
        core->conn->Execute(QStringLiteral("INSERT INTO ") +
                            db::Ident(QStringLiteral("[user master]"), core->conn->dialect()) +
                            " (uid, uname, user_short) VALUES (3, 'Meena', 'ME')");
        db::Connection& c = *co->conn;
        c.Execute("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Tt_Id, TSeries, TNo, TExtn, Act_ID, Mode, Bill_Amt, "
                  "VisitDate, Segment, SP_ID, Ent_Uid) VALUES (50, ?, 500, 'S', 17, 'A', 901, 1, 1200, ?, 'Retail', 1, 3)",
                  {QDate(2024, 4, 5), QDate(2018, 3, 5)});
        c.Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code) VALUES (901, 'Ravi Stores', 'RS')");
        c.Execute("INSERT INTO AccAdr (Act_id, Add_Line1, Add_Line2, Act_Town, Act_VAT_TINNO, GSTIN) VALUES "
                  "(901, ?, 'second column', 'Nashik', '', '27AAAAA0000A1Z5')",
                  {QStringLiteral("L1\r\nL2\r\nL3")});
        c.Execute("INSERT INTO PVALUES (Doc_Id, PM_ID, Value) VALUES (50, 1, 'X'), (50, 255, 'Y'), (50, 10, 'Z')");
        c.Execute("INSERT INTO Items (Item_ID, Item_Code, Item_Name) VALUES (1, 'N1', 'Hex Nut'), (2, 'B1', 'Bolt')");
        c.Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, HSNCODE, MRP, GRP_ID, Cat_Id, Sale_PACK, PTR) VALUES "
                  "(11, 1, '7318', 120, 901, 902, '10s', 95), (12, 2, '7318', 0, NULL, NULL, NULL, NULL)");
        c.Execute("INSERT INTO Groups (Grp_Id, GRP_NAME, Grp_Short) VALUES (901, 'Fasteners', 'FST'), "
                  "(902, 'Hardware', 'HW')");
        c.Execute("INSERT INTO SALE_TYPES (Sale_Type, Sale_Text) VALUES (901, 'Local')");
        // 18 % with discounts, 5 %, and 7 % (no GST slab).
        c.Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, Bill_Free, SRate, Bl_value, Discount, "
                  "Dis_value, Item_Cd, VAT_Rate, VAT_Amt, Bl_Netval, Rate_Type, Trdtype, MRP, CDis, Sale_Type, "
                  "CGST_Tax, CGST_TaxAmt, SGST_Tax, SGST_TaxAmt) VALUES "
                  "(101, 50, 1, 11, 2, 1, 100, 200, 10, 20, 2, 18, 32.4, 212.4, 0, 1, 0, 1.25, 901, 9, 16.2, 9, 16.2), "
                  "(102, 50, 2, 12, 1, 0, 50, 50, 0, 0, 0, 5, 2.5, 52.5, 0, 0, 0, 0, 0, 2.5, 1.25, 2.5, 1.25), "
                  "(103, 50, 3, 12, 1, 0, 10, 10, 0, 0, 0, 7, 0.7, 10.7, 0, 0, 0, 0, 0, 3.5, 0.35, 3.5, 0.35)");
        c.Execute("INSERT INTO Charges (Chrg_Id, Chrg_Name, Chrg_Type, Chrg_Style) VALUES "
                  "(1, 'Freight', 10, 2), (2, 'Discount', 4, 0), (3, 'Hamali', 1, 2)");
        c.Execute("INSERT INTO DOCCHDET (Doc_Id, Ln_No, Chrg_Id, CIndx, Rate, Amount) VALUES "
                  "(50, 0, 2, 2, 2, -50), (50, 0, 1, 1, 100, 100), (50, 1, 3, 1, 0, 3)");
        c.Execute("INSERT INTO Stock_Values (Doc_Id, Ln_No, Ln_Index, Sr_No) VALUES "
                  "(50, 1, 1, 'SN1'), (50, 1, 2, 'SN2'), (50, 2, 1, 'SN9')");
        // Piece lengths of line 1, by its line id; a type-3 charge on line 2.
        c.Execute("INSERT INTO Stock_Values (Doc_Id, Ln_No, Ln_Index, Ln_Mtrs) VALUES (50, 101, 2, 4.5), (50, 101, 1, 3)");
        c.Execute("INSERT INTO Charges (Chrg_Id, Chrg_Name, Chrg_Type, Chrg_Style) VALUES (4, 'Octroi', 3, 0)");
        c.Execute("INSERT INTO DOCCHDET (Doc_Id, Ln_No, Chrg_Id, CIndx, Rate, Amount) VALUES (50, 2, 4, 1, 1.5, 0.75)");
    }

    std::unique_ptr<DocumentFields> Read(bool gstOn = true)
    {
        const DocumentRows sale = ReadDocumentRows(*co->conn, kDocSale, 50);
        EXPECT_TRUE(sale.found);
        DocumentFieldContext ctx = FieldContextOf(*co->conn, sale, QString(), "Sub account");
        ctx.docDate = QDate(2024, 4, 5);
        ctx.partyId = 901;
        ctx.gstOn = gstOn;
        ctx.firstItemId = 11;
        DocumentFieldRows rows = FieldRowsOf(sale, ReadCompanyRow(*core->conn, "D1"));
        auto f = std::make_unique<DocumentFields>(*co->conn, core->conn.get(), std::move(rows), ctx);
        f->StartCopy();
        return f;
    }
};

TEST_P(SavedSaleFieldsTest, CompanyPartyHeaderAndParameters)
{
    auto f = Read();
    ExpectCases(*f, {{1, -1, "Demo Traders"}, {13, -1, ""}, {15, -1, "DL-20B"}, {17, -1, "A,T - P"},
                     {84, -1, "27ABCDE1234F1Z5"}, {51, -1, "RS"}, {52, -1, "Ravi Stores"}, {54, -1, "L1"},
                     {55, -1, "L2"}, {56, -1, "L3"}, {57, -1, "Nashik"}, {85, -1, "27AAAAA0000A1Z5"},
                     {70, -1, ""}, {71, -1, "0"}, {72, -1, "05/Mar/2018"}, {101, -1, "S 17A"}, {102, -1, "2024-04-05"},
                     {104, -1, "Credit"}, {120, -1, "2024-04-06"}, {121, -1, "Pending"}, {122, -1, "2024-03-26"},
                     {111, -1, "X"}, {157, -1, "Y"}, {425, -1, "Z"}, {112, -1, ""}, {401, -1, "1"}, {403, -1, "1"},
                     {515, -1, "N1"}, {516, -1, "Hex Nut"}, {537, -1, "Retail"}, {513, -1, ""},
                     {514, -1, "Main"}, {6777, -1, "3"}, {6666, -1, "Meena"},
                     // Under GST the company's registration makes a tax invoice,
                     // though the party has no VAT number.
                     {15020, -1, "TAX INVOICE"},
                     // Null or absent columns print empty or 0, never an error.
                     {262, -1, "0"}, {263, -1, "0"}, {264, -1, "0"}, {404, 0, ""}, {406, 0, ""}});
    // Before GST the party's VAT number decides the title.
    ExpectCases(*Read(false), {{15020, -1, "INVOICE"}});
    co->conn->Execute("UPDATE AccAdr SET Act_VAT_TINNO = 'V-1', Add_Line1 = ? WHERE Act_id = 901",
                      {QStringLiteral("L1\r\nL2")});
    // A sub-account document prints the layout's sub caption for 104; a
    // two-line address leaves 56 empty.
    co->conn->Execute("UPDATE Doc_Header SET Mode = 2 WHERE Doc_Id = 50");
    ExpectCases(*Read(false), {{15020, -1, "TAX INVOICE"}, {104, -1, "Sub account"}, {54, -1, "L1"},
                               {55, -1, "L2"}, {56, -1, ""}});
}

TEST_P(SavedSaleFieldsTest, LineCodes)
{
    auto f = Read();
    ExpectCases(*f, {{201, 0, "FST"},      {422, 0, "Fasteners"}, {526, 0, "HW"},   {204, 0, "10s"},
                     {208, 0, "120"},      {231, 0, "Local"},   {237, 0, "95"},    {201, 1, ""},
                     {203, 0, "Hex Nut"},  {209, 0, "2"},       {215, 0, "180"},   {232, 0, "2.5"},
                     {233, 0, "1"},        {238, 0, "3"},       {243, 0, "First"}, {243, 1, "Second"},
                     {459, 0, "200"},      {460, 0, "0"},       {470, 0, "18"},    {471, 0, "32.4"},
                     {477, 0, "106.2"},    {478, 0, "212.4"},   {483, 0, "8"},     {484, 0, "16"},
                     {485, 0, "2"},        {486, 0, "4"},       {489, 0, "180"},   {491, 0, "90.00"},
                     {491, 1, "50.00"},    {615, 0, "%"},       {615, 1, ""},      {616, 1, "Bolt "},
                     {612, 0, "0"},        {621, 0, "7318"},    {6002, 0, "40"},   {15021, 0, "100"},
                     {424, 0, "0"},        {424, 1, "1.5"},     {468, 0, "3 X 1,4.5 X 2"}, {468, 1, ""},
                     {407, 0, "3"},        {492, 0, "3"},       {493, 0, ""},      {407, 1, "0.75"},
                     // Two 405 objects give the line's first and second serial;
                     // the next line starts again from its own first.
                     {405, 0, "SN1"},      {405, 0, "SN2"},     {405, 0, ""},      {405, 1, "SN9"},
                     {520, -1, "2"},       {519, -1, "100"},    {523, -1, "3"},    {522, -1, "1"},
                     {524, -1, "180"},     {518, -1, "0"},
                     // Line codes outside the detail section have no line.
                     {203, -1, ""},        {528, 1, "50"},      {529, 1, ""},      {528, 0, ""}});
}

TEST_P(SavedSaleFieldsTest, VanDocumentTakesNothingOfTheSaleWithItsId)
{
    // Van issue 50 is numbered apart from sale 50: its line 101 and line 2
    // share the sale's line id and number, yet the sale's piece measures,
    // type-3 charge, header columns and held stock are not the van's.
    db::Connection& c = *co->conn;
    c.Execute("INSERT INTO Van (Van_Id, Van_Name) VALUES (3, 'Van Three')");
    c.Execute("INSERT INTO VAN_HEADER (Doc_Id, Doc_Date, TSeries, TNo, TExtn, Van_Id, Bill_Amt, Ent_Uid) "
              "VALUES (50, ?, 'V', 9, '', 3, 60, 4)",
              {QDate(2024, 4, 5)});
    c.Execute("INSERT INTO Van_Delv (VanDelv_Id, Doc_Id, Lnno, Ic_Id, Bill_Qty, Bill_Free, SRate) "
              "VALUES (101, 50, 1, 11, 1, 0, 50), (102, 50, 2, 12, 1, 0, 10)");
    core->conn->Execute(QStringLiteral("INSERT INTO ") +
                        db::Ident(QStringLiteral("[user master]"), core->conn->dialect()) +
                        " (uid, uname, user_short) VALUES (4, 'Kiran', 'KI')");
    const DocumentRows van = ReadDocumentRows(c, kDocVanDelv, 50);
    ASSERT_TRUE(van.found);
    DocumentFields f(c, core->conn.get(), FieldRowsOf(van, ReadCompanyRow(*core->conn, "D1")),
                     FieldContextOf(c, van, QString(), QString()));
    f.StartCopy();
    ExpectCases(f, {{52, -1, "Van Three"}, {203, 0, "Hex Nut"}, {468, 0, ""}, {424, 1, "0"}, {405, 0, ""},
                    {537, -1, ""}, {6888, -1, ""}, {6777, -1, "4"}, {6666, -1, "Kiran"}, {111, -1, ""},
                    {15050, -1, "0"}, {166, -1, ""}, {419, -1, ""}, {420, -1, ""},
                    // First-line values are the van line's.
                    {515, -1, "N1"}, {520, -1, "1"}, {519, -1, ""}, {524, -1, ""}});
    // The sale itself still has them.
    ExpectCases(*Read(), {{468, 0, "3 X 1,4.5 X 2"}, {424, 1, "1.5"}, {537, -1, "Retail"}, {6666, -1, "Meena"}});
}

TEST_P(SavedSaleFieldsTest, RunningTotalsSlabsAndCharges)
{
    auto f = Read();
    // A footer after line 1 shows line 1 only.
    f->Value(203, 0);
    ExpectCases(*f, {{151, -1, "1"}, {155, -1, "200"}, {543, -1, "180"}, {541, -1, "0"}});
    f->Value(203, 1);
    f->Value(203, 2);
    ExpectCases(*f, {{151, -1, "3"},          {152, -1, "5"},        {153, -1, "20"},       {154, -1, "2.5"},
                     {155, -1, "260"},        {160, -1, "200"},      {161, -1, "60"},       {469, -1, "275.6"},
                     {472, -1, "35.6"},       {490, -1, "240"},      {512, -1, "275.6"},    {6002, -1, "-20"},
                     // GST slabs 3, 5, 12, 18, 28: the 7 % line enters none.
                     {541, -1, "50"},         {543, -1, "180"},      {546, -1, "50"},       {548, -1, "180"},
                     {552, -1, "1.25"},       {553, -1, "1.25"},     {556, -1, "16.2"},     {557, -1, "16.2"},
                     {561, -1, "2.5"},        {563, -1, "32.4"},     {540, -1, "0"},        {564, -1, "0"},
                     {408, -1, "3.75"},       {502, -1, "3"},        {503, -1, "0.75"},     {504, -1, ""},
                     // Charges in entry order.
                     {166, -1, "100"},        {167, -1, "-50"},      {168, -1, ""},         {410, -1, "Freight"},
                     {440, -1, "100"},        {441, -1, "2 %"},      {442, -1, ""},         {421, -1, "50"},
                     {177, -1, "290"},        {536, -1, "340"},      {158, -1, "1200"},     {15050, -1, "3"},
                     // VAT slabs: 5 % in slab 5, 18 % and 7 % in the other rates.
                     {474, -1, "2.5"},        {476, -1, "33.1"},     {480, -1, "50"},       {482, -1, "190"},
                     {15022, -1, "0"},        {182, -1, "4"},        {183, -1, "1"},        {244, -1, "100"},
                     {245, -1, " Sol. "},     {247, -1, "120"},      {248, -1, " Flag "},   {462, -1, "1000"},
                     {181, -1, "1200"},       {156, -1, "0"},        {409, -1, "263.75"},   {449, -1, "0.00"},
                     {487, -1, "16"},         {488, -1, "4"},        {178, -1, "0"},        {6003, -1, "0"}});
    EXPECT_EQ(f->Value(450, -1), ClsConversion().convtext(100));
    // The type-10 charge enters its total once, however often it prints.
    f->Value(166, -1);
    EXPECT_EQ(f->Value(184, -1), "100");
    ExpectCases(*f, {{463, -1, "375.6"}, {464, -1, "325.6"}});
}

TEST_P(SavedSaleFieldsTest, ZeroChargeNamesHiddenByOption)
{
    co->conn->Execute("UPDATE DOCCHDET SET Amount = 0 WHERE Chrg_Id = 2");
    ExpectCases(*Read(), {{411, -1, "Discount"}});
    co->conn->Execute("UPDATE Sysprm SET ChrgNamesEmpty_ValueZero = 1");
    ExpectCases(*Read(), {{410, -1, "Freight"}, {411, -1, ""}});
}

TEST_P(SavedSaleFieldsTest, FooterOnEveryPageOfAPrintedSale)
{
    // Two detail lines to a page: three lines print on two pages, each with
    // the footer: the labelled cash discount, the first charge (type 10),
    // the type-10 total and the total after the first charge.
    co->conn->Execute("UPDATE Doc_Header SET Cash_Discount = 25 WHERE Doc_Id = 50");
    db::Connection& core_ = *core->conn;
    core_.Execute("INSERT INTO ddp_page (DD_ID, DD_Type, DD_Name, DD_Height, P_Head_L, Footer_L, Dtl_Lines) "
                  "VALUES (9401, 0, 'Sale', 6, 1, 2, 2)");
    struct O { int section, line, id, left, width, colSup; const char* colColor; };
    for (const O& o : {O{1, 1, 15020, 1, 12, 0, ""}, O{2, 1, 203, 1, 10, 0, ""}, O{3, 1, 262, 1, 10, 1, "10"},
                       O{3, 2, 166, 1, 8, 0, ""}, O{3, 2, 184, 10, 8, 0, ""}, O{3, 2, 463, 20, 10, 0, ""}})
        core_.Execute("INSERT INTO ddp_Cols (DD_ID, Obj_Section, Line_No, Obj_ID, Obj_Left, Obj_Width, Obj_ColSup, "
                      "Obj_ColColor) VALUES (9401, ?, ?, ?, ?, ?, ?, ?)",
                      {o.section, o.line, o.id, o.left, o.width, o.colSup, QString::fromLatin1(o.colColor)});
    DocumentPrintRequest req;
    req.companyId = "D1";
    req.layoutId = 9401;
    req.docIds = {50};
    req.fileName = co->dir.filePath("Sale.Txt");
    gGSTOn = 1;
    const bool printed = PrintStockDocuments(core_, *co->conn, req).ok;
    gGSTOn = 0;
    ASSERT_TRUE(printed);
    QFile file(req.fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromLatin1(file.readAll());
    text.remove(QRegularExpression(QStringLiteral("\x1b[MPgGH45m]|\x1b-[01]|[\x0f\x12\x14\r]")));
    const QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 12);
    EXPECT_EQ(lines[0].trimmed(), "TAX INVOICE");
    EXPECT_EQ(lines[1].trimmed(), "Hex Nut");
    EXPECT_EQ(lines[3], "Discount       25.00");
    EXPECT_EQ(lines[4].simplified(), "100 100 0"); // not the last page
    EXPECT_EQ(lines[7].trimmed(), "Bolt");
    EXPECT_EQ(lines[9], "Discount       25.00");
    EXPECT_EQ(lines[10].simplified(), "100 100 375.6");
}

TEST(DocumentLineCodes, DerivedByKind)
{
    struct L {
        int kind;
        FieldRow in;
        int code;
        double value;
    };
    const FieldRow onTop{{211, 100.0}, {213, 10.0}, {470, 5.0}, {LineKey::RateType, 0}};
    const FieldRow inside{{211, 100.0}, {213, 10.0}, {470, 5.0}, {LineKey::RateType, 1}};
    const FieldRow odd{{211, 99.99}, {213, 0.0}, {470, 12.5}, {LineKey::RateType, 0}};
    const FieldRow split{{212, 1000.0}, {213, 12.0}, {LineKey::ItemCd, 2.0}};
    const FieldRow even{{212, 1000.0}, {213, 2.0}, {LineKey::ItemCd, 2.0}};
    const FieldRow mrp0{{209, 2.0}, {211, 100.0}, {LineKey::LineMrp, 0.0}, {6001, 120.0}};
    const FieldRow mrp110{{209, 2.0}, {211, 100.0}, {LineKey::LineMrp, 110.0}, {6001, 120.0}};
    const FieldRow packed{{209, 3.0}, {210, 1.0}, {212, 30.0}, {LineKey::PackFwd, 1}};
    const FieldRow order{{209, 2.0}, {211, 50.0}, {213, 10.0}};
    const FieldRow taxed{{209, 2.0}, {211, 100.0}, {214, 0.0}, {471, 10.0}, {LineKey::RateType, 0}};
    const FieldRow taxedInside{{209, 2.0}, {211, 100.0}, {214, 0.0}, {471, 10.0}, {LineKey::RateType, 1}};
    for (const L& l : {L{kDocSale, onTop, 477, 94.5}, L{kDocSale, inside, 477, 90},
                       L{kDocPurchase, odd, 477, 112.49}, L{kDocSale, odd, 477, 112.48875},
                       L{kDocSale, split, 483, 10}, L{kDocSale, split, 484, 100},
                       L{kDocSale, split, 485, 2}, L{kDocSale, split, 486, 20},
                       L{kDocSale, even, 484, 0}, L{kDocSale, mrp0, 6002, 40},
                       L{kDocSale, mrp110, 6002, 20}, L{kDocSale, packed, 209, 0},
                       L{kDocSale, packed, 210, 1}, L{kDocSale, packed, 212, 30},
                       L{kDocSale, packed, 238, 4}, L{kDocSaleOrder, order, 470, 0},
                       L{kDocSaleOrder, order, 471, 0}, L{kDocSaleOrder, order, LineKey::VatGross, 0},
                       L{kDocSaleOrder, order, 214, 10}, L{kDocSaleOrder, order, 489, 90},
                       L{kDocSaleOrder, order, 478, 100}, L{kDocVanDelv, order, 477, 50},
                       L{kDocVanDelv, order, 214, 0}, L{kDocVanDelv, order, 478, 100},
                       L{kDocPurchase, taxed, 478, 210}, L{kDocPurchase, taxed, 489, 200},
                       L{kDocPurchase, taxedInside, 478, 200}, L{kDocPurchase, taxedInside, 489, 190}}) {
        FieldRow row = l.in;
        CompleteLineCodes(l.kind, row);
        EXPECT_NEAR(row[l.code].toDouble(), l.value, 1e-9) << "kind " << l.kind << " code " << l.code;
    }
}

TEST_P(DocumentFieldsTest, LineValuesByOptionAndKind)
{
    DocumentFieldRows rows;
    rows.lines = {{{209, 5.0}, {210, 2.0}, {211, 10.0}, {470, 14.5}, {478, 57.25}, {471, 7.25}},
                  {{209, 1.0}, {211, 10.0}, {212, 10.0}, {213, 2.5}, {220, 1.25}, {470, 5.0}, {478, 10.5}}};
    DocumentFieldContext ctx;
    ctx.docKind = kDocPurchase;
    DocumentFields off(*t->conn, nullptr, rows, ctx);
    ExpectCases(off, {{612, 0, "0"}, {614, 0, "0"}, {528, 0, ""}, {529, 0, "50"}, {528, 1, "10.5"},
                      {529, 1, ""}, {615, 0, ""}, {615, 1, "%"}, {232, 1, "0.12"}, {6002, -1, "0"}});
    ctx.freeAsFlag = true;
    ctx.docKind = kDocSaleOrder;
    DocumentFields on(*t->conn, nullptr, rows, ctx);
    ExpectCases(on, {{612, 0, "20"}, {614, 0, "50"}, {528, 1, ""}, {529, 0, ""}});

    // Null or absent columns of a kind the catalogue derives nothing for.
    DocumentFieldRows bare;
    bare.lines = {{{470, QVariant()}, {404, QVariant()}}};
    bare.header = {{262, QVariant()}};
    bare.hasHeader = true;
    DocumentFields none(*t->conn, nullptr, bare, DocumentFieldContext{});
    ExpectCases(none, {{470, 0, "0"}, {471, 0, "0"}, {477, 0, "0"}, {478, 0, "0"}, {404, 0, ""}, {406, 0, ""},
                       {262, -1, "0"}, {263, -1, "0"}, {264, -1, "0"}});
}

TEST_P(DocumentFieldsTest, TitleUnderGstByTheCompanysRegistration)
{
    DocumentFieldRows rows;
    rows.hasCompany = true;
    rows.company = {{84, ""}};
    DocumentFieldContext ctx;
    ctx.gstOn = true;
    // A cash sale without a party still has a title under GST.
    ExpectCases(DocumentFields(*t->conn, nullptr, rows, ctx), {{15020, -1, "INVOICE"}});
    rows.company[84] = QStringLiteral("27ABCDE1234F1Z5");
    ExpectCases(DocumentFields(*t->conn, nullptr, rows, ctx), {{15020, -1, "TAX INVOICE"}});
    ctx.gstOn = false; // before GST a document without a party has none
    ExpectCases(DocumentFields(*t->conn, nullptr, rows, ctx), {{15020, -1, ""}});
}

TEST(DocumentFieldText, PlainNumbersAndAddress)
{
    EXPECT_DOUBLE_EQ(docfield::RoundEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(docfield::RoundEven(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(docfield::RoundEven(112.48875, 2), 112.49);
    EXPECT_EQ(PlainNumber(1234.5), "1234.5");
    EXPECT_EQ(PlainNumber(0), "0");
    EXPECT_EQ(PlainNumber(-12.25), "-12.25");
    EXPECT_EQ(PlainNumber(-0.00000001), "0");
    EXPECT_EQ(CompanyAddressLine("A", "B", "", "P"), "A,B");
    EXPECT_EQ(CompanyAddressLine("", "", "T", ""), "T");
    EXPECT_EQ(CompanyAddressLine("", "", "", ""), "");
}

INSTANTIATE_TEST_SUITE_P(Engines, DocumentFieldsTest, AllEngines(), EngineName);
INSTANTIATE_TEST_SUITE_P(Engines, SavedSaleFieldsTest, AllEngines(), EngineName);

} // namespace
