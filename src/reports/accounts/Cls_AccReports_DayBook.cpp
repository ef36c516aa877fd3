// The day book entry point: the row formats under the cash brought
// forward, the two-column day book and the summary by transaction type.
#include "acntsql/SqlFragments.h"
#include "platform/msg/MsgBox.h"
#include "reports/accounts/DayBookReport.h"

using namespace accounts;

namespace {

const QString kNoData = QStringLiteral("There is no data for Current Selection");
const QString kTitle = QStringLiteral("VJ Vendora+ ");

// The report ids of the formats; 0 for a number without a day book.
int ReportIdOf(int formatNo)
{
    switch (formatNo) {
    case 0: return 13266;
    case 1: return 13262;
    case 2: return 13265;
    case 3: return 13264;
    case 4: return 13268;
    case 6: return 54400;
    default: return 0;
    }
}

// The plain text of a number: no grouping, no fixed decimals.
QString Plain(double v) { return QString::number(v, 'g', 15); }

std::shared_ptr<db::Connection> Borrowed(db::Connection* c)
{
    return std::shared_ptr<db::Connection>(c, [](db::Connection*) {});
}

void NoData() { MsgBox(kNoData, vbInformation, kTitle); }

} // namespace

namespace accounts {

DayBookOptions DayBookOptionsFrom(const ClsRptParams& p)
{
    DayBookOptions o;
    o.formatNo = p.M_Packtype;
    o.fromDate = p.m_FromDate;
    o.toDate = p.m_ToDate;
    o.sMode = p.M_Smode;
    o.branchId = p.m_branchId;
    o.dcoord = p.m_GroupOrCompany ? -1 : 0;
    o.continuesPrinting = p.M_StockOption == 0 ? -1 : 0;
    o.withTown = p.M_WithTown ? -1 : 0;
    return o;
}

} // namespace accounts

DayBookResult Cls_AccReports::GetDaybookReport(const DayBookOptions& o)
{
    DayBookResult out;
    out.result = -1;
    out.reportId = ReportIdOf(o.formatNo);
    out.preview = o.optscreen != 0 ? 1 : 0;
    out.startPage = o.startPageNo > 0 ? o.startPageNo : 1;
    if (out.reportId == 0)
        return out; // the option window runs another report for this entry

    auto params = std::make_shared<ClsRptParams>();
    params->M_Packtype = o.formatNo;
    params->m_FromDate = o.fromDate;
    params->m_ToDate = o.toDate;
    params->M_Smode = o.sMode;
    params->m_branchId = o.branchId;
    params->m_GroupOrCompany = o.dcoord == -1;
    params->M_StockOption = o.continuesPrinting == -1 ? 0 : 1;
    params->M_WithTown = o.withTown == -1;

    const acntsql::PostingFilter f{o.sMode, o.branchId > 0 ? o.branchId : 0};
    const bool continuous = o.continuesPrinting == -1;
    auto hand = std::make_shared<ClsDataBase>();
    hand->Cnn = Borrowed(m_ctx.conn);
    db::Connection& c = *m_ctx.conn;
    const QString from = DateText(o.fromDate), to = DateText(o.toDate);

    try {
        if (o.formatNo == 2) {
            // Journal lines: receipts and payments show their cash side too.
            const acntsql::Statement src = m_sql.GetDayBookLines(o.fromDate, o.toDate, f);
            db::Recordset rs = c.OpenRecordset(src.text, src.values);
            if (rs.Eof()) {
                NoData();
                out.result = 0;
                return out;
            }
            const QString cash = c.Scalar(QStringLiteral("SELECT Act_Name FROM Accmst WHERE Act_Id = 6")).toString();
            auto run = std::make_shared<ReportRun>(c, m_ctx.workPrefix);
            std::vector<QVariantList> lines;
            int n = 1;
            for (; !rs.Eof(); rs.MoveNext()) {
                const QString type = rs.GetString("Type");
                const double amt = rs.GetDouble("Amount");
                const auto line = [&](const QString& name, bool debit) {
                    lines.push_back({rs.Field("TRdate"), name, rs.GetString("Narration"), debit ? QVariant(amt) : QVariant(),
                                     debit ? QVariant() : QVariant(amt), rs.GetString("VoucherNo"), rs.Field("tno"),
                                     rs.GetString("textn"), n, rs.GetString("ttype"), rs.Field("tid"), rs.Field("doc_id"),
                                     rs.Field("doc_type"), run->Number()});
                };
                const QString name = rs.GetString("AccountName");
                if (type == QLatin1String("C")) {
                    line(name, false);
                } else if (type == QLatin1String("D")) {
                    line(name, true);
                } else if (type == QLatin1String("R")) {
                    line(cash, true);
                    ++n;
                    line(name, false);
                } else if (type == QLatin1String("P")) {
                    line(name, true);
                    ++n;
                    line(cash, false);
                }
                ++n;
            }
            run->Writes(QStringLiteral("repj"));
            {
                db::Transaction tr(c);
                c.InsertRows(run->Table(QStringLiteral("repj")),
                             {"trdate", "AccountName", "Narration", "Debit", "Credit", "Voucherno", "tno", "textn", "Srno",
                              "ttype", "tid", "doc_id", "doc_type", "Tag"},
                             lines);
                tr.Commit();
            }
            bool pg = false;
            acntsql::fragments::EngineOf(m_ctx.dbType, pg);
            hand->QryStr.sql = QStringLiteral("SELECT %1 AS \"1\", COALESCE(ttype, '') || ' ' || Voucherno AS \"803\","
                                              " AccountName AS \"804\", Narration AS \"805\", Debit AS \"806\", Credit AS \"807\","
                                              " tid, doc_id, doc_type, doc_id AS zoomcol FROM %2 WHERE Tag = ?"
                                              " ORDER BY trdate, doc_id, Srno")
                                   .arg(acntsql::fragments::DateText(QStringLiteral("trdate"), pg), run->Table(QStringLiteral("repj")));
            hand->QryStr.values = {run->Number()};
            hand->Run = run;
            hand->RptCaption = QStringLiteral("DayBook-Two Column From ") + o.fromDate.toString(QStringLiteral("dd/MM/yyyy"))
                + QStringLiteral(" To ") + o.toDate.toString(QStringLiteral("dd/MM/yyyy"));
            hand->Overrides.pageBreak = continuous ? 0 : 1;
            hand->Overrides.left.insert(QStringLiteral("806"), o.dcoord == -1 ? 3 : 4);
            hand->Overrides.left.insert(QStringLiteral("807"), o.dcoord == -1 ? 4 : 3);
        } else if (o.formatNo == 3) {
            // One line per transaction type, the sections in their order.
            auto run = std::make_shared<ReportRun>(c, m_ctx.workPrefix);
            std::vector<QVariantList> lines;
            const acntsql::Statement sections[] = {
                m_sql.GetDAY003(o.fromDate, o.toDate, f), m_sql.GetDAY004(o.fromDate, o.toDate, f),
                m_sql.GetDAY005(o.fromDate, o.toDate, f), m_sql.GetDAY006(o.fromDate, o.toDate, f),
                m_sql.GetDAY007(o.fromDate, o.toDate, f)};
            int i = 0;
            for (int s = 0; s < 5; ++s)
                for (db::Recordset rs = c.OpenRecordset(sections[s].text, sections[s].values); !rs.Eof(); rs.MoveNext())
                    lines.push_back({rs.Field("tt_id"), rs.GetString("ttype"), rs.Field("totbills"), rs.GetDouble("cash"),
                                     rs.GetDouble("credit"), rs.GetDouble("sub"),
                                     s < 3 ? QVariant(rs.GetDouble("creditcard")) : QVariant(), i++, run->Number()});
            run->Writes(QStringLiteral("daybooksum"));
            if (!lines.empty()) {
                db::Transaction tr(c);
                c.InsertRows(run->Table(QStringLiteral("daybooksum")),
                             {"tid", "ttype", "totalbills", "cash", "credit", "sub", "CreditCard", "indx1", "Tag"}, lines);
                tr.Commit();
            }
            hand->QryStr.sql = QStringLiteral("SELECT ttype AS \"1\", tid AS indx, 1 AS lvlno, totalbills AS \"132641\","
                                              " cash AS \"132642\", credit AS \"132643\", sub AS \"132645\","
                                              " CreditCard AS \"132644\" FROM %1 WHERE Tag = ? ORDER BY indx1")
                                   .arg(run->Table(QStringLiteral("daybooksum")));
            hand->QryStr.values = {run->Number()};
            hand->Run = run;
            hand->RptCaption = QStringLiteral("Transaction wise Summary Report From ") + from + QStringLiteral(" To ") + to;
            hand->Overrides.pageBreak = continuous ? 0 : 1;
            hand->Overrides.width.insert(QStringLiteral("132645"), o.subBookOn ? 11 : 0);
            if (!o.subBookOn)
                hand->Overrides.hidden.insert(QStringLiteral("132645"));
            out.tree = true;
        } else {
            // The row formats under the cash brought forward.
            const acntsql::Statement q = o.formatNo == 6
                ? m_sql.GetDAY008(o.fromDate, o.toDate, f)
                : m_sql.GetDAY002(o.fromDate, o.toDate, f, o.formatNo == 4 ? 4 : 5, o.withTown, o.orderByDateAndName);
            hand->QryStr = {q.text, q.values};
            if (o.formatNo != 6) {
                // The query runs once; the engine takes these rows.
                hand->RstData = reports::DataSet::FromRecordset(c.OpenRecordset(q.text, q.values));
                hand->QryExeMethod = 0;
                if (hand->RstData->RowCount() < 1) {
                    NoData();
                    out.result = 0;
                    return out;
                }
            }
            const acntsql::Statement ob = m_sql.GetTB001(m_ctx.fyStart, o.fromDate, -1, f);
            const QString amount = Plain(c.Scalar(ob.text, ob.values).toDouble());
            hand->RptCaption = QStringLiteral("DayBook From ") + from + QStringLiteral(" TO ") + to;
            switch (o.formatNo) {
            case 0:
                hand->OpBalAmt = amount + QStringLiteral("|2");
                hand->StrOpBal = QStringLiteral("||Opening Balance(") + amount + QStringLiteral(")|||||");
                break;
            case 4:
                hand->OpBalAmt = amount + QStringLiteral("|3");
                hand->StrOpBal = QStringLiteral("|||Opening Balance(") + amount + QStringLiteral(")|||||");
                break;
            default: // 1 and 6
                hand->OpBalAmt = amount + QStringLiteral("|4");
                hand->StrOpBal = QStringLiteral("||||Opening Balance(") + amount + QStringLiteral(")|||");
                break;
            }
            if (o.formatNo == 0 || o.formatNo == 1) {
                hand->Overrides.left.insert(QStringLiteral("106"), o.dcoord == -1 ? 5 : 6);
                hand->Overrides.left.insert(QStringLiteral("103"), o.dcoord == -1 ? 6 : 5);
                hand->Overrides.pageBreak = continuous ? 1 : 0;
            } else {
                hand->Overrides.pageBreak = continuous ? 0 : 1;
            }
        }
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
        out.result = 0;
        return out;
    }
    params->Rptid = out.reportId;
    out.params = params;
    out.hand = hand;
    return out;
}
