#include "setup/DefaultAccounts.h"
#include "setup/OptionsRecord.h"
#include "setup/PreferencesSave.h"
#include "SetupFixture.h"
#include "session/company/clsCompany.h"
#include "session/login/LoginOptions.h"
#include "session/mainwindow/CompanyMenus.h"
#include "session/mainwindow/MainMenuDesign.h"

namespace {

using testsupport::Engine;

class PreferencesTest : public setupfixture::CompanyTest {
protected:
    int Scalar(const QString& sql) { return c().Scalar(sql).toInt(); }
    void NullRow()
    {
        QStringList sets;
        for (const prefs::Field& f : prefs::Fields())
            sets << QLatin1String(f.column) + QStringLiteral(" = NULL");
        c().Execute(QStringLiteral("UPDATE Sysprm SET ") + sets.join(QStringLiteral(", ")));
    }
    // A trigger that refuses any change of optset.
    void RefuseOptset()
    {
        if (GetParam() == Engine::SQLite) {
            c().Execute("CREATE TRIGGER no_optset BEFORE UPDATE ON optset BEGIN SELECT RAISE(ABORT, 'optset refused'); END");
            return;
        }
        c().ExecuteScript("CREATE FUNCTION no_optset() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'optset refused'; END $$ LANGUAGE plpgsql;"
                          "CREATE TRIGGER no_optset BEFORE UPDATE ON optset FOR EACH ROW EXECUTE FUNCTION no_optset();");
    }
};

TEST_P(PreferencesTest, NullRowLoadsTheDefaults)
{
    NullRow();
    const prefs::OptionsRecord r = prefs::LoadOptions(c());
    ASSERT_TRUE(r.hasRow);
    struct Case { const char* column; QVariant value; } cases[] = {
        {"PrnCols", 80},        {"opt_fld14", 0},     {"opt_fld42", 0},           {"DiscAmtCalcon", 0},
        {"opt_Fld40", 0},       {"OPT_FLD25", 2},     {"Ratedecimals", 2},        {"PCSDecimals", 2},
        {"EmailPortNO", "25"},  {"Opt_fld21", "Size"}, {"Opt_fld22", "LTRS"},      {"pcsCaption", "PCS"},
        {"Interest_Rate", 0.0}, {"stid", 0},          {"CurrencyFormat", 0},      {"EmailPwd", ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(r.values.value(k.column), k.value) << k.column;
    const prefs::Field* cols = prefs::FindField("PrnCols");
    EXPECT_EQ(cols->choices.at(r.Int("PrnCols") > 80 ? 1 : 0), "80 Columns");
    EXPECT_EQ(prefs::FindField("OPT_FLD25")->choices.at(r.Int("OPT_FLD25")), "Weighted Average");
    EXPECT_EQ(prefs::FindField("opt_Fld40")->choices.at(r.Int("opt_Fld40")), "Group wise ");
}

TEST_P(PreferencesTest, StoredValuesAreReadAndWrittenByTheirRules)
{
    c().Execute("UPDATE Sysprm SET PrnCols = 100, Neg_stock = -1, Ratedecimals = 0, PCSDecimals = 3, Opt_fld21 = 'Colour''s'");
    prefs::OptionsRecord r = prefs::LoadOptions(c());
    EXPECT_EQ(r.Int("PrnCols"), 132);
    EXPECT_EQ(r.Int("Neg_stock"), 1);
    EXPECT_EQ(r.Int("Ratedecimals"), 2);
    EXPECT_EQ(r.Int("PCSDecimals"), 3);
    r.Set("Ratedecimals", 5);
    r.Set("pcsCaption", "Pc's");
    r.Set("EmailPwd", "se'cret");
    r.statutory.ctoname = "CTO, O'Neil";
    const prefs::SaveResult s = prefs::SavePreferences(c(), nullptr, r);
    ASSERT_TRUE(s.ok) << s.error.toStdString();
    EXPECT_EQ(Scalar("SELECT PrnCols FROM Sysprm"), 132);
    EXPECT_EQ(Scalar("SELECT Neg_stock FROM Sysprm"), 1);
    const prefs::OptionsRecord back = prefs::LoadOptions(c());
    EXPECT_EQ(back.Int("Ratedecimals"), 5);
    EXPECT_EQ(back.Str("Opt_fld21"), "Colour's");
    EXPECT_EQ(back.Str("pcsCaption"), "Pc's");
    EXPECT_EQ(back.Str("EmailPwd"), "se'cret");
    EXPECT_EQ(back.statutory.ctoname, "CTO, O'Neil");
}

TEST_P(PreferencesTest, DataLocksOptions)
{
    prefs::Locks l = prefs::LoadLocks(c(), gFyEnd, {});
    EXPECT_FALSE(l.branch);
    EXPECT_FALSE(l.gst);
    EXPECT_TRUE(l.archive);
    c().Execute("INSERT INTO daybook (sr_no, div_no) VALUES (1, 2)");
    c().Execute("INSERT INTO Stock_Recd (Recd_Id, cgst_taxAmt) VALUES (1, 9.5)");
    l = prefs::LoadLocks(c(), gFyEnd, "01/Apr/2023");
    EXPECT_TRUE(l.branch);
    EXPECT_TRUE(l.gst);
    EXPECT_FALSE(l.archive);
    EXPECT_TRUE(prefs::LoadLocks(c(), QDate(2017, 3, 31), {}).gst);
    EXPECT_TRUE(prefs::SeesAdminTabs(1, "USER"));
    EXPECT_TRUE(prefs::SeesAdminTabs(7, "ADMIN"));
    EXPECT_FALSE(prefs::SeesAdminTabs(7, "USER"));
}

TEST_P(PreferencesTest, AFailurePartWayLeavesEverythingAsItWas)
{
    c().Execute("UPDATE optset SET ctoname = 'before'");
    RefuseOptset();
    prefs::OptionsRecord r = prefs::LoadOptions(c());
    r.Set("PrnCols", 132);
    r.Set("Ratedecimals", 4);
    r.statutory.ctoname = "after";
    const prefs::SaveResult s = prefs::SavePreferences(c(), nullptr, r);
    EXPECT_FALSE(s.ok);
    EXPECT_TRUE(s.error.contains("optset refused")) << s.error.toStdString();
    EXPECT_EQ(Scalar("SELECT PrnCols FROM Sysprm"), 80);
    EXPECT_EQ(Scalar("SELECT Ratedecimals FROM Sysprm"), 2);
    EXPECT_EQ(c().Scalar("SELECT ctoname FROM optset").toString(), "before");
}

TEST_P(PreferencesTest, AMissingRowIsReported)
{
    c().Execute("DELETE FROM Sysprm");
    const prefs::SaveResult s = prefs::SavePreferences(c(), nullptr, prefs::Defaults());
    EXPECT_FALSE(s.ok);
    EXPECT_TRUE(s.error.contains("Sysprm"));
}

TEST_P(PreferencesTest, ApplyReloadsTheOptionsAndTheMenus)
{
    login::BindSession();
    menus::MainMenus m;
    mainmenus::BuildAll(m);
    gCompanyOpenUi.applyMenus = [&m] { companymenus::CompanyOpened(m); };
    gGSTOn = 0;
    prefs::OptionsRecord r = prefs::LoadOptions(c());
    r.Set("Ratedecimals", 3);
    r.Set("opt_Fld5", 1);
    r.Set("GST", 1);
    ASSERT_TRUE(prefs::SavePreferences(c(), nullptr, r).ok);
    EXPECT_FALSE(prefs::ApplySavedOptions(2, 2));
    gCompanyOpenUi.applyMenus = {};
    EXPECT_EQ(gRateDecimals, 3);
    EXPECT_EQ(gRateFormat, "000");
    EXPECT_EQ(gSizeColumnOn, "1");
    EXPECT_TRUE(m.menus.Visible("mnusizewiseReports"));
    EXPECT_EQ(gGSTOn, 0); // at the next login
    options::ResetAll();
    companymenus::gSizeWiseOn = 0;
}

// ---- default posting accounts

class DefaultAccountsTest : public PreferencesTest {
protected:
    void SetUp() override
    {
        PreferencesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        int id = 9000;
        for (const char* kind : {"Input", "Output"})
            for (const char* tax : {"CGST", "SGST"})
                Ledger(QString("%1 %2 9%").arg(tax, kind), ++id);
        for (const char* t : {"IGST Input 18%", "IGST Output 18%", "GST Purchase 18%", "IGST Purchase 18%", "GST Sales 18%",
                              "IGST Sales 18%"})
            Ledger(t, ++id);
        Ledger(prefs::kPurchaseExempt, ++id);
        Ledger(prefs::kSalesExempt, ++id);
        c().Execute("INSERT INTO Items (ITEM_ID, Item_Code) VALUES (1, 'O''NEIL'), (2, 'FREE')");
        c().Execute("INSERT INTO Item_Grp (IC_ID, ITEM_ID, PsTax, Vop_Id) VALUES (11, 1, 18, 5), (12, 2, 0, 6)");
        int tt = 500;
        for (const char* kind : {"Purchase", "Sales Return"})
            for (int firstOr : {0, 1, 2}) {
                c().Execute("INSERT INTO TTYPES (TT_ID, VouchType, Firstor) VALUES (?, ?, ?)", {++tt, kind, firstOr});
                for (int ic : {11, 12})
                    c().Execute("INSERT INTO Ttype_Acnt (Ic_Id, TT_ID, Act_ID) VALUES (?, ?, 77)", {ic, tt});
            }
    }
    void Ledger(const QString& tag, int id)
    {
        c().Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_TT) VALUES (?, ?, ?)", {id, tag, tag});
    }
    // Stands in for the item master's lookup by tag.
    static std::optional<prefs::Ledger> ByTag(db::Connection& conn, const QString& tag)
    {
        db::Recordset rs = conn.OpenRecordset("SELECT Act_Id, Act_Name FROM Accmst WHERE Act_TT = ? ORDER BY Act_Id DESC", {tag});
        if (rs.Eof())
            return std::nullopt;
        return prefs::Ledger{rs.Field(0).toInt(), rs.Field(1).toString()};
    }
    QString Name(const QString& sql, const QVariantList& p = {})
    {
        return c().Scalar("SELECT Act_Name FROM Accmst WHERE Act_Id = (" + sql + ")", p).toString();
    }
    QString Posting(int ic, const char* kind, int firstOr)
    {
        return Name("SELECT a.Act_ID FROM Ttype_Acnt a INNER JOIN TTYPES t ON t.TT_ID = a.TT_ID WHERE a.Ic_Id = ? AND "
                    "t.VouchType = ? AND t.Firstor = ?",
                    {ic, kind, firstOr});
    }
};

TEST_P(DefaultAccountsTest, ItemsAtRate18GetTheirLedgers)
{
    const prefs::DefaultAccountsResult r = prefs::SetDefaultItemAccounts(c(), ByTag);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(r.missing.isEmpty()) << r.missing.join(",").toStdString();
    EXPECT_EQ(Posting(11, "Purchase", 0), "IGST Purchase 18%");
    EXPECT_EQ(Posting(11, "Purchase", 1), "GST Purchase 18%");
    EXPECT_EQ(Posting(11, "Sales Return", 0), "IGST Sales 18%");
    EXPECT_EQ(Posting(11, "Sales Return", 1), "GST Sales 18%");
    EXPECT_EQ(c().Scalar("SELECT Act_ID FROM Ttype_Acnt a INNER JOIN TTYPES t ON t.TT_ID = a.TT_ID WHERE t.Firstor = 2 AND a.Ic_Id = 11").toInt(), 77);
    const struct { const char* col; const char* ledger; } cols[] = {
        {"CGST_InputID", "CGST Input 9%"},   {"SGST_InputID", "SGST Input 9%"},   {"Vip_Id", "IGST Input 18%"},
        {"CGST_OutPutID", "CGST Output 9%"}, {"SGST_OutPutID", "SGST Output 9%"}, {"Vop_Id", "IGST Output 18%"},
    };
    for (const auto& k : cols)
        EXPECT_EQ(Name(QString("SELECT %1 FROM Item_Grp WHERE IC_ID = 11").arg(k.col)), k.ledger) << k.col;
    // No GST rate: the exempt accounts, no tax ledgers.
    EXPECT_EQ(Posting(12, "Purchase", 1), prefs::kPurchaseExempt);
    EXPECT_EQ(Posting(12, "Sales Return", 0), prefs::kSalesExempt);
    EXPECT_EQ(Scalar("SELECT Vop_Id FROM Item_Grp WHERE IC_ID = 12"), 0);
}

TEST_P(DefaultAccountsTest, AMissingLedgerIsNamedAndKept)
{
    c().Execute("UPDATE Accmst SET Act_TT = 'retired' WHERE Act_TT = 'IGST Output 18%'");
    const prefs::DefaultAccountsResult r = prefs::SetDefaultItemAccounts(c(), ByTag);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.missing, QStringList{"IGST Output 18%"});
    EXPECT_TRUE(prefs::MissingLedgersMessage(r.missing).contains("IGST Output 18%"));
    EXPECT_EQ(Scalar("SELECT Vop_Id FROM Item_Grp WHERE IC_ID = 11"), 5);
    EXPECT_EQ(Name("SELECT Vip_Id FROM Item_Grp WHERE IC_ID = 11"), "IGST Input 18%");
}

INSTANTIATE_TEST_SUITE_P(Engines, PreferencesTest, testsupport::AllEngines(), testsupport::EngineName);
INSTANTIATE_TEST_SUITE_P(Engines, DefaultAccountsTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace
