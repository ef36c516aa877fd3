// The account ledger, the journal book, party balances and day totals.
#include "acntsql/SqlFragments.h"

#include <QLocale>

using namespace acntsql::fragments;
using acntsql::Statement;

namespace {

// "yyyyMMdd" of a date expression.
QString DateKey(const QString& e, bool pg)
{
    return pg ? QStringLiteral("to_char(%1, 'YYYYMMDD')").arg(e) : QStringLiteral("strftime('%Y%m%d', %1)").arg(e);
}

// The document number of a posting p of GetLDG005: series, a blank,
// number and extension; empty without a document.
QString DocNumber(const QString& p)
{
    return QStringLiteral("CASE WHEN %1.HDoc_Id IS NULL THEN '' ELSE COALESCE(%1.HTSeries, '') || ' ' || "
                          "COALESCE(CAST(%1.HTNo AS TEXT), '') || COALESCE(%1.HTExtn, '') END")
        .arg(p);
}

// An account's name with ",town" and ",mobile" when asked and not empty.
QString LedgerName(const QString& name, const QString& adr, bool town, bool mobile)
{
    QString e = QStringLiteral("COALESCE(%1, '')").arg(name);
    if (town)
        e += QStringLiteral(" || CASE WHEN COALESCE(%1.Act_Town, '') <> '' THEN ',' || %1.Act_Town ELSE '' END").arg(adr);
    if (mobile)
        e += QStringLiteral(" || CASE WHEN COALESCE(%1.Act_Cell, '') <> '' THEN ',' || %1.Act_Cell ELSE '' END").arg(adr);
    return e;
}

// Whether the posting type of book row t is one of the letters (capitals).
// The server compares its case-blind text by lower-casing both sides on
// every comparison, several times slower than plain text: over the rows of
// a ledger or every row before its start that is most of the read, so the
// type is compared as plain text in either case.
QString TypeIn(const QString& t, const QStringList& letters, bool pg)
{
    QStringList quoted;
    for (const QString& l : letters) {
        quoted << QStringLiteral("'%1'").arg(l);
        if (pg)
            quoted << QStringLiteral("'%1'").arg(l.toLower());
    }
    return QStringLiteral("%1 IN (%2)")
        .arg(pg ? QStringLiteral("CAST(%1.Type AS TEXT)").arg(t) : t + QStringLiteral(".Type"),
             quoted.join(QLatin1Char(',')));
}

// The accounts (groups) of the opening rows with their balance B before
// q.from.  The rows are summed per account first (only the rows before the
// start: the account and date index), then joined, so an account without
// rows keeps its row.  Moved only: a balance, or a positive posting of any
// date.
QString OpeningAccounts(const acntsql::LedgerQuery& q, bool pg, QVariantList& v)
{
    const QString book = acntsql::BookTable(q.book);
    QString sums = QStringLiteral("SELECT d.Act_ID, SUM(CASE WHEN %1 THEN d.Amount ELSE -d.Amount END) AS S FROM %2 d "
                                  "WHERE d.TRdate < ?")
                       .arg(TypeIn(QStringLiteral("d"), {QStringLiteral("D"), QStringLiteral("P")}, pg), book);
    v << q.from;
    sums += q.filter.Sql(QStringLiteral("d"), v);
    if (!q.ids.isEmpty())
        sums += QStringLiteral(" AND d.Act_ID IN (%1)").arg(Params(q.ids, v));
    sums += QStringLiteral(" GROUP BY d.Act_ID");
    QString s = QStringLiteral("SELECT a.Act_Id, a.Act_Name, a.Act_Code, %1 AS ChqAmt, ad.Act_Town, ad.Act_Cell, "
                               "%2 AS B FROM Accmst a LEFT JOIN AccAdr ad ON ad.Act_id = a.Act_Id "
                               "LEFT JOIN (%3) b ON b.Act_ID = a.Act_Id")
                    .arg(q.groups ? QStringLiteral("0") : QStringLiteral("COALESCE(a.ChqAmt, 0)"),
                         Round(QStringLiteral("COALESCE(b.S, 0)"), 2, pg), sums);
    s += QStringLiteral(" WHERE a.Act_Cat = '%1' AND a.Act_Id > 8").arg(q.groups ? 'G' : 'A');
    if (q.groups)
        s += QStringLiteral(" AND EXISTS (SELECT 1 FROM Accmst c WHERE c.Rec_higher = a.Act_Id AND c.Act_Cat = 'A')");
    if (!q.ids.isEmpty())
        s += QStringLiteral(" AND a.Act_Id IN (%1)").arg(Params(q.ids, v));
    if (!q.movedOnly || q.groups)
        return s;
    QString moved = QStringLiteral("SELECT x.* FROM (%1) x WHERE x.B <> 0 OR EXISTS (SELECT 1 FROM %2 m "
                                   "WHERE m.Act_ID = x.Act_Id AND m.Amount > 0")
                        .arg(s, book);
    moved += q.filter.Sql(QStringLiteral("m"), v);
    return moved + QLatin1Char(')');
}

// The journal rows of a book t joined to its documents (outer: every row).
Statement JournalRows(bool pg, const QString& t, bool outer, const QDate& from, const QDate& to,
                      const acntsql::PostingFilter& f)
{
    const QString join = outer ? QStringLiteral("LEFT JOIN") : QStringLiteral("INNER JOIN");
    Statement s{QStringLiteral("SELECT %1 AS \"1\", a.Act_Name AS \"804\", d.Narration AS \"805\", "
                               "CASE WHEN d.Type = 'C' THEN d.Amount ELSE 0 END AS \"807\", "
                               "CASE WHEN d.Type = 'D' THEN d.Amount ELSE 0 END AS \"806\", "
                               "CASE WHEN h.Doc_Id IS NULL THEN '' ELSE COALESCE(tt.TType_Short, '') || ' - ' || "
                               "COALESCE(h.TSeries, '') || ' ' || COALESCE(CAST(h.TNo AS TEXT), '') || ' ' || "
                               "COALESCE(h.TExtn, '') END AS \"803\", h.Doc_Id AS zoomcol, "
                               "d.TRdate AS jv_date, h.TSeries AS jv_series, h.TNo AS jv_no, h.TExtn AS jv_extn, "
                               "d.Sr_No AS jv_sr "
                               "FROM %2 d INNER JOIN Accmst a ON a.Act_Id = d.Act_ID "
                               "%3 Doc_Header h ON h.Doc_Id = d.Doc_ID %3 TTYPES tt ON tt.TT_ID = h.Tt_Id "
                               "WHERE d.TRdate >= ? AND d.TRdate <= ? AND d.Type IN ('C','D')")
                    .arg(DateText(QStringLiteral("d.TRdate"), pg), t, join),
                {from, to}};
    s.text += f.Sql(QStringLiteral("d"), s.values);
    return s;
}

QString JournalOrder(int accorder)
{
    // Nulls (no document) first on both engines.
    return QStringLiteral(" ORDER BY jv_date, COALESCE(jv_series, ''), COALESCE(jv_no, -2147483647), "
                          "COALESCE(jv_extn, ''), %1")
        .arg(accorder == 1 ? QStringLiteral("\"804\", jv_sr") : QStringLiteral("jv_sr"));
}

} // namespace

Statement clsSQLACNT::GetLDG002(const acntsql::LedgerQuery& q) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    const QString empty = QStringLiteral("CAST('' AS TEXT)");
    Statement s;
    QVariantList& v = s.values;

    // Both parts give raw values (names, dates, amounts, sort keys); the
    // outer select writes the texts once per row.
    v << q.from;
    QString open = QStringLiteral(
                       "SELECT %1 AS nm, %2 AS dt, 'OpBal' AS doc, 'Opening Balance' AS narr, "
                       "CASE WHEN o.B > 0 THEN o.B ELSE 0 END AS dr, CASE WHEN o.B < 0 THEN -o.B ELSE 0 END AS cr, "
                       "0 AS qty, o.ChqAmt AS chq, 0 AS zoomcol, 0 AS Doc_type, 0 AS rptOrder, o.Act_Id AS Act_id, "
                       "o.Act_Code AS Code, 1 AS TN, 0 AS srno, %3 AS Tseries, %3 AS due FROM (")
                       .arg(LedgerName(QStringLiteral("o.Act_Name"), QStringLiteral("o"), q.withTown, q.withMobile),
                            pg ? QStringLiteral("CAST(? AS date)") : QStringLiteral("?"), empty);
    open += OpeningAccounts(q, pg, v) + QStringLiteral(") o");

    // Entry part: every posting of the period under its ledger's name.
    const Statement posts = GetLDG005(q), accs = GetLDG004(q);
    const QString entries =
        QStringLiteral(
            "SELECT n.nm, p.TRdate AS dt, %1 AS doc, p.Narration AS narr, "
            "CASE WHEN p.Side = 1 THEN p.Amount ELSE 0 END AS dr, "
            "CASE WHEN p.Side = -1 THEN p.Amount ELSE 0 END AS cr, p.Bill_Qty AS qty, %2 AS chq, "
            "p.Doc_ID AS zoomcol, p.Doc_Type AS Doc_type, 1 AS rptOrder, n.owner AS Act_id, n.Code AS Code, "
            "p.HTNo AS TN, p.Sr_No AS srno, COALESCE(p.HTSeries, '') AS Tseries, "
            "CASE WHEN tt.InWard = -1 OR p.HDueDate IS NULL THEN '' ELSE %3 END AS due "
            "FROM (%4) p INNER JOIN (%5) n ON n.Act_Id = p.Act_ID LEFT JOIN TTYPES tt ON tt.TT_ID = p.HTt_Id")
            .arg(DocNumber(QStringLiteral("p")), q.groups ? QStringLiteral("0") : QStringLiteral("p.HChqAmt"),
                 DateText(QStringLiteral("p.HDueDate"), pg), posts.text, accs.text);
    v << posts.values << accs.values;

    // Texts in code-point order on both engines (the file engine's own
    // order for computed texts; the server's texts of the master compare
    // without case until made plain text); a posting without a number first.
    const auto cp = [pg](const QString& e) {
        return pg ? QStringLiteral("CAST(%1 AS TEXT) COLLATE \"C\"").arg(e) : e + QStringLiteral(" COLLATE BINARY");
    };
    s.text = QStringLiteral(
                 "SELECT L.\"1\", L.date1, L.date1 AS \"601\", L.doc AS \"603\", L.narr AS \"604\", 0 AS \"610\", "
                 "L.dr AS \"997\", L.cr AS \"998\", L.qty AS \"607\", %1 AS \"602\", %1 AS \"999\", L.chq AS \"611\", "
                 "L.zoomcol, L.Doc_type, L.rptOrder, L.Act_id, L.Code, L.TN, L.srno, L.Tseries, "
                 "CASE WHEN L.rptOrder = 0 THEN '0' ELSE %2 END AS DateOrd, %1 AS ChqNo, %1 AS ChqDate, "
                 "L.due AS doc_Duedate FROM (SELECT U.*, U.nm AS \"1\", %3 AS date1 FROM (%4 UNION ALL %5) U) L "
                 "ORDER BY %6, L.Act_id, L.rptOrder, L.dt, %7, COALESCE(L.TN, -2147483647), L.srno")
                 .arg(empty, DateKey(QStringLiteral("L.dt"), pg), DateText(QStringLiteral("U.dt"), pg), open, entries,
                      cp(q.byName ? QStringLiteral("L.\"1\"") : QStringLiteral("COALESCE(L.Code, '')")),
                      cp(QStringLiteral("L.Tseries")));
    return s;
}

Statement clsSQLACNT::GetLDG003(const acntsql::LedgerQuery& q) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement s;
    s.text = QStringLiteral("SELECT o.Act_Id, %1 AS nm, o.Act_Code AS Code, o.ChqAmt, o.B FROM (%2) o")
                 .arg(LedgerName(QStringLiteral("o.Act_Name"), QStringLiteral("o"), q.withTown, q.withMobile),
                      OpeningAccounts(q, pg, s.values));
    return s;
}

Statement clsSQLACNT::GetLDG004(const acntsql::LedgerQuery& q) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    // The group form names the parent group and carries its id.
    const QString owner = q.groups ? QStringLiteral("g") : QStringLiteral("a");
    Statement s;
    s.text = QStringLiteral("SELECT a.Act_Id, %1.Act_Id AS owner, %2 AS nm, %1.Act_Code AS Code FROM Accmst a ")
                 .arg(owner, LedgerName(owner + QStringLiteral(".Act_Name"), QStringLiteral("ad"), q.withTown,
                                        q.withMobile));
    if (q.groups)
        s.text += QStringLiteral("INNER JOIN Accmst g ON g.Act_Id = a.Rec_higher AND g.Act_Cat = 'G' AND g.Act_Id > 8 ");
    if (q.withTown || q.withMobile)
        s.text += QStringLiteral("LEFT JOIN AccAdr ad ON ad.Act_id = a.Act_Id ");
    if (!q.ids.isEmpty())
        s.text += QStringLiteral("WHERE %1 IN (%2)")
                      .arg(q.groups ? QStringLiteral("a.Rec_higher") : QStringLiteral("a.Act_Id"), Params(q.ids, s.values));
    else if (!q.groups)
        s.text += QStringLiteral("WHERE a.Act_Cat = 'A' AND a.Act_Id > 8");
    return s;
}

Statement clsSQLACNT::GetLDG005(const acntsql::LedgerQuery& q) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    // Only the posting book's own columns and the document's: the account
    // and date index finds one account's period.
    Statement s{QStringLiteral("SELECT d.Act_ID, d.TRdate, CASE WHEN %2 THEN 1 WHEN %3 THEN -1 ELSE 0 END AS Side, "
                               "d.Amount, d.Narration, d.Bill_Qty, d.Doc_ID, "
                               "d.Doc_Type, d.Sr_No, h.Doc_Id AS HDoc_Id, h.TSeries AS HTSeries, h.TNo AS HTNo, "
                               "h.TExtn AS HTExtn, h.ChqAmt AS HChqAmt, h.Doc_DueDate AS HDueDate, h.Tt_Id AS HTt_Id "
                               "FROM %1 d LEFT JOIN Doc_Header h ON h.Doc_Id = d.Doc_ID "
                               "WHERE d.TRdate >= ? AND d.TRdate <= ?")
                    .arg(acntsql::BookTable(q.book),
                         TypeIn(QStringLiteral("d"), {QStringLiteral("D"), QStringLiteral("P")}, pg),
                         TypeIn(QStringLiteral("d"), {QStringLiteral("R"), QStringLiteral("C")}, pg)),
                {q.from, q.to}};
    s.text += q.filter.Sql(QStringLiteral("d"), s.values);
    if (!q.ids.isEmpty() && !q.groups)
        s.text += QStringLiteral(" AND d.Act_ID IN (%1)").arg(Params(q.ids, s.values));
    else if (!q.ids.isEmpty())
        s.text += QStringLiteral(" AND d.Act_ID IN (SELECT c.Act_Id FROM Accmst c WHERE c.Rec_higher IN (%1))")
                      .arg(Params(q.ids, s.values));
    return s;
}

Statement clsSQLACNT::GetLDG006() const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    return {QStringLiteral("SELECT TT_ID, InWard FROM TTYPES"), {}};
}

Statement clsSQLACNT::GetJV001(const QDate& from, const QDate& to, int accorder, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement s = JournalRows(pg, QStringLiteral("daybook"), true, from, to, f);
    s.text = QStringLiteral("SELECT \"1\", \"804\", \"805\", \"807\", \"806\", \"803\", zoomcol FROM (%1) jv%2")
                 .arg(s.text, JournalOrder(accorder));
    return s;
}

Statement clsSQLACNT::GetJV002(const QDate& from, const QDate& to, int accorder, Book book, const QList<int>& tids,
                               const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg) || tids.isEmpty())
        return {};
    Statement s = JournalRows(pg, acntsql::BookTable(book), false, from, to, f);
    s.text += QStringLiteral(" AND h.Tt_Id IN (%1)").arg(Params(tids, s.values));
    s.text = QStringLiteral("SELECT \"1\", \"804\", \"805\", \"807\", \"806\", \"803\", zoomcol FROM (%1) jv%2")
                 .arg(s.text, JournalOrder(accorder));
    return s;
}

Statement clsSQLACNT::GetDBT001(const QDate& asOn, Book book, bool withOpbal, bool debtors, const PostingFilter& f,
                                const QList<int>& accnos, const QDate& fyStart, int withPhone) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg) || accnos.isEmpty())
        return {};
    QString name = QStringLiteral("COALESCE(a.Act_Name, '')");
    if (withPhone == -1)
        name += QStringLiteral(" || CASE WHEN COALESCE(ad.Act_Ph1, '') <> '' THEN ' - Ph : ' || ad.Act_Ph1 ELSE '' END"
                               " || CASE WHEN COALESCE(ad.Act_STD, '') <> '' THEN '(' || ad.Act_STD || ')' ELSE '' END");
    const QString plus = debtors ? QStringLiteral("'D','P'") : QStringLiteral("'C','R'");
    Statement s;
    s.text = QStringLiteral("SELECT a.Act_Id, %1 AS Act_Name, ad.Act_Town, a.Act_Type AS type, "
                            "SUM(CASE WHEN t.Type IN (%2) THEN COALESCE(t.Amount, 0) ELSE -COALESCE(t.Amount, 0) END) "
                            "AS balance, MAX(t.TRdate) AS doc_date, ad.area_id, a.Act_Code, ad.Act_Ph1 AS Act_PH1, "
                            "ad.Act_Cell FROM Accmst a LEFT JOIN AccAdr ad ON ad.Act_id = a.Act_Id "
                            "LEFT JOIN %3 t ON t.Act_ID = a.Act_Id WHERE a.Act_Id IN (%4) AND a.Act_Cat = 'A'")
                 .arg(name, plus, acntsql::BookTable(book), Params(accnos, s.values));
    s.text += f.Sql(QStringLiteral("t"), s.values);
    s.text += QStringLiteral(" AND a.Act_Type IN ('Customer','Supplier','Customer-Supplier')");
    if (!withOpbal) {
        s.text += QStringLiteral(" AND t.TRdate >= ?");
        s.values << fyStart;
    }
    s.text += QStringLiteral(" AND t.TRdate <= ?");
    s.values << asOn;
    if (book == Book::TcBook)
        s.text += QStringLiteral(" AND a.Act_CA > 0");
    s.text += QStringLiteral(" GROUP BY a.Act_Id, a.Act_Code, a.Act_Name, ad.Act_Ph1, ad.Act_STD, ad.Act_Town, "
                             "a.Act_Type, ad.area_id, ad.Act_Cell ORDER BY a.Act_Id");
    return s;
}

Statement clsSQLACNT::GetDTDT002(const QDate& from, const QDate& to, const PostingFilter& f,
                                 const QList<int>& actIds) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement s{QStringLiteral("SELECT d.TRdate AS trdate, "
                               "SUM(CASE WHEN d.Type = 'R' THEN d.Amount ELSE 0 END) AS rsum, "
                               "SUM(CASE WHEN d.Type = 'P' THEN d.Amount ELSE 0 END) AS psum, "
                               "SUM(CASE WHEN d.Type = 'C' THEN d.Amount ELSE 0 END) AS csum, "
                               "SUM(CASE WHEN d.Type = 'D' THEN d.Amount ELSE 0 END) AS dsum "
                               "FROM daybook d WHERE d.TRdate >= ? AND d.TRdate <= ?"),
                {from, to}};
    s.text += f.Sql(QStringLiteral("d"), s.values);
    if (!actIds.isEmpty())
        s.text += QStringLiteral(" AND d.Act_ID IN (%1)").arg(Params(actIds, s.values));
    s.text += QStringLiteral(" GROUP BY d.TRdate ORDER BY d.TRdate");
    return s;
}

Statement clsSQLACNT::GetMTB001(const QDate& from, const QDate& to, const QList<int>& ids, bool groups,
                                const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    const QString ym = pg ? QStringLiteral("CAST(to_char(d.TRdate, 'YYYYMM') AS INTEGER)")
                          : QStringLiteral("CAST(strftime('%Y%m', d.TRdate) AS INTEGER)");
    const QString owner = groups ? QStringLiteral("g") : QStringLiteral("a");
    Statement s{QStringLiteral("SELECT %1.Act_Id AS Act_Id, %1.Act_Name AS Act_Name, "
                               "CASE WHEN d.TRdate < ? THEN 0 ELSE %2 END AS ym, "
                               "SUM(CASE WHEN d.Type IN ('D','P') THEN d.Amount ELSE 0 END) AS debit, "
                               "SUM(CASE WHEN d.Type IN ('C','R') THEN d.Amount ELSE 0 END) AS credit, "
                               "MAX(d.TRdate) AS lastdate FROM daybook d INNER JOIN Accmst a ON a.Act_Id = d.Act_ID ")
                    .arg(owner, ym),
                {from}};
    if (groups)
        s.text += QStringLiteral("INNER JOIN Accmst g ON g.Act_Id = a.Rec_higher ");
    s.text += QStringLiteral("WHERE d.TRdate <= ?");
    s.values << to;
    s.text += f.Sql(QStringLiteral("d"), s.values);
    if (!ids.isEmpty())
        s.text += QStringLiteral(" AND %1.Act_Id IN (%2)").arg(owner, Params(ids, s.values));
    s.text += QStringLiteral(" GROUP BY 1, 2, 3 ORDER BY 1, 3");
    return s;
}

Statement clsSQLACNT::GetRECPAY007(const QList<int>& groups, const QDate& from, const QDate& to,
                                   const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement s = GetRECPAY005({}, from, to, f);
    s.text = QStringLiteral("SELECT p.Act_Id, p.Act_Name, SUM(x.OpnBAL) AS OpnBAL, SUM(x.Debit) AS Debit, "
                            "SUM(x.Credit) AS Credit, '' AS town, SUM(x.clbal) AS clbal, 0 AS indx, p.Act_Id AS gno, "
                            "p.Act_MG FROM (%1) x INNER JOIN Accmst p ON p.Act_Id = x.gno WHERE p.Act_Cat = 'G'")
                 .arg(s.text);
    if (!groups.isEmpty())
        s.text += QStringLiteral(" AND p.Act_Id IN (%1)").arg(Params(groups, s.values));
    s.text += QStringLiteral(" GROUP BY p.Act_MG, p.Act_Id, p.Act_Name, p.Act_Code ORDER BY p.Act_Name, p.Act_Id");
    return s;
}

Statement clsSQLACNT::GetBDG001(const QList<int>& accnos, int branch) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg) || accnos.isEmpty())
        return {};
    const QString ym = pg ? QStringLiteral("CAST(to_char(d.TRdate, 'YYYYMM') AS INTEGER)")
                          : QStringLiteral("CAST(strftime('%Y%m', d.TRdate) AS INTEGER)");
    const QString month = db::Ident(QStringLiteral("Month"), pg ? db::Dialect::PostgreSQL : db::Dialect::SQLite);
    Statement s;
    s.text = QStringLiteral("SELECT 0 AS k, b.Act_id, a.Act_Name, b.Mon_index AS n, b.%1 AS txt, b.BdgAmt AS amt "
                            "FROM accbdg b INNER JOIN Accmst a ON a.Act_Id = b.Act_id WHERE b.Act_id IN (%2)")
                 .arg(month, Params(accnos, s.values));
    s.text += QStringLiteral(" UNION ALL SELECT 1, d.Act_ID, NULL, %1, NULL, SUM(%2) FROM daybook d "
                             "WHERE d.Act_ID IN (%3)")
                  .arg(ym, DebitPositive(QStringLiteral("d")), Params(accnos, s.values));
    s.text += PostingFilter{QString(), branch}.Sql(QStringLiteral("d"), s.values);
    s.text += QStringLiteral(" GROUP BY d.Act_ID, %1 UNION ALL SELECT 2, a.Act_Id, a.Act_Name, 0, NULL, 0 FROM Accmst a "
                             "WHERE a.Act_Id IN (%2)")
                  .arg(ym, Params(accnos, s.values));
    return s;
}

Statement clsSQLACNT::GetAPM010(bool detailed, const QList<int>& params, int paramId, const QDate& from,
                                const QDate& to, int actId, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    const QString value = AnalysisAmount(QStringLiteral("pv.apm_value"), pg);
    const QString net = QStringLiteral("SUM(CASE WHEN d.Type IN ('D','P') THEN %1 ELSE -%1 END)").arg(value);
    Statement s;
    QString rows = QStringLiteral("FROM APM_VALUES pv INNER JOIN daybook d ON d.Sr_No = pv.Sr_no%1 "
                                  "WHERE d.TRdate >= ? AND d.TRdate <= ?")
                       .arg(detailed ? QStringLiteral(" INNER JOIN Accmst a ON a.Act_Id = d.Act_ID") : QString());
    s.values << from << to;
    rows += f.Sql(QStringLiteral("d"), s.values);
    if (detailed) {
        rows += QStringLiteral(" AND pv.apm_id = ?");
        s.values << paramId;
    }
    if (actId > 0) {
        rows += QStringLiteral(" AND d.Act_ID = ?");
        s.values << actId;
    }
    if (detailed) {
        s.text = QStringLiteral("SELECT d.Act_ID AS apm_id, a.Act_Name AS apmname, %1 AS net %2 "
                                "GROUP BY d.Act_ID, a.Act_Name ORDER BY a.Act_Name")
                     .arg(net, rows);
        return s;
    }
    s.text = QStringLiteral("SELECT m.apm_id, m.apm_name, m.rec_higher, m.Rec_level, m.apm_type, m.Rec_Order, v.net "
                            "FROM APM_MASTER m LEFT JOIN (SELECT pv.apm_id, %1 AS net %2 GROUP BY pv.apm_id) v "
                            "ON v.apm_id = m.apm_id")
                 .arg(net, rows);
    if (!params.isEmpty())
        s.text += QStringLiteral(" WHERE m.apm_id IN (%1)").arg(Params(params, s.values));
    s.text += QStringLiteral(" ORDER BY m.Rec_Order, m.apm_id");
    return s;
}

Statement clsSQLACNT::GetPWS001(const QDate& from, const QDate& to, int branch, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement s;
    QVariantList& v = s.values;
    v << to;
    const QString outstandingModes = ModeSql(f, QStringLiteral("ob"), v);
    s.text = QStringLiteral(
                 "SELECT a.Act_Name || ',' || COALESCE(ad.Act_Town, '') AS \"4301\", "
                 "SUM(CASE WHEN d.Type IN ('D','P') THEN d.Amount ELSE 0 END) AS \"4302\", "
                 "SUM(CASE WHEN d.Type IN ('R','C') THEN d.Amount ELSE 0 END) AS \"4303\", o.bal AS \"4304\", "
                 "a.Act_Id AS indx, 1 AS lvlno, 1 AS hid "
                 "FROM TTYPES t INNER JOIN Doc_Header h ON h.Tt_Id = t.TT_ID INNER JOIN daybook d ON d.Doc_ID = h.Doc_Id "
                 "INNER JOIN Accmst a ON a.Act_Id = d.Act_ID INNER JOIN AccAdr ad ON ad.Act_id = a.Act_Id "
                 "INNER JOIN (SELECT ob.Act_ID, SUM(%1) AS bal FROM daybook ob WHERE ob.TRdate <= ?%2 "
                 "GROUP BY ob.Act_ID HAVING SUM(%1) > 0) o ON o.Act_ID = a.Act_Id "
                 "WHERE t.VouchType IN ('Sales','Receipts') AND h.Doc_Date >= ? AND h.Doc_Date <= ?")
                 .arg(DebitPositive(QStringLiteral("ob")), outstandingModes);
    v << from << to;
    if (branch > 0) {
        s.text += QStringLiteral(" AND h.Branch_Id = ?");
        v << branch;
    }
    s.text += ModeSql(f, QStringLiteral("d"), v);
    s.text += QStringLiteral(" GROUP BY a.Act_Id, a.Act_Name, ad.Act_Town, o.bal ORDER BY a.Act_Name, a.Act_Id");
    return s;
}
