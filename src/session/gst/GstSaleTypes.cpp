#include "session/gst/GstSaleTypes.h"

#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

namespace gst {

namespace {
QString Pct(double rate) { return QString::number(rate) + QLatin1Char('%'); }
} // namespace

const std::vector<SaleType>& SaleTypes()
{
    static const std::vector<SaleType> types = [] {
        std::vector<SaleType> out;
        int code = 215;
        auto add = [&](const QString& text, double rate, int sign, int io) {
            out.push_back({code++, text, rate, sign, io});
        };
        const double slabs[] = {5, 12, 18, 28};
        // side 0: Purchase and Input; side 1: Sales and Output.
        auto trade = [](int side) { return side ? QStringLiteral("Sales") : QStringLiteral("Purchase"); };
        auto tax = [](int side) { return side ? QStringLiteral("Output") : QStringLiteral("Input"); };
        auto taxKind = [](int side) { return side ? 2 : 1; };

        // 215..262: per side and slab, CGST and SGST at half the rate, then IGST.
        for (int side = 0; side < 2; ++side)
            for (double s : slabs) {
                for (const char* t : {"CGST", "SGST"}) {
                    const QString tx = QString::fromLatin1(t);
                    add(tx + QLatin1Char(' ') + trade(side) + QLatin1Char(' ') + Pct(s / 2), s, side, 0);
                    add(tx + QLatin1Char(' ') + tax(side) + QLatin1Char(' ') + Pct(s / 2), s, side, taxKind(side));
                }
                add(QStringLiteral("IGST ") + trade(side) + QLatin1Char(' ') + Pct(s), s, side, 0);
                add(QStringLiteral("IGST ") + tax(side) + QLatin1Char(' ') + Pct(s), s, side, taxKind(side));
            }
        // 263..278: the plain GST classes.
        for (int side = 0; side < 2; ++side)
            for (double s : slabs) {
                add(QStringLiteral("GST ") + trade(side) + QLatin1Char(' ') + Pct(s), s, side, 0);
                add(QStringLiteral("GST ") + tax(side) + QLatin1Char(' ') + Pct(s), s, side, taxKind(side));
            }
        // 279, 280: the 3% slab has plain GST purchase and sales classes only.
        add(QStringLiteral("GST Purchase 3%"), 3, 0, 0);
        add(QStringLiteral("GST Sales 3%"), 3, 1, 0);
        // 281..292: the 3% slab per tax: Purchase, Input, Sales, Output.
        for (const char* t : {"CGST", "SGST", "IGST"}) {
            const QString tx = QString::fromLatin1(t);
            const double r = tx == QLatin1String("IGST") ? 3 : 1.5;
            for (int side = 0; side < 2; ++side) {
                add(tx + QLatin1Char(' ') + trade(side) + QLatin1Char(' ') + Pct(r), 3, side, 0);
                add(tx + QLatin1Char(' ') + tax(side) + QLatin1Char(' ') + Pct(r), 3, side, taxKind(side));
            }
        }
        return out;
    }();
    return types;
}

Block SaleTypesBlock()
{
    SeedTable t;
    t.table = QStringLiteral("SALE_TYPES");
    t.columns = QStringList{"Sale_Type", "Sale_Text", "Rate", "Free_Act_Id", "Sign_Type", "GST", "Input_Output"};
    t.keyColumns = QStringList{"Sale_Type"};
    for (const SaleType& s : SaleTypes())
        t.rows.push_back({s.code, s.text, s.rate, 0, s.signType, 1, s.inputOutput});
    Block b;
    b.name = QStringLiteral("sale types");
    b.conn = gCompanyConn;
    b.tables.push_back(std::move(t));
    return b;
}

namespace {
// Sale types from 215 up without a ledger, in code order.
const QString kWithoutLedger = QStringLiteral(
    "SELECT s.Sale_Type, s.Sale_Text FROM SALE_TYPES s WHERE s.Sale_Type >= 215 "
    "AND NOT EXISTS (SELECT 1 FROM Accmst a WHERE a.Act_ST = s.Sale_Type) ORDER BY s.Sale_Type");
constexpr int kGstGroup = 3;
} // namespace

Block LedgersBlock()
{
    Block b;
    b.name = QStringLiteral("ledgers");
    b.conn = gCompanyConn;
    b.extraDue = [](db::Connection& c) { return !c.OpenRecordset(kWithoutLedger).Eof(); };
    b.extraWrite = [](db::Connection& c, bool, BlockRun& run) {
        db::Recordset rs = c.OpenRecordset(kWithoutLedger);
        const int n = rs.RecordCount();
        if (n == 0)
            return;
        // Ids from the counter, inside this transaction: no other session
        // can be given them, and a failure later gives them back.
        const QString first = mdlGeneral::NextDocMaxIds(QStringLiteral("ACCMST"), QString::number(n));
        bool ok = false;
        const int firstId = first.toInt(&ok);
        if (!ok)
            throw db::DbError(QStringLiteral("No account ids could be reserved for the GST ledgers."));
        run.Done();

        // The accounts become the last children of group 3, in code order;
        // the accounts behind the group in tree order move down to make room.
        db::Recordset g = c.OpenRecordset(QStringLiteral(
            "SELECT (SELECT MAX(Rec_level) FROM Accmst WHERE Act_Id = 3) AS lvl, "
            "(SELECT MAX(Rec_Index) FROM Accmst WHERE Rec_higher = 3) AS idx, "
            "(SELECT MAX(Rec_Order) FROM Accmst WHERE Rec_higher = 3 OR Act_Id = 3) AS ord"));
        const int level = int(mdlGeneral::NullToNum(g.Field(QStringLiteral("lvl"))));
        const int index = int(mdlGeneral::NullToNum(g.Field(QStringLiteral("idx"))));
        const int order = int(mdlGeneral::NullToNum(g.Field(QStringLiteral("ord"))));
        c.Execute(QStringLiteral("UPDATE Accmst SET Rec_order = Rec_order + ? WHERE Rec_order > ?"), {n, order});
        run.Done();

        const QDate today = QDate::currentDate();
        std::vector<QVariantList> rows;
        for (int i = 0; !rs.Eof(); rs.MoveNext(), ++i) {
            const int code = rs.GetInt(QStringLiteral("Sale_Type"));
            const QString text = rs.GetString(QStringLiteral("Sale_Text"));
            rows.push_back({firstId + i, text, QStringLiteral("Trading"), QStringLiteral("I"), kGstGroup, level + 1,
                            index + 1 + i, order + 1 + i, QStringLiteral("GST") + QString::number(code),
                            QStringLiteral("A"), text, 0, 0, code, 0, today, 1, 0.0, 0.0, 0});
        }
        c.InsertRows(QStringLiteral("Accmst"),
                     {"Act_Id", "Act_Name", "Act_Type", "Act_MG", "Rec_higher", "Rec_level", "Rec_index", "Rec_order",
                      "Act_Code", "Act_Cat", "Act_TT", "Act_CA", "Act_OpSplit", "Act_ST", "Act_billMode", "Ent_Date",
                      "Ent_Uid", "ChqAmt", "CTPer", "SM_ID"},
                     rows);
        run.Done();
    };
    return b;
}

} // namespace gst
