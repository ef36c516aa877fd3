#include "masters/ItemPickSearch.h"

#include <cmath>

QString gSelectedItemCode;
QString gSelectedItemName;
double gGrpWsDiscount = 0;
double gGrpRsDiscount = 0;
double gItmWsDiscount = 0;
double gItmRsDiscount = 0;

namespace masters {

void JumpIndex::Build(const QStringList& texts)
{
    m_keys.clear();
    m_keys.reserve(size_t(texts.size()));
    for (const QString& t : texts)
        m_keys.push_back(t.trimmed().toUpper());
}

int JumpIndex::Find(const QString& typed) const
{
    const QString key = typed.trimmed().toUpper();
    for (size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i].startsWith(key))
            return int(i);
    return -1;
}

bool JumpIndex::IsWhole(int row, const QString& typed) const
{
    return row >= 0 && row < Size() && m_keys[size_t(row)] == typed.trimmed().toUpper();
}

lists::Statement ItemRequery(const QString& sql, const QVariantList& params, const QString& typed)
{
    lists::Statement st{sql, params};
    const QString pattern = lists::ContainsPattern(typed);
    for (int i = std::max(0, int(params.size()) - 2); i < params.size(); ++i)
        st.params[i] = pattern;
    return st;
}

QList<int> ItemPickColumnWidths(int U, int stockCol, int packCol, int sRateCol, int rackNoOn, int columnCount)
{
    QList<int> w(std::max(columnCount, 18), 0);
    auto share = [U](double pct) { return int(std::lround(U * pct / 100.0)); };
    const double a = stockCol == 0 ? 45 : 30;
    const double b = packCol == 1 ? 0 : 10;
    const double c = sRateCol == 1 ? 0 : 15;
    const double d = rackNoOn == 1 ? 10 : 0;
    w[1] = share(15);
    w[2] = share(a + b + c - d);
    w[5] = packCol == 0 ? 0 : share(10);
    w[15] = w[16] = sRateCol == 0 ? 0 : share(15);
    w[17] = stockCol == 0 ? 0 : share(15);
    w[6] = rackNoOn == 0 ? 0 : share(10);
    w.resize(columnCount);
    return w;
}

int FirstIcIdOfItem(db::Connection& conn, qint64 itemId)
{
    return conn.Scalar(QStringLiteral("SELECT MIN(IC_ID) FROM Item_Grp WHERE ITEM_ID = ?"), {itemId}).toInt();
}

} // namespace masters
