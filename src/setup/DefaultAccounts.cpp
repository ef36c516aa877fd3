#include "setup/DefaultAccounts.h"
#include "platform/db/Locks.h"

namespace prefs {

const QString kPurchaseExempt = QStringLiteral("Purchase \u2013 Exempted");
const QString kSalesExempt = QStringLiteral("Sales \u2013 Exempt");

QString LedgerTag(const char* role, double rate)
{
    return QLatin1String(role) + QLatin1Char(' ') + QString::number(rate) + QLatin1Char('%');
}

namespace {

const double kRates[] = {3, 5, 12, 18, 28};

// The item records at one rate (others: every rate not listed).
QString RateCondition(const double* rate)
{
    if (rate)
        return QStringLiteral("ROUND(CAST(COALESCE(g.PSTax, 0) AS NUMERIC), 7) = ") + QString::number(*rate);
    return QStringLiteral("ROUND(CAST(COALESCE(g.PSTax, 0) AS NUMERIC), 7) NOT IN (3, 5, 12, 18, 28)");
}

QString ItemRecords(const QString& rateCondition)
{
    return QStringLiteral("SELECT g.IC_ID FROM Item_Grp g INNER JOIN Items i ON i.ITEM_ID = g.ITEM_ID WHERE ") + rateCondition;
}

} // namespace

QString MissingLedgersMessage(const QStringList& missing)
{
    if (missing.isEmpty())
        return {};
    return QStringLiteral("No account carries these ledgers, so the items keep what they had for them:\n")
         + missing.join(QLatin1Char('\n'));
}

DefaultAccountsResult SetDefaultItemAccounts(db::Connection& conn, const LedgerByTag& ledgerByTag)
{
    DefaultAccountsResult out;
    QHash<QString, std::optional<Ledger>> cache;
    auto find = [&](const QString& tag) -> std::optional<int> {
        if (!cache.contains(tag))
            cache.insert(tag, ledgerByTag(conn, tag));
        const auto& l = cache.value(tag);
        if (!l) {
            if (!out.missing.contains(tag))
                out.missing << tag;
            return std::nullopt;
        }
        return l->id;
    };
    try {
        db::Transaction tx(conn);
        db::LockForWrite(conn, QStringLiteral("Item_Grp"));
        out.items = conn.Scalar(QStringLiteral("SELECT COUNT(*) FROM Item_Grp g INNER JOIN Items i ON i.ITEM_ID = g.ITEM_ID"))
                        .toInt();
        auto postings = [&](const QString& kinds, int firstOr, std::optional<int> act, const QString& rateCond) {
            if (!act)
                return;
            conn.Execute(QStringLiteral("UPDATE Ttype_Acnt SET Act_ID = ? WHERE TT_ID IN (SELECT TT_ID FROM TTYPES WHERE "
                                        "VouchType IN (") + kinds + QStringLiteral(") AND Firstor = ?) AND Ic_Id IN (")
                             + ItemRecords(rateCond) + QLatin1Char(')'),
                         {*act, firstOr});
        };
        const QString purchases = QStringLiteral("'Purchase', 'Purchase Return'");
        const QString sales = QStringLiteral("'Sales', 'Sales Return'");
        auto ledgers = [&](const QList<std::pair<const char*, std::optional<int>>>& cols, const QString& rateCond) {
            QStringList sets;
            QVariantList params;
            for (const auto& [col, id] : cols)
                if (id) {
                    sets << QLatin1String(col) + QStringLiteral(" = ?");
                    params << *id;
                }
            if (!sets.isEmpty())
                conn.Execute(QStringLiteral("UPDATE Item_Grp SET ") + sets.join(QStringLiteral(", "))
                                 + QStringLiteral(" WHERE IC_ID IN (") + ItemRecords(rateCond) + QLatin1Char(')'),
                             params);
        };
        for (const double& r : kRates) {
            const QString cond = RateCondition(&r);
            if (conn.Scalar(QStringLiteral("SELECT COUNT(*) FROM (") + ItemRecords(cond) + QStringLiteral(") x")).toInt() == 0)
                continue;
            const double h = r / 2;
            ledgers({{"Vip_Id", find(LedgerTag("IGST Input", r))},
                     {"Vop_Id", find(LedgerTag("IGST Output", r))},
                     {"CGST_InputID", find(LedgerTag("CGST Input", h))},
                     {"CGST_OutPutID", find(LedgerTag("CGST Output", h))},
                     {"SGST_InputID", find(LedgerTag("SGST Input", h))},
                     {"SGST_OutPutID", find(LedgerTag("SGST Output", h))}},
                    cond);
            postings(purchases, 0, find(LedgerTag("IGST Purchase", r)), cond);
            postings(purchases, 1, find(LedgerTag("GST Purchase", r)), cond);
            postings(sales, 0, find(LedgerTag("IGST Sales", r)), cond);
            postings(sales, 1, find(LedgerTag("GST Sales", r)), cond);
        }
        const QString other = RateCondition(nullptr);
        if (conn.Scalar(QStringLiteral("SELECT COUNT(*) FROM (") + ItemRecords(other) + QStringLiteral(") x")).toInt() > 0) {
            // Items without a GST rate carry no tax ledgers.
            ledgers({{"Vip_Id", 0}, {"Vop_Id", 0}, {"CGST_InputID", 0}, {"CGST_OutPutID", 0}, {"SGST_InputID", 0},
                     {"SGST_OutPutID", 0}},
                    other);
            const auto pe = find(kPurchaseExempt), se = find(kSalesExempt);
            for (int firstOr : {0, 1}) {
                postings(purchases, firstOr, pe, other);
                postings(sales, firstOr, se, other);
            }
        }
        tx.Commit();
    } catch (const std::exception& e) {
        out.error = QString::fromUtf8(e.what());
        out.missing.clear();
        return out;
    }
    out.ok = true;
    return out;
}

} // namespace prefs
