#include "documents/DocNumber.h"
#include "documents/DocParty.h"
#include "documents/SupBillNo.h"
#include "support/AccountsFixture.h"

using namespace testsupport;
using namespace documents;

namespace {

QDate D(int y, int m, int d) { return QDate(y, m, d); }

// A company from the template with a Sales and a Purchase type, a few
// parties and some saved headers.
class DocHeaderTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        co = std::make_unique<AccountsCompany>(GetParam());
        db::Connection& c = co->Co();
        c.Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code, Act_Type, Act_Cat, Act_CA) VALUES "
                  "(201, 'Ravi Stores', 'R01', 'Customer', 'A', 0), (202, 'City Bank', 'B01', 'Bank', 'A', 0), "
                  "(203, 'Unreg Traders', 'U01', 'Customer', 'A', 0), (204, 'Sub Party', 'S01', 'Customer', 'A', 201), "
                  "(205, 'Mills Ltd', 'M01', 'Supplier', 'A', 0)");
        c.Execute("INSERT INTO AccAdr (Act_id, Add_Line1, Add_Line2, Act_Town, Act_state, Act_Ph1, Act_STD, "
                  "Act_credit, Act_CrDays, Act_DuesControlDays, Act_Mode, GSTTaxType, Act_VAT_TINNO, area_id) VALUES "
                  "(201, '', 'MG Road', 'Vizag', '37-Andhra Pradesh', '2554433', '0891', 150000, 0, 30, 1, 0, 'TIN9', 7), "
                  "(202, 'Main St', 'Block 2', 'Pune', 'Nowhere', '777', '0', 0, 10, 0, 0, 0, '', 0), "
                  "(203, 'Lane 1', '', 'Guntur', '', '', '', 0, 5, 0, 0, 2, '', 0)");
        c.Execute("INSERT INTO Areas (Area_Id, Area_Name, Salesman_Id) VALUES (7, 'East', 12)");
        // Saved headers: type 5 series "A" up to 7 (ext "B" on 7), view mode 1; type 6 (Sales too) series "A" 9.
        c.Execute("INSERT INTO Doc_Header (Doc_Id, Tt_Id, TSeries, TNo, TExtn, Doc_Type, Act_ID, Supp_Billno) VALUES "
                  "(1, 5, 'A', 3, NULL, 1, 201, NULL), (2, 5, 'A', 7, 'B', 1, 201, NULL), "
                  "(3, 6, 'A', 9, '', 1, 201, NULL), (4, 8, 'P', 1, '', 1, 205, 'AB12'), "
                  "(5, 5, 'A', 4, '', 2, 201, NULL)");
        c.Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType) VALUES (5, 'Retail', 'Sales'), (6, 'Whole', 'Sales'), "
                  "(8, 'Purchase', 'Purchase')");
        s = std::make_shared<DocSettings>();
        s->ttId = 5;
        s->vouchType = QStringLiteral("Sales");
        s->defDays = 15;
    }
    db::Connection& C() { return co->Co(); }
    std::unique_ptr<AccountsCompany> co;
    std::shared_ptr<DocSettings> s;
};

TEST_P(DocHeaderTest, NextNumberAndSeries)
{
    struct Case {
        const char* what;
        int seriesType;
        QString given;
        bool recompute, viewModes, shared;
        QString sMode;
        QString series;
        int number;
        bool locked;
    };
    const QDate date = D(2024, 4, 5);
    const Case cases[] = {
        {"first of a date series is 1", 0, "", true, false, false, "1", "05042024", 1, true},
        {"month series", 2, "", true, false, false, "1", "042024", 1, true},
        {"year series", 3, "", true, false, false, "1", "2024", 1, true},
        {"other type: empty series", 7, "A", true, false, false, "1", "", 1, true},
        {"fixed series follows its highest", 1, "A", true, false, false, "1", "A", 8, false},
        {"fixed series, empty: the type's text", 1, "", true, false, false, "1", "A", 8, false},
        {"another view mode numbers apart", 1, "A", true, false, false, "2", "A", 5, false},
        {"no recompute keeps the text", 0, "A", false, false, false, "1", "A", 8, false},
        {"Sales share one numbering", 1, "A", true, false, true, "1", "A", 10, false},
    };
    for (const Case& k : cases) {
        s->seriesType = k.seriesType;
        s->series = QStringLiteral("A");
        const NextDocNo n = GetNextDocNo(C(), *s, {k.viewModes, k.shared}, k.sMode, k.given, k.recompute, date);
        EXPECT_EQ(n.series, k.series) << k.what;
        EXPECT_EQ(n.number, k.number) << k.what;
        EXPECT_EQ(n.seriesLocked, k.locked) << k.what;
    }
    // The Z series in view mode 0 while view modes are on.
    s->seriesType = 1;
    s->zSeriesType = 0;
    EXPECT_EQ(GetNextDocNo(C(), *s, {true, false}, "0", "A", true, date).series, "05042024");
    EXPECT_EQ(GetNextDocNo(C(), *s, {true, false}, "2", "A", true, date).series, "A");
}

TEST_P(DocHeaderTest, DuplicateNumber)
{
    struct Case {
        const char* what;
        QString series;
        int number;
        QString extn;
        int own;
        bool shared;
        bool taken;
    };
    const Case cases[] = {
        {"empty extension matches a Null one", "A", 3, "", 0, false, true},
        {"extension B is another number", "A", 3, "B", 0, false, false},
        {"extension matches", "A", 7, "B", 0, false, true},
        {"empty extension does not match B", "A", 7, "", 0, false, false},
        {"the edited document is not its own duplicate", "A", 3, "", 1, false, false},
        {"the view mode is not looked at", "A", 4, "", 0, false, true},
        {"another type's number is free", "A", 9, "", 0, false, false},
        {"shared Sales numbering sees other Sales types", "A", 9, "", 0, true, true},
        {"the series is bound", "A' OR 'x'='x", 3, "", 0, false, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(DocNoExists(C(), *s, {false, k.shared}, k.series, k.number, k.extn, k.own), k.taken) << k.what;
    s->vouchType = QStringLiteral("Purchase");
    s->ttId = 8;
    EXPECT_FALSE(DocNoExists(C(), *s, {false, true}, "A", 9, "", 0)) << "sharing is for Sales only";
}

TEST(DocHeaderKeys, ExtensionRefusesZero)
{
    EXPECT_TRUE(FilterExtnKey("", 0, QLatin1Char('0')).isNull());
    EXPECT_EQ(FilterExtnKey("", 0, QLatin1Char('9')), QLatin1Char('9'));
    EXPECT_EQ(FilterExtnKey("", 0, QLatin1Char('b')), QLatin1Char('B'));
    EXPECT_TRUE(FilterExtnKey("A", 1, QLatin1Char('b')).isNull());
    EXPECT_TRUE(FilterExtnKey("A", 1, QLatin1Char('"')).isNull());
    EXPECT_EQ(FilterExtnKey("A", 1, QLatin1Char('C')), QLatin1Char('C'));
}

TEST(DocHeaderTexts, LimitBalancePhoneAndState)
{
    EXPECT_EQ(CreditLimitText(150000), "1,50,000.00 ");
    EXPECT_EQ(BalanceText(-2500, true), "2,500.00 Cr ");
    EXPECT_EQ(BalanceText(250000, false), "250,000.00 Dr ");
    EXPECT_EQ(BalanceText(0, true), "0.00 Cr ");
    EXPECT_EQ(PhoneWithStd("2554433", "0891"), "2554433 (0891)");
    EXPECT_EQ(PhoneWithStd("2554433", "0"), "2554433");
    EXPECT_EQ(PhoneWithStd("2554433", ""), "2554433");
    const QStringList states{"36-Telangana", "37-Andhra Pradesh"};
    EXPECT_EQ(SetStatename("37-andhra pradesh", "", states, "36-Telangana"), "37-Andhra Pradesh");
    EXPECT_EQ(SetStatename("Nowhere", "37-Andhra Pradesh", states, "36-Telangana"), "37-Andhra Pradesh");
    EXPECT_EQ(SetStatename("Nowhere", "", states, "36-Telangana"), "36-Telangana");
}

TEST_P(DocHeaderTest, LoadPartyFillsHeaderAndModes)
{
    s->dbSave = 1;
    s->billMode = 1;
    StockDocument doc(s);
    doc.header.date = D(2024, 4, 5);
    doc.header.dueDate = doc.header.date;
    const QStringList states{"36-Telangana", "37-Andhra Pradesh"};
    const LoadPartyResult r = LoadParty(C(), doc, 201, {false, "1", false, true, "36-Telangana", false}, states);
    ASSERT_TRUE(r.found);
    const PartyFields& p = doc.header.party;
    EXPECT_EQ(doc.header.partyId, 201);
    EXPECT_EQ(p.name, "Ravi Stores");
    EXPECT_EQ(p.code, "R01");
    EXPECT_EQ(p.address, "MG Road");
    EXPECT_EQ(p.phone, "2554433 (0891)");
    EXPECT_EQ(p.state, "37-Andhra Pradesh");
    EXPECT_TRUE(r.tinColoured);
    EXPECT_EQ(r.selectMode, 1) << "BillMode 1 takes the account's Act_Mode";
    EXPECT_EQ(doc.header.mode, 1);
    EXPECT_EQ((r.modeVisible), (std::array<int, 4>{1, 1, 0, -1}));
    EXPECT_TRUE(r.areaFound);
    EXPECT_EQ(doc.header.salesmanId, 12);
    // Balance side: limit, dues days; credit days 0 take the type's 15.
    EXPECT_EQ(CreditLimitText(doc.header.creditLimit), "1,50,000.00 ");
    EXPECT_EQ(doc.header.duesControlDays, 30);
    EXPECT_EQ(doc.header.creditDays, 15);
    EXPECT_EQ(doc.header.dueDate, D(2024, 4, 20));
    EXPECT_TRUE(r.errors.empty());

    // DBSave 0: a bank selects Credit Card; both address lines; a state not
    // listed keeps the previous one; a zero STD code adds nothing.
    s->dbSave = 0;
    StockDocument bank(s);
    bank.header.date = D(2024, 4, 5);
    const LoadPartyResult b = LoadParty(C(), bank, 202, {false, "1", false, true, "36-Telangana", false}, states);
    EXPECT_EQ(b.selectMode, 3);
    EXPECT_EQ((b.modeVisible), (std::array<int, 4>{1, 1, 0, 1}));
    EXPECT_EQ(bank.header.party.address, "Main St\r\nBlock 2");
    EXPECT_EQ(bank.header.party.phone, "777");
    EXPECT_EQ(bank.header.party.state, "36-Telangana");
    EXPECT_EQ(bank.header.creditDays, 10);

    // A sub-account with the sub book off: Cash only.
    StockDocument sub(s);
    sub.header.date = D(2024, 4, 5);
    const LoadPartyResult sr = LoadParty(C(), sub, 204, {false, "1", false, true, "36-Telangana", false}, states);
    EXPECT_EQ(sr.selectMode, 0);
    EXPECT_EQ((sr.modeVisible), (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(sub.header.party.gstType, 0) << "no address row reads as Registered";
    // No such account: nothing.
    EXPECT_FALSE(LoadParty(C(), sub, 999, {}, states).found);
}

TEST_P(DocHeaderTest, DueDateOnlyOnNewDocuments)
{
    StockDocument doc(s);
    doc.header.mode = 1;
    doc.header.date = D(2024, 4, 5);
    doc.header.dueDate = D(2024, 4, 6);
    PartyOptions o;
    o.edited = true;
    ShowPartyBalance(C(), doc, 201, o);
    EXPECT_EQ(doc.header.creditDays, 15);
    EXPECT_EQ(doc.header.dueDate, D(2024, 4, 6)) << "an edited document keeps its due date";
    o.edited = false;
    ShowPartyBalance(C(), doc, 201, o);
    EXPECT_EQ(doc.header.dueDate, D(2024, 4, 20));
}

TEST_P(DocHeaderTest, BalanceUpToTheDocumentDate)
{
    co->Post(D(2024, 4, 2), 201, 5000, "D", 1, 1);
    co->Post(D(2024, 4, 5), 201, 7500, "C", 2, 1);
    co->Post(D(2024, 4, 6), 201, 1000, "C", 3, 1);  // after the document date
    co->Post(D(2024, 4, 3), 201, 999, "D", 4, 0);   // series 0
    co->Post(D(2024, 4, 3), 6, 800, "D", 5, 1);
    co->Post(D(2024, 4, 4), 6, 300, "C", 6, 1);
    PartyOptions o{true, "3"};
    PartyBalance b = ReadPartyBalance(C(), 201, D(2024, 4, 5), o);
    EXPECT_DOUBLE_EQ(b.balance, -2500);
    EXPECT_EQ(BalanceText(b.balance, true), "2,500.00 Cr ");
    o.sMode = "0";
    EXPECT_DOUBLE_EQ(ReadPartyBalance(C(), 201, D(2024, 4, 5), o).balance, -1501);
    EXPECT_DOUBLE_EQ(ReadPartyBalance(C(), 6, D(2024, 4, 5), PartyOptions{}).balance, 500);
}

TEST_P(DocHeaderTest, PickWarningsAndPickList)
{
    auto texts = [](const std::vector<PartyMessage>& m) {
        QStringList out;
        for (const auto& x : m)
            out << x.title + "|" + x.text;
        return out;
    };
    EXPECT_EQ(texts(PartyPickMessages(C(), *s, 203)),
              QStringList{"Un-Registered Account|You are selected  'Un-Registered' Account"});
    EXPECT_EQ(texts(PartyPickMessages(C(), *s, 201)),
              (QStringList{"GST Registerd Account|You are selected  'GST Registered' Account",
                           "|You  Must  Select  Non  Vat Account"}));
    s->wholesale = true;
    EXPECT_EQ(texts(PartyPickMessages(C(), *s, 202)).last(), "|You  Must  Select   Vat Account");
    // Under GST the GSTIN registers a party, not the VAT number.
    s->gstOn = true;
    EXPECT_EQ(texts(PartyPickMessages(C(), *s, 202)).last(), "|You  Must  Select   Vat Account");
    C().Execute("UPDATE AccAdr SET GSTIN = '27AAACA1234B1Z2' WHERE Act_id = 202");
    EXPECT_EQ(texts(PartyPickMessages(C(), *s, 202)),
              QStringList{"GST Registerd Account|You are selected  'GST Registered' Account"});
    s->wholesale = false;
    EXPECT_EQ(texts(PartyPickMessages(C(), *s, 201)),
              QStringList{"GST Registerd Account|You are selected  'GST Registered' Account"});
    EXPECT_EQ(texts(PartyPickMessages(C(), *s, 202)).last(), "|You  Must  Select  Non  Vat Account");
    s->gstOn = false;

    // The pick list in Credit Card mode offers only banks; other modes none.
    const lists::PickQuery q = PartyAccountQuery(*s);
    for (int mode : {3, 1}) {
        QString filter;
        QVariantList params;
        PartyModeFilter(mode, filter, params);
        const lists::Statement st = lists::AccountListStatement(q, {}, filter, 0, params);
        QStringList names;
        for (db::Recordset rs = C().OpenRecordset(st.sql, st.params); !rs.Eof(); rs.MoveNext())
            names << rs.GetString("Name");
        if (mode == 3)
            EXPECT_EQ(names, QStringList{"City Bank"});
        else
            EXPECT_TRUE(!names.contains("City Bank") && names.contains("Ravi Stores")) << names.join(",").toStdString();
    }
}

TEST_P(DocHeaderTest, ModeSwitchAndUnlinking)
{
    StockDocument doc(s);
    doc.flags.mGridReady = true;
    doc.header.party.name = QStringLiteral("Walk-in");
    // To Credit with no party: the picker opens and the typed party goes.
    ModeSwitch m = OnModeChanged(doc, 1, false, false);
    EXPECT_TRUE(m.openPicker);
    EXPECT_TRUE(doc.header.party.name.isEmpty());
    EXPECT_FALSE(m.partyFieldsEnabled);
    EXPECT_TRUE(m.dueDateVisible);
    // A party picked; back to Cash keeps its id and name.
    doc.header.partyLoading = true;
    LoadParty(C(), doc, 201, {}, {});
    doc.header.partyLoading = false;
    m = OnModeChanged(doc, 0, false, false);
    EXPECT_FALSE(m.openPicker);
    EXPECT_TRUE(m.showCashBalance);
    EXPECT_EQ(doc.header.partyId, 201);
    EXPECT_EQ(doc.header.party.name, "Ravi Stores");
    // Typing the town in Cash mode unlinks the account, keeping the text.
    EXPECT_TRUE(ClearPartyAccount(doc));
    EXPECT_EQ(doc.header.partyId, 0);
    EXPECT_TRUE(doc.header.party.code.isEmpty());
    EXPECT_EQ(doc.header.party.name, "Ravi Stores");
    // Not while loading, nor in Credit mode.
    doc.header.partyId = 201;
    doc.header.partyLoading = true;
    EXPECT_FALSE(ClearPartyAccount(doc));
    doc.header.partyLoading = false;
    OnModeChanged(doc, 1, false, false);
    EXPECT_FALSE(ClearPartyAccount(doc));
    EXPECT_EQ(doc.header.partyId, 201);
    // Credit card: card tab, no ledger buttons; installments only for Sales on credit.
    m = OnModeChanged(doc, 3, false, true);
    EXPECT_TRUE(m.cardTab);
    EXPECT_FALSE(m.ledgerButtons);
    EXPECT_EQ(m.installments, 0);
    EXPECT_EQ(OnModeChanged(doc, 1, false, true).installments, 1);
}

TEST_P(DocHeaderTest, SupplierBillNumber)
{
    s->vouchType = QStringLiteral("Purchase");
    s->ttId = 8;
    auto count = [&](SupBillOptions o, const QString& no, int party, int own) {
        return static_cast<int>(CheckSupBillNo(C(), *s, o, no, party, own).size());
    };
    EXPECT_EQ(count({true, false}, "AB12", 205, 0), 1);
    EXPECT_EQ(CheckSupBillNo(C(), *s, {true, false}, "AB12", 0, 0)[0].text,
              "AB12 - Supplier Bill No. was Already Exists. Please Check once...");
    EXPECT_EQ(count({true, true}, "AB12", 205, 0), 2) << "both, company-wide first";
    EXPECT_EQ(count({true, true}, "AB12", 205, 4), 0) << "its own document";
    EXPECT_EQ(count({true, true}, "AB'12", 205, 0), 0) << "compared as typed";
    EXPECT_EQ(count({false, true}, "AB12", 201, 0), 0) << "another supplier";
    EXPECT_EQ(count({false, true}, "AB12", 0, 0), 0) << "no party";
    EXPECT_EQ(count({true, true}, "   ", 205, 0), 0) << "blanks";
    s->vouchType = QStringLiteral("Sales");
    EXPECT_EQ(count({true, true}, "AB12", 205, 0), 0) << "Sales never";
}

TEST_P(DocHeaderTest, ClearForNewDocKeepsWhatRepeats)
{
    s->seriesType = 0;
    StockDocument doc(s);
    DocHeader& h = doc.header;
    h.date = D(2024, 4, 5);
    h.series = "05042024";
    h.tno = 1;
    h.extn = "B";
    h.mode = 1;
    h.salesmanId = 12;
    h.spId = 3;
    h.branchId = 2;
    h.docId = 44;
    h.partyId = 201;
    h.party.name = "Ravi Stores";
    h.narration = "n";
    h.balanceShown = true;
    h.duesControlDays = 30;
    for (int i = 0; i < 3; ++i)
        doc.lines.Line(doc.lines.AddRow()).itemId = 9;
    ClearForNewDoc(doc, 5);
    EXPECT_EQ(h.date, D(2024, 4, 5));
    EXPECT_EQ(h.series, "05042024");
    EXPECT_EQ(h.mode, 1);
    EXPECT_EQ(h.salesmanId, 12);
    EXPECT_EQ(h.spId, 3);
    EXPECT_EQ(h.branchId, 2);
    EXPECT_EQ(h.docId, 0);
    EXPECT_EQ(h.partyId, 0);
    EXPECT_TRUE(h.party.name.isEmpty());
    EXPECT_EQ(h.party.gstType, 2);
    EXPECT_TRUE(h.extn.isEmpty());
    EXPECT_FALSE(h.balanceShown);
    EXPECT_EQ(h.duesControlDays, 0);
    ASSERT_EQ(doc.lines.LineCount(), 5);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(doc.lines.Line(r).itemId, 0);
        EXPECT_EQ(doc.lines.DisplayText(r, linecol::SNo), QString::number(r) + ".");
    }
    // The next number of the kept series.
    C().Execute("INSERT INTO Doc_Header (Doc_Id, Tt_Id, TSeries, TNo, Doc_Type) VALUES (44, 5, '05042024', 1, 1)");
    EXPECT_EQ(GetNextDocNo(C(), *s, {}, "1", h.series, true, h.date).number, 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, DocHeaderTest, AllEngines(), EngineName);

} // namespace
