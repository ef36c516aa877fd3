#include "vouchers/ClsChqDet.h"
#include "platform/db/Recordset.h"
#include <QStringList>

namespace vouchers {

namespace {
const QStringList& Captions()
{
    static const QStringList c{QStringLiteral("On Hand"), QStringLiteral("Deposited"), QStringLiteral("Honored"),
                               QStringLiteral("Returns"), QStringLiteral("Stop Payment")};
    return c;
}
QVariant DateOrNull(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}
} // namespace

QString ChequeForm::StatusText(int s)
{
    return s > OnHand && s <= StopPayment ? Captions()[s] : QString();
}

int ChequeForm::StatusOf(const QString& text)
{
    if (text.isEmpty())
        return OnHand;
    for (int i = Deposited; i <= StopPayment; ++i)
        if (Captions()[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return NoStatus;
}

bool ChequeForm::Offered(int s) const
{
    if (s == OnHand)
        return obj.Rec_Pay;
    if (s == StopPayment)
        return !obj.Rec_Pay;
    return s >= Deposited && s <= Returns;
}

void ChequeForm::ChooseKind(bool isDd)
{
    dd = isDd;
    statusEnabled = honourEnabled = depositEnabled = !isDd;
    if (!isDd && status == OnHand)
        honourEnabled = false;
}

void ChequeForm::ChooseStatus(int s)
{
    if (!Offered(s))
        return;
    status = s;
    honourEnabled = !dd;
    honourRequired = false;
    switch (s) {
    case OnHand:
        statusText.clear();
        honDate = QDate();
        honourEnabled = false;
        break;
    case Deposited:
        statusText = StatusText(s);
        depositDate = chqDate.isValid() && chqDate > loginDate ? chqDate : loginDate;
        break;
    case Honored:
    case Returns:
        statusText = StatusText(s);
        honourRequired = true;
        if (!honDate.isValid())
            honDate = loginDate;
        break;
    default:
        statusText = StatusText(s);
    }
}

void ChequeForm::SetDepositDate(const QDate& d)
{
    depositDate = d;
    if (d.isValid() && chqDate.isValid() && d < chqDate)
        depositDate = chqDate;
    statusEnabled = honourEnabled = d.isValid() && !dd;
}

void ChequeForm::Load(db::Connection& conn, const ClsChqDet& in, const QDate& working)
{
    obj = in;
    loginDate = working;
    chqDate = depositDate = honDate = working;
    if (obj.Srno > 0) {
        db::Recordset r = conn.OpenRecordset(
            QStringLiteral("SELECT t.dbsave, h.Doc_date, t.VouchType, h.Tseries, h.Tno, h.TExtn, a.Act_Name "
                           "FROM bnktran b JOIN daybook d ON d.Sr_No = b.Sr_no JOIN Doc_Header h ON h.Doc_Id = d.Doc_ID "
                           "JOIN TTYPES t ON t.TT_Id = h.TT_Id JOIN Accmst a ON a.Act_Id = d.Act_id "
                           "WHERE b.Sr_no = ?"),
            {obj.Srno});
        if (!r.Eof()) {
            obj.partyName = r.GetString(QStringLiteral("Act_Name"));
            obj.billno = r.GetString(QStringLiteral("Tseries")) + QLatin1Char(' ') +
                         QString::number(r.GetDouble(QStringLiteral("Tno")), 'f', 0) + QLatin1Char(' ') +
                         r.GetString(QStringLiteral("TExtn"));
            obj.BillDate = r.GetDate(QStringLiteral("Doc_date")).toString(QStringLiteral("dd/MMM/yyyy"));
            obj.Rec_Pay = r.GetString(QStringLiteral("VouchType")) == QLatin1String("Receipts");
            obj.Mode = r.GetInt(QStringLiteral("dbsave")) == 0 ? 0 : 1;
        }
    }
    status = NoStatus;
    statusText.clear();
    // A payment opens as deposited; a receipt as the stored or given status.
    if (!obj.Rec_Pay)
        ChooseStatus(Deposited);
    ChooseKind(obj.btype.compare(QLatin1String("DD"), Qt::CaseInsensitive) == 0);
    if (obj.Srno < 1) {
        chqno = obj.chqno;
        chqDate = obj.ChqDate;
        bankName = obj.BankName;
        depositDate = obj.DepositDate;
        bankPlace = obj.BankPlace;
        if (!obj.ChqStatus.isEmpty())
            ChooseStatus(StatusOf(obj.ChqStatus));
        else if (obj.Rec_Pay) {
            status = OnHand;
            honourEnabled = false;
        }
        honourEnabled = honourEnabled && !obj.ChqStatus.isEmpty() && !dd;
        honDate = obj.HonDate;
        return;
    }
    db::Recordset b = conn.OpenRecordset(
        QStringLiteral("SELECT chqno, ChqDate, Bname, DepositDate, BankPlace, Chqtype, Status, HrDate FROM bnktran "
                       "WHERE Mode = ? AND Sr_no = ?"),
        {obj.Mode, obj.Srno});
    if (b.Eof())
        return;
    chqno = b.GetString(QStringLiteral("chqno"));
    chqDate = b.GetDate(QStringLiteral("ChqDate"));
    bankName = b.GetString(QStringLiteral("Bname"));
    depositDate = b.GetDate(QStringLiteral("DepositDate"));
    bankPlace = b.GetString(QStringLiteral("BankPlace"));
    ChooseKind(b.GetString(QStringLiteral("Chqtype")).compare(QLatin1String("DD"), Qt::CaseInsensitive) == 0);
    const int s = StatusOf(b.GetString(QStringLiteral("Status")));
    if (s == NoStatus) {
        status = NoStatus;
        statusText.clear();
    } else {
        status = -2;  // chosen afresh below
        ChooseStatus(s);
    }
    honDate = b.GetDate(QStringLiteral("HrDate"));
}

ClsChqDet ChequeForm::Ok(db::Connection& conn) const
{
    ClsChqDet out = obj;
    const QString kind = dd ? QStringLiteral("DD") : QStringLiteral("Cheque");
    if (obj.SaveData) {
        QString sql = QStringLiteral("UPDATE bnktran SET Chqtype = ?, ChqDate = ?, chqno = ?, Status = ?, HrDate = ?");
        QVariantList v{kind, DateOrNull(chqDate), chqno, statusText, DateOrNull(honDate)};
        if (obj.Rec_Pay) {
            sql += QStringLiteral(", DepositDate = ?, Bname = ?, BankPlace = ?");
            v << DateOrNull(depositDate) << bankName << bankPlace;
        }
        sql += QStringLiteral(" WHERE Sr_no = ? AND Mode = ?");
        v << obj.Srno << obj.Mode;
        conn.Execute(sql, v);
        if (obj.FrmType != 1)
            return out;
    }
    out.btype = kind;
    out.ChqDate = chqDate;
    out.DepositDate = depositDate;
    out.HonDate = honDate;
    out.chqno = chqno;
    out.BankName = bankName;
    out.BankPlace = bankPlace;
    out.ChqStatus = statusEnabled ? statusText : QString();
    return out;
}

} // namespace vouchers
