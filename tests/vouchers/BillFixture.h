#pragma once
// The voucher company with a bill-wise customer (Arun Traders) and a way to
// put day-book rows (with their document headers) straight on an account.
#include "VoucherFixture.h"
#include "posting/PostingCore.h"

namespace billfixture {

using voucherfixture::kPartyA;

class BillTest : public voucherfixture::VoucherTest {
protected:
    void SetUp() override
    {
        VoucherTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Party(kPartyA, "Customer", 1);
    }
    void Party(int id, const char* type, int billMode)
    {
        c().Execute("UPDATE Accmst SET Act_Type = ?, Act_billMode = ? WHERE Act_Id = ?",
                    {QString::fromLatin1(type), billMode, id});
    }
    // A row on the account; docId > 0 gets a header "S <docId>" (once),
    // -1 is an opening row.
    qint64 Row(int docId, const QDate& d, const char* type, double amount, int acc = kPartyA,
               const QDate& due = {}, int docType = 1)
    {
        if (docId > 0 && Count("SELECT COUNT(*) FROM Doc_Header WHERE Doc_Id = ?", {docId}) == 0)
            c().Execute("INSERT INTO Doc_Header (Doc_Id, TSeries, TNo, TExtn, Doc_Date, Doc_DueDate, sp_collected) "
                        "VALUES (?, 'S', ?, '', ?, ?, 0)",
                        {docId, docId, d, due.isValid() ? QVariant(due) : QVariant()});
        posting::BookRow r;
        r.srNo = ++m_sr;
        r.trDate = d;
        r.actId = acc;
        r.amount = amount;
        r.type = QString::fromLatin1(type);
        r.docId = docId;
        r.docType = docType;
        if (docId == -1) {
            r.tseries = QStringLiteral("OP");
            r.tno = 1;
        }
        posting::InsertDayBookRow(c(), posting::Book::DayBook, r);
        c().Execute("UPDATE daybook SET Bl_Adjusted = 0 WHERE Sr_No = ?", {r.srNo});
        return r.srNo;
    }
    double Bl(qint64 sr) { return c().Scalar("SELECT Bl_Adjusted FROM daybook WHERE Sr_No = ?", {sr}).toDouble(); }
    qint64 m_sr = 100;
};

} // namespace billfixture
