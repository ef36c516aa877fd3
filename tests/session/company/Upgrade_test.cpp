#include "session/company/clsCompany.h"
#include "session/schema/Schema.h"
#include "session/startup/Installation.h"
#include "shared/general/SessionState.h"
#include "support/TestSupport.h"
#include "support/TemplateDb.h"

using namespace testsupport;

namespace {
class UpgradeTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        company = std::make_unique<TestDb>(GetParam(), "company");
        core = std::make_unique<TestDb>(GetParam(), "core");
        info = std::make_unique<TestDb>(Engine::SQLite, "info");
        testsupport::CreateFromTemplate(*company, schema::DbKind::Company);
        testsupport::CreateFromTemplate(*core, schema::DbKind::Core);
        schema::CreateDatabase(*info->conn, schema::DbKind::Info);
        schema::CreateDatabase(*info->conn, schema::DbKind::Work);
        gCompanyConn = company->conn;
        gCoreConn = core->conn;
        gInfoConn = info->conn;
    }
    void TearDown() override
    {
        gCompanyConn.reset();
        gCoreConn.reset();
        gInfoConn.reset();
    }
    db::Connection& C() { return *company->conn; }
    QVariant One(const QString& sql, const QVariantList& p = {}) { return C().Scalar(sql, p); }
    std::unique_ptr<TestDb> company, core, info;
};
} // namespace

TEST_P(UpgradeTest, AFreshDatabaseIsAlreadyUpToDate)
{
    clsCompany c;
    EXPECT_TRUE(c.addNewTables().isEmpty());
    EXPECT_TRUE(c.UpdateNewFields(C()).isEmpty());
    EXPECT_TRUE(c.UpdateNewFields_VJCORE_DB().isEmpty());
    EXPECT_TRUE(c.UpdateNewFields_WKINFODB().isEmpty());
    EXPECT_TRUE(c.UpdateNewFields(C()).isEmpty()); // and a second run too
}

TEST_P(UpgradeTest, MissingColumnsOfAHalfDoneStepComeBack)
{
    // Two columns of one step, and a caption with a first value.
    C().Execute("ALTER TABLE Doc_Header DROP COLUMN Segment");
    C().Execute("ALTER TABLE Doc_Header DROP COLUMN AppDate");
    C().Execute("ALTER TABLE Sysprm DROP COLUMN MRP_Cap");
    clsCompany c;
    const QStringList added = c.UpdateNewFields(C());
    EXPECT_EQ(added.size(), 3) << added.join(',').toStdString();
    EXPECT_TRUE(C().ColumnExists("Doc_Header", "Segment"));
    EXPECT_TRUE(C().ColumnExists("Doc_Header", "AppDate"));
    EXPECT_EQ(One("SELECT MRP_Cap FROM Sysprm").toString(), "M.R.P Rate");
    EXPECT_TRUE(c.UpdateNewFields(C()).isEmpty());
}

TEST_P(UpgradeTest, AMissingSectionTableComesWithTheGstr1Sections)
{
    C().Execute("DROP TABLE GSTR_TranTypes");
    clsCompany c;
    EXPECT_EQ(c.addNewTables(), QStringList{"GSTR_TranTypes"});
    db::Recordset rs = C().OpenRecordset("SELECT GSTR_Code, GSTR_Type, GSTR_Ord, GSTR_Status FROM GSTR_TranTypes ORDER BY GSTR_Ord");
    ASSERT_EQ(rs.RecordCount(), 11);
    const QStringList codes = {"B2B", "B2CL", "B2CS", "CDNR", "CDNUR", "EXP", "AT", "ATADJ", "EXEMP", "HSN", "DOCS"};
    for (int i = 0; !rs.Eof(); rs.MoveNext(), ++i) {
        EXPECT_EQ(rs.GetString("GSTR_Code"), codes[i]);
        EXPECT_EQ(rs.GetString("GSTR_Type"), "GSTR-1");
        EXPECT_EQ(rs.GetInt("GSTR_Ord"), i + 1);
        EXPECT_EQ(rs.GetInt("GSTR_Status"), codes[i] == "DOCS" ? 1 : 0);
    }
    EXPECT_TRUE(c.addNewTables().isEmpty());
}

TEST_P(UpgradeTest, UpdateMaximumsRaisesCountersAndNeverLowersThem)
{
    C().Execute("DELETE FROM Accmst WHERE Act_Id > 100");
    C().Execute("INSERT INTO Accmst (Act_Id, Act_Name) VALUES (250, 'Top account')");
    C().Execute("UPDATE doc_maxid SET Max_Id = 240 WHERE Id_Name = 'ACCMST'");
    C().Execute("UPDATE doc_maxid SET Max_Id = 900 WHERE Id_Name = 'DOC_HEADER'");
    C().Execute("DELETE FROM Van");
    C().Execute("UPDATE doc_maxid SET Max_Id = 0 WHERE Id_Name = 'VAN'");
    C().Execute("INSERT INTO Stock_Recd (Recd_Id, Doc_Id, IC_ID) VALUES (1, 1, 1)");
    ScriptedMsgBox::Instance().Expect("Update Maximums Completed Sucessfully.");
    clsCompany c;
    EXPECT_TRUE(c.Update_DocMaxID());
    auto counter = [&](const char* n) { return One("SELECT Max_Id FROM doc_maxid WHERE Id_Name = ?", {QString(n)}).toInt(); };
    EXPECT_EQ(counter("ACCMST"), 251);
    EXPECT_EQ(counter("DOC_HEADER"), 900);
    EXPECT_EQ(counter("VAN"), 1);
    EXPECT_EQ(One("SELECT DiscValue2_Recd FROM Stock_Recd WHERE Recd_Id = 1").toDouble(), 0.0);
    EXPECT_FALSE(One("SELECT DiscValue2_Recd FROM Stock_Recd WHERE Recd_Id = 1").isNull());
}

TEST_P(UpgradeTest, ClearingAYearKeepsMastersAndZeroesOpenings)
{
    C().Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_MG, Act_Opbal, Act_OpSign) VALUES (501, 'Loan', 'L', 12500, 'D')");
    C().Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_MG, Act_Opbal, Act_OpSign) VALUES (502, 'Commission', 'I', 300, 'D')");
    C().Execute("INSERT INTO Doc_Header (Doc_Id) VALUES (1)");
    C().Execute("INSERT INTO daybook (SR_NO, Doc_Id, Act_Id, Amount, Type) VALUES (1, 1, 501, 10, 'D')");
    const int counter = One("SELECT Max_Id FROM doc_maxid WHERE Id_Name = 'DAYBOOK'").toInt();
    QList<int> steps;
    clsCompany::ClearYearTransactions(C(), [&](int v) { steps << v; });
    EXPECT_EQ(steps.last(), 45);
    EXPECT_EQ(One("SELECT Act_Opbal FROM Accmst WHERE Act_Id = 501").toDouble(), 0.0);
    EXPECT_EQ(One("SELECT Act_OpSign FROM Accmst WHERE Act_Id = 501").toString(), "D");
    EXPECT_EQ(One("SELECT Act_OpSign FROM Accmst WHERE Act_Id = 502").toString(), "C");
    for (const char* t : {"DAYBOOK", "ADJUST", "Adjusted", "accbdg", "apm_values", "Dc_delv", "dc_recd", "stock_recd",
                          "Stock_values", "stock_delv", "docchdet", "Lr", "Margin", "Name_tran", "ord_delv", "Ord_header",
                          "Ord_recd", "Pvalues", "remmemo", "Sl_targets", "Tcbook", "Van_header", "Van_recd", "Van_delv",
                          "bnktran", "doc_header", "Depr", "Indents", "Sm_Incentives", "WayBills", "TMPDoc_Header"})
        EXPECT_EQ(One(QString("SELECT COUNT(*) FROM %1").arg(t)).toInt(), 0) << t;
    EXPECT_EQ(One("SELECT Max_Id FROM doc_maxid WHERE Id_Name = 'DAYBOOK'").toInt(), counter);
    EXPECT_GT(One("SELECT COUNT(*) FROM Accmst").toInt(), 2);
}

TEST_P(UpgradeTest, TheOldTaxNumberIsCopiedOnlyWhenItsColumnIsMade)
{
    C().Execute("ALTER TABLE Name_tran DROP COLUMN Act_Vat_tinno");
    C().ExecuteIgnoringErrors("ALTER TABLE Name_tran ADD COLUMN Act_Vat_tin TEXT");
    C().Execute("INSERT INTO Name_tran (Doc_Id, Act_Vat_tin) VALUES (1, 'OLD1')");
    clsCompany c;
    c.UpdateOlderData();
    EXPECT_EQ(One("SELECT Act_Vat_tinno FROM Name_tran WHERE Doc_Id = 1").toString(), "OLD1");
    C().Execute("UPDATE Name_tran SET Act_Vat_tinno = 'TYPED'");
    c.UpdateOlderData();
    EXPECT_EQ(One("SELECT Act_Vat_tinno FROM Name_tran WHERE Doc_Id = 1").toString(), "TYPED");
}

namespace {
QStringList IndexList(db::Connection& c)
{
    QStringList out;
    for (const schema::IndexInfo& i : schema::Indexes(c))
        out << QStringLiteral("%1 %2 (%3)%4").arg(i.table.toLower(), i.name, i.columns.join(',').toLower(),
                                                   i.unique ? " unique" : "");
    out.sort();
    return out;
}
} // namespace

TEST_P(UpgradeTest, AnOlderDatabaseGetsTheDeclaredIndexesUnderTheirNames)
{
    const QStringList fresh = IndexList(C());
    const QString covering = "ix_daybook_act_id_type_trdate_amount";
    ASSERT_TRUE(fresh.join('\n').contains(covering));

    // An older database: no covering index, the rest numbered as they once
    // were, and a numbered index that is no longer declared.
    C().Execute("DROP INDEX " + covering);
    C().Execute("DROP INDEX ix_daybook_doc_id");
    C().Execute("CREATE INDEX ix_daybook_2 ON daybook (Doc_ID)");
    C().Execute("CREATE INDEX ix_daybook_7 ON daybook (Act_ID, TRdate)");
    C().Execute("DROP INDEX ix_accmst_act_name");
    ASSERT_NE(IndexList(C()), fresh);

    clsCompany c;
    c.UpdateNewFields(C());
    EXPECT_EQ(IndexList(C()), fresh);
    EXPECT_TRUE(schema::EnsureIndexes(C(), schema::TablesOf(schema::DbKind::Company)).isEmpty()); // nothing left to do
}

INSTANTIATE_TEST_SUITE_P(Engines, UpgradeTest, AllEngines(), EngineName);
