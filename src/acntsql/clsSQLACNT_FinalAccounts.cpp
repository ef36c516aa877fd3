// Final accounts and balance queries of the accounting query builder.
#include "acntsql/clsSQLACNT.h"
#include "platform/db/Dialect.h"
#include "session/login/mdl012.h"

#include <QRegularExpression>

namespace acntsql {

QString BookTable(Book b)
{
    return b == Book::TcBook ? QStringLiteral("TCBOOK") : QStringLiteral("daybook");
}

QString PostingFilter::Sql(const QString& alias, QVariantList& values) const
{
    QString out;
    const QString col = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    if (!modes.isEmpty())
        // Only a known set reaches the statement (its digits); anything else matches nothing.
        out += mdl012::IsKnownMode(modes) ? QStringLiteral(" AND %1Doc_Type IN (%2)").arg(col, modes)
                                          : QStringLiteral(" AND 1 = 0");
    if (branch > 0) {
        out += QStringLiteral(" AND %1Div_No = ?").arg(col);
        values << branch;
    }
    return out;
}

} // namespace acntsql

namespace {
using acntsql::Statement;

// The fragments that differ by engine, from DbtypeName.
struct Sql {
    db::Dialect d;
    bool Pg() const { return d == db::Dialect::PostgreSQL; }
    // A sum rounded to 2 decimals, as a double on both engines.
    QString Round2(const QString& e) const
    {
        return Pg() ? QStringLiteral("CAST(ROUND(CAST(%1 AS numeric), 2) AS double precision)").arg(e)
                    : QStringLiteral("ROUND(%1, 2)").arg(e);
    }
};

bool Dialect(int dbtype, Sql& out)
{
    if (dbtype == 0)
        out.d = db::Dialect::SQLite;
    else if (dbtype == 1)
        out.d = db::Dialect::PostgreSQL;
    else
        return false;
    return true;
}

// Amount on the debit side (D, P), the credit side (C, R), and debit-positive.
QString DebitAmt(const QString& a) { return QStringLiteral("CASE WHEN %1Type IN ('D','P') THEN %1Amount ELSE 0 END").arg(a); }
QString CreditAmt(const QString& a) { return QStringLiteral("CASE WHEN %1Type IN ('C','R') THEN %1Amount ELSE 0 END").arg(a); }
QString DebitPositive(const QString& a)
{
    return QStringLiteral("CASE WHEN %1Type IN ('D','P') THEN %1Amount ELSE -%1Amount END").arg(a);
}
// Cash receipts (all R rows and the cash account's debits) and payments.
const char* kCashIn = "CASE WHEN Type = 'R' OR (Act_ID = 6 AND Type = 'D') THEN Amount ELSE 0 END";
const char* kCashOut = "CASE WHEN Type = 'P' OR (Act_ID = 6 AND Type = 'C') THEN Amount ELSE 0 END";

// "TRdate <= asOn" and, unless withOpbal is -1, "TRdate >= from".
QString UpTo(const QString& col, const QDate& from, const QDate& asOn, int withOpbal, QVariantList& v)
{
    v << asOn;
    if (withOpbal == -1)
        return QStringLiteral("%1TRdate <= ?").arg(col);
    v << from;
    return QStringLiteral("%1TRdate <= ? AND %1TRdate >= ?").arg(col);
}
QString Period(const QString& col, const QDate& from, const QDate& to, QVariantList& v)
{
    v << from << to;
    return QStringLiteral("%1TRdate >= ? AND %1TRdate <= ?").arg(col);
}

bool IsTableName(const QString& t)
{
    static const QRegularExpression ok(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*\\.)?[A-Za-z_][A-Za-z0-9_]*$"));
    return ok.match(t).hasMatch();
}
} // namespace

Statement clsSQLACNT::GetTB001(const QDate& fromDate, const QDate& toDate, int withOpbal, const PostingFilter& f) const
{
    Sql s;
    if (!Dialect(DbtypeName, s))
        return {};
    Statement st;
    QString where;
    if (withOpbal == -1) {
        where = QStringLiteral("TRdate < ?");
        st.values << toDate;
    } else {
        where = Period({}, fromDate, toDate, st.values);
    }
    st.text = QStringLiteral("SELECT SUM(%1) - SUM(%2) AS Result FROM daybook WHERE %3")
                  .arg(QLatin1String(kCashIn), QLatin1String(kCashOut), where)
        + f.Sql(QStringLiteral("daybook"), st.values);
    return st;
}

static Statement CashHalf(int dbtype, const char* expr, const QDate& asOn, const clsSQLACNT::PostingFilter& f)
{
    Sql s;
    if (!Dialect(dbtype, s))
        return {};
    Statement st;
    st.values << asOn;
    st.text = QStringLiteral("SELECT SUM(%1) AS chksum FROM daybook WHERE TRdate < ?").arg(QLatin1String(expr))
        + f.Sql(QStringLiteral("daybook"), st.values);
    return st;
}

Statement clsSQLACNT::GetCashRec001(const QDate& asOnDate, const PostingFilter& f) const
{
    return CashHalf(DbtypeName, kCashIn, asOnDate, f);
}

Statement clsSQLACNT::GetCashPay001(const QDate& asOnDate, const PostingFilter& f) const
{
    return CashHalf(DbtypeName, kCashOut, asOnDate, f);
}

Statement clsSQLACNT::GetBS001(int withOpbal, const QDate& asOnDate, int townAlso, const QString& workTable,
                               const PostingFilter& f, const QDate& fromDate, int withZeroBalance, int tag) const
{
    Sql s;
    if (!Dialect(DbtypeName, s) || !IsTableName(workTable))
        return {};
    Statement st;
    const QString name = townAlso == -1
        ? QStringLiteral("CASE WHEN COALESCE(AccAdr.Act_Town, '') <> '' THEN %1 ELSE Accmst.Act_Name END")
              .arg(db::sql::Concat({QStringLiteral("Accmst.Act_Name"), QStringLiteral("','"),
                                    QStringLiteral("AccAdr.Act_Town")},
                                   s.d))
        : QStringLiteral("Accmst.Act_Name");
    st.values << tag;
    QString days = QStringLiteral("(SELECT * FROM daybook WHERE ") + UpTo({}, fromDate, asOnDate, withOpbal, st.values);
    days += f.Sql(QStringLiteral("daybook"), st.values) + QStringLiteral(") d");
    st.text = QStringLiteral(
                  "INSERT INTO %1 (Tag,Act_ID,Act_Name,Act_MG,Act_Cat,Rec_Higher,Rec_Level,Rec_Index,Rec_Order,"
                  "Credit,Debit,Signtype) "
                  "SELECT CAST(? AS integer), Accmst.Act_Id, %2 AS AccountName, Accmst.Act_MG, Accmst.Act_Cat, Accmst.Rec_higher, "
                  "Accmst.Rec_level, Accmst.Rec_index, Accmst.Rec_order, "
                  "COALESCE(%3, 0) AS Credit, COALESCE(%4, 0) AS Debit, COALESCE(SALE_TYPES.Sign_Type, 0) AS Signtype "
                  "FROM ((Accmst LEFT JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id) "
                  "LEFT JOIN SALE_TYPES ON Accmst.Act_ST = SALE_TYPES.Sale_Type) "
                  "LEFT JOIN %5 ON Accmst.Act_Id = d.Act_ID "
                  "GROUP BY Accmst.Rec_order, SALE_TYPES.Sign_Type, %2, Accmst.Act_Id, Accmst.Rec_higher, "
                  "Accmst.Act_Cat, Accmst.Rec_level, Accmst.Act_MG, Accmst.Rec_index")
                  .arg(workTable, name, s.Round2(QStringLiteral("SUM(%1)").arg(CreditAmt(QStringLiteral("d.")))),
                       s.Round2(QStringLiteral("SUM(%1)").arg(DebitAmt(QStringLiteral("d.")))), days);
    if (withZeroBalance == 0)
        st.text += QStringLiteral(" HAVING SUM(%1) <> 0 OR Accmst.Act_Cat = 'G' OR Accmst.Act_Id <= 8")
                       .arg(DebitPositive(QStringLiteral("d.")));
    return st;
}

Statement clsSQLACNT::GetBAL001(int acno, const QDate& dtFrom, const QDate& dtTo, Book book,
                                const PostingFilter& f) const
{
    Sql s;
    if (!Dialect(DbtypeName, s))
        return {};
    Statement st;
    const QString t = acntsql::BookTable(book);
    st.text = QStringLiteral("SELECT SUM(CASE WHEN Type IN ('C','R') THEN Amount ELSE -Amount END) AS result FROM %1 "
                             "WHERE %2 AND Act_ID = ?")
                  .arg(t, Period({}, dtFrom, dtTo, st.values));
    st.values << acno;
    st.text += f.Sql(t, st.values);
    return st;
}

Statement clsSQLACNT::GetBAL003(int acno, const QDate& dtFrom, Book book, const PostingFilter& f) const
{
    Sql s;
    if (!Dialect(DbtypeName, s))
        return {};
    Statement st;
    const QString t = acntsql::BookTable(book);
    st.values << dtFrom << acno;
    st.text = QStringLiteral("SELECT SUM(%1) AS result FROM %2 WHERE TRdate < ? AND Act_ID = ?")
                  .arg(DebitPositive({}), t)
        + f.Sql(t, st.values);
    return st;
}

Statement clsSQLACNT::GetProfit001(const QDate& fromDate, const QDate& toDate, int stockType, const PostingFilter& f,
                                   int includeZeroes, int pAndLAlso) const
{
    Sql s;
    if (!Dialect(DbtypeName, s))
        return {};
    QString opt;
    if (stockType == 1)
        opt += QStringLiteral(" AND Accmst.Act_ST NOT IN (14,15)");
    if (pAndLAlso == 0)
        opt += QStringLiteral(" AND Accmst.Act_ST NOT IN (100,101)");
    Statement st;
    // Openings count whatever their date, series or branch.
    QString days = QStringLiteral("(SELECT * FROM daybook WHERE Doc_ID = -1 OR (")
        + Period({}, fromDate, toDate, st.values);
    days += f.Sql(QStringLiteral("daybook"), st.values) + QStringLiteral(")) daybook");
    st.text = QStringLiteral("SELECT Accmst.Act_Id, Accmst.Act_Name, SUM(%1) AS Inner_Amount, Accmst.Act_ST, "
                             "1 AS act_type, Accmst.Act_MG, SALE_TYPES.Free_Act_Id, Accmst.Act_TT, SALE_TYPES.Sign_Type "
                             "FROM SALE_TYPES INNER JOIN (Accmst LEFT JOIN %2 ON Accmst.Act_Id = daybook.Act_ID) "
                             "ON SALE_TYPES.Sale_Type = Accmst.Act_ST "
                             "WHERE Accmst.Act_MG IN ('I','E') AND Accmst.Act_Cat = 'A'%3 "
                             "GROUP BY Accmst.Act_MG, Accmst.Act_Cat, Accmst.Act_Id, Accmst.Act_Name, Accmst.Act_ST, "
                             "SALE_TYPES.Free_Act_Id, Accmst.Act_TT, SALE_TYPES.Sign_Type")
                  .arg(DebitPositive(QStringLiteral("daybook.")), days, opt);
    if (includeZeroes == 0)
        st.text += QStringLiteral(" HAVING SUM(%1) <> 0").arg(DebitPositive(QStringLiteral("daybook.")));
    st.text += QStringLiteral(" ORDER BY SALE_TYPES.Free_Act_Id, Accmst.Act_Id");
    return st;
}

Statement clsSQLACNT::GetProfit002(const QDate& fromDate, const QDate& toDate, int stockType, const PostingFilter& f,
                                   int rptType) const
{
    Sql s;
    if (!Dialect(DbtypeName, s))
        return {};
    QString opt;
    if (rptType == 0)
        opt = stockType == 1 ? QStringLiteral(" AND Accmst.Act_ST NOT IN (100,101,14,15)")
                             : QStringLiteral(" AND Accmst.Act_ST NOT IN (100,101)");
    else if (rptType == 1 && stockType == 1)
        opt = QStringLiteral(" AND Accmst.Act_ST NOT IN (14,15)");
    Statement st;
    st.text = QStringLiteral("SELECT SUM(%1) AS Result FROM daybook INNER JOIN Accmst ON daybook.Act_ID = Accmst.Act_Id "
                             "WHERE Accmst.Act_MG IN ('I','E') AND Accmst.Act_Cat = 'A'%2 AND ")
                  .arg(DebitPositive(QStringLiteral("daybook.")), opt)
        + Period(QStringLiteral("daybook."), fromDate, toDate, st.values);
    st.text += f.Sql(QStringLiteral("daybook"), st.values);
    return st;
}

Statement clsSQLACNT::GetProfit004(const QDate& fromDate, const QDate& toDate, const PostingFilter& f,
                                   const QStringList& mainGroups) const
{
    Sql s;
    if (!Dialect(DbtypeName, s))
        return {};
    Statement st;
    QStringList marks;
    for (const QString& g : mainGroups) {
        marks << QStringLiteral("?");
        st.values << g;
    }
    if (marks.isEmpty())
        marks << QStringLiteral("NULL");
    st.text = QStringLiteral("SELECT SUM(%1) AS Result FROM daybook INNER JOIN Accmst ON daybook.Act_ID = Accmst.Act_Id "
                             "WHERE Accmst.Act_Cat = 'A' AND Accmst.Act_MG IN (%2) AND ")
                  .arg(DebitPositive(QStringLiteral("daybook.")), marks.join(QLatin1Char(',')))
        + Period(QStringLiteral("daybook."), fromDate, toDate, st.values);
    st.text += f.Sql(QStringLiteral("daybook"), st.values);
    return st;
}

Statement clsSQLACNT::GetProfit005(const QDate& fromDate, const QDate& toDate, const PostingFilter& f) const
{
    Sql s;
    if (!Dialect(DbtypeName, s))
        return {};
    Statement st;
    st.text = QStringLiteral("SELECT SUM(%1) AS Result FROM daybook WHERE Act_ID = 7 AND ").arg(DebitPositive({}))
        + Period({}, fromDate, toDate, st.values);
    st.text += f.Sql(QStringLiteral("daybook"), st.values);
    return st;
}

Statement clsSQLACNT::getGroupBalance001(int mgroupNo, const QDate& fromDate, const QDate& toDate,
                                         const PostingFilter& f, int withOpbal, int withPhoneNo) const
{
    Sql s;
    if (!Dialect(DbtypeName, s))
        return {};
    Statement st;
    QString days = QStringLiteral("(SELECT * FROM daybook WHERE ") + UpTo({}, fromDate, toDate, withOpbal, st.values);
    days += f.Sql(QStringLiteral("daybook"), st.values) + QStringLiteral(") d");
    QString name = QStringLiteral("Accmst.Act_Name");
    if (withPhoneNo == -1)
        name = db::sql::Concat(
            {name,
             QStringLiteral("CASE WHEN COALESCE(AccAdr.Act_Ph1, '') <> '' THEN %1 ELSE '' END")
                 .arg(db::sql::Concat({QStringLiteral("' - Ph : '"), QStringLiteral("AccAdr.Act_Ph1")}, s.d)),
             QStringLiteral("CASE WHEN COALESCE(AccAdr.Act_STD, '') <> '' THEN %1 ELSE '' END")
                 .arg(db::sql::Concat({QStringLiteral("'('"), QStringLiteral("AccAdr.Act_STD"), QStringLiteral("')'")},
                                      s.d))},
            s.d);
    st.text = QStringLiteral("SELECT Accmst.Rec_order, %1 AS accname, COALESCE(SUM(%2), 0) AS debit, 0 AS Credit, "
                             "Accmst.Act_Id, Accmst.Rec_higher, Accmst.Act_Cat, Accmst.Rec_level, Accmst.Act_MG, "
                             "AccAdr.Act_Town AS town "
                             "FROM (Accmst LEFT JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id) "
                             "LEFT JOIN %3 ON Accmst.Act_Id = d.Act_ID WHERE Accmst.Rec_higher = ? "
                             "GROUP BY Accmst.Rec_order, Accmst.Act_Name, Accmst.Act_Id, Accmst.Rec_higher, "
                             "Accmst.Act_Cat, Accmst.Rec_level, Accmst.Act_MG, AccAdr.Act_Town, AccAdr.Act_Ph1, "
                             "AccAdr.Act_STD")
                  .arg(name, DebitPositive(QStringLiteral("d.")), days);
    st.values << mgroupNo;
    return st;
}

Statement clsSQLACNT::GetFinalSums(const QDate& fromDate, const QDate& asOnDate, int withOpbal,
                                   const PostingFilter& f) const
{
    Sql s;
    if (!Dialect(DbtypeName, s))
        return {};
    Statement st;
    // On the server the side is grouped as its one byte (a case-blind text
    // hashes several times slower, a plain text still costs a tenth of the
    // read); the caller folds "d" into "D".
    const QString type = s.Pg() ? QStringLiteral("CAST(CAST(Type AS text) AS \"char\")") : QStringLiteral("Type");
    // On SQLite the dates are tested on each entry of one pass over the
    // covering index, in its order: a skip-scan that seeks each account and
    // side is slower for any date late enough to matter.
    st.text = QStringLiteral("SELECT Act_ID, %1 AS Type, SUM(Amount) AS Amt FROM daybook WHERE ").arg(type)
        + UpTo(s.Pg() ? QString() : QStringLiteral("+"), fromDate, asOnDate, withOpbal, st.values);
    st.text += f.Sql(QStringLiteral("daybook"), st.values) + QStringLiteral(" GROUP BY Act_ID, ") + type;
    return st;
}
