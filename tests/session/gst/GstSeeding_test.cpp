#include "GstFixture.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using testsupport::ReadLine;

using namespace gsttest;
using testsupport::ScriptedMsgBox;

TEST(GstSwitch, OnFromTheApplyDateOfA2017OrLaterYear)
{
    struct Case { double option; QDate apply, login; bool on; };
    const QDate jul1(2017, 7, 1);
    const Case cases[] = {
        {1, jul1, QDate(2017, 6, 30), false},       // the day before
        {1, jul1, jul1, true},                      // the apply date itself
        {1, jul1, QDate(2019, 1, 1), true},
        {0, jul1, QDate(2019, 1, 1), false},        // the company option is off
        {1, QDate(2016, 12, 31), QDate(2019, 1, 1), false}, // before 2017
        {1, QDate(2017, 1, 1), QDate(2017, 1, 1), true},    // 2017 itself
        {1, QDate(1899, 12, 30), QDate(2019, 1, 1), false}, // never read
        {1, QDate(), QDate(2019, 1, 1), false},
        {255, jul1, jul1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gst::GSTApplies(c.option, c.apply, c.login), c.on)
            << c.option << " " << c.apply.toString().toStdString() << " " << c.login.toString().toStdString();
}

class GstSequenceTest : public GstTest {};

TEST_P(GstSequenceTest, SeedsFromTheApplyDateOnlyAndOnlyOnce)
{
    AddItems(5);
    const QMap<QString, int> empty = Snapshot();

    // The day before the apply date, and with the option off: nothing.
    EXPECT_FALSE(gst::SeedIfDue(QDate(2017, 6, 30)));
    EXPECT_EQ(gGSTOn, 0);
    EXPECT_EQ(gGSTApplyDate, QDate(2017, 7, 1));
    Co().Execute("UPDATE Sysprm SET GST = 0");
    EXPECT_FALSE(gst::SeedIfDue(QDate(2018, 1, 1)));
    EXPECT_EQ(Snapshot(), empty);

    Co().Execute("UPDATE Sysprm SET GST = 1");
    EXPECT_TRUE(gst::SeedIfDue(QDate(2017, 7, 1)));
    EXPECT_EQ(gGSTOn, 1);
    const QMap<QString, int> seeded = Snapshot();
    EXPECT_EQ(seeded["sale types"], 78);
    EXPECT_EQ(seeded["ledgers"], 78);
    EXPECT_EQ(seeded["accounts"], empty["accounts"] + 78);
    EXPECT_EQ(seeded["ACCMST counter"], 10078);
    EXPECT_EQ(seeded["types"], 12);
    EXPECT_EQ(seeded["grid"], 204);
    EXPECT_EQ(seeded["postings"], 12 * 5);
    EXPECT_EQ(seeded["sections"], 11 + 11 + 8);
    EXPECT_EQ(seeded["fixed fields"], empty["fixed fields"]); // the template has GSTIN, AadharNo, PANNO
    EXPECT_EQ(seeded["objects"], 36);
    EXPECT_EQ(seeded["pages"], 5 + 5 + 1 + 3);
    EXPECT_EQ(seeded["columns"], 136 + 71 + 69); // with the 69 objects of the GST invoice
    EXPECT_EQ(Count(Co(), "SELECT GSTR_Status FROM GSTR_TranTypes WHERE GSTR_Code = 'DOCS'"), 0);

    // A second login adds nothing.
    EXPECT_TRUE(gst::SeedIfDue(QDate(2017, 8, 1)));
    EXPECT_EQ(Snapshot(), seeded);

    // The second edition decides GST but writes nothing.
    Co().Execute("DELETE FROM GSTR_TranTypes WHERE GSTR_Type = 'GSTR-4'");
    gEdition = 2;
    EXPECT_TRUE(gst::SeedIfDue(QDate(2017, 8, 3)));
    EXPECT_EQ(Count(Co(), "SELECT COUNT(*) FROM GSTR_TranTypes WHERE GSTR_Type = 'GSTR-4'"), 0);
}

TEST_P(GstSequenceTest, ABlockThatFailsPartWayLeavesNothingAndIsDoneNextTime)
{
    AddItems(3);
    // Each block but the sale types fails after its first statement, once.
    QStringList failed;
    gst::SetFaultHook([&](const QString& block, int statement) {
        if (statement == 1 && block != "sale types" && !failed.contains(block)) {
            failed << block;
            throw db::DbError("disk full (" + block + ")");
        }
    });
    QStringList titles;
    auto old = msg::SetHandler([&](const QString& p, int s, const QString& t) {
        titles << t;
        return ScriptedMsgBox::Instance().Answer(p, s, t);
    });
    ScriptedMsgBox::Instance().AllowAny(true);
    gst::SeedIfDue(QDate(2017, 7, 1));
    msg::SetHandler(old);

    // One message per routine, titled with it; the sequence went on to the end.
    EXPECT_EQ(titles, QStringList({"Insert_GSTAccounts_From_Sale_Types",
                                   "Insert_GST_DDP_Obj_NewFields", "GST_Insert_NewTtypes",
                                   "Insert_New_DDP_Cols_NewRows", "Insert_GSTR2_Rows", "Insert_GSTR4_Rows"}));
    EXPECT_EQ(failed.size(), 1 + 5 + 1 + 16 + 2); // the template has the fixed register fields
    // No half block anywhere: nothing of a failed block stayed, the account
    // ids it had taken included.
    QMap<QString, int> none = Snapshot();
    EXPECT_EQ(none["sale types"], 78);
    EXPECT_EQ(none["ledgers"], 0);
    EXPECT_EQ(none["ACCMST counter"], 10000);
    EXPECT_EQ(none["types"] + none["grid"] + none["postings"], 0);
    EXPECT_EQ(none["objects"] + none["pages"] + none["columns"], 0);
    EXPECT_EQ(none["sections"], 11);
    // The statements that need no block ran.
    EXPECT_EQ(Count(Co(), "SELECT GSTR_Status FROM GSTR_TranTypes WHERE GSTR_Code = 'DOCS'"), 0);

    // The next login completes every block.
    gst::SetFaultHook({});
    gst::SeedIfDue(QDate(2017, 7, 2));
    const QMap<QString, int> done = Snapshot();
    EXPECT_EQ(done["sale types"], 78);
    EXPECT_EQ(done["ledgers"], 78);
    EXPECT_EQ(done["ACCMST counter"], 10078);
    EXPECT_EQ(Count(Co(), "SELECT MIN(Act_Id) FROM Accmst WHERE Act_ST >= 215"), 10000);
    EXPECT_EQ(done["types"] + done["grid"] + done["postings"], 12 + 204 + 36);
    EXPECT_EQ(done["objects"] + done["pages"] + done["columns"], 36 + 14 + 207 + 69);
    EXPECT_EQ(done["sections"], 30);
}

TEST_P(GstSequenceTest, HalfDoneDataOfAnOlderRunIsCompletedWithoutDuplicates)
{
    // What a run that stopped after the first rows of each block leaves.
    AddItems(3);
    Co().Execute("INSERT INTO Ttype_Acnt (Ic_Id, TT_ID, Act_ID) SELECT IC_ID, 500, 0 FROM Item_Grp");
    Co().Execute("INSERT INTO SALE_TYPES (Sale_Type, Sale_Text, Rate, Free_Act_Id, Sign_Type, GST, Input_Output) "
                 "VALUES (215, 'CGST Purchase 2.5%', 5, 0, 0, 1, 0)");
    Co().Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code, Act_Cat, Rec_higher, Act_ST, Act_TT) "
                 "VALUES (500, 'CGST Purchase 2.5%', 'GST215', 'A', 3, 215, 'CGST Purchase 2.5%')");
    Co().Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard) VALUES (500, 'GST Purchases', 'Purchase', 1)");
    Co().Execute("INSERT INTO GSTR_TranTypes (GSTR_Code, GSTR_Name, GSTR_Type, GSTR_Ord, GSTR_Status) "
                 "VALUES ('B2B', 'B2B Supplies', 'GSTR-2', 1, 0)");
    Core().Execute("INSERT INTO DDP_Obj (Obj_ID, Obj_Name) VALUES (80, 'Company AADHAR NO')");
    Core().Execute("INSERT INTO ddp_page (DD_ID, DD_Name) VALUES (58001, 'GST Input Register')");
    Core().Execute("INSERT INTO ddp_Cols (DD_ID, Obj_ID, Obj_Caption, Obj_Left) VALUES (58001, 2, 'BillNo', 2)");
    Core().Execute("INSERT INTO ddp_Cols (DD_ID, Obj_ID, Obj_Caption, Obj_Left) VALUES (58002, 35, 'Cess Amt', 30)");

    gst::SeedIfDue(QDate(2018, 1, 1));
    const QMap<QString, int> s = Snapshot();
    EXPECT_EQ(s["sale types"], 78);
    EXPECT_EQ(s["ledgers"], 78); // 215 kept its own ledger
    EXPECT_EQ(Count(Co(), "SELECT COUNT(*) FROM Accmst WHERE Act_ST = 215"), 1);
    EXPECT_EQ(s["types"], 12);
    EXPECT_EQ(s["grid"], 204);
    EXPECT_EQ(s["postings"], 36);
    EXPECT_EQ(s["sections"], 30);
    EXPECT_EQ(s["objects"], 36);
    EXPECT_EQ(s["pages"], 14);
    EXPECT_EQ(s["columns"], 207 + 69);
    EXPECT_EQ(Count(Core(), "SELECT COUNT(*) FROM ddp_Cols WHERE DD_ID = 58001 AND Obj_ID = 2"), 1);
    // The output register's two columns of code 35 are told apart by caption.
    EXPECT_EQ(Count(Core(), "SELECT COUNT(*) FROM ddp_Cols WHERE DD_ID = 58002 AND Obj_ID = 35"), 2);
    EXPECT_EQ(Count(Core(), "SELECT COUNT(*) FROM ddp_Cols WHERE DD_ID = 58002 AND Obj_ID = 35 "
                            "AND Obj_Caption = 'Bill Qty'"), 1);
}

TEST_P(GstSequenceTest, PartiesWithoutAGstinAreMarkedUnregistered)
{
    struct Party { int id; QVariant gstin; QVariant type; bool account; QVariant want; };
    const QVariant null = db::Null();
    const Party parties[] = {
        {9001, QString("   "), null, true, 2},
        {9002, null, 0, true, 2},
        {9003, QString(""), 2, true, 2},
        {9004, QString("29ABCDE1234F1Z5"), null, true, null}, // keeps Null
        {9005, QString(" 29ABCDE1234F1Z5 "), 1, true, 1},
        {9006, QString(" "), null, false, null},              // no account
    };
    for (const Party& p : parties) {
        if (p.account)
            Co().Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Cat, Rec_higher) VALUES (?, ?, 'A', 14)",
                         {p.id, QString("Party %1").arg(p.id)});
        Co().Execute("INSERT INTO AccAdr (Act_id, GSTIN, GSTTaxType) VALUES (?, ?, ?)", {p.id, p.gstin, p.type});
    }
    Co().Execute("INSERT INTO Doc_Header (Doc_Id) VALUES (1)");
    Co().Execute("INSERT INTO NAME_TRAN (Doc_Id, GSTIN) VALUES (1, '  ')");
    Co().Execute("INSERT INTO NAME_TRAN (Doc_Id, GSTIN) VALUES (1, '29ABCDE1234F1Z5')");
    Co().Execute("INSERT INTO NAME_TRAN (Doc_Id, GSTIN) VALUES (2, NULL)"); // no such document

    ASSERT_TRUE(gst::Update_UnRegisted_isGSTINEmpty());
    for (const Party& p : parties) {
        const QVariant got = Co().Scalar("SELECT GSTTaxType FROM AccAdr WHERE Act_id = ?", {p.id});
        EXPECT_EQ(got.isNull(), p.want.isNull()) << p.id;
        if (!p.want.isNull())
            EXPECT_EQ(got.toInt(), p.want.toInt()) << p.id;
    }
    db::Recordset rs = Co().OpenRecordset("SELECT Doc_Id, GSTIN, GSTTaxType FROM NAME_TRAN ORDER BY Doc_Id, GSTIN");
    QStringList got;
    for (; !rs.Eof(); rs.MoveNext())
        got << QString("%1:%2").arg(rs.GetInt("Doc_Id")).arg(rs.IsNull("GSTTaxType") ? "-" : rs.GetString("GSTTaxType"));
    got.sort();
    EXPECT_EQ(got, QStringList({"1:-", "1:2", "2:-"}));
}

TEST_P(GstSequenceTest, AMissingTableIsReportedAndTheSequenceGoesOn)
{
    Co().Execute("DROP TABLE GSTR_TranTypes");
    ScriptedMsgBox::Instance().Expect("GSTR_TranTypes");
    ScriptedMsgBox::Instance().Expect("GSTR_TranTypes");
    gst::SeedIfDue(QDate(2017, 7, 1));
    EXPECT_EQ(Count(Co(), "SELECT COUNT(*) FROM SALE_TYPES WHERE Sale_Type >= 215"), 78);
    EXPECT_EQ(Count(Core(), "SELECT COUNT(*) FROM ddp_Cols"), 207 + 69);
}


TEST_P(GstSequenceTest, TwoDesktopsSeedingAtOnceWriteEachBlockOnce)
{
    AddItems(4);
    // The other desktop stops inside each of its blocks for a moment; this
    // one starts seeding while the other holds its first block open.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        (void)new db::ConnectionPtr(std::move(gCoreConn)); // the parent's sockets stay untouched
        (void)new db::ConnectionPtr(std::move(gCompanyConn));
        gCoreConn = core->Open();
        gCompanyConn = company->Open();
        msg::SetHandler([](const QString&, int, const QString&) { return int(vbOK); });
        bool told = false;
        gst::SetFaultHook([&](const QString&, int) {
            if (!told) {
                (void)!::write(fds[1], "in\n", 3);
                told = true;
            }
            ::usleep(60000);
        });
        gst::SeedIfDue(QDate(2017, 7, 1));
        ::_exit(0);
    }
    ::close(fds[1]);
    ASSERT_EQ(ReadLine(fds[0]), "in");
    gst::SeedIfDue(QDate(2017, 7, 1));
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(fds[0]);
    EXPECT_TRUE(ScriptedMsgBox::Instance().Shown().isEmpty());

    const QMap<QString, int> s = Snapshot();
    EXPECT_EQ(s["sale types"], 78);
    EXPECT_EQ(s["ledgers"], 78);
    EXPECT_EQ(s["ACCMST counter"], 10078);
    EXPECT_EQ(s["grid"], 204);
    EXPECT_EQ(s["postings"], 48);
    EXPECT_EQ(s["sections"], 30);
    EXPECT_EQ(s["objects"], 36);
    EXPECT_EQ(s["pages"], 14);
    EXPECT_EQ(s["columns"], 207 + 69);
}

INSTANTIATE_TEST_SUITE_P(Engines, GstSequenceTest, testsupport::AllEngines(), testsupport::EngineName);
