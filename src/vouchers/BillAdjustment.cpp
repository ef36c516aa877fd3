#include "vouchers/BillAdjustment.h"
#include "platform/db/Recordset.h"
#include "vouchers/ClsAccBalances.h"

namespace vouchers {

std::vector<BillAdjustmentStep> PlanBillAdjustments(db::Connection& conn, const Voucher& v, int docId,
                                                    qint64 firstPostingId)
{
    std::vector<BillAdjustmentStep> out;
    const int lastLine = v.GetLastLineRow();
    for (db::Recordset r = conn.OpenRecordset(
             QStringLiteral("SELECT d.Sr_No, d.Type, a.Act_Type, a.Act_billMode FROM daybook d "
                            "JOIN Accmst a ON a.Act_Id = d.Act_id WHERE d.Doc_ID = ? ORDER BY d.Sr_No"),
             {docId});
         !r.Eof(); r.MoveNext()) {
        if (r.GetInt(QStringLiteral("Act_billMode")) != 1)
            continue;
        const QString type = r.GetString(QStringLiteral("Type")).trimmed().toUpper();
        const QString kind = r.GetString(QStringLiteral("Act_Type"));
        const bool credit = type == QLatin1String("C") || type == QLatin1String("R");
        const bool debit = type == QLatin1String("D") || type == QLatin1String("P");
        const bool offered =
            ((kind == QLatin1String("Customer") || kind == QLatin1String("Customer-Supplier")) && credit) ||
            (kind == QLatin1String("Supplier") && debit);
        if (!offered)
            continue;
        BillAdjustmentStep s;
        s.srNo = r.GetInt64(QStringLiteral("Sr_No"));
        const qint64 line = s.srNo - firstPostingId + 1;
        if (firstPostingId > 0 && line >= 1 && line <= lastLine && !v.Line(int(line)).hidden)
            s.oldSrNo = qint64(v.Num(int(line), vcol::SrNo));
        out.push_back(s);
    }
    return out;
}

void OpenBillAdjustment(db::Connection& conn, const std::vector<BillAdjustmentStep>& steps, const QString& modeText)
{
    for (const BillAdjustmentStep& s : steps) {
        ClsAccBalances::GetBilltoBillAdj(conn, s.srNo, s.oldSrNo, 0, modeText);
        if (s.oldSrNo > 0)
            conn.Execute(QStringLiteral("DELETE FROM adjusted WHERE Sr_No = ?"), {s.oldSrNo});
    }
}

} // namespace vouchers
