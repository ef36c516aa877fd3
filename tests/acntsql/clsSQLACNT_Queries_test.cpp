// Voucher, register, outstanding, payment, interest and reminder queries
// over the small company, on both engines.
#include "AcntSqlFixture.h"

using namespace acntsqlfixture;

namespace {

QStringList Column(db::Recordset rs, const QString& name)
{
    QStringList out;
    for (; !rs.Eof(); rs.MoveNext())
        out << rs.GetString(name);
    return out;
}

// Documents, types, registers and reminders beside the small company's postings.
void AddDocuments(AccountsCompany& co)
{
    db::Connection& c = co.Co();
    auto type = [&](int id, const char* name, const char* vouch, const char* shortName, int inward) {
        c.Execute("DELETE FROM TTYPES WHERE TT_ID = ?", {id});
        c.Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, TType_Short, InWard, SalesType) VALUES (?, ?, ?, ?, ?, 3)",
                  {id, name, vouch, shortName, inward});
    };
    type(901, "Receipt", "Receipts", "RCT", -1);
    type(902, "Sale", "Sales", "SAL", 0);
    auto doc = [&](int id, const QDate& d, int tt, const char* series, int no, int party, int mode, double amt,
                   const QVariant& due = QVariant(), int salesman = 1, const char* narr = "") {
        c.Execute("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Doc_DueDate, Tt_Id, TSeries, TNo, TExtn, Act_ID, Mode, "
                  "Bill_Amt, Salesman_Id, Branch_Id, Narration, Doc_Type) VALUES (?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?, 1, ?, 1)",
                  {id, d, due.isValid() ? due : QVariant(QMetaType(QMetaType::QDate)), tt, series, no, party, mode, amt,
                   salesman, narr});
    };
    // Receipts of series "A", numbers 3 to 10 (one of them by the sub mode), and the small company's sale 2.
    for (int n = 3; n <= 10; ++n)
        doc(100 + n, D(2024, 6, n), 901, "A", n, 10001, n == 4 ? 2 : 0, 100.0 * n);
    doc(2, D(2024, 5, 10), 902, "S", 1, 10001, 1, 20000, D(2024, 6, 9));
    doc(7, D(2024, 9, 1), 902, "S", 2, 10002, 1, 3000);
    c.Execute("INSERT INTO SALESMEN (Salesman_Id, SalesMan_Name, Salesman_Short) VALUES (1, 'Mohan', 'MOH')");
    c.Execute("INSERT INTO Areas (Area_Id, Area_Name, Usage_Type) VALUES (1, 'West', 0)");
    c.Execute("UPDATE AccAdr SET area_id = 1, Act_Ph1 = '', Act_Ph2 = '98220' WHERE Act_id = 10001");
    c.Execute("UPDATE Accmst SET Act_Type = 'Cash' WHERE Act_Id = 6");
    c.Execute("UPDATE Accmst SET Act_Type = 'Bank' WHERE Act_Id = 10007");
    c.Execute("UPDATE Accmst SET Act_Type = 'Customer' WHERE Act_Id IN (10001, 10002)");
    c.Execute("UPDATE Accmst SET Act_Code = CAST(20000 - Act_Id AS TEXT) WHERE Act_Id > 10000");
    // Receipt 105 in the main book: 950 received, 50 discount; its cash line; the same in the sub book.
    int sr = 900;
    auto line = [&](const char* book, int doc, int act, int contra, double amt, double dis, const char* type) {
        c.Execute(QStringLiteral("INSERT INTO %1 (Sr_No, TRdate, Act_ID, Contra_Id, Amount, Discount, Type, Doc_ID, "
                                 "Doc_Type, Div_No) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, 1)")
                      .arg(QLatin1String(book)),
                  {++sr, D(2024, 6, doc - 100), act, contra, amt, dis, type, doc});
    };
    line("daybook", 105, 10001, 6, 950, 50, "R");
    line("TCBOOK", 105, 10001, 6, 950, 50, "R");
    line("daybook", 104, 10001, 6, 400, 0, "R");  // the sub-mode receipt
    line("daybook", 106, 10001, 10004, 600, 0, "R"); // contra neither cash nor bank
    line("daybook", 107, 10001, 6, 500, 0, "R");
    line("daybook", 108, 10006, 6, 500, 0, "P");
    // Analysis parameters on receipts 103 and 105.
    c.Execute("INSERT INTO APM_MASTER (apm_id, apm_name, rec_higher, Act_ID) VALUES (1, 'Dealer''s Margin', 0, 10001), "
              "(2, 'Freight', 0, 10001), (3, 'Freight', 0, 10002)");
    c.Execute("INSERT INTO APM_VALUES (DOC_ID, Ln_No, apm_id, apm_value) VALUES (103, 0, 1, 10), (105, 0, 2, 5), "
              "(105, 0, 3, 7), (104, 0, 1, 2.5)");
}

// Schedules, document parameters, tax types, instalments, a purchase bill
// and a sub account's sub-book rows, beside AddDocuments.
void AddRegistersAndSubBook(AccountsCompany& co)
{
    db::Connection& c = co.Co();
    c.Execute("DELETE FROM TTYPES WHERE TT_ID IN (903, 904)");
    c.Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, TType_Short, InWard, SalesType) VALUES "
              "(903, 'Purchase', 'Purchase', 'PUR', -1, 0), (904, 'Journal', 'Journal', 'JNL', -1, 0)");
    c.Execute("INSERT INTO Doc_Header (Doc_Id, Doc_Date, Tt_Id, TSeries, TNo, TExtn, Act_ID, Mode, Bill_Amt, Branch_Id, "
              "Narration, Doc_Type, Supp_Billno) VALUES (4, ?, 903, 'P', 1, '', 10003, 1, 12000.25, 1, 'Cloth', 1, 'CM-9'), "
              "(201, ?, 904, 'J', 1, '', 0, 1, 0, 1, 'Rent provision', 1, NULL)",
              {D(2024, 7, 15), D(2024, 7, 20)});
    c.Execute("UPDATE Doc_Header SET Supp_Billno = 'B-2' WHERE Doc_Id = 2");
    c.Execute("UPDATE Doc_Header SET Supp_Billno = '' WHERE Doc_Id = 7");
    c.Execute("UPDATE Doc_Header SET fstype = 'S', Van_Id = 1 WHERE Doc_Id = 108");
    c.Execute("UPDATE Accmst SET Act_TT = 'Sales First', Act_ST = 53 WHERE Act_Id = 10004");
    c.Execute("UPDATE Accmst SET Act_TT = 'Second Purchase' WHERE Act_Id = 10005");
    c.Execute("UPDATE Accmst SET Act_ST = 51 WHERE Act_Id = 10002");
    c.Execute("INSERT INTO Tax_Rates (Act_id, Cst, sst, act_commadity, Add_TaxRate, Sur_Charge) VALUES (10004, 2, 5, 'Cloth', 1, 0)");
    // Sale 2 in two instalments; its lines, the first of a group.
    c.Execute("INSERT INTO Doc_Split (Doc_ID, Split_No, Split_Amt, Split_Date, Split_DueDate) VALUES "
              "(2, 0, 10000, ?, ?), (2, 1, 10000, ?, ?)",
              {D(2024, 5, 10), D(2024, 6, 9), D(2024, 5, 10), D(2024, 7, 9)});
    c.Execute("INSERT INTO Groups (Grp_Id, GRP_NAME) VALUES (901, 'Cloth')");
    c.Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, GRP_ID) VALUES (901, 1, 901)");
    c.Execute("INSERT INTO Stock_Delv (Delv_Id, Doc_Id, Lnno, Ic_Id) VALUES (1, 2, 1, 901), (2, 2, 2, 901), (3, 7, 1, 901)");
    // Document parameter 1 declared by the receipt type; parameter 2 is not.
    c.Execute("INSERT INTO Ttype_Prm (Tt_id, Pid, Pname) VALUES (901, 1, 'Bank')");
    c.Execute("INSERT INTO PVALUES (Doc_Id, PM_ID, Value) VALUES (103, 1, 'SBI'), (104, 1, 'SBI'), (105, 1, 'HDFC'), "
              "(106, 2, 'x')");
    // A monthly schedule of the journal type, posted twice.
    c.Execute("INSERT INTO SHEDULE (SID, sdate, dateto, Amount, Dracc, Cracc, Narration, Period, Tid, Doc_Type) VALUES "
              "(1, ?, ?, 500, 10006, 6, 'Rent', 'Monthly', 904, 1)",
              {D(2024, 6, 1), D(2024, 12, 31)});
    c.Execute("INSERT INTO shedtran (tid, sid, \"date\") VALUES (1, 1, ?), (2, 1, ?)", {D(2024, 7, 1), D(2024, 8, 1)});
    // Sub account 10008 of Arun: two receipt rows of receipt 105 in the sub
    // book, of series classes 1 and 2.
    co.AddAccount(10008, QStringLiteral("Arun Branch"), QStringLiteral("A"), 14);
    c.Execute("UPDATE Accmst SET Act_CA = 10001 WHERE Act_Id = 10008");
    c.Execute("INSERT INTO TCBOOK (Sr_No, TRdate, Act_ID, Amount, Discount, Type, Doc_ID, Doc_Type, Div_No) VALUES "
              "(990, ?, 10008, 300, 10, 'R', 105, 2, 1), (991, ?, 10008, 200, 0, 'R', 105, 1, 1)",
              {D(2024, 6, 5), D(2024, 6, 5)});
    c.Execute("INSERT INTO reminders (remid, remdt, remtime, reminder) VALUES (11, ?, '12:00 AM', 'midnight'), "
              "(12, ?, '11:59 PM', 'late')",
              {QDate::currentDate(), QDate::currentDate()});
}

class AccountingQueries : public testsupport::AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        if (IsSkipped())
            return;
        co->SmallCompany();
        AddDocuments(*co);
        b = Builder(co->Co());
    }
    db::Connection& C() { return co->Co(); }
    clsSQLACNT b;
};
} // namespace

TEST_P(AccountingQueries, VoucherListsAndNextNumber)
{
    struct Case {
        const char* what;
        int fromNo, toNo;
        QStringList numbers;
    };
    const Case cases[] = {
        {"FromNo 0: no number condition", 0, 0, {"10", "9", "8", "7", "6", "5", "4", "3"}},
        {"5 and 0: from 5 on", 5, 0, {"10", "9", "8", "7", "6", "5"}},
        {"5 and 9: 5 to 9", 5, 9, {"9", "8", "7", "6", "5"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Column(Open(C(), b.GetFINVOU001("A", 901, D(2024, 4, 1), D(2025, 3, 31), {}, c.fromNo, c.toNo)),
                         "TNo"),
                  c.numbers)
            << c.what;
    db::Recordset rs = Open(C(), b.GetFINVOU001("A", 901, D(2024, 6, 3), D(2024, 6, 3), {}, 0, 0));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.GetString("name"), "Arun Traders");
    EXPECT_EQ(rs.GetString("docdate"), "03/Jun/2024");
    EXPECT_EQ(rs.GetString("docmentno"), "A 3");

    // Next number: the series without regard to case; an unused series reads Null.
    EXPECT_EQ(C().Scalar(b.GetFINVOU003("a", 901).text, b.GetFINVOU003("a", 901).values).toInt(), 10);
    EXPECT_TRUE(C().Scalar(b.GetFINVOU003("Z", 901).text, b.GetFINVOU003("Z", 901).values).isNull());
    b.DbtypeName = 2;
    EXPECT_TRUE(b.GetFINVOU003("a", 901).IsEmpty());
}

TEST_P(AccountingQueries, AccountPickList)
{
    const acntsql::AccountChoice parties{{"Customer"}, {}};
    // By code (20000 - id: Bala first), else by name (Arun first).
    EXPECT_EQ(Column(Open(C(), b.GetREC008(acntsql::Book::DayBook, parties, {}, 1)), "Act_Name"),
              QStringList({"Bala Stores", "Arun Traders"}));
    EXPECT_EQ(Column(Open(C(), b.GetREC008(acntsql::Book::DayBook, parties, {}, 0)), "Act_Name"),
              QStringList({"Arun Traders", "Bala Stores"}));
    // Arun: 5000 + 20000 - 15000 - receipts 950 + 400 + 600 + 500; an account without rows: 0.00 Dr.
    db::Recordset rs = Open(C(), b.GetREC008(acntsql::Book::DayBook, parties, {}, 0));
    EXPECT_EQ(rs.GetString("balance"), "7550.00 Dr");
    rs = Open(C(), b.GetREC008(acntsql::Book::TcBook, {{"Customer"}, {10001}}, {}, 0));
    EXPECT_EQ(rs.GetString("balance"), "0.00 Dr");
    rs = Open(C(), b.GetREC008(acntsql::Book::TcBook, {{"Customer"}, {10002}}, {}, 0));
    EXPECT_EQ(rs.GetString("balance"), "950.00 Cr");
    // Only branch 2's rows count.
    rs = Open(C(), b.GetREC008(acntsql::Book::DayBook, {{"Customer"}, {10001}}, Filter{QString(), 2}, 0));
    EXPECT_EQ(rs.GetString("balance"), "1200.00 Dr");
}

TEST_P(AccountingQueries, BillWiseOutstanding)
{
    acntsql::OutstandingQuery q;
    q.parties = {10001, 10002, 10003};
    q.asOn = D(2025, 3, 31);
    // Every bill of the receivable side, settled or not, by party and newest first.
    db::Recordset rs = Open(C(), b.GetOUTW004(q));
    QStringList bills;
    for (; !rs.Eof(); rs.MoveNext())
        bills << QStringLiteral("%1:%2").arg(rs.GetInt("Act_id")).arg(rs.GetDouble("Amount"));
    // Chetan's payment of 8000 is a debit, so it stands on this side too.
    EXPECT_EQ(bills, QStringList({"10001:20000", "10001:5000", "10002:1200", "10002:3000", "10003:8000"}));
    // Balances: Chetan (a creditor) has none on this side.
    rs = Open(C(), b.GetOUTW003(q));
    QStringList bal;
    for (; !rs.Eof(); rs.MoveNext())
        bal << QStringLiteral("%1:%2").arg(rs.GetInt("Act_id")).arg(rs.GetDouble("Balance"));
    EXPECT_EQ(bal, QStringList({"10001:7550", "10002:4200"}));
    EXPECT_EQ(Column(Open(C(), b.GetOUTW007(q)), "Act_id"), QStringList({"10001", "10002"}));
    // Salesman 1's documents and the openings only: Arun's sale 2 and opening, Bala's sale 7.
    q.salesmen = {1};
    EXPECT_EQ(Column(Open(C(), b.GetOUTW004(q)), "Amount"), QStringList({"20000", "5000", "3000"}));
    q.salesmen = {2};
    EXPECT_EQ(Column(Open(C(), b.GetOUTW004(q)), "Amount"), QStringList({"5000"}));
    // Due-date basis: sale 2 falls due 9 June.
    q.salesmen = {};
    q.docDate = false;
    q.asOn = D(2024, 6, 1);
    EXPECT_EQ(Column(Open(C(), b.GetOUTW004(q)), "Amount"), QStringList({"5000"}));
    q.parties = {};
    EXPECT_TRUE(b.GetOUTW003(q).IsEmpty());

    // A run's open bills: sale 2 with 12000 settled.
    const int sale2 = C().Scalar("SELECT Sr_No FROM daybook WHERE Doc_ID = 2 AND Act_ID = 10001").toInt();
    acntsql::AgeingQuery a;
    a.asOn = D(2024, 6, 9);
    a.tagId = 7;
    a.groupNo = 0;
    a.settled = {{sale2, 12000.0}};
    rs = Open(C(), b.GetOUTW010(a));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.FieldCount(), 23);
    EXPECT_EQ(rs.GetInt("Tag"), 7);
    EXPECT_EQ(rs.GetInt("Groupno"), 0);
    EXPECT_EQ(rs.GetDouble("Adjusted"), 12000);
    EXPECT_EQ(rs.GetInt("Age"), 30);
    EXPECT_EQ(rs.GetString("Accname"), "10/May/2024");
    EXPECT_EQ(rs.GetString("indx"), "S1");
    a.settled = {{sale2, 20000.0}};
    EXPECT_EQ(Open(C(), b.GetOUTW010(a)).RecordCount(), 0);
    a.settled = {};
    EXPECT_TRUE(b.GetOUTW010(a).IsEmpty());
}

TEST_P(AccountingQueries, ReceiptAndPaymentRegisters)
{
    const QDate from(2024, 6, 5), to(2024, 6, 8);
    auto amounts = [&](const acntsql::Statement& s) {
        QStringList out;
        for (db::Recordset rs = Open(C(), s); !rs.Eof(); rs.MoveNext())
            out << QStringLiteral("%1/%2/%3/%4")
                       .arg(rs.GetInt("Doc_Id"))
                       .arg(rs.GetDouble("billamount"))
                       .arg(rs.GetDouble("netAmount"))
                       .arg(rs.GetString("Mode"));
        return out;
    };
    // The main book adds the discount to the bill; the sub book takes it off the net.
    EXPECT_EQ(amounts(b.GetRecReg001(from, to, true, acntsql::Book::DayBook, {1}, {})),
              QStringList({"105/1000/950/Cash", "107/500/500/Cash"}));
    EXPECT_EQ(amounts(b.GetRecReg001(from, to, false, acntsql::Book::TcBook, {1}, {})), QStringList({"105/950/900/Cash"}));
    EXPECT_EQ(amounts(b.GetRecReg002(D(2024, 6, 4), D(2024, 6, 4), true, acntsql::Book::DayBook, {1}, {})),
              QStringList({"104/400/400/Sub"}));
    // Series: receipts take D and R lines, payments C and P.
    EXPECT_EQ(amounts(b.GetRecReg003(from, to, true, acntsql::Book::DayBook, {"A"}, {901}, {}, true)),
              QStringList({"105/1000/950/Cash", "106/600/600/Cash", "107/500/500/Cash"}));
    EXPECT_EQ(amounts(b.GetRecReg003(from, to, true, acntsql::Book::DayBook, {"A"}, {901}, {}, false)),
              QStringList({"108/500/500/Cash"}));
    EXPECT_TRUE(b.GetRecReg001(from, to, true, acntsql::Book::DayBook, {}, {}).IsEmpty());
    EXPECT_EQ(Column(Open(C(), b.GetRecReg004({}, D(2024, 4, 1), D(2024, 9, 30), {})), "Tseries").size(), 2);
}

TEST_P(AccountingQueries, PaymentsInterestAndAnalysis)
{
    // Receipts of exactly 500: the R line of 107 only (108 is a payment).
    db::Recordset rs = Open(C(), b.GetPAY001(D(2024, 4, 1), D(2025, 3, 31), 500, 500, true, {}, false));
    EXPECT_EQ(Column(rs, "amount"), QStringList({"500"}));
    // Cash debits count as receipts; bank ones only with the bank option.
    EXPECT_EQ(Open(C(), b.GetPAY001(D(2024, 4, 1), D(2024, 4, 1), 0, 1e9, true, {}, false)).RecordCount(), 1);
    EXPECT_EQ(Open(C(), b.GetPAY001(D(2024, 4, 1), D(2024, 4, 1), 0, 1e9, true, {}, true)).RecordCount(), 2);

    // Interest: the document-date form of trade type 5 has no type column.
    rs = Open(C(), b.GetINT003(10001, D(2024, 4, 1), D(2025, 3, 31), acntsql::Book::DayBook, true, 5, {}));
    EXPECT_FALSE(rs.HasField("ttype_short"));
    EXPECT_EQ(rs.GetDate("doc_duedate1"), D(2024, 4, 1));
    rs = Open(C(), b.GetINT003(10001, D(2024, 4, 1), D(2025, 3, 31), acntsql::Book::DayBook, true, 0, {}));
    EXPECT_TRUE(rs.HasField("ttype_short"));
    // Due-date form: sale 2 (due 9 June) falls in June.
    rs = Open(C(), b.GetINT003(10001, D(2024, 6, 9), D(2024, 6, 9), acntsql::Book::DayBook, false, 0, {}));
    EXPECT_EQ(Column(rs, "Amount"), QStringList({"20000"}));
    EXPECT_DOUBLE_EQ(C().Scalar(b.GetINT001(10003, D(2024, 8, 2), acntsql::Book::DayBook, {}).text,
                                b.GetINT001(10003, D(2024, 8, 2), acntsql::Book::DayBook, {}).values)
                         .toDouble(),
                     -4000.25);
    // Depreciation split at 1 September of the year's first calendar year.
    auto dep = [&](const acntsql::Statement& s) { return C().Scalar(s.text, s.values).toDouble(); };
    EXPECT_DOUBLE_EQ(dep(b.GetDEP001(10002, D(2024, 4, 1), {})), 0);
    EXPECT_DOUBLE_EQ(dep(b.GetDEP002(10002, D(2024, 4, 1), {})), 4200);
    EXPECT_DOUBLE_EQ(dep(b.GetDEP003(10001, D(2024, 5, 1), {})), 5000);

    // The crosstab: one column per parameter name, "Dealer's Margin" its own.
    const acntsql::Statement x = b.GetAPM003(C(), {1, 2, 3}, D(2024, 6, 1), D(2024, 6, 30), {});
    rs = Open(C(), x);
    ASSERT_EQ(rs.FieldCount(), 4);
    EXPECT_EQ(rs.FieldName(2), "Dealer's Margin");
    EXPECT_EQ(rs.FieldName(3), "Freight");
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext())
        rows << QStringLiteral("%1:%2:%3:%4")
                    .arg(rs.GetString("Act_Name"))
                    .arg(rs.GetDouble("totvalue"))
                    .arg(rs.Field(2).toDouble())
                    .arg(rs.Field(3).toDouble());
    rows.sort();
    EXPECT_EQ(rows, QStringList({"Arun Traders:17.5:12.5:5", "Bala Stores:7:0:7"}));
    EXPECT_EQ(Open(C(), b.GetAPM003(C(), {1}, D(2025, 1, 1), D(2025, 1, 31), {})).RecordCount(), 0);
    EXPECT_TRUE(b.GetAPM003(C(), {}, D(2024, 6, 1), D(2024, 6, 30), {}).IsEmpty());
    EXPECT_FALSE(C().TableExists("q1"));
    rs = Open(C(), b.GetAPM006({1, 2, 3}, D(2024, 4, 1), D(2025, 3, 31), {}));
    EXPECT_EQ(rs.FieldCount(), 15);
}

TEST_P(AccountingQueries, RemindersNarrationsAndLists)
{
    auto run = [&](const acntsql::Statement& s) { C().Execute(s.text, s.values); };
    run(b.getRemind006(1, D(2024, 6, 5), QTime(9, 5), "Ram's order"));
    run(b.getRemind006(2, D(2024, 6, 5), QTime(13, 30), "Call bank"));
    run(b.getRemind006(3, D(2024, 6, 5), QTime(8, 0), "Open shop"));
    // At 10:15 AM: 09:05 AM and 08:00 AM are due, 01:30 PM is not (as text it sorts first).
    EXPECT_EQ(Column(Open(C(), b.getRemind001(D(2024, 6, 5), QTime(10, 15))), "reminder"),
              QStringList({"Ram's order", "Open shop"}));
    EXPECT_EQ(Column(Open(C(), b.getRemind001(D(2024, 6, 5), QTime(13, 30))), "remid"), QStringList({"2", "1", "3"}));
    EXPECT_EQ(Column(Open(C(), b.getRemind003(D(2024, 6, 5))), "dt"),
              QStringList({"05/Jun/2024", "05/Jun/2024", "05/Jun/2024"}));
    run(b.getRemind002(D(2024, 6, 6), QTime(0, 30), 3));
    run(b.getRemind005(D(2024, 6, 6), QTime(12, 0), "Noon's call", 2));
    EXPECT_EQ(Column(Open(C(), b.getRemind003(D(2024, 6, 6))), "tm"), QStringList({"12:30 AM", "12:00 PM"}));
    EXPECT_EQ(C().Scalar("SELECT reminder FROM reminders WHERE remid = 2").toString(), "Noon's call");

    run(b.getNarr001(4, "Paid o'clock", QString(), 0, D(2024, 6, 5)));
    EXPECT_TRUE(C().Scalar("SELECT Act_Name FROM NrMast WHERE Narration = 'Paid o''clock'").isNull());

    // The account list never shows 1 to 8.
    db::Recordset rs = Open(C(), b.GetACNT001(false, 0));
    for (; !rs.Eof(); rs.MoveNext())
        EXPECT_GT(rs.GetInt("Act_Id"), 8);
    EXPECT_EQ(Column(Open(C(), b.GetACNT001(true, 1)), "Name"), QStringList({"Bala Stores", "Arun Traders"}));
    // Address list: the second phone when the first is empty.
    rs = Open(C(), b.GetAdlist001({1}, {}, 1, "Customer"));
    EXPECT_EQ(rs.FieldCount(), 15);
    EXPECT_EQ(Column(rs, "phone"), QStringList({"98220"}));
    EXPECT_EQ(Open(C(), b.GetAdlist001({}, {"Pune", "Mumbai"}, 2, {})).RecordCount(), 2);
    EXPECT_TRUE(b.GetAdlist001({}, {}, 0, {}).IsEmpty());
    EXPECT_EQ(C().Scalar(b.GetDoctype000(105).text, b.GetDoctype000(105).values).toInt(), -1);
    EXPECT_EQ(C().Scalar(b.GetDoctype000(2).text, b.GetDoctype000(2).values).toInt(), 3);
}

namespace {
class MoreAccountingQueries : public AccountingQueries {
protected:
    void SetUp() override
    {
        AccountingQueries::SetUp();
        if (IsSkipped())
            return;
        AddRegistersAndSubBook(*co);
    }
    QVariant One(const acntsql::Statement& st, const char* col)
    {
        db::Recordset rs = Open(C(), st);
        return rs.Eof() ? QVariant() : rs.Field(QLatin1String(col));
    }
    void Insert(const QString& table, const char* cols, const acntsql::Statement& st)
    {
        C().Execute(QStringLiteral("INSERT INTO %1%2 (%3) ").arg(co->WorkPrefix(), table, QLatin1String(cols)) + st.text,
                    st.values);
    }
};

// "a:b" per row of two columns.
QStringList Pairs(db::Recordset rs, const char* a, const char* b)
{
    QStringList out;
    for (; !rs.Eof(); rs.MoveNext())
        out << rs.GetString(a) + QLatin1Char(':') + rs.GetString(b);
    return out;
}
} // namespace

TEST_P(MoreAccountingQueries, StatutoryFormsAndDocumentParameters)
{
    const QDate from = AccountsCompany::FyStart(), to = AccountsCompany::FyEnd();
    // Form VI: credits positive; Bala (51) has only sales debits, Sales Local (53) only credits.
    EXPECT_DOUBLE_EQ(One(b.GetFORMVI001(from, to, {}), "OSSales").toDouble(), 25900);
    EXPECT_DOUBLE_EQ(One(b.GetFORMVI001(from, to, {}), "APSales").toDouble(), -4200);
    EXPECT_DOUBLE_EQ(One(b.GetFORMVI001(from, to, Filter{QString(), 2}), "OSSales").toDouble(), 1200);
    // Form E: the bound dates take the purchase of 15 July on that day only.
    struct Case {
        QDate from, to;
        QStringList parties;
    };
    const Case forms[] = {{D(2024, 7, 15), D(2024, 7, 15), {"Chetan Mills:Mumbai"}},
                          {D(2024, 7, 16), to, {}},
                          {from, D(2024, 7, 14), {}}};
    for (const Case& c : forms)
        EXPECT_EQ(Pairs(Open(C(), b.GetFOE002(c.from, c.to, {})), "partyAccount", "ptown"), c.parties) << c.from.toString().toStdString();
    EXPECT_EQ(One(b.GetFOE002(from, to, {}), "Supp_Billno").toString(), "CM-9");
    // Form A2: sales tax types only; "First" found at its position.
    const QStringList sales = Pairs(Open(C(), b.GetFA2001()), "Act_Id", "exmpt");
    EXPECT_TRUE(sales.contains("10004:7"));
    EXPECT_FALSE(sales.contains("10005:0"));
    EXPECT_TRUE(Pairs(Open(C(), b.GetFA2001()), "Act_Id", "Cst").contains("10004:2"));
    db::Recordset rs;

    // Document parameters: only a parameter the type declares; a value, or every value.
    QStringList values = Column(Open(C(), b.GetParamValues001(901, 1, from, to, {})), "Value");
    values.sort();
    EXPECT_EQ(values, QStringList({"HDFC", "SBI"}));
    EXPECT_EQ(Open(C(), b.GetParamValues001(901, 2, from, to, {})).RecordCount(), 0);
    struct ValueCase {
        const char* value;
        QStringList docs;
    };
    const ValueCase docs[] = {{"SBI", {"103", "104"}}, {"", {"103", "104", "105"}}, {"Ram's", {}}};
    for (const ValueCase& c : docs) {
        QStringList got = Column(Open(C(), b.GetParamValues002(901, 1, c.value, from, to, {})), "Doc_Id");
        got.sort();
        EXPECT_EQ(got, c.docs) << c.value;
    }

    // Large receipts: the rows copied into the work table read back as report rows.
    Insert("repMoreE", "TRDATE, AccName, Narration, Amount, Tseries, Tno, Textn, type, doc_id",
           b.GetPAY001(from, to, 500, 500, true, {}, false));
    rs = Open(C(), b.GetPAY002(co->WorkPrefix() + "repMoreE"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.FieldCount(), 9);
    EXPECT_EQ(rs.GetString("1201"), "07/Jun/2024");
    EXPECT_EQ(rs.GetString("1202"), "A 7 ");
    EXPECT_EQ(rs.GetString("indx"), "1|107");
    EXPECT_EQ(rs.GetInt("zoomcol"), 107);
}

TEST_P(MoreAccountingQueries, SchedulesAndSubBookSums)
{
    const QDate from = AccountsCompany::FyStart(), to = AccountsCompany::FyEnd();
    db::Recordset rs = Open(C(), b.GetSHED005(904, D(2024, 6, 1), D(2024, 6, 30), {}));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.FieldCount(), 10);
    EXPECT_EQ(rs.GetString("docdate"), "01/Jun/2024");
    EXPECT_EQ(rs.GetString("documentno"), "31/Dec/2024");
    EXPECT_EQ(rs.GetString("Name"), "Office Expenses");
    EXPECT_EQ(rs.GetString("Tseries"), "20241231");
    EXPECT_EQ(rs.GetString("textn"), "20240601");
    EXPECT_EQ(Open(C(), b.GetSHED005(904, D(2024, 6, 2), to, {})).RecordCount(), 0);
    // Occurrences up to a day, that day included, newest first.
    EXPECT_EQ(Pairs(Open(C(), b.GetSHED007(904, D(2024, 8, 1))), "tid", "Tseries"),
              QStringList({"2:01Aug2024", "1:01Jul2024"}));
    EXPECT_EQ(Column(Open(C(), b.GetSHED007(904, D(2024, 7, 31))), "tid"), QStringList({"1"}));
    EXPECT_EQ(Pairs(Open(C(), b.GetSHED004(from, to, 901, {})), "Doc_Id", "mode"), QStringList({"108:1"}));

    // Receipt 105 in the sub book: Arun's own row of 950 and his sub
    // account's 300 (series class 2) and 200 (class 1).
    const Filter modes{QStringLiteral("1,2,3"), 0};
    struct Case {
        const char* what;
        acntsql::Statement st;
        int rows;
        double total;
    };
    const Case cases[] = {
        {"journal: by account, sub account under its control account", b.GetVOU003(from, to, 901, {}), 2, 1450},
        {"journal, view modes: split by series class", b.GetVOU003(from, to, 901, modes), 3, 1450},
        {"receipts: sub accounts only", b.GetVOU004(from, to, 901, {}), 1, 500},
        {"receipts, view modes", b.GetVOU004(from, to, 901, modes), 2, 500},
        {"receipts by row", b.GetVOU005(from, to, 901, {}), 2, 500},
        {"notes", b.GetVOU006(from, to, 901, {}), 2, 1450},
        {"another type", b.GetVOU006(from, to, 902, {}), 0, 0},
        {"another branch", b.GetVOU003(from, to, 901, Filter{QString(), 2}), 0, 0},
    };
    for (const Case& c : cases) {
        int n = 0;
        double total = 0;
        for (db::Recordset r = Open(C(), c.st); !r.Eof(); r.MoveNext(), ++n)
            total += r.GetDouble("Amt");
        EXPECT_EQ(n, c.rows) << c.what;
        EXPECT_DOUBLE_EQ(total, c.total) << c.what;
    }
    rs = Open(C(), b.GetVOU004(from, to, 901, {}));
    EXPECT_EQ(rs.GetInt("Act_CA"), 10001);
    EXPECT_EQ(rs.GetInt("Act_ID"), 10001);
    EXPECT_DOUBLE_EQ(rs.GetDouble("Dis"), 10);
    EXPECT_TRUE(Open(C(), b.GetVOU004(from, to, 901, modes)).HasField("Doc_Type"));
    EXPECT_TRUE(Open(C(), b.GetVOU005(from, to, 901, {})).HasField("Doc_ID"));
}

TEST_P(MoreAccountingQueries, ReceiptsAndPaymentsSummaries)
{
    const QDate from = AccountsCompany::FyStart(), to = AccountsCompany::FyEnd();
    const QDate june(2024, 6, 1), juneEnd(2024, 6, 30);
    auto rows = [&](const acntsql::Statement& st, std::initializer_list<const char*> cols) {
        QStringList out;
        for (db::Recordset rs = Open(C(), st); !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (const char* c : cols)
                cells << rs.GetString(c);
            out << cells.join(QLatin1Char('/'));
        }
        return out;
    };
    struct Case {
        const char* what;
        acntsql::Statement st;
        std::initializer_list<const char*> cols;
        QStringList rows;
    };
    const Case cases[] = {
        {"cash receipts and payments per account", b.GetRECPAY001(from, to, {}), {"Accno", "Debit", "Credit"},
         {"10001/17450/0", "10003/0/8000", "10006/0/1000.5"}},
        {"one account by contra account", b.GetRECPAY002(10001, from, to, {}), {"Accno", "Credit", "Debit"},
         {"6/1850/0", "10004/600/0"}},
        {"selected accounts; one without rows reads 0", b.GetRECPAY003({10001, 10008}, june, juneEnd, {}),
         {"Act_Id", "OBAL", "Debit", "Credit"}, {"10008/0/0/0", "10001/25000/0/17450"}},
        {"cash totals", b.GetRECPAY004(june, juneEnd, {}), {"OBAL", "Debit", "Credit"}, {"0/17450/500"}},
        {"cash totals without rows: Null", b.GetRECPAY004(june, juneEnd, Filter{QString(), 2}),
         {"OBAL", "Debit", "Credit"}, {"//"}},
        {"account summary by town", b.GetRECPAY005({10001, 10003}, from, to, {}),
         {"Act_Id", "OpnBAL", "Debit", "Credit", "clbal"}, {"10003/0/8000/12000.25/-4000.25", "10001/0/25000/17450/7550"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rows(c.st, c.cols), c.rows) << c.what;
    EXPECT_TRUE(b.GetRECPAY003({}, from, to, {}).IsEmpty());
    EXPECT_EQ(Open(C(), b.GetRECPAY005({10001}, from, to, {})).FieldCount(), 10);
    EXPECT_GT(Open(C(), b.GetRECPAY005({}, from, to, {})).RecordCount(), 10);

    // The summary's rows through the work table: a missing town first, the
    // name alone; opening 0 of a liability reads Cr.
    Insert("repacsum", "Accno, Accname, opnbal, debit, credit, Town, clbal, inx, Gno, Act_mg",
           b.GetRECPAY005({10001, 10003, 10008}, from, to, {}));
    const QString work = co->WorkPrefix() + "repacsum";
    EXPECT_EQ(rows(b.GetRECPAY006(work, false), {"1401", "1402", "1405", "lvlno"}),
              QStringList({"Arun Branch/0.00 Dr/0.00 Cr/1", "Chetan Mills - Mumbai/0.00 Cr/4000.25 Cr/1",
                           "Arun Traders - Pune/0.00 Dr/7550.00 Dr/1"}));
    EXPECT_EQ(Column(Open(C(), b.GetRECPAY006(work, true)), "indx"), QStringList({"10003", "10001"}));
}

TEST_P(MoreAccountingQueries, AgeingBySalesman)
{
    const int sale2 = C().Scalar("SELECT Sr_No FROM daybook WHERE Doc_ID = 2 AND Act_ID = 10001").toInt();
    const int sale7 = C().Scalar("SELECT Sr_No FROM daybook WHERE Doc_ID = 7 AND Act_ID = 10002").toInt();
    // The live column holds something else: the run's settled part is what counts.
    C().Execute("UPDATE daybook SET Adjusted = 999 WHERE Sr_No = ?", {sale2});
    acntsql::AgeingQuery a;
    a.asOn = AccountsCompany::FyEnd();
    a.tagId = 7;
    a.settled = {{sale2, 12000.0}, {sale7, 0.0}};
    struct Case {
        const char* what;
        QStringList actTypes, shorts;
        bool salesmen;
        QStringList rows; // accno:Adjusted
    };
    const Case cases[] = {
        {"under the salesman", {}, {}, true, {"1:12000", "1:0"}},
        {"under the salesman, his code", {}, {"MOH"}, true, {"1:12000", "1:0"}},
        {"another salesman", {}, {"XYZ"}, true, {}},
        {"under the party (with an address)", {"Customer"}, {}, false, {"10001:12000"}},
        {"suppliers only", {"Supplier"}, {}, false, {}},
    };
    for (const Case& c : cases) {
        a.actTypes = c.actTypes;
        a.salesmanShorts = c.shorts;
        db::Recordset rs = Open(C(), c.salesmen ? b.GetOUTW011(a) : b.GetOUTW012(a));
        EXPECT_EQ(rs.FieldCount(), 23) << c.what;
        QStringList got = Pairs(rs, "accno", "Adjusted");
        got.sort();
        QStringList want = c.rows;
        want.sort();
        EXPECT_EQ(got, want) << c.what;
    }
    a.actTypes = {};
    a.salesmanShorts = {};
    db::Recordset rs = Open(C(), b.GetOUTW011(a));
    EXPECT_EQ(rs.GetString("accountname"), "Mohan");
    EXPECT_EQ(rs.GetString("Act_id"), "MOH");
    EXPECT_EQ(rs.GetInt("hid"), 0);
    EXPECT_EQ(rs.GetInt("Tag"), 7);
    a.settled = {};
    EXPECT_TRUE(b.GetOUTW011(a).IsEmpty());
    EXPECT_TRUE(b.GetOUTW012(a).IsEmpty());
}

TEST_P(MoreAccountingQueries, RemindersBillsAndInstalments)
{
    auto run = [&](const acntsql::Statement& st) { C().Execute(st.text, st.values); };
    // A repetition is stored like any reminder: its time as a time of day, its message as typed.
    run(b.getRemind004(20, D(2024, 6, 5), QTime(14, 0, 30), "Ram's order"));
    EXPECT_EQ(Pairs(C().OpenRecordset("SELECT remtime, reminder FROM reminders WHERE remid = 20"), "remtime", "reminder"),
              QStringList({"02:00 PM:Ram's order"}));
    // By the server's clock: midnight is always due, one minute before the next day only then.
    const QStringList due = Column(Open(C(), b.getRemind008(QDate::currentDate())), "reminder");
    EXPECT_TRUE(due.contains("midnight"));
    if (QTime::currentTime().hour() < 23 && QDateTime::currentDateTimeUtc().time().hour() < 23)
        EXPECT_FALSE(due.contains("late"));

    // Way bill register: sales bills with a supplier bill number, first line only.
    db::Recordset rs = Open(C(), b.GetREG002(QString(), {}));
    EXPECT_EQ(rs.FieldCount(), 13);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.GetString("PName"), "Arun Traders");
    EXPECT_EQ(rs.GetString("WTown"), "Pune");
    EXPECT_EQ(rs.GetString("GRP_NAME"), "Cloth");
    EXPECT_EQ(Open(C(), b.GetREG002(QString(), {2})).RecordCount(), 0);
    EXPECT_EQ(Open(C(), b.GetREG002(QStringLiteral("0"), {})).RecordCount(), 0);

    // Instalments: a heading per party and instalment number, then the bill.
    struct Case {
        const char* what;
        QList<int> parties;
        bool byDate;
        QDate from, to;
        QStringList rows; // Indx:Lvlno
    };
    const Case cases[] = {
        {"by date", {}, true, D(2024, 5, 1), D(2024, 5, 31), {"1:1", "1:2", "2:1", "2:2"}},
        {"by due date", {}, false, D(2024, 6, 1), D(2024, 6, 30), {"1:1", "1:2"}},
        {"the party", {10001}, false, D(2024, 6, 1), D(2024, 7, 31), {"1:1", "1:2", "2:1", "2:2"}},
        {"another party", {10002}, true, D(2024, 5, 1), D(2024, 5, 31), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pairs(Open(C(), b.GetDocSplit000(c.parties, c.from, c.to, c.byDate, 0)), "Indx", "Lvlno"), c.rows)
            << c.what;
    rs = Open(C(), b.GetDocSplit000({}, D(2024, 6, 1), D(2024, 6, 30), false, 0));
    EXPECT_EQ(rs.GetString("act_name"), "Arun Traders Pune");
    rs.MoveNext();
    EXPECT_EQ(rs.GetString("act_name"), "S 1 ");
    EXPECT_EQ(rs.GetString("Split_Duedate"), "09/Jun/2024");

    // Journal list with narrations: one row per voucher from the header,
    // also a voucher without day-book rows.
    const QDate from = AccountsCompany::FyStart(), to = AccountsCompany::FyEnd();
    EXPECT_EQ(Pairs(Open(C(), b.GetFINVOU002("J", 904, from, to, {}, 0, 0, 1)), "name", "docmentno"),
              QStringList({"Rent provision:J 1"}));
    EXPECT_EQ(Open(C(), b.GetFINVOU002("J", 904, from, to, {}, 0, 0, 0)).RecordCount(), 0);
    EXPECT_EQ(Column(Open(C(), b.GetFINVOU002("A", 901, from, to, {}, 5, 6, 1)), "Amount"), QStringList({"600", "500"}));
}

// Every member over the same company gives the same rows on both engines.
TEST(AccountingQueriesCrossEngine, SameRowsOnBothEngines)
{
    VJ_REQUIRE_ENGINE(Engine::PostgreSQL);
    AccountsCompany lite(Engine::SQLite), pg(Engine::PostgreSQL);
    for (AccountsCompany* c : {&lite, &pg}) {
        c->SmallCompany();
        AddDocuments(*c);
        AddRegistersAndSubBook(*c);
        c->Co().Execute("INSERT INTO reminders (remid, remdt, remtime, reminder) VALUES (1, ?, '09:05 AM', 'a'), "
                        "(2, ?, '01:30 PM', 'b')",
                        {D(2024, 6, 5), D(2024, 6, 5)});
    }
    const QDate from(2024, 4, 1), to(2025, 3, 31);
    const Filter modes{QStringLiteral("1,2,3"), 0};
    acntsql::OutstandingQuery oq;
    oq.parties = {10001, 10002, 10003};
    oq.asOn = to;
    acntsql::OutstandingQuery due = oq;
    due.docDate = false;
    due.salesmen = {1};
    const std::vector<std::pair<const char*, std::function<acntsql::Statement(const clsSQLACNT&, db::Connection&)>>>
        members = {
            {"GetFINVOU001", [&](const clsSQLACNT& b, db::Connection&) { return b.GetFINVOU001("", 901, from, to, modes, 4, 8); }},
            {"GetFINVOU002", [&](const clsSQLACNT& b, db::Connection&) { return b.GetFINVOU002("A", 901, from, to, {}, 0, 0); }},
            {"GetFINVOU003", [&](const clsSQLACNT& b, db::Connection&) { return b.GetFINVOU003("a", 901); }},
            {"GetREC008", [&](const clsSQLACNT& b, db::Connection&) { return b.GetREC008(acntsql::Book::DayBook, {}, modes, 1); }},
            {"GetOUTW003", [&](const clsSQLACNT& b, db::Connection&) { return b.GetOUTW003(oq); }},
            {"GetOUTW003 due", [&](const clsSQLACNT& b, db::Connection&) { return b.GetOUTW003(due); }},
            {"GetOUTW004", [&](const clsSQLACNT& b, db::Connection&) { return b.GetOUTW004(due); }},
            {"GetOUTW007", [&](const clsSQLACNT& b, db::Connection&) { return b.GetOUTW007(oq); }},
            {"GetOUTW010", [&](const clsSQLACNT& b, db::Connection& c) {
                 acntsql::AgeingQuery a;
                 a.asOn = to;
                 a.ageCalcOn = 1;
                 for (db::Recordset rs = c.OpenRecordset("SELECT Sr_No FROM daybook WHERE Type = 'D'"); !rs.Eof(); rs.MoveNext())
                     a.settled.insert(rs.GetInt("Sr_No"), 100.5);
                 return b.GetOUTW010(a);
             }},
            {"GetRecReg001", [&](const clsSQLACNT& b, db::Connection&) { return b.GetRecReg001(from, to, true, acntsql::Book::DayBook, {1}, {}); }},
            {"GetRecReg002", [&](const clsSQLACNT& b, db::Connection&) { return b.GetRecReg002(from, to, false, acntsql::Book::TcBook, {1}, {}); }},
            {"GetRecReg003", [&](const clsSQLACNT& b, db::Connection&) { return b.GetRecReg003(from, to, true, acntsql::Book::DayBook, {"A"}, {901}, modes, true); }},
            {"GetRecReg004", [&](const clsSQLACNT& b, db::Connection&) { return b.GetRecReg004({901}, from, to, modes); }},
            {"GetPAY001", [&](const clsSQLACNT& b, db::Connection&) { return b.GetPAY001(from, to, 0, 1e9, false, {}, true); }},
            {"GetAPM001", [&](const clsSQLACNT& b, db::Connection&) { return b.GetAPM001({1, 2, 3}, from, to, {}); }},
            {"GetAPM003", [&](const clsSQLACNT& b, db::Connection& c) { return b.GetAPM003(c, {1, 2, 3}, from, to, {}); }},
            {"GetAPM006", [&](const clsSQLACNT& b, db::Connection&) { return b.GetAPM006({1, 2, 3}, from, to, {}); }},
            {"GetLDG001", [&](const clsSQLACNT& b, db::Connection&) { return b.GetLDG001(10001, from, to, acntsql::Book::DayBook, {}); }},
            {"GetINT003", [&](const clsSQLACNT& b, db::Connection&) { return b.GetINT003(10001, from, to, acntsql::Book::DayBook, false, 0, {}); }},
            {"GetINT003 doc", [&](const clsSQLACNT& b, db::Connection&) { return b.GetINT003(10001, from, to, acntsql::Book::DayBook, true, 0, {}); }},
            {"GetDEP001", [&](const clsSQLACNT& b, db::Connection&) { return b.GetDEP001(10004, from, {}); }},
            {"getRemind001", [&](const clsSQLACNT& b, db::Connection&) { return b.getRemind001(D(2024, 6, 5), QTime(10, 15)); }},
            {"getRemind003", [&](const clsSQLACNT& b, db::Connection&) { return b.getRemind003(D(2024, 6, 1)); }},
            {"GetACNT001", [&](const clsSQLACNT& b, db::Connection&) { return b.GetACNT001(false, 1); }},
            {"GetAdlist001", [&](const clsSQLACNT& b, db::Connection&) { return b.GetAdlist001({10001, 10003}, {}, 0, {}); }},
            {"GetFINVOU002 narration", [&](const clsSQLACNT& b, db::Connection&) { return b.GetFINVOU002("", 901, from, to, modes, 0, 0, 1); }},
            {"GetParamValues001", [&](const clsSQLACNT& b, db::Connection&) { return b.GetParamValues001(901, 1, from, to, modes); }},
            {"GetParamValues002", [&](const clsSQLACNT& b, db::Connection&) { return b.GetParamValues002(901, 1, "", from, to, {}); }},
            {"GetFA2001", [&](const clsSQLACNT& b, db::Connection&) { return b.GetFA2001(); }},
            {"GetFOE002", [&](const clsSQLACNT& b, db::Connection&) { return b.GetFOE002(from, to, modes); }},
            {"GetFORMVI001", [&](const clsSQLACNT& b, db::Connection&) { return b.GetFORMVI001(from, to, modes); }},
            {"GetSHED004", [&](const clsSQLACNT& b, db::Connection&) { return b.GetSHED004(from, to, 901, {}); }},
            {"GetSHED005", [&](const clsSQLACNT& b, db::Connection&) { return b.GetSHED005(904, from, to, modes); }},
            {"GetSHED007", [&](const clsSQLACNT& b, db::Connection&) { return b.GetSHED007(904, to); }},
            {"GetVOU003", [&](const clsSQLACNT& b, db::Connection&) { return b.GetVOU003(from, to, 901, modes); }},
            {"GetVOU004", [&](const clsSQLACNT& b, db::Connection&) { return b.GetVOU004(from, to, 901, modes); }},
            {"GetVOU005", [&](const clsSQLACNT& b, db::Connection&) { return b.GetVOU005(from, to, 901, {}); }},
            {"GetVOU006", [&](const clsSQLACNT& b, db::Connection&) { return b.GetVOU006(from, to, 901, modes); }},
            {"GetRECPAY001", [&](const clsSQLACNT& b, db::Connection&) { return b.GetRECPAY001(from, to, modes); }},
            {"GetRECPAY002", [&](const clsSQLACNT& b, db::Connection&) { return b.GetRECPAY002(10001, from, to, {}); }},
            {"GetRECPAY003", [&](const clsSQLACNT& b, db::Connection&) { return b.GetRECPAY003({10001, 10003, 10008}, D(2024, 6, 1), to, modes); }},
            {"GetRECPAY004", [&](const clsSQLACNT& b, db::Connection&) { return b.GetRECPAY004(D(2024, 6, 1), to, {}); }},
            {"GetRECPAY005", [&](const clsSQLACNT& b, db::Connection&) { return b.GetRECPAY005({}, D(2024, 6, 1), to, modes); }},
            {"GetOUTW011", [&](const clsSQLACNT& b, db::Connection& c) {
                 acntsql::AgeingQuery a;
                 a.asOn = to;
                 for (db::Recordset rs = c.OpenRecordset("SELECT Sr_No FROM daybook WHERE Type = 'D'"); !rs.Eof(); rs.MoveNext())
                     a.settled.insert(rs.GetInt("Sr_No"), 100.5);
                 return b.GetOUTW011(a);
             }},
            {"GetOUTW012", [&](const clsSQLACNT& b, db::Connection& c) {
                 acntsql::AgeingQuery a;
                 a.asOn = to;
                 a.ageCalcOn = 1;
                 a.actTypes = {"Customer"};
                 a.salesmanShorts = {"MOH"};
                 for (db::Recordset rs = c.OpenRecordset("SELECT Sr_No FROM daybook WHERE Type = 'D'"); !rs.Eof(); rs.MoveNext())
                     a.settled.insert(rs.GetInt("Sr_No"), 100.5);
                 return b.GetOUTW012(a);
             }},
            {"getRemind008", [&](const clsSQLACNT& b, db::Connection&) { return b.getRemind008(QDate::currentDate()); }},
            {"GetREG002", [&](const clsSQLACNT& b, db::Connection&) { return b.GetREG002("1,2,3", {7}); }},
            {"GetDocSplit000", [&](const clsSQLACNT& b, db::Connection&) { return b.GetDocSplit000({10001}, from, to, false, 1); }},
        };
    clsSQLACNT bl = Builder(lite.Co()), bp = Builder(pg.Co());
    for (const auto& [name, make] : members) {
        const acntsql::Statement a = make(bl, lite.Co()), p = make(bp, pg.Co());
        db::Recordset ra = Open(lite.Co(), a), rp = Open(pg.Co(), p);
        EXPECT_GT(ra.RecordCount(), 0) << name;
        EXPECT_TRUE(testsupport::SameRows(ra, rp)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, AccountingQueries, testsupport::AllEngines(), testsupport::EngineName);
INSTANTIATE_TEST_SUITE_P(Engines, MoreAccountingQueries, testsupport::AllEngines(), testsupport::EngineName);
