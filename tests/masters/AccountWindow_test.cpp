#include "MastersFixture.h"
#include "masters/AccountDelete.h"
#include "masters/AccountKinds.h"
#include "masters/AccountSave.h"
#include "masters/OpeningRows.h"
#include "session/schema/Schema.h"

using namespace testsupport;
using namespace mastersfixture;
using namespace masters;

namespace {

// The name and code boxes' typing rules.
TEST(AccountTyping, NameAndCodeKeys)
{
    struct Case {
        QChar (*rule)(const QString&, int, QChar);
        const char* keys;
        const char* text;
    } cases[] = {{NameKey, "9abc", "Abc"},   {NameKey, ".x", "X"},     {NameKey, " /ab\"c", "Abc"},
                 {NameKey, "ravi 9", "Ravi 9"}, {CodeKey, "ab 1", "AB 1"}, {CodeKey, " x\"y", "XY"}};
    for (const Case& c : cases)
        EXPECT_EQ(TypeInto(c.rule, QString::fromLatin1(c.keys)), QString::fromLatin1(c.text)) << c.keys;
}

void Row(OpeningRows& m, int row, const QString& series, int no, const QString& amount, const QString& sign,
         const QString& date = "31/Mar/2024")
{
    m.setData(m.index(row, OpeningRows::Series), series);
    m.setData(m.index(row, OpeningRows::No), no);
    m.setData(m.index(row, OpeningRows::Date), date);
    m.setData(m.index(row, OpeningRows::Amount), amount);
    m.setData(m.index(row, OpeningRows::Sign), sign);
}

// The check before saving names the first row that would be lost; totals
// give the net and its side.
TEST(OpeningGrid, CheckAndTotals)
{
    OpeningRows m;
    EXPECT_TRUE(m.Validate().ok); // an empty grid passes
    EXPECT_EQ(m.Totals().amountText, "0.00");
    EXPECT_EQ(m.Totals().sign, "Dr");
    Row(m, 0, "A", 1, "1000", "Dr");
    Row(m, 1, "A", 2, "500", "Dr");
    Row(m, 2, "B", 1, "2,000.00", "Cr");
    Row(m, 4, "B", 2, "10", "Dr");
    OpeningRows::Check c = m.Validate();
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.message, "  Insufficient Values at   Sr. No  4");
    EXPECT_EQ(m.CountRows(), 3);
    EXPECT_EQ(m.Totals().amountText, "500.00");
    EXPECT_EQ(m.Totals().sign, "Cr");

    // A complete row without a number ahead of complete rows is named too
    // (it used to end the count silently).
    m.DeleteRow(3); // the gap goes: row 4 now holds B 2
    EXPECT_TRUE(m.Validate().ok);
    m.setData(m.index(1, OpeningRows::No), "");
    c = m.Validate();
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.row, 2);

    OpeningRows e;
    Row(e, 0, "A", 1, "1000", "Dr");
    Row(e, 1, "A", 2, "1000", "Cr");
    EXPECT_EQ(e.Totals().amountText, "0.00");
    EXPECT_EQ(e.Totals().sign, "Dr");
    Row(e, 2, "a", 1, "5", "Dr"); // case counts: no duplicate
    EXPECT_TRUE(e.Validate().ok);
    Row(e, 3, "A", 1, "5", "Dr");
    c = e.Validate();
    EXPECT_EQ(c.message, "Duplicate Voucher No Found. Check Your Voucher No");
    EXPECT_EQ(c.row, 4);

    // Insert before keeps the rows below; the table grows to hold every row.
    e.InsertRow(1, true);
    EXPECT_EQ(e.rowCount(), OpeningRows::kDefaultRows + 1);
    EXPECT_EQ(e.CountRows(), 1);
    QList<OpeningLine> many;
    for (int i = 1; i <= 170; ++i)
        many << OpeningLine{QDate(2024, 3, 1), "S", i, {}, 10, "Dr"};
    e.Load(many);
    EXPECT_EQ(e.CountRows(), 170);
    EXPECT_GT(e.rowCount(), 170);
    EXPECT_EQ(e.Lines().size(), 170);
}

class AccountWindowTest : public CompanyTest {
protected:
    SaveRequest Req(const QString& name, const QString& code, int parent, const QString& type = "Customer")
    {
        SaveRequest r;
        r.form.rec.name = name;
        r.form.rec.code = code;
        r.form.rec.type = type;
        r.form.parentId = parent;
        r.sMode = 3;
        r.photoFolder = t->dir.path() + "/photos";
        return r;
    }
    int Count(const QString& sql, const QVariantList& v = {}) { return c().Scalar(sql, v).toInt(); }
};

// A posted Goldsmith account is offered the party kinds, not its own kind,
// unless the trade type is 5; the layout follows the kind.
TEST_P(AccountWindowTest, KindsOfAPostedAccount)
{
    Node(700, "A", 14, 3, 9, 40, "A", "Golden");
    EXPECT_EQ(OfferedKinds(c(), 700, true, "Goldsmith", 0).size(), 13); // no postings yet
    Opening(700, 100, "D");
    EXPECT_EQ(OfferedKinds(c(), 700, true, "Goldsmith", 0),
              QStringList({"Asset", "Customer", "Customer-Supplier", "Liability", "Supplier"}));
    EXPECT_TRUE(OfferedKinds(c(), 700, true, "Goldsmith", 5).contains("Goldsmith"));
    EXPECT_EQ(OfferedKinds(c(), 700, false, "Goldsmith", 0).size(), 13);

    EXPECT_EQ(LayoutOf("Trading", true, false, 0).sign, "Cr");
    EXPECT_EQ(LayoutOf("Credit Card(Purchases)", true, false, 0).sign, "Dr");
    EXPECT_TRUE(LayoutOf("Asset", true, false, 5).openingLocked);
    EXPECT_FALSE(LayoutOf("Asset", true, true, 8).addressTab);
    for (const GroupNode& g : OfferedGroups(c(), {"A"}, true, 0))
        EXPECT_GT(g.id, 4);
    const int top = c().Scalar("SELECT MAX(Act_Id) FROM Accmst").toInt();
    EXPECT_EQ(NextAccountCode(c()), QString("A%1").arg(top + 10001));
}

// The refusals come before anything is written, with their messages.
TEST_P(AccountWindowTest, SaveRefusals)
{
    const CoaContext ctx = Ctx();
    SaveResult r = SaveAccount(c(), Req("Ravi", "   ", 14), ctx);
    EXPECT_EQ(r.message, "Account Code Must be entered");
    EXPECT_EQ(r.focus, SaveResult::Code);

    const QString groupName = c().Scalar("SELECT Act_Name FROM Accmst WHERE Act_Id = 14").toString();
    r = SaveAccount(c(), Req(groupName, "R1", 14), ctx);
    EXPECT_EQ(r.message, " Account  Name already exists with this name ");

    Node(800, "G", 1, 8, 1, 900, "A", "Deep");
    r = SaveAccount(c(), Req("Ravi", "R1", 800), ctx);
    EXPECT_EQ(r.message, "Max Level Reached. You can't create more Accounts to this Group");
    EXPECT_EQ(r.focus, SaveResult::Group);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Accmst WHERE Act_Name = 'Ravi'"), 0);

    // No group chosen: under 1, main group A, level 1.
    SaveRequest q = Req("O'Brien", "ob 1", 0, "Cash");
    q.form.amount = 250;
    r = SaveAccount(c(), q, ctx);
    ASSERT_TRUE(r.saved) << r.message.toStdString();
    db::Recordset rs = c().OpenRecordset("SELECT * FROM Accmst WHERE Act_Id = ?", {r.accNo});
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.GetInt("Rec_higher"), 1);
    EXPECT_EQ(rs.GetString("Act_MG"), "A");
    EXPECT_EQ(rs.GetInt("Rec_level"), 1);
    EXPECT_EQ(rs.GetString("Act_Code"), "ob 1");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM AccAdr WHERE Act_id = ?", {r.accNo}), 0); // Cash: no address

    // Loaded back, then renamed: the narrations follow the name.
    c().Execute("INSERT INTO NrMast (Act_name) VALUES ('O''Brien')");
    AccountLoadResult l = LoadAccount(c(), r.accNo, 0, {}, ctx.fyStart);
    ASSERT_TRUE(l.found);
    EXPECT_DOUBLE_EQ(l.form.amount, 250);
    EXPECT_EQ(l.form.sign, "Dr");
    SaveRequest e;
    e.form = l.form;
    e.form.rec.name = "O'Brien & Sons";
    e.sMode = 3;
    ASSERT_TRUE(SaveAccount(c(), e, ctx).saved);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM NrMast WHERE Act_name = 'O''Brien & Sons'"), 1);
    // Saving again under its own name and code passes the checks.
    e.form.oldName = e.form.rec.name;
    EXPECT_TRUE(SaveAccount(c(), e, ctx).saved);
}

// A failure part-way through the save leaves nothing of the new account.
TEST_P(AccountWindowTest, FailureAtTheAddressLeavesNothing)
{
    RefuseAddressRows(true);
    SaveRequest q = Req("Ravi Traders", "RT", 14);
    q.form.billWise = true;
    q.form.rows << OpeningLine{QDate(2024, 3, 1), "A", 1, {}, 1500, "Dr"};
    q.photoSource = t->dir.path() + "/face.jpg";
    {
        QFile f(q.photoSource);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("picture");
    }
    const int rowsBefore = Count("SELECT COUNT(*) FROM daybook");
    const SaveResult r = SaveAccount(c(), q, Ctx());
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.focus, SaveResult::Failure);
    EXPECT_TRUE(r.message.contains("address refused")) << r.message.toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Accmst WHERE Act_Name = 'Ravi Traders'"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM daybook"), rowsBefore);
    EXPECT_EQ(c().TransDepth(), 0);
    EXPECT_FALSE(QDir(q.photoFolder).exists());

    // Nothing is left holding the chart: the next save goes through.
    RefuseAddressRows(false);
    const SaveResult ok = SaveAccount(c(), q, Ctx());
    ASSERT_TRUE(ok.saved) << ok.message.toStdString();
    EXPECT_GT(ok.accNo, 0);
    EXPECT_TRUE(QFile::exists(q.photoFolder + "/" + QString::number(ok.accNo) + ".jpg"));
    EXPECT_EQ(c().Scalar("SELECT Act_Photo FROM AccAdr WHERE Act_id = ?", {ok.accNo}).toString(),
              QDir::toNativeSeparators(q.photoFolder + "/" + QString::number(ok.accNo) + ".jpg"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM daybook WHERE Act_ID = ? AND Doc_ID = -1", {ok.accNo}), 1);
}

// Bill-wise with no counted row: the account's rows go and account 5 is
// rebuilt, so the branch's openings still add up to zero.
TEST_P(AccountWindowTest, BillWiseWithoutRowsKeepsTheBooksBalanced)
{
    Node(700, "A", 14, 3, 9, 40, "A", "Ravi");
    c().Execute("UPDATE Accmst SET Act_Type = 'Customer', Act_OpSplit = -1 WHERE Act_Id = 700");
    Opening(700, 1000, "D", 2, 3);
    Opening(5, 1000, "C", 2, 3);
    AccountLoadResult l = LoadAccount(c(), 700, 2, {}, Ctx().fyStart);
    ASSERT_EQ(l.form.rows.size(), 1);
    SaveRequest e;
    e.form = l.form;
    e.form.rows.clear();
    e.branch = 2;
    const SaveResult r = SaveAccount(c(), e, Ctx());
    ASSERT_TRUE(r.saved) << r.message.toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM daybook WHERE Act_ID = 700"), 0);
    EXPECT_DOUBLE_EQ(c().Scalar("SELECT COALESCE(SUM(CASE WHEN Type = 'D' THEN Amount ELSE -Amount END), 0) "
                                "FROM daybook WHERE Doc_ID = -1 AND Div_No = 2")
                         .toDouble(),
                     0.0);
}

// The window's delete: refusals with their messages, then one transaction
// that closes the gap in the order.
TEST_P(AccountWindowTest, DeleteFoundAccount)
{
    Node(700, "A", 14, 3, 9, 40);
    Node(701, "A", 14, 3, 10, 41);
    c().Execute("UPDATE Accmst SET Act_Opbal = -2500 WHERE Act_Id = 700");
    c().Execute("INSERT INTO Tax_Rates (Act_id, Cst) VALUES (700, 2)");
    int lock = mdlGeneral::AcquireEditLock("ACC700");
    ASSERT_GT(lock, 0);
    ScriptedMsgBox& box = ScriptedMsgBox::Instance();
    box.Expect("This Account Can't be Deleted. Beacuse It Has -2500  Opening Balance ");
    EXPECT_FALSE(DeleteFoundAccount(c(), 700, lock, Ctx().fyStart));
    box.VerifyDone();
    EXPECT_EQ(lock, 0);

    c().Execute("UPDATE Accmst SET Act_Opbal = 0 WHERE Act_Id = 700");
    box.Expect("Another user is Modifying this Account");
    EXPECT_FALSE(DeleteFoundAccount(c(), 700, lock, Ctx().fyStart)); // no lock held
    box.VerifyDone();

    lock = mdlGeneral::AcquireEditLock("ACC700");
    const QMap<int, int> before = Orders();
    box.Reset();
    box.Expect("Do You Want to Permanently Delete this Account?", vbYes);
    EXPECT_TRUE(DeleteFoundAccount(c(), 700, lock, Ctx().fyStart));
    box.VerifyDone();
    EXPECT_EQ(lock, 0);
    const QMap<int, int> after = Orders();
    EXPECT_FALSE(after.contains(700));
    EXPECT_EQ(after.value(701), 40);
    for (auto it = after.begin(); it != after.end(); ++it)
        EXPECT_EQ(it.value(), before.value(it.key()) - (before.value(it.key()) > 40 ? 1 : 0)) << it.key();
    EXPECT_EQ(Count("SELECT Rec_index FROM Accmst WHERE Act_Id = 701"), 9);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Tax_Rates WHERE Act_id = 700"), 0);
    EXPECT_EQ(c().TransDepth(), 0);
}

// A user with the edit right alone can save an edit but cannot delete.
TEST_P(AccountWindowTest, EditRightAloneCannotDelete)
{
    TestDb core(GetParam(), "core");
    schema::CreateDatabase(*core.conn, schema::DbKind::Core);
    gCoreConn = core.conn;
    core.conn->Execute("INSERT INTO tasks (cid, user_id, task_id, opt1, opt2, opt3) VALUES ('001', 5, 201, 0, -1, 0)");
    gUserId = 5;
    gUserType = "USER";
    Node(700, "A", 14, 3, 9, 40, "A", "Ravi");
    int lock = mdlGeneral::AcquireEditLock("ACC700");
    EXPECT_FALSE(DeleteFoundAccount(c(), 700, lock, Ctx().fyStart));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Accmst WHERE Act_Id = 700"), 1);
    EXPECT_FALSE(SaveAccount(c(), Req("New one", "N1", 14), Ctx()).saved); // no New right
    AccountLoadResult l = LoadAccount(c(), 700, 0, {}, Ctx().fyStart);
    SaveRequest e;
    e.form = l.form;
    EXPECT_TRUE(SaveAccount(c(), e, Ctx()).saved);
    gCoreConn.reset();
    if (lock > 0)
        mdlGeneral::ReleaseEditLock("ACC700", lock);
}

INSTANTIATE_TEST_SUITE_P(Engines, AccountWindowTest, AllEngines(), EngineName);

} // namespace
