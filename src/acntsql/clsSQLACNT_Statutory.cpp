// Large receipts and payments, analysis parameters, interest and
// depreciation.
#include "acntsql/SqlFragments.h"

using namespace acntsql::fragments;
using acntsql::Statement;

Statement clsSQLACNT::GetPAY001(const QDate& from, const QDate& to, double minVal, double maxVal, bool receipts,
                                const PostingFilter& f, bool bankAlso) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    const QString own = receipts ? QStringLiteral("R") : QStringLiteral("P");
    const QString other = receipts ? QStringLiteral("D") : QStringLiteral("C");
    const QString kinds = bankAlso ? QStringLiteral("'Cash','Bank'") : QStringLiteral("'Cash'");
    Statement s;
    s.text = QStringLiteral("SELECT daybook.TRdate AS trdate, Accmst.Act_Name AS accname, daybook.Narration, "
                            "daybook.Amount AS amount, Doc_Header.TSeries, Doc_Header.TNo, Doc_Header.TExtn, "
                            "TTYPES.TType_Short AS type, daybook.Doc_ID "
                            "FROM daybook INNER JOIN Accmst ON daybook.Act_ID = Accmst.Act_Id "
                            "LEFT JOIN Doc_Header ON Doc_Header.Doc_Id = daybook.Doc_ID "
                            "LEFT JOIN TTYPES ON TTYPES.TT_ID = Doc_Header.Tt_Id "
                            "WHERE (daybook.Type = '%1' OR (Accmst.Act_Type IN (%2) AND daybook.Type = '%3')) "
                            "AND daybook.Amount >= ? AND daybook.Amount <= ? "
                            "AND daybook.TRdate >= ? AND daybook.TRdate <= ?")
                 .arg(own, kinds, other);
    s.values << minVal << maxVal << from << to;
    s.text += f.Sql(QStringLiteral("daybook"), s.values);
    s.text += QStringLiteral(" ORDER BY daybook.TRdate, TTYPES.TType_Short, Doc_Header.TSeries, Doc_Header.TNo, "
                             "Doc_Header.TExtn, Accmst.Act_Id");
    return s;
}

Statement clsSQLACNT::GetPAY002(const QString& workTable) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    const db::Dialect d = pg ? db::Dialect::PostgreSQL : db::Dialect::SQLite;
    return {QStringLiteral("SELECT %1 AS \"1201\", %2 AS indx, 1 AS lvlno, %3 AS \"1202\", type, AccName AS \"1204\", "
                           "Narration AS \"1205\", Amount AS \"1206\", doc_id AS zoomcol FROM %4 "
                           "ORDER BY TRDATE, Tseries, Tno, Textn, AccName")
                .arg(DateText(QStringLiteral("TRDATE"), pg),
                     db::sql::Concat({db::sql::ToText(QStringLiteral("indx"), d), QStringLiteral("'|'"),
                                      db::sql::ToText(QStringLiteral("doc_id"), d)},
                                     d),
                     db::sql::Concat({QStringLiteral("Tseries"), QStringLiteral("' '"), db::sql::ToText(QStringLiteral("Tno"), d),
                                      QStringLiteral("' '"), QStringLiteral("Textn")},
                                     d),
                     workTable),
            {}};
}

namespace {
// The documents of a type dated from..to that carry a parameter its type declares.
QString ParamSource(int ttId, int paramId, const QDate& from, const QDate& to, const acntsql::PostingFilter& f,
                    QVariantList& v)
{
    QString out = QStringLiteral(" FROM Doc_Header INNER JOIN PVALUES ON Doc_Header.Doc_Id = PVALUES.Doc_Id "
                                 "INNER JOIN Ttype_Prm ON PVALUES.PM_ID = Ttype_Prm.Pid AND Doc_Header.Tt_Id = Ttype_Prm.Tt_id "
                                 "WHERE Doc_Header.Tt_Id = ? AND PVALUES.PM_ID = ? AND Doc_Header.Doc_Date >= ? "
                                 "AND Doc_Header.Doc_Date <= ?");
    v << ttId << paramId << from << to;
    out += ModeSql(f, QStringLiteral("Doc_Header"), v);
    return out;
}
} // namespace

Statement clsSQLACNT::GetParamValues001(int ttId, int paramId, const QDate& from, const QDate& to,
                                        const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement s;
    s.text = QStringLiteral("SELECT DISTINCT PVALUES.Value, PVALUES.PM_ID") +
             ParamSource(ttId, paramId, from, to, f, s.values);
    return s;
}

Statement clsSQLACNT::GetParamValues002(int ttId, int paramId, const QString& value, const QDate& from,
                                        const QDate& to, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement s;
    s.text = QStringLiteral("SELECT PVALUES.Doc_Id, PVALUES.Value, PVALUES.PM_ID") +
             ParamSource(ttId, paramId, from, to, f, s.values);
    if (!value.isEmpty()) {
        s.text += QStringLiteral(" AND PVALUES.Value = ?");
        s.values << value;
    }
    return s;
}

Statement clsSQLACNT::GetFA2001() const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    // Tax types are matched without regard to case, as the old engines compared text.
    const auto pos = [pg](const char* word) {
        return pg ? QStringLiteral("strpos(UPPER(Accmst.Act_TT), '%1')").arg(QLatin1String(word))
                  : QStringLiteral("instr(UPPER(Accmst.Act_TT), '%1')").arg(QLatin1String(word));
    };
    return {QStringLiteral("SELECT Accmst.Act_Id, Accmst.Act_Name, Tax_Rates.Cst, %1 AS exmpt, Tax_Rates.sst, "
                           "Tax_Rates.act_commadity AS Act_Commadity, Tax_Rates.Add_TaxRate, Tax_Rates.Sur_Charge "
                           "FROM Accmst LEFT JOIN Tax_Rates ON Accmst.Act_Id = Tax_Rates.Act_id WHERE %2 <> 0")
                .arg(pos("FIRST"), pos("SALES")),
            {}};
}

Statement clsSQLACNT::GetFOE002(const QDate& from, const QDate& to, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    const QString cash = QStringLiteral("Doc_Header.Mode = 0");
    const QString partyName = QStringLiteral("CASE WHEN Doc_Header.Act_ID > 0 THEN CASE WHEN %1 THEN NAME_TRAN.Act_Name "
                                             "ELSE Accmst_1.Act_Name END ELSE Accmst_2.Act_Name END")
                                  .arg(cash);
    const auto party = [&](const char* col) {
        return QStringLiteral("CASE WHEN %1 THEN NAME_TRAN.%2 ELSE AccAdr.%2 END").arg(cash, QLatin1String(col));
    };
    Statement s;
    s.text = QStringLiteral("SELECT Doc_Header.TNo, Accmst.Act_Name AS PurAccount, Accmst.Act_Id, %1 AS partyAccount, "
                            "%2 AS ptown, %3 AS psstno, %4 AS pcstno, daybook.TRdate, daybook.Amount, daybook.Type, "
                            "daybook.Narration, Doc_Header.Supp_Billno, Doc_Header.Supp_BillDate, "
                            "Accmst_2.Act_Name AS ContraAccount, daybook.Doc_ID "
                            "FROM daybook LEFT JOIN Doc_Header ON daybook.Doc_ID = Doc_Header.Doc_Id "
                            "LEFT JOIN NAME_TRAN ON Doc_Header.Doc_Id = NAME_TRAN.Doc_Id "
                            "INNER JOIN Accmst ON daybook.Act_ID = Accmst.Act_Id "
                            "LEFT JOIN Accmst Accmst_1 ON Doc_Header.Act_ID = Accmst_1.Act_Id "
                            "LEFT JOIN Accmst Accmst_2 ON daybook.Contra_Id = Accmst_2.Act_Id "
                            "LEFT JOIN AccAdr ON Accmst_1.Act_Id = AccAdr.Act_id "
                            "WHERE UPPER(Accmst.Act_TT) = 'SECOND PURCHASE' AND daybook.TRdate >= ? AND daybook.TRdate <= ?")
                 .arg(partyName, party("Act_Town"), party("Act_SSTNo"), party("Act_CstNo"));
    s.values << from << to;
    s.text += f.Sql(QStringLiteral("daybook"), s.values);
    s.text += QStringLiteral(" ORDER BY Accmst.Act_Id, %1, daybook.Sr_No").arg(partyName);
    return s;
}

Statement clsSQLACNT::GetFORMVI001(const QDate& from, const QDate& to, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    const QString sign = QStringLiteral("CASE WHEN daybook.Type IN ('C','R') THEN daybook.Amount ELSE -daybook.Amount END");
    Statement s;
    s.text = QStringLiteral("SELECT SUM(CASE WHEN Accmst.Act_ST IN (51, 56, 57) THEN %1 ELSE 0 END) AS APSales, "
                            "SUM(CASE WHEN Accmst.Act_ST = 53 THEN %1 ELSE 0 END) AS OSSales "
                            "FROM daybook LEFT JOIN Accmst ON daybook.Act_ID = Accmst.Act_Id "
                            "WHERE daybook.TRdate >= ? AND daybook.TRdate <= ?")
                 .arg(sign);
    s.values << from << to;
    s.text += f.Sql(QStringLiteral("daybook"), s.values);
    return s;
}

namespace {
// The parameter values of the documents dated from..to, of the parameters given.
QString ApmSource(const QList<int>& params, const QDate& from, const QDate& to, const acntsql::PostingFilter& f,
                  bool withAccount, QVariantList& v)
{
    QString out = QStringLiteral(" FROM APM_MASTER INNER JOIN APM_VALUES ON APM_MASTER.apm_id = APM_VALUES.apm_id "
                                 "INNER JOIN Doc_Header ON APM_VALUES.DOC_ID = Doc_Header.Doc_Id");
    if (withAccount)
        out += QStringLiteral(" LEFT JOIN Accmst ON APM_MASTER.Act_ID = Accmst.Act_Id");
    out += QStringLiteral(" WHERE APM_MASTER.apm_id IN (%1)").arg(Params(params, v));
    out += QStringLiteral(" AND Doc_Header.Doc_Date >= ? AND Doc_Header.Doc_Date <= ?");
    v << from << to;
    out += ModeSql(f, QStringLiteral("Doc_Header"), v);
    return out;
}
} // namespace

Statement clsSQLACNT::GetAPM001(const QList<int>& params, const QDate& from, const QDate& to,
                                const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg) || params.isEmpty())
        return {};
    Statement s;
    s.text = QStringLiteral("SELECT APM_MASTER.apm_id, APM_MASTER.apm_name, SUM(%V%) AS apm_value, "
                            "Accmst.Act_Name");
    s.text.replace(QStringLiteral("%V%"), AnalysisAmount(QStringLiteral("APM_VALUES.apm_value"), pg));
    s.text += ApmSource(params, from, to, f, true, s.values);
    s.text += QStringLiteral(" GROUP BY APM_MASTER.apm_id, APM_MASTER.apm_name, Accmst.Act_Name ORDER BY APM_MASTER.apm_id");
    return s;
}

Statement clsSQLACNT::GetAPM003(db::Connection& conn, const QList<int>& params, const QDate& from, const QDate& to,
                                const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg) || params.isEmpty())
        return {};
    // The totals as a common table expression in place of a shared view.
    Statement base;
    base.text = QStringLiteral("WITH q1 AS (SELECT APM_MASTER.apm_id, APM_MASTER.apm_name, "
                               "SUM(%V%) AS sumofapm_value, Accmst.Act_Name");
    base.text.replace(QStringLiteral("%V%"), AnalysisAmount(QStringLiteral("APM_VALUES.apm_value"), pg));
    base.text += ApmSource(params, from, to, f, true, base.values);
    base.text += QStringLiteral(" GROUP BY APM_MASTER.apm_id, APM_MASTER.apm_name, Accmst.Act_Name) ");
    Statement names{base.text + QStringLiteral("SELECT DISTINCT apm_name FROM q1 ORDER BY apm_name"), base.values};
    QStringList columns;
    Statement s{base.text, base.values};
    QString cols;
    for (db::Recordset rs = conn.OpenRecordset(names.text, names.values); !rs.Eof(); rs.MoveNext()) {
        const QString n = rs.GetString(QStringLiteral("apm_name"));
        cols += QStringLiteral(", SUM(CASE WHEN apm_name = %1 THEN sumofapm_value ELSE 0 END) AS \"%2\"")
                    .arg(db::sql::Quote(n), QString(n).replace(QLatin1Char('"'), QStringLiteral("\"\"")));
    }
    s.text += QStringLiteral("SELECT Act_Name, SUM(sumofapm_value) AS totvalue%1 FROM q1 GROUP BY Act_Name").arg(cols);
    return s;
}

Statement clsSQLACNT::GetAPM006(const QList<int>& params, const QDate& from, const QDate& to,
                                const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg) || params.isEmpty())
        return {};
    const QString month = pg ? QStringLiteral("CAST(EXTRACT(MONTH FROM Doc_Header.Doc_Date) AS INTEGER)")
                             : QStringLiteral("CAST(strftime('%m', Doc_Header.Doc_Date) AS INTEGER)");
    static const char* names[] = {"apr1", "may1", "jun1", "jul1", "aug1", "sep1", "oct1", "nov", "dec1", "jan1", "feb1", "mar1"};
    QString months;
    for (int i = 0; i < 12; ++i)
        months += QStringLiteral(", SUM(CASE WHEN %1 = %2 THEN %V% ELSE 0 END) AS %3")
                      .arg(month)
                      .arg((i + 3) % 12 + 1)
                      .arg(QLatin1String(names[i]));
    Statement s;
    s.text = QStringLiteral("SELECT APM_MASTER.apm_name AS apmname, SUM(%V%) AS apmvalue, 1 AS type%1")
                 .arg(months);
    s.text.replace(QStringLiteral("%V%"), AnalysisAmount(QStringLiteral("APM_VALUES.apm_value"), pg));
    s.text += ApmSource(params, from, to, f, false, s.values);
    s.text += QStringLiteral(" GROUP BY APM_MASTER.apm_name");
    return s;
}

Statement clsSQLACNT::GetLDG001(int accNo, const QDate& from, const QDate& to, Book book, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    const QString t = acntsql::BookTable(book);
    Statement s{QStringLiteral("SELECT COUNT(%1.Amount) AS result FROM %1 WHERE %1.Act_ID = ? AND %1.TRdate >= ? "
                               "AND %1.TRdate <= ?")
                    .arg(t),
                {accNo, from, to}};
    s.text += f.Sql(t, s.values);
    return s;
}

Statement clsSQLACNT::GetINT001(int acno, const QDate& dtFrom, Book book, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    const QString t = acntsql::BookTable(book);
    Statement s{QStringLiteral("SELECT SUM(%1) AS rbal FROM %2 WHERE %2.TRdate < ? AND %2.Act_ID = ?")
                    .arg(DebitPositive(t), t),
                {dtFrom, acno}};
    s.text += f.Sql(t, s.values);
    return s;
}

Statement clsSQLACNT::GetINT003(int acno, const QDate& from, const QDate& to, Book book, bool docDateBased,
                                int tradeType, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    const QString t = acntsql::BookTable(book);
    const QString due = QStringLiteral("COALESCE(Doc_Header.Doc_DueDate, %1.TRdate)").arg(t);
    Statement s;
    if (docDateBased && tradeType == 5) {
        s.text = QStringLiteral("SELECT Doc_Header.Doc_Id, Doc_Header.TSeries, Doc_Header.TNo, Doc_Header.TExtn, "
                                "%1.Sr_No, %1.Amount, %1.Type, %1.TRdate AS trdate1, %2 AS doc_duedate1, %1.Narration "
                                "FROM %1 LEFT JOIN Doc_Header ON %1.Doc_ID = Doc_Header.Doc_Id "
                                "WHERE (%1.TRdate >= ? AND %1.TRdate <= ? AND %1.Act_ID = ?")
                     .arg(t, due);
        s.values << from << to << acno;
        s.text += f.Sql(t, s.values) + QStringLiteral(") ORDER BY %1.TRdate, %1.Sr_No").arg(t);
        return s;
    }
    const QString source = QStringLiteral(" FROM %1 LEFT JOIN Doc_Header ON Doc_Header.Doc_Id = %1.Doc_ID "
                                          "LEFT JOIN TTYPES ON TTYPES.TT_ID = Doc_Header.Tt_Id")
                               .arg(t);
    const QString head = QStringLiteral("SELECT Doc_Header.Doc_Id, Doc_Header.TSeries, Doc_Header.TNo, Doc_Header.TExtn, "
                                        "%1.Sr_No, %1.Amount, %1.Type, TTYPES.TType_Short, ")
                             .arg(t);
    if (docDateBased) {
        s.text = head + QStringLiteral("%1.TRdate AS trdate1, %2 AS doc_duedate1, %1.Narration").arg(t, due) + source +
                 QStringLiteral(" WHERE (%1.TRdate >= ? AND %1.TRdate <= ? AND %1.Act_ID = ?").arg(t);
        s.values << from << to << acno;
        s.text += f.Sql(t, s.values) +
                  QStringLiteral(") ORDER BY Doc_Header.Doc_Date, Doc_Header.TSeries, Doc_Header.TNo, "
                                 "Doc_Header.Doc_Id, Doc_Header.TExtn, %1.Sr_No")
                      .arg(t);
        return s;
    }
    s.text = head + QStringLiteral("%1.TRdate AS doc_duedate1, %2 AS trdate1, %1.Narration").arg(t, due) + source +
             QStringLiteral(" WHERE %1 >= ? AND %1 <= ? AND %2.Act_ID = ?").arg(due, t);
    s.values << from << to << acno;
    s.text += f.Sql(t, s.values) +
              QStringLiteral(" ORDER BY COALESCE(Doc_Header.Doc_DueDate, Doc_Header.Doc_Date), Doc_Header.TSeries, "
                             "Doc_Header.TNo, Doc_Header.TExtn, Doc_Header.Doc_Id, %1.Sr_No")
                  .arg(t);
    return s;
}

namespace {
// Additions of an asset account in the year, split at 1 September of the
// year the financial year starts in.
Statement Depreciation(int accNo, const QDate& fyStart, const acntsql::PostingFilter& f, bool before)
{
    const QString dr = QStringLiteral("SUM(CASE WHEN Type IN ('D','P') THEN Amount ELSE 0 END)");
    const QString cr = QStringLiteral("SUM(CASE WHEN Type IN ('C','R') THEN Amount ELSE 0 END)");
    Statement s{QStringLiteral("SELECT %1 AS Drbal, %2 AS Crbal, CASE WHEN %1 - %2 > 0 THEN %1 - %2 ELSE 0 END AS result "
                               "FROM daybook WHERE Act_ID = ? AND Doc_ID <> -1 AND TRdate %3 ?")
                    .arg(dr, cr, before ? QStringLiteral("<") : QStringLiteral(">=")),
                {accNo, QDate(fyStart.year(), 9, 1)}};
    s.text += f.Sql(QStringLiteral("daybook"), s.values);
    return s;
}
} // namespace

Statement clsSQLACNT::GetDEP001(int accNo, const QDate& fyStart, const PostingFilter& f) const
{
    bool pg = false;
    return EngineOf(DbtypeName, pg) ? Depreciation(accNo, fyStart, f, true) : Statement{};
}

Statement clsSQLACNT::GetDEP002(int accNo, const QDate& fyStart, const PostingFilter& f) const
{
    bool pg = false;
    return EngineOf(DbtypeName, pg) ? Depreciation(accNo, fyStart, f, false) : Statement{};
}

Statement clsSQLACNT::GetDEP003(int accNo, const QDate& fyStart, const PostingFilter& f) const
{
    bool pg = false;
    if (!EngineOf(DbtypeName, pg))
        return {};
    Statement s{QStringLiteral("SELECT SUM(Amount) AS result FROM daybook WHERE Act_ID = ? AND TRdate < ?"),
                {accNo, fyStart}};
    s.text += f.Sql(QStringLiteral("daybook"), s.values);
    return s;
}
