#include "setup/parameters/Parameters.h"
#include "SetupFixture.h"

#include <QLocale>

using namespace setup;

namespace {

class ParametersTest : public setupfixture::CompanyTest {
protected:
    int Save(const QString& name, int type, const QString& def = {}, int id = 0)
    {
        ParamDef d;
        d.id = id;
        d.name = name;
        d.type = type;
        d.def = def;
        const ParamResult r = SaveParameter(c(), d, gLoginDate);
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        return r.id;
    }
};

TEST_P(ParametersTest, IdsNamesAndEntryDate)
{
    EXPECT_EQ(Save("Size", PmNumber), 1);
    EXPECT_EQ(Save("Colour", PmSelection), 2);
    EXPECT_EQ(Save("Make ", PmText), 3);
    EXPECT_TRUE(DeleteParameter(c(), 3).ok);
    EXPECT_EQ(Save("Model", PmText), 3); // highest + 1, after a delete at the top
    EXPECT_EQ(c().Scalar("SELECT Ent_Date FROM param WHERE pm_id = 1").toDate(), gLoginDate);

    struct Case { int id; QString name; QString message; };
    for (const Case& k : std::vector<Case>{{0, "   ", "Parameter name should not be empty."},
                                           {0, "SIZE", "Parameter name already exists."},
                                           {2, "size", "Parameter name already exists."}}) {
        ParamDef d;
        d.id = k.id;
        d.name = k.name;
        EXPECT_EQ(SaveParameter(c(), d, gLoginDate).message, k.message) << k.name.toStdString();
    }
    EXPECT_EQ(Save("Size", PmNumber, "10", 1), 1); // its own name
    EXPECT_EQ(Save("O'Brien", PmText), 4);
    QStringList names;
    for (const ParamDef& d : ListParameters(c()))
        names << d.name;
    EXPECT_EQ(names, QStringList({"Colour", "Model", "O'Brien", "Size"}));
}

TEST_P(ParametersTest, UsedParametersKeepTypeAndStay)
{
    const int onLine = Save("Size", PmNumber);
    const int onItem = Save("Colour", PmText);
    c().Execute("INSERT INTO param_values (Doc_id, Ln_No, pm_id, Value) VALUES (1, 1, ?, '12')", {onLine});
    c().Execute("INSERT INTO pm_set (pm_belongs, pm_belongs_id, pm_id, pm_default) VALUES ('I', 5, ?, 'Red')", {onItem});
    EXPECT_TRUE(IsTypeLocked(c(), onLine));
    EXPECT_FALSE(IsTypeLocked(c(), onItem));
    ParamDef d = LoadParameter(c(), onLine);
    d.type = PmText;
    EXPECT_FALSE(SaveParameter(c(), d, gLoginDate).ok);
    EXPECT_EQ(LoadParameter(c(), onLine).type, PmNumber);
    for (int id : {onLine, onItem})
        EXPECT_EQ(DeleteParameter(c(), id).message, "Related Information is found for this Parameters");
    EXPECT_EQ(ListParameters(c()).size(), 2u);
    d = LoadParameter(c(), onItem);
    d.type = PmSelection; // only attached to an item: the type may change
    EXPECT_TRUE(SaveParameter(c(), d, gLoginDate).ok);
}

TEST_P(ParametersTest, ItemSetAndLineValues)
{
    Save("A", PmText, "a");
    Save("B", PmText, "b");
    const int three = Save("Size", PmNumber, "1");
    for (int i = 4; i <= 6; ++i)
        Save(QString("P%1").arg(i), PmText);
    const int seven = Save("Genuine", PmLogical);
    ASSERT_EQ(three, 3);
    ASSERT_EQ(seven, 7);

    std::vector<ParamChoice> choices = ItemParameterChoices(c(), 0);
    EXPECT_EQ(choices.size(), 7u);
    for (ParamChoice& ch : choices) {
        EXPECT_FALSE(ch.checked);
        if (ch.id == three || ch.id == seven) {
            ch.checked = true;
            ch.def = ch.id == three ? "2" : "False";
        }
    }
    SaveItemParameters(c(), 42, choices);
    int marked = 0;
    for (const ParamChoice& ch : ItemParameterChoices(c(), 42))
        marked += ch.checked;
    EXPECT_EQ(marked, 2);

    std::vector<ParamValueRow> rows = ParameterValueRows(c(), 42, {});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(JoinParameterValues(rows), "3,2,7,False,"); // the item's defaults
    rows = ParameterValueRows(c(), 42, "7,True,3,9");      // another writer's form
    EXPECT_EQ(JoinParameterValues(rows), "3,9,7,True,");
    QLocale::setDefault(QLocale(QLocale::German));
    rows[0].value = ParameterNumberText(12.5);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(JoinParameterValues(rows), "3,12.5,7,True,");
    EXPECT_FALSE(ParameterValueProblem("1,5").isEmpty());
    EXPECT_TRUE(ParameterValueProblem("1.5").isEmpty());

    for (ParamChoice& ch : choices)
        ch.checked = false;
    SaveItemParameters(c(), 42, choices);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM pm_set").toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, ParametersTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace
