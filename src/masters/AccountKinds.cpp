#include "masters/AccountKinds.h"

#include <QSet>

#include "shared/general/mdlGeneral.h"

namespace masters {

namespace {
const QString kCustomer = QStringLiteral("Customer");
const QString kCustSupp = QStringLiteral("Customer-Supplier");
const QString kSupplier = QStringLiteral("Supplier");
const QString kGoldsmith = QStringLiteral("Goldsmith");
const QString kAsset = QStringLiteral("Asset");
const QString kLiability = QStringLiteral("Liability");
const QString kPL = QStringLiteral("Profit & Loss");
const QString kTrading = QStringLiteral("Trading");
} // namespace

const QStringList& AccountKinds()
{
    static const QStringList k = {kAsset,        "Bank",    "Branch",  "Cash",    "Credit Card(Purchases)",
                                  "Credit Card(Sales)", kCustomer, kCustSupp, kPL, kTrading,
                                  kLiability,    kSupplier, kGoldsmith};
    return k;
}

QStringList RelatedKinds(const QString& kind, int tradeType)
{
    if (kind == kPL || kind == kTrading)
        return {kPL, kTrading};
    if (kind == QLatin1String("Cash"))
        return {kind};
    if (kind == QLatin1String("Credit Card(Purchases)") || kind == QLatin1String("Credit Card(Sales)")
        || kind == QLatin1String("Branch"))
        return {"Credit Card(Purchases)", "Credit Card(Sales)", "Branch"};
    if (kind == QLatin1String("Bank"))
        return {kind};
    if (kind == kAsset || kind == kLiability)
        return {kAsset, kLiability, kCustomer, kCustSupp, kSupplier};
    QStringList k = {kAsset, kCustomer, kCustSupp, kLiability, kSupplier};
    if (tradeType == 5)
        k << kGoldsmith;
    return k;
}

bool AccountHasPostings(db::Connection& conn, int accNo)
{
    return !conn.OpenRecordset(QStringLiteral("SELECT 1 FROM Daybook WHERE Act_id = ? AND Amount > 0")
                                   + db::sql::Limit(1),
                               {accNo})
                .Eof();
}

QStringList OfferedKinds(db::Connection& conn, int accNo, bool editing, const QString& kind, int tradeType)
{
    if (!editing || !AccountHasPostings(conn, accNo))
        return AccountKinds();
    return RelatedKinds(kind, tradeType);
}

bool IsPartyKind(const QString& kind)
{
    return kind == kCustomer || kind == kCustSupp || kind == kSupplier || kind == kGoldsmith;
}

bool HasAddressRow(const QString& kind)
{
    return IsPartyKind(kind) || kind == kAsset || kind == kLiability || kind == QLatin1String("Bank");
}

bool IsTradingKind(const QString& kind) { return kind == kPL || kind == kTrading; }

KindLayout LayoutOf(const QString& kind, bool account, bool editing, int accNo)
{
    KindLayout l;
    if (kind == kAsset || kind == QLatin1String("Cash") || kind == QLatin1String("Credit Card(Sales)")
        || kind == kCustomer || kind == kCustSupp)
        l.groupLetters = {"A"};
    else if (kind == kLiability || kind == QLatin1String("Credit Card(Purchases)") || kind == kSupplier) {
        l.groupLetters = {"L"};
        l.defaultGroup = 2;
    } else if (kind == kPL) {
        l.groupLetters = {"E"};
        l.defaultGroup = 4;
    } else if (kind == kTrading) {
        l.groupLetters = {"I"};
        l.defaultGroup = 3;
    } else
        l.groupLetters = {"A", "L"};
    if (!account && !editing) {
        l.groupLetters = {"A", "L", "I", "E"};
        l.defaultGroup = 1;
    }
    if (IsTradingKind(kind)) {
        l.budgetTab = true;
        l.budgetCaption = kind == kTrading ? QStringLiteral("Target") : QStringLiteral("Budget");
        l.sign = kind == kTrading ? QStringLiteral("Cr") : QStringLiteral("Dr");
    } else if (IsPartyKind(kind)) {
        l.customerBlock = true;
        l.addressTab = l.specialTab = true;
        l.sign = kind == kSupplier ? QStringLiteral("Cr") : QStringLiteral("Dr");
        l.rateIndex = 0;
        if (kind != kGoldsmith) {
            l.creditDetails = true;
            l.rateIndex = 1;
        }
    } else if (kind == kAsset || kind == kLiability) {
        l.sign = kind == kLiability ? QStringLiteral("Cr") : QStringLiteral("Dr");
        l.addressTab = !(editing && accNo <= 8);
        if (accNo == 5 || accNo == 7) {
            l.openingLocked = true;
            l.addressTab = false;
        }
    }
    return l;
}

QList<GroupNode> OfferedGroups(db::Connection& conn, const QStringList& letters, bool account, int editedGroup)
{
    QStringList marks;
    QVariantList values;
    for (const QString& l : letters) {
        marks << QStringLiteral("?");
        values << l;
    }
    if (marks.isEmpty())
        return {};
    QString sql = QStringLiteral("SELECT Act_Id, Act_Name, Rec_higher, Rec_level FROM Accmst WHERE Act_Cat = 'G' "
                                 "AND Act_MG IN (%1)")
                      .arg(marks.join(QLatin1Char(',')));
    if (account)
        sql += QStringLiteral(" AND Act_Id > 4");
    sql += QStringLiteral(" ORDER BY Rec_order");
    QList<GroupNode> all;
    for (db::Recordset rs = conn.OpenRecordset(sql, values); !rs.Eof(); rs.MoveNext())
        all.push_back({rs.GetInt(QStringLiteral("Act_Id")), rs.GetString(QStringLiteral("Act_Name")),
                       rs.GetInt(QStringLiteral("Rec_higher")), rs.GetInt(QStringLiteral("Rec_level"))});
    if (editedGroup <= 0)
        return all;
    // Parents come before their children in Rec_order: one pass drops the
    // edited group's whole branch.
    QSet<int> gone{editedGroup};
    QList<GroupNode> out;
    for (const GroupNode& g : all) {
        if (gone.contains(g.id) || gone.contains(g.higher)) {
            gone.insert(g.id);
            continue;
        }
        out.push_back(g);
    }
    return out;
}

QString AccountKindOf(db::Connection& conn, int accNo)
{
    return conn.Scalar(QStringLiteral("SELECT Act_Type FROM Accmst WHERE Act_Id = ?"), {accNo}).toString();
}

int LowestBranch(db::Connection& conn)
{
    return int(mdlGeneral::NullToNum(conn.Scalar(QStringLiteral("SELECT MIN(div_no) FROM division"))));
}

QString NextAccountCode(db::Connection& conn)
{
    const double top = mdlGeneral::NullToNum(conn.Scalar(QStringLiteral("SELECT MAX(Act_Id) AS result FROM accmst")));
    return QStringLiteral("A") + QString::number(qint64(top) + 10001);
}

QChar NameKey(const QString& text, int pos, QChar ch)
{
    Q_UNUSED(text);
    if (ch == QLatin1Char('"'))
        return {};
    if (pos == 0) {
        const ushort u = ch.unicode();
        if ((u >= 46 && u <= 57) || ch == QLatin1Char(' '))
            return {};
        if (u >= 'a' && u <= 'z')
            return ch.toUpper();
    }
    return ch;
}

QChar CodeKey(const QString& text, int pos, QChar ch)
{
    Q_UNUSED(text);
    if (ch == QLatin1Char('"') || (pos == 0 && ch == QLatin1Char(' ')))
        return {};
    if (ch.unicode() >= 'a' && ch.unicode() <= 'z')
        return ch.toUpper();
    return ch;
}

QString TypeInto(QChar (*rule)(const QString&, int, QChar), const QString& keys)
{
    QString text;
    for (QChar k : keys) {
        const QChar c = rule(text, int(text.size()), k);
        if (!c.isNull())
            text += c;
    }
    return text;
}

bool TakesGroupingType(const QString& kind) { return kind == kCustomer || kind == kCustSupp || kind == kSupplier; }

namespace {
QList<Choice> Choices(db::Connection& conn, const QString& sql, const QVariantList& values = {})
{
    QList<Choice> out;
    for (db::Recordset rs = conn.OpenRecordset(sql, values); !rs.Eof(); rs.MoveNext())
        out.push_back({rs.Field(0).toInt(), rs.Field(1).toString()});
    return out;
}
} // namespace

QList<Choice> ControlAccountChoices(db::Connection& conn, int accNo)
{
    return Choices(conn,
                   QStringLiteral("SELECT Act_Id, Act_Name FROM Accmst WHERE Act_Cat = 'A' AND Act_Id > 8 AND "
                                  "Act_Type NOT IN ('Profit & Loss', 'Trading', 'Cash', 'Bank') AND Act_Id <> ? "
                                  "ORDER BY Act_Name"),
                   {accNo});
}

QList<Choice> AreaChoices(db::Connection& conn)
{
    return Choices(conn, QStringLiteral("SELECT Area_Id, Area_Name FROM Areas ORDER BY Area_Name"));
}

QList<Choice> SaleTypeChoices(db::Connection& conn)
{
    return Choices(conn, QStringLiteral("SELECT Sale_Type, Sale_Text FROM SALE_TYPES WHERE Sale_Type >= 11"));
}

QStringList GroupingTypes(db::Connection& conn, const QString& kind)
{
    QStringList out;
    for (db::Recordset rs = conn.OpenRecordset(
             QStringLiteral("SELECT DISTINCT Act_TT FROM Accmst WHERE Act_Type = ? AND Act_TT <> ''"), {kind});
         !rs.Eof(); rs.MoveNext())
        out << rs.Field(0).toString();
    return out;
}

lists::PickQuery FindAccountsQuery(const QString& kind)
{
    lists::PickQuery q;
    q.select = QStringLiteral(
        "SELECT Accmst.Act_Id, Accmst.Act_Code, Accmst.Act_Name AS Name, AccAdr.Act_Town, ' ' AS Balance, "
        "AccAdr.Person, AccAdr.Add_Line1, AccAdr.Add_Line2, AccAdr.Act_District, AccAdr.Act_CstNo, "
        "AccAdr.Act_SstNo, AccAdr.d20b, AccAdr.d21b, AccAdr.Act_Credit, AccAdr.Act_CrDays, AccAdr.AADHARNO "
        "FROM Accmst LEFT JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id");
    q.where = QStringLiteral("Accmst.Act_Cat = 'A' AND Accmst.Act_Type = ?");
    q.orderBy = QStringLiteral("Accmst.Act_Name, Accmst.Act_Code");
    q.params = {kind};
    return q;
}

} // namespace masters
