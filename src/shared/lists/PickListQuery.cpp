#include "shared/lists/PickListQuery.h"
#include "shared/general/SessionHooks.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

namespace lists {

using mdlGeneral::NullToNum;
using mdlGeneral::NullToStr;

QString PickQuery::Sql() const
{
    QString s = select;
    if (!where.trimmed().isEmpty())
        s += QStringLiteral(" WHERE ") + where;
    if (!orderBy.trimmed().isEmpty())
        s += QStringLiteral(" ORDER BY ") + orderBy;
    return s;
}

QString EscapeLike(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString ContainsPattern(const QString& text) { return QLatin1Char('%') + EscapeLike(text) + QLatin1Char('%'); }

Statement AccountListStatement(const PickQuery& q, const QString& typed, const QString& filterString, int accCodeOrder,
                               const QVariantList& filterParams)
{
    Statement st;
    QStringList conds;
    if (!q.where.trimmed().isEmpty())
        conds << QLatin1Char('(') + q.where + QLatin1Char(')');
    if (!filterString.trimmed().isEmpty())
        conds << QLatin1Char('(') + filterString + QLatin1Char(')');
    st.params = q.params;
    if (!filterString.trimmed().isEmpty())
        st.params += filterParams;
    if (!typed.isEmpty()) {
        conds << QStringLiteral("(Act_Name LIKE ?%1 OR Act_Code LIKE ?%1)").arg(kLikeEscape);
        const QString p = ContainsPattern(typed);
        st.params << p << p;
    }
    st.sql = q.select;
    if (!conds.isEmpty())
        st.sql += QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND "));
    st.sql += accCodeOrder == 0 ? QStringLiteral(" ORDER BY Act_Name ASC") : QStringLiteral(" ORDER BY Act_Code ASC");
    return st;
}

int AccCodeOrder(db::Connection& conn)
{
    return int(NullToNum(conn.Scalar(QStringLiteral("SELECT Acc_codeOrder AS Result FROM Sysprm"))));
}

ContactLines AccountContactDetails(db::Connection& conn, qint64 actId)
{
    ContactLines c;
    db::Recordset rs = conn.OpenRecordset(
        QStringLiteral("SELECT AccAdr.Person, AccAdr.Act_Ph1, AccAdr.Act_Cell, Areas.Area_Name FROM (Accmst INNER JOIN "
                       "AccAdr ON Accmst.Act_Id = AccAdr.Act_Id) LEFT JOIN Areas ON AccAdr.Area_Id = Areas.Area_Id "
                       "WHERE Accmst.Act_Id = ?"),
        {actId});
    if (rs.Eof())
        return c;
    c.found = true;
    const QString person = NullToStr(rs.Field(0)).trimmed();
    const QString phone = NullToStr(rs.Field(1)).trimmed();
    const QString cell = NullToStr(rs.Field(2)).trimmed();
    const QString area = NullToStr(rs.Field(3)).trimmed();
    c.phone = (phone.isEmpty() ? QString() : QStringLiteral("Phone  : ") + phone) + QString(18, QLatin1Char(' ')) +
              (cell.isEmpty() ? QString() : QStringLiteral("Mobile : ") + cell);
    c.area = (person.isEmpty() ? QString() : QStringLiteral("Person : ") + person) + QStringLiteral("  ") +
             (area.isEmpty() ? QString() : QStringLiteral("Area : ") + area);
    return c;
}

QList<int> PickListColumnWidths(int W, int searchType, bool accountOnly, bool withBal, bool tinNo, int columnCount)
{
    using mdlGeneral::Round;
    auto even = [](double x) { return int(Round(x, 0, mdlGeneral::RoundMode::HalfToEven)); };
    QList<int> w(std::max(columnCount, 7), 0);
    const double b = withBal ? 1500 : 0;
    const double c = withBal ? 1100 : 0;
    w[1] = even((W - 300 - b) / 6);
    w[2] = accountOnly ? even(W - 300 - b) : even(4 * (W - 300 - b) / 6);
    if (!accountOnly)
        w[3] = even((W - 300 - c) / 6);
    if (withBal)
        w[4] = 1400;
    if (tinNo)
        w[6] = 1400;
    if (searchType == 5)
        w[1] = W;
    if (searchType == 6) {
        w[1] = 0;
        w[2] = W;
        w[3] = 0;
    }
    w.resize(std::max(columnCount, 0));
    return w;
}

QString PickListCaption(int searchType)
{
    switch (searchType) {
    case 1: return QStringLiteral("Salesman Selection");
    case 2: return QStringLiteral("Select Area");
    case 5: return QStringLiteral("Select Serial No.");
    case 6: return QStringLiteral("Select Bill No.");
    default: return QStringLiteral("Select Account");
    }
}

QString PickListHeader(int searchType, bool afterFill)
{
    switch (searchType) {
    case 1:
        return afterFill ? QStringLiteral("Id|<Code|<Salesman Name       |<Designation| Balance|Days")
                         : QStringLiteral("ID|<Short|<Salesman Name       |<Designation| Balance|Days");
    case 2: return QStringLiteral("ID|<Type|<Area Name       |<Area Type| Balance|Days");
    case 5:
        return afterFill ? QStringLiteral("ID|<Serial no Internal|<Serial No|>Dummy|>Dummy")
                         : QStringLiteral("ID|<Serial No|>Dummy|>Dummy1");
    case 6: return QStringLiteral("ID|<BillNo|<BillNo|>Dummy1");
    default: return QStringLiteral("No|<Code|<Name       |<Place| Balance|Days|VatTinno");
    }
}

namespace {
QString IdList(const QList<qint64>& ids)
{
    QStringList s;
    for (qint64 id : ids)
        s << QString::number(id);
    return s.join(QLatin1Char(','));
}
} // namespace

PickQuery PartyPickQuery(const QStringList& accTypes, const QList<qint64>& custIds)
{
    PickQuery q;
    q.select = QStringLiteral("SELECT Accmst.Act_Id, Accmst.Act_Code, Accmst.Act_Name AS Name, AccAdr.Act_Town, "
                              "' ' AS Balance FROM Accmst LEFT JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id");
    q.where = QStringLiteral("Act_Cat = 'A' AND Accmst.Act_Id > 8");
    if (!accTypes.isEmpty())
        q.where += QStringLiteral(" AND Act_Type IN (%1)").arg(db::sql::QuoteList(accTypes));
    if (!custIds.isEmpty())
        q.where += QStringLiteral(" AND Accmst.Act_Id IN (%1)").arg(IdList(custIds));
    q.orderBy = QStringLiteral("Act_Name");
    return q;
}

PickQuery SalesmanPickQuery()
{
    PickQuery q;
    q.select = QStringLiteral("SELECT Salesman_Id, Salesman_Short, SalesMan_Name, Salesman_Desg FROM SALESMEN");
    q.orderBy = QStringLiteral("SalesMan_Name");
    return q;
}

PickQuery SerialNoPickQuery(const QDate& from, const QDate& to)
{
    PickQuery q;
    if (gEdition == 2) {
        q.select = QStringLiteral("SELECT * FROM Fill_SerialNo_TrackNo");
        return q;
    }
    q.select = QStringLiteral("SELECT DISTINCT Stock_Values.Sr_No AS Expr1, Stock_Values.Sr_No AS Expr2, "
                              "Stock_Values.Sr_No AS Expr3, 0 AS rec_higher FROM Doc_Header INNER JOIN Stock_Values "
                              "ON Doc_Header.Doc_Id = Stock_Values.Doc_Id");
    q.where = QStringLiteral("Doc_Header.Doc_Date BETWEEN ? AND ?");
    q.params = {from, to};
    q.orderBy = QStringLiteral("Expr1");
    return q;
}

Statement ItemPickStatement(db::Dialect d, const QList<qint64>& icIds)
{
    Statement st;
    st.sql = QStringLiteral("SELECT Item_Grp.IC_ID, Items.Item_Code, %1 AS item_name, Groups.Grp_Name, 0 AS Stock, "
                            "%2 AS Pack, Item_Grp.RackNo, Groups.Chrg_Set AS GroupSet, Item_Grp.Chrg_Set AS ItemSet, "
                            "Groups.Ws_DisCount AS GrpWsDiscount, Groups.Rs_Discount AS GrpRsDiscount, "
                            "Item_Grp.Ws_DisCount AS ItmWsDiscount, Item_Grp.Rs_Discount AS ItmRsDiscount, "
                            "Item_Grp.Sale_PACK, Item_Grp.Pur_PACK FROM Groups INNER JOIN (Items INNER JOIN Item_Grp "
                            "ON Items.Item_ID = Item_Grp.ITEM_ID) ON Groups.Grp_Id = Item_Grp.GRP_ID")
                 .arg(db::sql::Concat({QStringLiteral("Items.Item_Name"), QStringLiteral("' '"),
                                       QStringLiteral("Item_Grp.Itm_size")},
                                      d),
                      db::sql::IIf(QStringLiteral("Item_Grp.StockConv = 1"), QStringLiteral("Item_Grp.Pur_PACK"),
                                   QStringLiteral("Item_Grp.Sale_PACK")));
    QStringList conds;
    const int status = sessionhooks::ItemStatusFilter();
    if (status != 255) {
        conds << QStringLiteral("(Item_Grp.Itm_Stat IS NULL OR Item_Grp.Itm_Stat = ?)");
        st.params << status;
    }
    if (!icIds.isEmpty())
        conds << QStringLiteral("Item_Grp.IC_ID IN (%1)").arg(IdList(icIds));
    conds << QStringLiteral("(Items.Item_Name LIKE ?%1 OR Items.Item_Code LIKE ?%1)").arg(kLikeEscape);
    st.params << QStringLiteral("%%") << QStringLiteral("%%");
    st.sql += QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY Items.Item_Name");
    return st;
}

Statement GroupPickStatement(int category, const QList<qint64>& grpIds)
{
    Statement st;
    st.sql = QStringLiteral("SELECT CASE WHEN Grp_Id = 0 THEN -1 ELSE Grp_Id END AS Ic_Id, Grp_Short, Grp_Name, "
                            "'' AS GNAME, 0 AS Stock, '' AS Pack, 0 AS Chrg_Set, Chrg_Set AS GroupSet FROM Groups");
    QStringList conds;
    if (category != 0) {
        conds << QStringLiteral("Grp_Behave = ?");
        st.params << (category == 1 ? QStringLiteral("G") : QStringLiteral("C"));
    }
    if (!grpIds.isEmpty())
        conds << QStringLiteral("Grp_Id IN (%1)").arg(IdList(grpIds));
    conds << QStringLiteral("(Grp_Name LIKE ?%1 OR Grp_Short LIKE ?%1)").arg(kLikeEscape);
    st.params << QStringLiteral("%%") << QStringLiteral("%%");
    st.sql += QStringLiteral(" WHERE ") + conds.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY Grp_Name");
    return st;
}

} // namespace lists
