#include "DocFixtures.h"
#include "support/TestSupport.h"

using namespace docfix;
using namespace documents::linecol;

namespace {

TEST(StockDocumentModel, RowsColumnsAndDisplay)
{
    StockDocument doc(Settings([](DocSettings& s) { s.qtyDecimals = 3; }));
    DocLines& m = doc.lines;
    EXPECT_EQ(m.columnCount(), 126);
    EXPECT_EQ(m.headerData(Qty, Qt::Horizontal).toString(), "Quntity");
    EXPECT_EQ(DocLines::Caption(AddlCessActId), "GSTadditionalCessActID");
    for (int i = 0; i < 300; ++i) // no fixed number of lines
        AddLine(doc, {{Qty, 1.5}});
    EXPECT_EQ(m.rowCount(), 300);
    EXPECT_EQ(m.Rows(), 301);
    m.RemoveLine(2);
    EXPECT_TRUE(m.Line(2).hidden);
    EXPECT_EQ(m.DisplayText(3, SNo), "2."); // removed lines are not numbered
    EXPECT_EQ(m.DisplayText(2, SNo), "");
    EXPECT_EQ(m.DisplayText(1, Qty), "1.500");

    // Text forms of the list columns are decoded into their fields.
    const QModelIndex charges = m.index(0, ChargeList);
    EXPECT_TRUE(m.setData(charges, QStringLiteral("3,5,2.00,12.40,105,1,0,0")));
    EXPECT_EQ(m.Line(1).charges.items.at(0).value, 12.4);
    EXPECT_EQ(charges.data().toString(), "3,5,2.00,12.40,105,1,0,0");
    EXPECT_TRUE(m.setData(m.index(0, SerialList), QStringLiteral("S1,C1,2025|S2,C2,2026|")));
    EXPECT_EQ(m.Line(1).cell[SerialList].value<FieldRows>().size(), 2);
    EXPECT_EQ(m.index(0, SerialList).data().toString(), "S1,C1,2025|S2,C2,2026|");
}

TEST(StockDocumentModel, RoundOffRowFollowsTheType)
{
    for (auto [kind, step, want] : {std::tuple{0, 0.0, 0}, {1, 0.0, 2}, {0, 1.0, 2}}) {
        StockDocument doc(Settings([&](DocSettings& s) {
            s.roundedOffType = kind;
            s.roundedOffTo = step;
        }));
        doc.charges.Add(Charge(1, 5, true));
        doc.charges.Add(Charge(9, 0, false, 9));
        doc.UpdateRoundOffRow();
        EXPECT_EQ(doc.flags.RoundOffRow, want) << kind << " " << step;
    }
}

} // namespace
