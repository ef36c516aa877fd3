#include "VoucherFixture.h"

#include <QFileInfo>

using namespace voucherfixture;
using namespace vouchers;

namespace {

class VoucherNumberingTest : public VoucherTest {};

// A date series restarts each month; an edited voucher keeps its own
// number while its date stays in its month.
TEST_P(VoucherNumberingTest, MonthSeriesFollowsTheDate)
{
    const VoucherType ty = Type(12, "R", 1, 0, 0, 2);
    for (int n = 1; n <= 7; ++n)
        c().Execute("INSERT INTO Doc_Header (Doc_Id, Tt_Id, TSeries, TNo, Doc_Date) VALUES (?, 12, '042015', ?, ?)",
                    {100 + n, n, QDate(2015, 4, n)});
    Voucher v(ty);
    struct Step {
        QDate date;
        bool edit;
        const char* series;
        int number;
    };
    const Step steps[] = {
        {QDate(2015, 4, 30), false, "042015", 8},
        {QDate(2015, 5, 2), false, "052015", 1},
        {QDate(2015, 4, 10), true, "042015", 5},  // editing number 5 of April
        {QDate(2015, 5, 2), true, "052015", 1},
    };
    for (const Step& s : steps) {
        v.header.date = s.date;
        v.header.edmode = s.edit;
        v.header.seriesTag = QStringLiteral("042015");
        v.header.loadedTno = 5;
        const NumberProposal p = GetNextVoucherNo(c(), v, {}, true);
        EXPECT_TRUE(p.changed);
        EXPECT_EQ(p.series, QString::fromLatin1(s.series)) << s.date.toString().toStdString();
        EXPECT_EQ(p.number, s.number) << s.date.toString().toStdString();
    }
    // A kind above 3 proposes nothing.
    c().Execute("UPDATE TTYPES SET SeriesType = 4 WHERE TT_ID = 12");
    EXPECT_FALSE(GetNextVoucherNo(c(), v, {}, true).changed);
}

TEST_P(VoucherNumberingTest, DuplicateNumberCountsEmptyAndNullExtensionsAlike)
{
    const VoucherType ty = Type(12, "R");
    c().Execute("INSERT INTO Doc_Header (Doc_Id, Tt_Id, TSeries, TNo, TExtn) VALUES (1, 12, 'A', 57, NULL)");
    Voucher v(ty);
    EXPECT_TRUE(checkvoucher(c(), v, "A", 57, ""));
    EXPECT_TRUE(checkvoucher(c(), v, "a", 57, "")); // text compares without case
    EXPECT_FALSE(checkvoucher(c(), v, "A", 57, "X"));
    EXPECT_TRUE(checkvoucher(c(), v, "A", 0, ""));
    v.header.edmode = true;
    v.header.docId = 1; // its own number is no clash
    EXPECT_FALSE(checkvoucher(c(), v, "A", 57, ""));
}

TEST_P(VoucherNumberingTest, NumberLockKeyStaysInsideTheLockFolder)
{
    EXPECT_EQ(NumberLockKey(12, "A", 57, ""), "DH'12'A'57'");
    for (const QString& series : {QStringLiteral("../../etc/x"), QString(300, QLatin1Char('S')),
                                  QStringLiteral("a\\b\nc")}) {
        const QString key = NumberLockKey(12, series, 1, "");
        const QString path = mdlGeneral::LockFilePath(key);
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(mdlGeneral::LockFilePath("x")).absolutePath()) << path.toStdString();
        EXPECT_LT(QFileInfo(path).fileName().size(), 120);
        const int h = mdlGeneral::AcquireEditLock(key);
        EXPECT_NE(h, 0);
        mdlGeneral::ReleaseEditLock(key, h);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, VoucherNumberingTest, testsupport::AllEngines(), testsupport::EngineName);

} // namespace
