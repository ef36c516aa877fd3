#include "documents/ItemGrid.h"
#include "documents/StockDocument.h"
#include "session/schema/Schema.h"
#include "setup/DocTypeSettings.h"
#include "support/TestSupport.h"

using namespace testsupport;
using namespace documents;

namespace {

std::vector<int> Shown(const ColWidths& w)
{
    std::vector<int> out;
    for (int i = 0; i < kShownColumns; ++i)
        if (w[i] > 0)
            out.push_back(i);
    return out;
}

DocSettings Type(const char* kind, bool gst = false, bool lineTax = false)
{
    DocSettings s;
    s.vouchType = QString::fromLatin1(kind);
    s.gstOn = gst;
    s.lineTax = lineTax;
    return s;
}

doctypes::ColumnSettings Switches(std::initializer_list<std::pair<int, bool>> rows)
{
    doctypes::ColumnSettings out;
    for (auto [id, on] : rows)
        out.columns << doctypes::ColumnSetting{id, on, {}};
    return out;
}

// Which columns a type shows, by kind, GST, line tax and switches.
TEST(ItemColWidths, VisibleColumnsFollowTheRules)
{
    struct Case {
        const char* name;
        DocSettings s;
        doctypes::ColumnSettings sw;
        std::vector<int> shown;
    };
    DocSettings service = Type("Sales");
    service.serviceType = 1;
    DocSettings serialsBatch = Type("Purchase");
    serialsBatch.serialMode = 1;
    serialsBatch.batchStockOn = true;
    const std::vector<Case> cases = {
        {"no options", Type("Sales"), {}, {0, 1, 2, 3, 14, 15, 18, 21, 22, 37}},
        {"orders without discount", Type("Orders"), {}, {0, 1, 2, 3, 14, 15, 18, 21}},
        {"indents with 20003", Type("Indents"), Switches({{20003, true}}), {0, 1, 2, 3, 14, 15, 18, 21, 22, 37}},
        {"line tax without GST", Type("Sales", false, true), {}, {0, 1, 2, 3, 14, 15, 18, 21, 22, 25, 26, 37}},
        {"GST switches ignored without GST", Type("Sales", false, false),
         Switches({{20013, true}, {20016, true}, {20024, true}}), {0, 1, 2, 3, 14, 15, 18, 21, 22, 37}},
        {"GST with CGST, HSN, column 7", Type("Sales", true, true),
         Switches({{20013, true}, {20016, true}, {20017, true}, {20010, true}, {20008, true}}),
         {0, 1, 2, 3, 4, 7, 14, 15, 18, 21, 22, 27, 28, 37}},
        {"switch off hides the default", Type("Sales"), Switches({{20003, false}, {20002, false}}),
         {0, 1, 2, 3, 14, 18, 21}},
        {"service type", service, {}, {0, 1, 2, 14, 15, 21, 22, 37}},
        {"serials and batches", serialsBatch, {}, {0, 1, 2, 3, 11, 14, 15, 16, 17, 18, 21, 22, 37}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(ItemColWidths(c.s, c.sw)), c.shown) << c.name;
    EXPECT_EQ(ItemColWidths(Type("Sales"), Switches({{20002, true}}))[15], 1000);
}

TEST(ItemGridFormat, CaptionsByTypeAndGst)
{
    DocSettings s = Type("Sales");
    s.serialMode = 1;
    ItemGridFormat f = BuildItemGridFormat(s, {{20014, "GST %"}, {20007, "Size"}, {20002, "Bonus"}, {20010, "X"}});
    ASSERT_EQ(f.segments.size(), 126);
    EXPECT_EQ(f.segments[25], ">VAT @");            // needs GST
    EXPECT_EQ(f.segments[8], ">Size");              // right-aligned by its override
    EXPECT_EQ(f.Alignment(8), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(f.segments[15], ">Bonus");
    EXPECT_EQ(f.segments[7], ">Oth1");              // no caption override
    EXPECT_EQ(f.segments[16], ">SR.No From");
    EXPECT_EQ(f.segments[3], "<Unit");
    EXPECT_EQ(f.segments[0], "^SNo");
    EXPECT_EQ(f.segments[13], "Est.Free");
    EXPECT_TRUE(f.segments[19].isEmpty());
    EXPECT_EQ(f.segments[44], ">NetValue");
    EXPECT_EQ(f.segments[125], "GSTadditionalCessActID");
    EXPECT_EQ(f.FormatString().count('|'), 125);
    EXPECT_EQ(f.salesmanCaption, "Salesman");
    s.gstOn = true;
    s.modelNoColumn = true;
    f = BuildItemGridFormat(s, {{20014, "GST %"}, {101, "Agent"}});
    EXPECT_EQ(f.segments[25], ">GST %");
    EXPECT_EQ(f.segments[3], "<ModelNo");
    EXPECT_EQ(f.salesmanCaption, "Agent");
}

TEST(FitColumnWidths, StretchesOrKeeps)
{
    ColWidths w{};
    w[0] = 400; w[1] = 600; w[2] = 2500; w[21] = 1300;
    ColWidths narrow = w;
    FitColumnWidths(4800, narrow, 2); // sum 4800 >= 4750: unchanged
    EXPECT_EQ(narrow, w);
    ColWidths wide = w;
    FitColumnWidths(10000, wide, 2);
    int sum = 0;
    for (int x : wide)
        sum += x;
    EXPECT_LE(sum, 10000);
    EXPECT_GT(sum, 9900);
    EXPECT_GT(wide[2], 2 * w[2]);  // the item name takes the spare room
    EXPECT_GT(wide[21], w[21]);
    EXPECT_EQ(wide[5], 0);
}

TEST(GetUsedSerialNos, OtherLinesOnly)
{
    DocLines lines;
    auto line = [&](const QString& code, const QString& serials, bool hidden = false) {
        const int r = lines.AddRow();
        lines.setData(lines.index(r - 1, linecol::Code), code);
        lines.setData(lines.index(r - 1, linecol::SerialList), serials);
        lines.Line(r).hidden = hidden;
        return r;
    };
    line("P1", "A1,x,|B2,y,|");
    const int current = line("P2", "C3,z,|");
    line("P3", "R9,q,|", true);      // removed
    line("P4", "D4,a,|E5,b");        // the model keeps both entries of the text
    line("P5", "O'K,c,|");
    line("", "Z9,z,|");              // the first empty code ends the walk
    line("P6", "Y8,z,|");
    EXPECT_EQ(GetUsedSerialNos(lines, current), "'A1','B2','D4','E5','O''K'");
    DocLines none;
    EXPECT_EQ(GetUsedSerialNos(none, 1), "");
}

TEST(DocTask, TaskIdsAndCloseQuestion)
{
    EXPECT_EQ(DocTaskId(Type("Orders"), -3), 406);
    EXPECT_EQ(DocTaskId(Type("Transfer"), -3), 404);
    EXPECT_EQ(DocTaskId(Type("Indents"), -13), 405);
    DocSettings in = Type("Purchase");
    in.inward = true;
    EXPECT_EQ(DocTaskId(in, 7), 401);
    EXPECT_EQ(DocTaskId(Type("Sales"), 5), 402);
    EXPECT_FALSE(NeedsCloseQuestion(true, true, false, true, false)); // new, line 1 empty
    EXPECT_TRUE(NeedsCloseQuestion(true, true, false, false, true));
    EXPECT_TRUE(NeedsCloseQuestion(true, true, true, true, false));
    EXPECT_FALSE(NeedsCloseQuestion(true, true, true, false, true));
    EXPECT_FALSE(NeedsCloseQuestion(false, true, true, true, true)); // type deleted
    EXPECT_FALSE(NeedsCloseQuestion(true, false, true, true, true)); // read-only
}

// The stored switches, captions and settings of a type, read on each engine.
class ItemGridDbTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<TestDb>(GetParam());
        for (const char* n : {"Sysprm", "TTYPES", "CHRG_TYPES", "Charges", "ChrgSets", "TType_POptions", "Col_Captions"})
            schema::EnsureTable(*t->conn, *schema::FindTable(QString::fromLatin1(n), schema::DbKind::Company));
        auto& c = *t->conn;
        c.Execute("DELETE FROM TTYPES");
        c.Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard, Sp_Id) VALUES (5, 'GST Sales', 'Sales', 0, NULL), "
                  "(6, 'Op Stock', 'OpStock', -1, 3), (7, 'Empty', NULL, NULL, NULL)");
        c.Execute("UPDATE TTYPES SET SeriesType = NULL, FirstOr = NULL WHERE TT_ID = 7");
        c.Execute("UPDATE Sysprm SET Credit_limit = NULL, ZeroAcc = 1, ItemSearch_NameOrCode = 1");
        c.Execute("INSERT INTO TType_POptions (Tt_Id, Control_Id, Control_Value) VALUES (5, 20016, 1), (5, 20017, NULL), "
                  "(5, 20001, 1)");
        c.Execute("INSERT INTO Col_Captions (tt_id, col_id, col_cap) VALUES (5, 20014, 'GST Rate'), (5, 20001, 'Scheme'), "
                  "(6, 101, 'Agent'), (5, 20002, NULL)");
    }
    std::shared_ptr<DocSettings> Load(int tt, bool gst)
    {
        DocUser u;
        u.loginDate = QDate(2024, 6, 1);
        u.entryDateFrom = QDate(2024, 4, 1);
        u.fyStart = QDate(2024, 4, 1);
        return LoadDocSettings(*t->conn, tt, u, {2, 2, gst});
    }
    std::unique_ptr<TestDb> t;
};

TEST_P(ItemGridDbTest, SwitchesCaptionsAndSettings)
{
    auto gst = Load(5, true);
    EXPECT_EQ(gst->spId, 1); // a Null stock point is stock point 1
    EXPECT_EQ(gst->itemSearchByCode, 1);
    EXPECT_EQ(DefaultViewMode(*gst), "3");
    const ColWidths w = LoadItemColWidths(*t->conn, *gst);
    EXPECT_EQ(w[27], 600);
    EXPECT_EQ(w[28], 0); // a Null value is off
    EXPECT_EQ(w[6], 1000);
    const ItemGridFormat f = BuildItemGridFormat(*t->conn, *gst);
    EXPECT_EQ(f.segments[25], ">GST Rate");
    EXPECT_EQ(f.segments[6], "<Scheme");
    EXPECT_EQ(f.segments[15], ">"); // a Null caption reads as empty
    EXPECT_EQ(f.salesmanCaption, "Salesman"); // 101 of another type

    auto plain = Load(5, false);
    EXPECT_EQ(LoadItemColWidths(*t->conn, *plain)[27], 0);
    EXPECT_EQ(BuildItemGridFormat(*t->conn, *plain).segments[25], ">VAT @");

    auto op = Load(6, false);
    EXPECT_EQ(op->maxDate, QDate(2024, 3, 31));
    EXPECT_EQ(op->minDate, QDate(2014, 3, 31));
    EXPECT_EQ(op->spId, 3);
    EXPECT_EQ(BuildItemGridFormat(*t->conn, *op).salesmanCaption, "Agent");

    auto empty = Load(7, false); // Nulls give the defaults
    EXPECT_EQ(empty->vouchType, "");
    EXPECT_EQ(empty->seriesType, 0);
    EXPECT_EQ(empty->firstOr, 0);
    EXPECT_EQ(empty->creditLimit, 0);
    EXPECT_EQ(DocTaskId(*empty, 7), 402);
    EXPECT_TRUE(DocTypeExists(*t->conn, 6));
    EXPECT_FALSE(DocTypeExists(*t->conn, 99));
}

INSTANTIATE_TEST_SUITE_P(Engines, ItemGridDbTest, AllEngines(), EngineName);

} // namespace
