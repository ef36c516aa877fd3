#include "VoucherFixture.h"
#include "posting/PostingCore.h"

using namespace voucherfixture;
using namespace vouchers;
using testsupport::ScriptedMsgBox;

namespace {

class VoucherSaveTest : public VoucherTest {
protected:
    // The document's rows as "account type amount contra" in id order.
    QStringList Rows(int docId, const QString& book = "daybook")
    {
        QStringList out;
        for (db::Recordset rs = c().OpenRecordset("SELECT Act_ID, Type, Amount, Contra_Id, Vtype FROM " + book +
                                                  " WHERE Doc_ID = ? ORDER BY Sr_No",
                                                  {docId});
             !rs.Eof(); rs.MoveNext())
            out << QStringLiteral("%1 %2 %3 %4%5")
                       .arg(rs.GetInt("Act_ID"))
                       .arg(rs.GetString("Type"))
                       .arg(rs.GetDouble("Amount"))
                       .arg(rs.GetInt("Contra_Id"))
                       .arg(rs.GetString("Vtype").isEmpty() ? QString() : " " + rs.GetString("Vtype"));
        return out;
    }
    // Everything a re-save may touch, as text.
    QStringList Snapshot()
    {
        QStringList s;
        const char* reads[] = {
            "SELECT Doc_Id, TSeries, TNo, Bill_Amt, Narration FROM Doc_Header ORDER BY Doc_Id",
            "SELECT Sr_No, Act_ID, Type, Amount, Bl_Adjusted, Narration, Doc_ID FROM daybook ORDER BY Sr_No",
            "SELECT Sr_No, Mode, chqno, ChqDate FROM bnktran ORDER BY Sr_No",
            "SELECT Sr_No, Rel_Sr_No, Amount FROM ADJUST ORDER BY Sr_No",
            "SELECT COUNT(*) FROM adjusted",
            "SELECT COUNT(*) FROM TMPDoc_Header",
            "SELECT Doc_Id, PM_ID, Value FROM PVALUES ORDER BY PM_ID",
            "SELECT Sr_no, apm_id, apm_value FROM APM_VALUES ORDER BY Sr_no, apm_id",
        };
        for (const char* q : reads)
            for (db::Recordset rs = c().OpenRecordset(q); !rs.Eof(); rs.MoveNext()) {
                QStringList f;
                for (int i = 0; i < rs.FieldCount(); ++i)
                    f << rs.Field(i).toString();
                s << f.join('|');
            }
        return s;
    }
    qint64 NextDayBookId() { return c().Scalar("SELECT Max_Id FROM doc_maxid WHERE Id_Name = 'DAYBOOK'").toLongLong(); }
    // A trigger that fails the insert of one day-book row.
    void FailAt(qint64 srNo)
    {
        if (c().IsPostgres()) {
            c().ExecuteScript(QStringLiteral("CREATE FUNCTION vj_fail_row() RETURNS trigger AS $$ BEGIN "
                                             "IF NEW.Sr_No = %1 THEN RAISE EXCEPTION 'forced failure'; END IF; "
                                             "RETURN NEW; END $$ LANGUAGE plpgsql; "
                                             "CREATE TRIGGER vj_fail BEFORE INSERT ON daybook FOR EACH ROW "
                                             "EXECUTE FUNCTION vj_fail_row()")
                                  .arg(srNo));
        } else {
            c().ExecuteScript(QStringLiteral("CREATE TRIGGER vj_fail BEFORE INSERT ON daybook WHEN NEW.Sr_No = %1 "
                                             "BEGIN SELECT RAISE(ABORT, 'forced failure'); END")
                                  .arg(srNo));
        }
    }
    void NoFail() { c().ExecuteScript(c().IsPostgres() ? "DROP TRIGGER vj_fail ON daybook" : "DROP TRIGGER vj_fail"); }
};

// A gap between lines is refused at the empty row, before anything is written.
TEST_P(VoucherSaveTest, GapInTheLinesIsRefusedAndNothingWritten)
{
    auto v = New(Type(12, "R"));
    v->SetLine(1, kPartyA, 100);
    v->SetLine(3, kPartyB, 50);
    const qint64 before = NextDayBookId();
    ScriptedMsgBox::Instance().Expect("  Insufficient Values at   Sr. No  2");
    const VoucherSaveResult r = SaveVoucher(c(), ctx, *v, SaveCommand::Save);
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.row, 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Doc_Header"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM daybook"), 0);
    EXPECT_EQ(NextDayBookId(), before);
    EXPECT_EQ(NumberLockKey(12, "A", 57, ""), "DH'12'A'57'");
}

// Without the right, or under a number in use, Save refuses; Save and
// Print takes the next number that is free and whose lock it gets.
TEST_P(VoucherSaveTest, RightsAndNumbers)
{
    const VoucherType ty = Type(12, "P", 0);
    auto v = New(ty);
    v->SetLine(1, kPartyA, 10);
    ctx.hasRight = [](bool edit) { return edit; };
    ScriptedMsgBox::Instance().Expect("no right to create");
    EXPECT_FALSE(SaveVoucher(c(), ctx, *v, SaveCommand::Save).saved);
    ctx.hasRight = nullptr; // user 1 holds every right
    ASSERT_TRUE(SaveVoucher(c(), ctx, *v, SaveCommand::Save).saved);

    auto w = New(ty);
    w->SetLine(1, kPartyB, 20);
    ScriptedMsgBox::Instance().Expect("already one voucher exicts");
    EXPECT_FALSE(SaveVoucher(c(), ctx, *w, SaveCommand::Save).saved);
    const QString key2 = NumberLockKey(12, "A", 2, "");
    const int held = mdlGeneral::AcquireEditLock(key2); // another save is busy with number 2
    const VoucherSaveResult r = SaveVoucher(c(), ctx, *w, SaveCommand::SaveAndPrint);
    mdlGeneral::ReleaseEditLock(key2, held);
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(r.tno, 3);
    EXPECT_EQ(w->header.number, "3");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Doc_Header WHERE TNo IN (1, 3)"), 2);
}

// The rows each kind of voucher posts, and that they balance.
TEST_P(VoucherSaveTest, PostsTheRowsOfEachKind)
{
    struct Line {
        int acc;
        double net, disc;
    };
    struct Case {
        const char* what;
        const char* kind;
        int trmode, dbsave, discAcc, header;
        std::vector<Line> lines;
        const char* book;
        QStringList rows;
        int cheques;
        bool direct = false; // the save refuses it: posted by the posting core alone
    };
    const QString A = QString::number(kPartyA), B = QString::number(kPartyB), K = QString::number(kBank),
                  F = QString::number(kDiscount);
    const Case cases[] = {
        {"bank payment", "P", 1, 0, 0, kBank, {{kPartyA, 300, 0}, {kPartyB, 200, 0}}, "daybook",
         {A + " D 300 " + K, B + " D 200 " + K, K + " C 500 " + A}, 2},
        {"bank receipt with a minus line", "R", 1, 0, 0, kBank, {{kPartyA, 100, 0}, {kPartyB, -130, 0}}, "daybook",
         {A + " C 100 " + K, B + " D 130 " + K, K + " C 30 " + A}, 2, true},
        {"one receipt line below 0", "R", 1, 0, 0, kBank, {{kPartyA, -40, 0}}, "daybook",
         {A + " D 40 " + K, K + " C 40 " + A}, 1, true},
        {"cash receipt with discount", "R", 0, 0, kDiscount, 6, {{kPartyA, 900, 100}}, "daybook",
         {A + " R 900 6", A + " C 100 " + F + " D", F + " D 100 0 D"}, 0},
        {"sub-book bank receipt with discount", "R", 1, 1, kDiscount, kBank, {{kPartyA, 900, 100}}, "TCBOOK",
         {A + " C 1000 " + K, K + " D 1000 " + A}, 1},
        {"debit note", "DN", 0, 0, 0, kPartyA, {{kPartyB, 70, 0}, {kBank, 30, 0}}, "daybook",
         {B + " C 70 " + A, K + " C 30 " + A, A + " D 100 " + B}, 0},
    };
    int tid = 30;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto v = New(Type(++tid, k.kind, k.trmode, k.dbsave, k.discAcc), k.header);
        int r = 1;
        for (const Line& l : k.lines) {
            v->SetLine(r, l.acc, l.net, l.disc);
            if (l.net < 0)
                v->SetText(r, vcol::AllowMinusVals, "Y");
            v->SetText(r, vcol::ChqNo, QStringLiteral("C%1").arg(r));
            v->SetText(r, vcol::ChqDate, "05/Apr/2015");
            ++r;
        }
        VoucherSaveResult res;
        if (k.direct) {
            res.docId = 500 + tid;
            db::Transaction tr(c());
            posting::PostDocument(c(), BuildVoucherPosting(*v, ctx, res.docId, 1000 * tid));
            tr.Commit();
        } else {
            res = SaveVoucher(c(), ctx, *v, SaveCommand::Save);
            ASSERT_TRUE(res.saved) << res.message.toStdString();
        }
        EXPECT_EQ(Rows(res.docId, k.book), k.rows);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM bnktran WHERE Mode = ? AND Sr_No IN (SELECT Sr_No FROM " +
                            QString::fromLatin1(k.book) + " WHERE Doc_ID = ?)",
                        {k.dbsave, res.docId}),
                  k.cheques);
    }
    EXPECT_EQ(c().Scalar("SELECT ChqDate FROM bnktran WHERE chqno = 'C1' ORDER BY Sr_No").toDate(), QDate(2015, 4, 5));
}

TEST_P(VoucherSaveTest, AnalysisPairsCarryTheLinesIdAndRow)
{
    const VoucherType ty = Type(12, "P", 0);
    auto v = New(ty);
    v->SetLine(1, kPartyA, 10);
    v->SetLine(2, kPartyB, 20);
    v->SetText(2, ty.AnalysisColumn(), "3,North,5,12,9");
    const VoucherSaveResult r = SaveVoucher(c(), ctx, *v, SaveCommand::Save);
    ASSERT_TRUE(r.saved);
    const qint64 sr = c().Scalar("SELECT Sr_No FROM daybook WHERE Doc_ID = ? AND Act_ID = ?", {r.docId, kPartyB})
                          .toLongLong();
    QStringList got;
    for (db::Recordset rs = c().OpenRecordset(
             "SELECT DOC_ID, Ln_No, Sr_no, apm_id, apm_value, Act_ID FROM APM_VALUES ORDER BY apm_id");
         !rs.Eof(); rs.MoveNext())
        got << QStringLiteral("%1 %2 %3 %4 %5 %6")
                   .arg(rs.GetInt("DOC_ID"))
                   .arg(rs.GetInt("Ln_No"))
                   .arg(rs.GetInt64("Sr_no"))
                   .arg(rs.GetInt("apm_id"))
                   .arg(rs.GetString("apm_value"))
                   .arg(rs.GetInt("Act_ID"));
    const QString head = QStringLiteral("%1 2 %2 ").arg(r.docId).arg(sr);
    EXPECT_EQ(got, QStringList({head + "3 North " + QString::number(kPartyB), head + "5 12 " + QString::number(kPartyB)}));
}

// Save and Save and Print both ask before a payment takes cash below 0.
TEST_P(VoucherSaveTest, NegativeCashIsAskedOnBothCommands)
{
    const VoucherType ty = Type(12, "P", 0);
    ctx.negBalanceCheck = true;
    c().Execute("INSERT INTO daybook (Sr_No, TRdate, Act_ID, Amount, Type, Doc_ID) VALUES (900, ?, ?, 100, 'R', 1)",
                {QDate(2015, 4, 1), kPartyB}); // 100 in hand
    for (SaveCommand cmd : {SaveCommand::Save, SaveCommand::SaveAndPrint}) {
        auto v = New(ty, 6);
        v->SetLine(1, kPartyA, 150);
        ScriptedMsgBox::Instance().Expect("Cash Balance is Going to Negative", vbNo);
        EXPECT_FALSE(SaveVoucher(c(), ctx, *v, cmd).saved);
        ScriptedMsgBox::Instance().VerifyDone();
    }
    auto ok = New(ty, 6);
    ok->SetLine(1, kPartyA, 100);
    EXPECT_TRUE(SaveVoucher(c(), ctx, *ok, SaveCommand::SaveAndPrint).saved);
}

// A 300-line journal posts every line and balances.
TEST_P(VoucherSaveTest, LongJournalPostsEveryLine)
{
    auto v = New(Type(12, "J"), 0);
    v->SetRows(302);
    const LineColumns& col = v->Cols();
    for (int r = 1; r <= 300; ++r) {
        const bool dr = r % 2;
        v->Line(r).accountId = dr ? kPartyA : kPartyB;
        v->SetText(r, vcol::Sign, dr ? "Dr" : "Cr");
        v->SetText(r, dr ? col.amount : col.discount, "12.50");
        v->SetText(r, col.netAmount, "12.50");
    }
    const VoucherSaveResult res = SaveVoucher(c(), ctx, *v, SaveCommand::Save);
    ASSERT_TRUE(res.saved);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM daybook WHERE Doc_ID = ?", {res.docId}), 300);
    EXPECT_EQ(c().Scalar("SELECT SUM(CASE WHEN Type = 'D' THEN Amount ELSE -Amount END) FROM daybook WHERE Doc_ID = ?",
                         {res.docId})
                  .toDouble(),
              0.0);
    EXPECT_EQ(c().Scalar("SELECT Act_ID FROM Doc_Header WHERE Doc_Id = ?", {res.docId}).toInt(), 0);
}

// A re-save that fails at its 150th row changes nothing and frees the
// number; the same re-save without the failure moves the old pairs aside.
TEST_P(VoucherSaveTest, FailedResaveChangesNothing)
{
    ctx.billToBillOn = true;
    const VoucherType ty = Type(12, "R", 1);
    auto v = New(ty);
    for (int r = 1; r <= 300; ++r) {
        v->SetLine(r, r % 2 ? kPartyA : kPartyB, 10);
        v->SetText(r, vcol::ChqNo, QStringLiteral("Q%1").arg(r));
    }
    v->paramValues = QStringList({"P1", "", "P3"});
    const VoucherSaveResult first = SaveVoucher(c(), ctx, *v, SaveCommand::Save);
    ASSERT_TRUE(first.saved);
    // A bill of the party, settled by the voucher's first line.
    c().Execute("INSERT INTO daybook (Sr_No, TRdate, Act_ID, Amount, Type, Doc_ID) VALUES (99999, ?, ?, 500, 'D', 7)",
                {QDate(2015, 4, 2), kPartyA});
    const qint64 line1 = c().Scalar("SELECT MIN(Sr_No) FROM daybook WHERE Doc_ID = ?", {first.docId}).toLongLong();
    {
        db::Transaction tr(c());
        posting::AddAdjustPair(c(), line1, 99999, 10);
        tr.Commit();
    }

    std::unique_ptr<Voucher> e = LoadVoucher(c(), ctx, ty, first.docId);
    ASSERT_TRUE(e);
    e->header.narration = "changed";
    e->SetLine(1, kPartyA, 15);
    const QStringList before = Snapshot();
    FailAt(NextDayBookId() + 149);
    ScriptedMsgBox::Instance().Expect("The voucher was not saved");
    EXPECT_FALSE(SaveVoucher(c(), ctx, *e, SaveCommand::Save).saved);
    EXPECT_EQ(Snapshot(), before);
    const QString key = NumberLockKey(12, "A", 1, "");
    const int h = mdlGeneral::AcquireEditLock(key);
    EXPECT_NE(h, 0) << "the number lock is still held";
    mdlGeneral::ReleaseEditLock(key, h);

    NoFail();
    e->header.edmode = true;
    ASSERT_TRUE(SaveVoucher(c(), ctx, *e, SaveCommand::Save).saved);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Doc_Header"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM daybook WHERE Doc_ID = ?", {first.docId}), 301);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM bnktran"), 300);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ADJUST"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM adjusted WHERE Sr_No = ? AND Rel_Sr_No = 99999", {line1}), 1);
    EXPECT_EQ(c().Scalar("SELECT Bl_Adjusted FROM daybook WHERE Sr_No = 99999").toDouble(), 0.0);
    EXPECT_EQ(c().Scalar("SELECT Narration FROM Doc_Header").toString(), "changed");
    EXPECT_EQ(c().Scalar("SELECT Bill_Amt FROM Doc_Header").toDouble(), 3005.0);
    // The audit row: old and new values, its id from the counter.
    db::Recordset a = c().OpenRecordset("SELECT MDoc_Id, OBill_Amt, NBill_Amt, Mode FROM TMPDoc_Header");
    ASSERT_FALSE(a.Eof());
    EXPECT_EQ(a.GetDouble("OBill_Amt"), 3000.0);
    EXPECT_EQ(a.GetDouble("NBill_Amt"), 3005.0);
    EXPECT_EQ(a.GetInt("Mode"), 0);
    EXPECT_EQ(c().Scalar("SELECT Max_Id FROM doc_maxid WHERE Id_Name = 'TMPDOC_HEADER'").toLongLong(),
              a.GetInt64("MDoc_Id") + 1);
}

// An edited voucher whose header another user deleted: a message, and its
// rows stay as they were.  A removed type refuses both commands.
TEST_P(VoucherSaveTest, GoneHeaderOrTypeChangesNothing)
{
    const VoucherType ty = Type(12, "P", 1);
    auto v = New(ty);
    v->SetLine(1, kPartyA, 10);
    const VoucherSaveResult r = SaveVoucher(c(), ctx, *v, SaveCommand::Save);
    ASSERT_TRUE(r.saved);
    std::unique_ptr<Voucher> e = LoadVoucher(c(), ctx, ty, r.docId);
    ASSERT_TRUE(e);
    c().Execute("DELETE FROM Doc_Header");
    const QStringList before = Snapshot();
    ScriptedMsgBox::Instance().Expect("deleted by another user");
    EXPECT_FALSE(SaveVoucher(c(), ctx, *e, SaveCommand::SaveAndPrint).saved);
    EXPECT_EQ(Snapshot(), before);

    c().Execute("DELETE FROM TTYPES WHERE TT_ID = 12");
    for (SaveCommand cmd : {SaveCommand::Save, SaveCommand::SaveAndPrint}) {
        ScriptedMsgBox::Instance().Expect("This Transaction Type was Removed by Another User");
        const VoucherSaveResult x = SaveVoucher(c(), ctx, *v, cmd);
        EXPECT_FALSE(x.saved);
        EXPECT_EQ(x.focus, Focus::Close);
    }
    v->ClearEntry();
    EXPECT_EQ(v->GetLastLineRow(), 0);
    EXPECT_EQ(v->Rows(), 101);
    EXPECT_EQ(v->header.accountId, kBank);
}

INSTANTIATE_TEST_SUITE_P(Engines, VoucherSaveTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace
