#include "posting/PostingCore.h"
#include "shared/general/mdlGeneral.h"

#include <QSet>
#include <cmath>

namespace posting {

namespace {

const QStringList kRowCols = {"Sr_No",   "TRdate",   "Act_ID",        "Amount", "Type",       "Contra_Id",
                              "Doc_ID",  "Narration", "Discount",     "Div_No", "Adj_id",     "AllowMinusVal",
                              "TSeries", "Tno",      "TExtn",         "Doc_Type", "ImportCollection_DtldID",
                              "Vtype",   "Ent_Date", "Ent_Uid",       "Bill_Qty"};

QVariant Or(const QVariant& v, const QVariant& dflt = db::Null()) { return v.isValid() ? v : dflt; }
QVariant DateOrNull(const QDate& d) { return d.isValid() ? QVariant(d) : db::Null(); }

QVariantList RowValues(const BookRow& r)
{
    return {r.srNo,
            r.trDate,
            r.actId,
            std::fabs(r.amount),
            r.type.left(1).toUpper(),
            r.contraId,
            r.docId,
            r.narration,
            r.discount,
            Or(r.divNo),
            Or(r.adjId),
            Or(r.allowMinusVal),
            Or(r.tseries),
            Or(r.tno),
            Or(r.textn),
            Or(r.docType, 0),
            Or(r.importCollectionId),
            r.vtype.isEmpty() ? db::Null() : QVariant(r.vtype),
            Or(r.entDate),
            Or(r.entUid),
            Or(r.billQty)};
}

QString IdList(const QList<qint64>& ids)
{
    QStringList s;
    for (qint64 id : ids)
        s << QString::number(id);
    return s.join(QLatin1Char(','));
}

// The pairs of the rows chosen by `rowsSql` (a SELECT of Sr_No values with
// its bound values): held, unwound from Bl_Adjusted on both sides, removed.
void RemovePairs(db::Connection& conn, const QString& rowsSql, const QVariantList& v, bool holdCopy)
{
    const QString pairs = QStringLiteral("SELECT Sr_No, Rel_Sr_No, Amount FROM ADJUST WHERE Sr_No IN (%1)").arg(rowsSql);
    if (holdCopy)
        conn.Execute(QStringLiteral("INSERT INTO adjusted (Sr_No, Rel_Sr_No, Amount) ") + pairs, v);
    // Both sides of every pair lose its amount.
    QVariantList vv = v;
    vv += v;
    vv += v;
    conn.Execute(QStringLiteral("UPDATE daybook SET Bl_Adjusted = COALESCE(Bl_Adjusted, 0) "
                                "- COALESCE((SELECT SUM(p.Amount) FROM (%1) p WHERE p.Sr_No = daybook.Sr_No), 0) "
                                "- COALESCE((SELECT SUM(q.Amount) FROM (%1) q WHERE q.Rel_Sr_No = daybook.Sr_No), 0) "
                                "WHERE Sr_No IN (SELECT Sr_No FROM (%1) a UNION SELECT Rel_Sr_No FROM (%1) b)")
                     .arg(pairs),
                 vv + v);
    conn.Execute(QStringLiteral("DELETE FROM ADJUST WHERE Sr_No IN (%1)").arg(rowsSql), v);
}

} // namespace

QString BookTable(Book b)
{
    return b == Book::TcBook ? QStringLiteral("TCBOOK") : QStringLiteral("daybook");
}

QString RowKinds::Sql(const QString& alias, QVariantList& values) const
{
    QStringList marks;
    bool withNull = false;
    for (const QString& k : vtypes) {
        if (k.isEmpty())
            withNull = true;
        marks << QStringLiteral("?");
        values << k;
    }
    QString in = marks.isEmpty() ? QStringLiteral("1 = 0")
                                 : QStringLiteral("%1Vtype IN (%2)").arg(alias, marks.join(QLatin1Char(',')));
    if (withNull)
        in = QStringLiteral("%1Vtype IS NULL OR ").arg(alias) + in;
    return QStringLiteral(" AND (%1)").arg(in);
}

double Imbalance(const std::vector<BookRow>& rows)
{
    double d = 0;
    for (const BookRow& r : rows) {
        const QString t = r.type.left(1).toUpper();
        if (t == QLatin1String("D"))
            d += std::fabs(r.amount);
        else if (t == QLatin1String("C"))
            d -= std::fabs(r.amount);
    }
    return mdlGeneral::Round(d, 2, mdlGeneral::RoundMode::HalfToEven);
}

void CheckAccounts(const std::vector<BookRow>& rows)
{
    for (const BookRow& r : rows)
        if (r.actId <= 0 && std::fabs(r.amount) >= 0.005)
            throw PostingError(QStringLiteral("A posting row of %1 has no account.").arg(r.amount, 0, 'f', 2));
}

void CheckBalanced(db::Connection& conn, Book book, int docId)
{
    const QVariant v = conn.Scalar(QStringLiteral("SELECT SUM(CASE WHEN Type = 'D' THEN Amount "
                                                  "WHEN Type = 'C' THEN -Amount ELSE 0 END) FROM %1 WHERE Doc_ID = ?")
                                       .arg(BookTable(book)),
                                   {docId});
    const double diff = mdlGeneral::Round(v.isNull() ? 0.0 : v.toDouble(), 2, mdlGeneral::RoundMode::HalfToEven);
    if (diff != 0)
        throw PostingError(QStringLiteral("The debits and credits of this document differ by %1; nothing was saved.")
                               .arg(std::fabs(diff), 0, 'f', 2));
}

namespace {

TableRows BookBlock(Book book, const std::vector<BookRow>& rows)
{
    TableRows t{BookTable(book), kRowCols, {}};
    t.rows.reserve(rows.size());
    for (const BookRow& r : rows)
        t.rows.push_back(RowValues(r));
    return t;
}

TableRows ChequeBlock(Book book, const std::vector<ChequeRow>& rows)
{
    TableRows t{QStringLiteral("bnktran"),
                {"Sr_No", "Mode", "Chqtype", "chqno", "ChqDate", "Bname", "DepositDate", "HrDate", "BankPlace", "Status"},
                {}};
    t.rows.reserve(rows.size());
    for (const ChequeRow& c : rows)
        t.rows.push_back({c.srNo, BookMode(book), c.chqType, c.chqNo.isEmpty() ? QStringLiteral(" ") : c.chqNo,
                          DateOrNull(c.chqDate), c.bankName, DateOrNull(c.depositDate), DateOrNull(c.hrDate),
                          c.bankPlace, c.status});
    return t;
}

TableRows AnalysisBlock(const std::vector<AnalysisRow>& rows)
{
    TableRows t{QStringLiteral("APM_VALUES"), {"DOC_ID", "Ln_No", "Sr_no", "apm_id", "apm_value", "Act_ID"}, {}};
    t.rows.reserve(rows.size());
    for (const AnalysisRow& a : rows)
        t.rows.push_back({a.docId, a.lnNo, a.srNo, a.apmId, a.apmValue, a.actId});
    return t;
}

// The server takes at most 65535 parameters in one statement.
constexpr qsizetype kMaxParams = 30000;

} // namespace

void InsertBlock(db::Connection& conn, const std::vector<TableRows>& tables)
{
    qsizetype params = 0;
    std::vector<const TableRows*> used;
    for (const TableRows& t : tables)
        if (!t.rows.empty()) {
            used.push_back(&t);
            params += qsizetype(t.rows.size()) * t.columns.size();
        }
    if (used.empty())
        return;
    if (!conn.IsPostgres() || params > kMaxParams || used.size() == 1) {
        for (const TableRows* t : used)
            conn.InsertRows(t->table, t->columns, t->rows);
        return;
    }
    // One statement: every table but the last in a data-modifying WITH.
    QStringList parts;
    QVariantList values;
    values.reserve(params);
    for (const TableRows* t : used) {
        const QString one = QLatin1Char('(') + QStringList(t->columns.size(), QStringLiteral("?")).join(QLatin1Char(','))
            + QLatin1Char(')');
        QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(t->table, t->columns.join(QLatin1Char(',')))
            + QStringList(qsizetype(t->rows.size()), one).join(QLatin1Char(','));
        for (const QVariantList& r : t->rows)
            values += r;
        parts << insert;
    }
    QString sql = QStringLiteral("WITH ");
    for (int i = 0; i + 1 < parts.size(); ++i)
        sql += QStringLiteral("%1w%2 AS (%3 RETURNING 1)").arg(i ? QStringLiteral(", ") : QString()).arg(i).arg(parts[i]);
    sql += QLatin1Char(' ') + parts.last();
    conn.Execute(sql, values);
}

void InsertBookRows(db::Connection& conn, Book book, const std::vector<BookRow>& rows)
{
    InsertBlock(conn, {BookBlock(book, rows)});
}

void InsertDayBookRow(db::Connection& conn, Book book, const BookRow& row)
{
    CheckAccounts({row});
    InsertBookRows(conn, book, {row});
}

void InsertChequeRows(db::Connection& conn, Book book, const std::vector<ChequeRow>& rows)
{
    InsertBlock(conn, {ChequeBlock(book, rows)});
}

void InsertAnalysisRows(db::Connection& conn, const std::vector<AnalysisRow>& rows)
{
    InsertBlock(conn, {AnalysisBlock(rows)});
}

void RemoveDocumentRows(db::Connection& conn, Book book, int docId, const RowKinds& kinds)
{
    const QString t = BookTable(book);
    QVariantList v{BookMode(book), docId};
    conn.Execute(QStringLiteral("DELETE FROM bnktran WHERE Mode = ? AND Sr_No IN (SELECT Sr_No FROM %1 WHERE Doc_ID = ?")
                     .arg(t)
                     + kinds.Sql({}, v) + QLatin1Char(')'),
                 v);
    QVariantList w{docId};
    conn.Execute(QStringLiteral("DELETE FROM %1 WHERE Doc_ID = ?").arg(t) + kinds.Sql({}, w), w);
}

void PostDocument(db::Connection& conn, const DocumentPosting& p)
{
    CheckAccounts(p.rows);
    const QString t = BookTable(p.book);
    if (p.fresh) {
        if (Imbalance(p.rows) != 0)
            throw PostingError(QStringLiteral("The debits and credits of this document differ by %1; nothing was saved.")
                                   .arg(std::fabs(Imbalance(p.rows)), 0, 'f', 2));
        InsertBlock(conn, {BookBlock(p.book, p.rows), ChequeBlock(p.book, p.cheques), AnalysisBlock(p.analysis)});
        return;
    }

    // The document's rows of our kinds as they stand.
    QVariantList v{p.docId};
    QSet<qint64> existing;
    for (db::Recordset rs = conn.OpenRecordset(
             QStringLiteral("SELECT Sr_No FROM %1 WHERE Doc_ID = ?").arg(t) + p.kinds.Sql({}, v), v);
         !rs.Eof(); rs.MoveNext())
        existing.insert(rs.GetInt64(QStringLiteral("Sr_No")));

    std::vector<BookRow> fresh;
    QList<qint64> kept;
    for (const BookRow& r : p.rows) {
        if (existing.contains(r.srNo)) {
            kept << r.srNo;
            // Updated in place: the Sr_No and the pairs pointing to it stay.
            QVariantList vals = RowValues(r);
            vals.removeFirst();
            QStringList sets;
            for (int i = 1; i < kRowCols.size(); ++i)
                sets << kRowCols[i] + QStringLiteral(" = ?");
            vals << r.srNo;
            conn.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE Sr_No = ?").arg(t, sets.join(QLatin1Char(','))), vals);
        } else {
            fresh.push_back(r);
        }
    }
    if (!existing.isEmpty()) {
        // Rows of our kinds that this posting no longer has, with their side rows.
        QList<qint64> gone;
        for (qint64 id : existing)
            if (!kept.contains(id))
                gone << id;
        QList<qint64> touched = kept;
        touched += gone;
        if (!touched.isEmpty()) {
            const QString ids = IdList(touched);  // numbers we read, never user text
            conn.Execute(QStringLiteral("DELETE FROM bnktran WHERE Mode = ? AND Sr_No IN (%1)").arg(ids),
                         {BookMode(p.book)});
            conn.Execute(QStringLiteral("DELETE FROM APM_VALUES WHERE Sr_no IN (%1)").arg(ids));
        }
        if (!gone.isEmpty()) {
            // A day-book row that goes takes its adjustments with it, on both sides.
            if (p.book == Book::DayBook)
                RemoveAllPairsOf(conn, gone);
            conn.Execute(QStringLiteral("DELETE FROM %1 WHERE Sr_No IN (%2)").arg(t, IdList(gone)));
        }
    }
    InsertBlock(conn, {BookBlock(p.book, fresh), ChequeBlock(p.book, p.cheques), AnalysisBlock(p.analysis)});
    CheckBalanced(conn, p.book, p.docId);
}

// ------------------------------------------------------------ adjustments

void AddAdjustPair(db::Connection& conn, qint64 srNo, qint64 relSrNo, double amount)
{
    // One row per pair: a second allocation to the same bill adds to it.
    if (conn.Execute(QStringLiteral("UPDATE ADJUST SET Amount = Amount + ? WHERE Sr_No = ? AND Rel_Sr_No = ?"),
                     {amount, srNo, relSrNo}) == 0)
        conn.Execute(QStringLiteral("INSERT INTO ADJUST (Sr_No, Rel_Sr_No, Amount) VALUES (?, ?, ?)"),
                     {srNo, relSrNo, amount});
    conn.Execute(QStringLiteral("UPDATE daybook SET Bl_Adjusted = COALESCE(Bl_Adjusted, 0) + ? WHERE Sr_No IN (?, ?)"),
                 {amount, srNo, relSrNo});
}

void RemoveDocumentPairs(db::Connection& conn, int docId, bool holdCopy)
{
    RemovePairs(conn, QStringLiteral("SELECT Sr_No FROM daybook WHERE Doc_ID = ?"), {docId}, holdCopy);
}

void RemoveRowPairs(db::Connection& conn, qint64 srNo, bool holdCopy)
{
    RemovePairs(conn, QStringLiteral("SELECT CAST(? AS integer)"), {srNo}, holdCopy);
}

void RemoveAllPairsOf(db::Connection& conn, const QList<qint64>& srNos)
{
    if (srNos.isEmpty())
        return;
    const QString ids = IdList(srNos);  // numbers we read, never user text
    const QString pairs =
        QStringLiteral("SELECT Sr_No, Rel_Sr_No, Amount FROM ADJUST WHERE Sr_No IN (%1) OR Rel_Sr_No IN (%1)").arg(ids);
    // Both rows of every such pair lose its amount, then the pairs go.
    conn.Execute(QStringLiteral("UPDATE daybook SET Bl_Adjusted = COALESCE(Bl_Adjusted, 0) "
                                "- COALESCE((SELECT SUM(p.Amount) FROM (%1) p WHERE p.Sr_No = daybook.Sr_No), 0) "
                                "- COALESCE((SELECT SUM(q.Amount) FROM (%1) q WHERE q.Rel_Sr_No = daybook.Sr_No), 0) "
                                "WHERE Sr_No IN (SELECT Sr_No FROM (%1) a UNION SELECT Rel_Sr_No FROM (%1) b)")
                     .arg(pairs));
    conn.Execute(QStringLiteral("DELETE FROM ADJUST WHERE Sr_No IN (%1) OR Rel_Sr_No IN (%1)").arg(ids));
}

// ------------------------------------------------------------------ audit

void EnsureAuditCounter(db::Connection& conn)
{
    if (!conn.Scalar(QStringLiteral("SELECT Max_Id FROM doc_maxid WHERE Id_Name = 'TMPDOC_HEADER'")).isNull())
        return;
    // Another desktop may seed it at the same moment: the key refuses the second.
    conn.ExecuteIgnoringErrors(QStringLiteral("INSERT INTO doc_maxid (Id_Name, Max_Id) SELECT 'TMPDOC_HEADER', "
                                              "COALESCE(MAX(MDoc_Id), 0) + 1 FROM TMPDoc_Header"));
}

void UpdateTmpDoc_Header(db::Connection& conn, const AuditEntry& e, bool donotSave)
{
    if (donotSave)
        return;
    db::Recordset o = conn.OpenRecordset(QStringLiteral("SELECT Tt_Id, TSeries, TNo, TExtn, Act_ID, Bill_Amt, Ent_Uid, "
                                                        "Ent_Date FROM Doc_Header WHERE Doc_Id = ?"),
                                         {e.docId});
    if (o.Eof())
        return;
    const bool changed = e.mode == 0;
    auto nv = [&](const QVariant& v) { return changed ? v : db::Null(); };
    conn.InsertRows(QStringLiteral("TMPDoc_Header"),
                    {"MDoc_Id", "Doc_id", "Tt_ID", "OTSeries", "OTNo", "OtExtn", "OAct_id", "OBill_Amt", "OEnt_Uid",
                     "OEnt_Date", "NTSeries", "NTno", "NTExtn", "NAct_id", "NBill_Amt", "NEnt_Uid", "NEnt_Date", "Mode"},
                    {{e.mDocId, e.docId, o.Field(QStringLiteral("Tt_Id")), o.Field(QStringLiteral("TSeries")),
                      o.Field(QStringLiteral("TNo")), o.Field(QStringLiteral("TExtn")), o.Field(QStringLiteral("Act_ID")),
                      o.Field(QStringLiteral("Bill_Amt")), o.Field(QStringLiteral("Ent_Uid")),
                      o.Field(QStringLiteral("Ent_Date")), nv(e.nSeries), nv(e.nTno), nv(e.nExtn), nv(e.nActId),
                      nv(e.nBillAmt), e.userId, e.entDate, changed ? 0 : 1}});
}

} // namespace posting
