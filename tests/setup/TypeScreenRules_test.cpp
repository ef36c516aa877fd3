#include "setup/TTypeRecord.h"
#include "setup/TypeScreenRules.h"

#include "TypesFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace ttypes;

namespace {

class TypeScreenRulesTest : public typesfixture::CompanyTest {};

TEST_P(TypeScreenRulesTest, ParameterNamesRefuseBlanksAndFixedRegisterFields)
{
    const struct {
        const char* name;
        const char* message; // empty: accepted
        bool selectAll;
    } cases[] = {
        {"", " Parameter Name Should Not be Empty", false},
        {"   ", " Parameter Name Should Not be Empty", false},
        {"PANNO", "Default Field Name Found. Give Another Name", true},
        {"panno", "Default Field Name Found. Give Another Name", true},
        {"Vehicle", "", false},
        {" Vehicle", "", false},   // a pasted leading blank goes in unchanged
        {"O'Brien", "", false},    // an apostrophe is only text
        {"PANNO'--", "", false},
    };
    for (const auto& k : cases) {
        const ParamNameCheck x = CheckParameterName(c(), QString::fromLatin1(k.name));
        EXPECT_EQ(x.message, QString::fromLatin1(k.message)) << k.name;
        EXPECT_EQ(x.selectAll, k.selectAll) << k.name;
    }
}

TEST_P(TypeScreenRulesTest, AParameterIsInUseOnlyWhereDocumentsOfItsTypeHoldAValue)
{
    auto save = [&](const QString& name) {
        TTypeRecord r = NewRecord("Sales", {});
        r.name = name;
        r.shortName = name.left(4).toUpper();
        r.series = "S";
        for (const char* p : {"Vehicle", "Driver", "Route"})
            r.params << Parameter{0, p, 1, 0, {}, 0};
        r.ttId = mdlGeneral::NextDocMaxIds("TTYPES", "1").toInt();
        SaveTType(c(), r, true, {1, QDate(2024, 5, 2)});
        return r.ttId;
    };
    const int a = save("Counter");
    const int b = save("Branch");
    c().Execute("INSERT INTO PVALUES (Doc_Id, PM_ID, Value) VALUES (?, 3, 'North')", {Doc(a)});
    EXPECT_TRUE(ParameterInUse(c(), a, 3));
    EXPECT_FALSE(ParameterInUse(c(), a, 2));
    EXPECT_FALSE(ParameterInUse(c(), a, 0)); // not saved yet
    EXPECT_FALSE(ParameterInUse(c(), b, 3)); // the other type's documents hold none
}

TEST_P(TypeScreenRulesTest, StoredGroupsTickWhateverTheirOrder)
{
    const QStringList tree = {"5", "12", "7"};
    EXPECT_EQ(TickedGroups("12,5", tree), (QSet<QString>{"5", "12"}));
    EXPECT_EQ(TickedGroups("7, 99", tree), (QSet<QString>{"7"})); // a removed group is dropped
    EXPECT_TRUE(TickedGroups("NO", tree).isEmpty());
    EXPECT_TRUE(TickedGroups("no", tree).isEmpty());
    EXPECT_TRUE(TickedGroups("", tree).isEmpty());
    EXPECT_EQ(GroupsText({"5", "12"}), QStringLiteral("5,12"));
    EXPECT_EQ(GroupsText({}), QString());
}

TEST_P(TypeScreenRulesTest, VoucherKindsListTheReportEngineLayouts)
{
    QTemporaryDir assets;
    for (const char* f : {"layouts/accounts/reports/receipt.json", "layouts/accounts/reports/cheque.json",
                          "layouts/accounts/documents/journal.json"}) {
        const QString path = assets.path() + QLatin1Char('/') + QString::fromLatin1(f);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(VoucherReportFiles("Receipts", assets.path()), (QStringList{"cheque.json", "receipt.json"}));
    EXPECT_EQ(VoucherReportFiles("Payments", assets.path()), (QStringList{"cheque.json", "receipt.json"}));
    EXPECT_EQ(VoucherReportFiles("Debit Note", assets.path()), (QStringList{"journal.json"}));
    EXPECT_TRUE(VoucherReportFiles("Sales", assets.path()).isEmpty());
    QTemporaryDir bare; // nothing shipped yet
    EXPECT_TRUE(VoucherReportFiles("Journal Voucher", bare.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, TypeScreenRulesTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace
