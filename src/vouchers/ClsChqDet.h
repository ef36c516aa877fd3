#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QString>

// The cheque details of one party line of a bank receipt or payment (one
// bnktran row per day-book row and Mode), and the rules of the details
// dialog as a model: kinds, statuses and dates.
namespace vouchers {

struct ClsChqDet {
    qint64 Srno = 0;        // day-book row; 0 while not stored
    bool SaveData = false;  // OK writes into bnktran
    QString btype;          // "DD" or "Cheque" (empty reads as Cheque)
    QDate ChqDate, DepositDate, HonDate;
    QString chqno, BankName, BankPlace;
    QString ChqStatus;
    bool Rec_Pay = false;   // receipt
    QString billno, BillDate, partyName;
    int Mode = 0;
    int FrmType = 0;        // 1: stored and handed back
};

// The dialog's state.
class ChequeForm {
public:
    enum Status { OnHand = 0, Deposited = 1, Honored = 2, Returns = 3, StopPayment = 4, NoStatus = -1 };
    static QString StatusText(int s);
    // The option of a stored text (without regard to case); empty is On Hand;
    // any other text NoStatus.
    static int StatusOf(const QString& text);

    // Fills from the object, or, when Srno > 0, from the stored row (and
    // the voucher labels from its day-book row).  loginDate is the working date.
    void Load(db::Connection& conn, const ClsChqDet& in, const QDate& loginDate);

    bool Offered(int status) const;
    void ChooseKind(bool dd);
    void ChooseStatus(int status);
    void SetDepositDate(const QDate& d);

    // OK: stores the row when SaveData, and gives the values to hand back.
    ClsChqDet Ok(db::Connection& conn) const;

    ClsChqDet obj;
    bool dd = false;
    int status = NoStatus;
    QString statusText;
    bool statusEnabled = true, honourEnabled = true, depositEnabled = true;
    bool honourRequired = false;
    QDate chqDate, depositDate, honDate;
    QString chqno, bankName, bankPlace;
    QDate loginDate;
};

} // namespace vouchers
