#include "platform/msg/MsgBox.h"
#include "shared/general/mdlGeneral.h"
#include "vouchers/VoucherIO.h"

#include <QHash>
#include <QLocale>

namespace vouchers {

namespace {

using mdlGeneral::FormatAmount;

QString PlainNumber(double d) { return QString::number(d, 'g', 15); }
QString DateCell(const QVariant& v)
{
    const QDate d = v.toDate();
    return v.isNull() || !d.isValid() ? QString() : QLocale::c().toString(d, QStringLiteral("dd/MMM/yyyy"));
}

} // namespace

std::unique_ptr<Voucher> LoadVoucher(db::Connection& conn, const VoucherContext& ctx, const VoucherType& type,
                                     int docId)
{
    db::Recordset hr = conn.OpenRecordset(
        QStringLiteral("SELECT h.Act_ID, h.Mode, h.TSeries, h.TNo, h.TExtn, h.Branch_Id, h.ChqAmt, h.Doc_Type, "
                       "h.Doc_Date, h.Salesman_Id, h.Bill_Amt, h.Narration, a.Act_Name "
                       "FROM Doc_Header h LEFT JOIN Accmst a ON a.Act_Id = h.Act_ID WHERE h.Doc_Id = ?"),
        {docId});
    if (hr.Eof()) {
        MsgBox(QStringLiteral("This voucher is no longer there; another user may have deleted it."), vbInformation);
        return nullptr;
    }
    auto v = std::make_unique<Voucher>(type);
    VoucherHeader& h = v->header;
    const LineColumns& c = v->Cols();
    h.docId = docId;
    h.edmode = true;
    h.mode = hr.GetInt(QStringLiteral("Mode"));
    h.series = h.seriesTag = hr.GetString(QStringLiteral("TSeries"));
    h.loadedTno = hr.GetInt(QStringLiteral("TNo"));
    h.number = QString::number(h.loadedTno);
    h.extn = hr.GetString(QStringLiteral("TExtn"));
    if (hr.GetInt(QStringLiteral("Branch_Id")) > 0)
        h.branchId = hr.GetInt(QStringLiteral("Branch_Id"));
    h.chqAmt = hr.GetDouble(QStringLiteral("ChqAmt"));
    h.chqAmtText = PlainNumber(h.chqAmt);
    if (ctx.viewModesOn) {
        const QString m = hr.GetString(QStringLiteral("Doc_Type"));
        h.viewMode = m.isEmpty() ? QStringLiteral("1") : m;
    }
    const int headerAcc = hr.GetInt(QStringLiteral("Act_ID"));
    if (headerAcc != 0) {
        h.accountId = headerAcc;
        h.accountName = hr.GetString(QStringLiteral("Act_Name"));
    }
    h.date = hr.GetDate(QStringLiteral("Doc_Date"));
    h.salesmanId = std::max(0, hr.GetInt(QStringLiteral("Salesman_Id")));
    h.narration = hr.GetString(QStringLiteral("Narration"));

    QString cashName, cashCode;
    {
        db::Recordset cash = conn.OpenRecordset(QStringLiteral("SELECT Act_Name, Act_Code FROM Accmst WHERE Act_Id = 6"));
        if (!cash.Eof()) {
            cashName = cash.GetString(QStringLiteral("Act_Name"));
            cashCode = cash.GetString(QStringLiteral("Act_Code"));
        }
    }
    QHash<int, QStringList> analysis;  // line -> id, value, id, value...
    for (db::Recordset a = conn.OpenRecordset(QStringLiteral("SELECT Ln_No, apm_id, apm_value FROM APM_VALUES "
                                                             "WHERE DOC_ID = ? ORDER BY Ln_No, apm_id"),
                                              {docId});
         !a.Eof(); a.MoveNext())
        analysis[a.GetInt(QStringLiteral("Ln_No"))] << a.GetString(QStringLiteral("apm_id"))
                                                     << a.GetString(QStringLiteral("apm_value"));

    // The posting rows with their account, town, bill number and cheque in one read.
    const bool subBook = type.dbsave == 1;
    const QString book = subBook ? QStringLiteral("TCBOOK") : QStringLiteral("daybook");
    db::Recordset rs = conn.OpenRecordset(
        QStringLiteral("SELECT b.Sr_No, b.Act_ID, b.Amount, b.Discount, b.Type, b.Adj_id, b.TSeries, b.Tno, b.TExtn, "
                       "b.Narration, b.AllowMinusVal, b.ImportCollection_DtldID, a.Act_Name, a.Act_Code, "
                       "ad.Act_Town, bill.TNo AS BillTno, t.Chqtype, t.ChqDate, t.DepositDate, t.chqno, t.Bname, "
                       "t.BankPlace, t.Status, t.HrDate, t.Sr_No AS ChqSr "
                       "FROM %1 b INNER JOIN Accmst a ON a.Act_Id = b.Act_ID "
                       "INNER JOIN Doc_Header h ON h.Doc_Id = b.Doc_ID "
                       "LEFT JOIN AccAdr ad ON ad.Act_id = b.Act_ID "
                       "LEFT JOIN Doc_Header bill ON bill.Doc_Id = b.Adj_id "
                       "LEFT JOIN bnktran t ON t.Sr_No = b.Sr_No AND t.Mode = ? "
                       "WHERE b.Doc_ID = ? AND (b.Vtype IS NULL OR b.Vtype <> 'D') ORDER BY b.Sr_No")
            .arg(book),
        {subBook ? 1 : 0, docId});
    const int fetched = rs.RecordCount();
    v->SetRows(std::max(fetched + 1, 101));

    const bool netStored = type.lineWiseAccount >= 1 && !subBook;
    int line = 1;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int acc = rs.GetInt(QStringLiteral("Act_ID"));
        const QString ty = rs.GetString(QStringLiteral("Type")).toUpper();
        if (acc == headerAcc && ty != QLatin1String("R") && ty != QLatin1String("P"))
            continue;  // the header account's own row
        const int r = line;
        auto set = [&](int col, const QString& s) { v->SetText(r, col, s); };
        set(vcol::AllowMinusVals, rs.GetString(QStringLiteral("AllowMinusVal")));
        set(c.narration, rs.GetString(QStringLiteral("Narration")));
        const int adj = rs.GetInt(QStringLiteral("Adj_id"));
        set(vcol::AdjId, QString::number(adj));
        if (adj > 0)
            set(vcol::BillNo, QString::number(rs.GetInt(QStringLiteral("BillTno"))));
        if (analysis.contains(r))
            set(type.AnalysisColumn(), analysis.value(r).join(QLatin1Char(',')));
        if (acc == headerAcc) {
            set(c.account, cashName);
            v->Line(r).accountId = 6;
            set(c.code, cashCode);
        } else {
            set(c.account, rs.GetString(QStringLiteral("Act_Name")));
            v->Line(r).accountId = acc;
            set(c.code, rs.GetString(QStringLiteral("Act_Code")));
        }
        set(vcol::SrNo, QString::number(rs.GetInt64(QStringLiteral("Sr_No"))));
        const double amount = rs.GetDouble(QStringLiteral("Amount"));
        const double discount = rs.GetDouble(QStringLiteral("Discount"));
        set(c.discount, FormatAmount(discount, 2, false, true));
        const double g = netStored ? amount + discount : amount;
        const double n = netStored ? amount : amount - discount;
        set(c.amount, FormatAmount(g, 2, false, false));
        set(c.netAmount, FormatAmount(n, 2, false, true));
        set(vcol::RefSeries, rs.GetString(QStringLiteral("TSeries")));
        set(vcol::RefNo, rs.Field(QStringLiteral("Tno")).isNull() ? QString() : rs.GetString(QStringLiteral("Tno")));
        set(vcol::RefExtn, rs.GetString(QStringLiteral("TExtn")));
        if (v->Text(r, vcol::AllowMinusVals) == QLatin1String("Y")) {
            set(c.netAmount, PlainNumber(-n));
            set(c.amount, PlainNumber(-g));
        }
        if (type.docType == QLatin1String("R"))
            set(vcol::ImportCollectionId, QString::number(rs.GetInt(QStringLiteral("ImportCollection_DtldID"))));
        if (type.IsJournal()) {
            const bool credit = ty == QLatin1String("C");
            set(vcol::Sign, credit ? QStringLiteral("Cr") : QStringLiteral("Dr"));
            set(c.amount, {});
            set(c.discount, {});
            set(c.netAmount, FormatAmount(amount, 2, false, ctx.currencyFormat));
            set(credit ? c.discount : c.amount, FormatAmount(amount, 2, false, ctx.currencyFormat));
        }
        set(c.town, rs.GetString(QStringLiteral("Act_Town")));
        if (h.mode == 1 && !rs.Field(QStringLiteral("ChqSr")).isNull()) {
            set(vcol::ChqType, rs.GetString(QStringLiteral("Chqtype")));
            set(vcol::ChqDate, DateCell(rs.Field(QStringLiteral("ChqDate"))));
            set(vcol::DepositDate, DateCell(rs.Field(QStringLiteral("DepositDate"))));
            set(vcol::ChqNo, rs.GetString(QStringLiteral("chqno")));
            set(vcol::BankName, rs.GetString(QStringLiteral("Bname")));
            set(vcol::BankPlace, rs.GetString(QStringLiteral("BankPlace")));
            set(vcol::Status, rs.GetString(QStringLiteral("Status")));
            set(vcol::HrDate, DateCell(rs.Field(QStringLiteral("HrDate"))));
        }
        ++line;
    }

    for (db::Recordset p = conn.OpenRecordset(
             QStringLiteral("SELECT PM_ID, Value FROM PVALUES WHERE Doc_Id = ? ORDER BY PM_ID"), {docId});
         !p.Eof(); p.MoveNext()) {
        const int pm = p.GetInt(QStringLiteral("PM_ID"));
        if (pm < 1 || pm > 10000)
            continue;
        while (v->paramValues.size() < pm)
            v->paramValues << QString();
        v->paramValues[pm - 1] = p.GetString(QStringLiteral("Value"));
    }
    return v;
}

} // namespace vouchers
