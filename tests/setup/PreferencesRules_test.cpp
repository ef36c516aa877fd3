#include "setup/PreferencesRules.h"
#include "setup/VatCommodities.h"
#include "SetupFixture.h"

namespace {

TEST(PreferencesRules, QuickInfoTexts)
{
    struct Case {
        const char* control;
        bool has;
        int tab;
        const char* text;
    };
    const Case cases[] = {
        {"OPT_CREDIT(1)", true, 0, "Billing will be restricted automatically if the Credit Limit of the Customer exceeds"},
        {"chk_apm_inv", true, 0, ""}, // clears the line
        {"OPT_COLS(1)", true, 1, "The No.of Columns will be restricted to 40 while Printing"},
        {"OPT_COLS(0)", true, 1, "The No.of Columns will be allowed to 80 while Printing "},
        {"Cmb_Business", true, 5, "Select Method of Stock Value Calculation"},
        {"cmb_val", true, 5, "Select Method of Stock Value Calculation"},
        {"txtsof", true, 4, "Enter Submiter's  Fathers's Name"},
        {"Chk_Size", true, 3, "Size Column will be provided at the time of Bill to specify the Items exactly"},
        {"Chk_SrNoTo_Edit", false, -1, ""}, // no help: the line stays
        {"txtFromMailAddr", false, -1, ""},
    };
    for (const Case& c : cases) {
        const prefs::QuickInfoText q = prefs::QuickInfo(QLatin1String(c.control));
        EXPECT_EQ(q.hasText, c.has) << c.control;
        EXPECT_EQ(q.tab, c.tab) << c.control;
        EXPECT_EQ(q.text, QLatin1String(c.text)) << c.control;
    }
    EXPECT_EQ(prefs::QuickInfoControls().size(), 70);
}

TEST(PreferencesRules, TabCaptionFocusAndMailUser)
{
    EXPECT_EQ(prefs::TabCaption("&1- Alerts"), "Company Default Preferences of - Alerts Tab");
    EXPECT_EQ(prefs::TabCaption("&4 - Master Options"), "Company Default Preferences of  - Master Options Tab");
    EXPECT_EQ(prefs::TabCaption("&7.Others"), "Company Default Preferences of .Others Tab");
    EXPECT_EQ(prefs::TabFocusControl(1), "Txt_Rate");
    EXPECT_EQ(prefs::TabFocusControl(4), "txtcto");
    EXPECT_TRUE(prefs::TabFocusControl(6).isEmpty());
    EXPECT_EQ(prefs::MailUserName("ravi.k@mail.in", "old"), "ravi.k");
    EXPECT_EQ(prefs::MailUserName("@mail.in", "old"), "");
    EXPECT_EQ(prefs::MailUserName("a@b@c", "old"), "a");
    EXPECT_EQ(prefs::MailUserName("no-address", "old"), "old");
}

TEST(PreferencesRules, VatCommodityList)
{
    const QStringList& l = prefs::VatCommodities();
    ASSERT_EQ(l.size(), 503);
    EXPECT_EQ(l.first(), "A B SWITCHES");
    EXPECT_EQ(l.last(), "ZIP FASTENER");
    EXPECT_TRUE(l.contains("BANGLES ")); // a trailing blank belongs to the entry
    EXPECT_EQ(QStringList(l).removeDuplicates(), 0);
}

class PreferencesListsTest : public setupfixture::CompanyTest {};

// Groups under assets and liabilities only, by name; ledgers and income or
// expense groups never.
TEST_P(PreferencesListsTest, DefaultGroupListAndBarcodeTemplates)
{
    const lists::PickQuery q = prefs::DefaultGroupPickQuery();
    QHash<int, QString> groups;
    QStringList names;
    c().ForEachRow(q.Sql(), q.params, [&](const db::Row& r) {
        groups.insert(int(r.GetInt64(0)), r.GetString(2));
        names << r.GetString(2);
        EXPECT_EQ(r.FieldName(2).toLower(), "name");
    });
    EXPECT_EQ(groups.value(14), "Sundry Debtors");
    EXPECT_EQ(groups.value(20), "Sundry Creditors");
    const int wrong = c().Scalar("SELECT COUNT(*) FROM Accmst WHERE Act_Id IN (" +
                                 [&] { QStringList ids; for (int id : groups.keys()) ids << QString::number(id); return ids.join(','); }()
                                 + ") AND (Act_Cat <> 'G' OR Act_MG NOT IN ('A', 'L'))").toInt();
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(c().Scalar("SELECT COUNT(*) FROM Accmst WHERE Act_Cat = 'G' AND Act_MG IN ('I', 'E')").toInt(), 0);
    EXPECT_EQ(names.size(), groups.size());

    EXPECT_TRUE(prefs::LoadBarcodeTemplates(c()).rows.empty());
    c().Execute("INSERT INTO BarCodeMaster (BarCodeID, BarCodeTitle) VALUES (7, 'Shelf 3x8'), (2, NULL), (3, 'O''Neil tags')");
    const prefs::BarcodeTemplates t = prefs::LoadBarcodeTemplates(c());
    ASSERT_TRUE(t.ok) << t.error.toStdString();
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0].id, 2);
    EXPECT_EQ(t.rows[0].title, "");
    EXPECT_EQ(t.rows[2].id, 7);
    EXPECT_EQ(t.rows[1].title, "O'Neil tags");
}

INSTANTIATE_TEST_SUITE_P(Engines, PreferencesListsTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace
