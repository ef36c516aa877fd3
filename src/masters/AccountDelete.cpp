#include "masters/AccountDelete.h"

#include "acntsql/clsSQLACNT.h"
#include "masters/AccountUse.h"
#include "masters/Cls_COA.h"
#include "masters/EditLock.h"
#include "platform/db/Locks.h"
#include "platform/msg/MsgBox.h"
#include "session/login/UserTasks.h"
#include "session/login/mdl012.h"
#include "shared/general/mdlGeneral.h"

namespace masters {

namespace {

bool IsSubAccount(db::Connection& conn, int accNo)
{
    return conn.Scalar(QStringLiteral("SELECT Act_CA FROM Accmst WHERE Act_Id = ?"), {accNo}).toInt() > 0;
}

// The rows that hang on an account besides its postings.
void DeleteAccountRows(db::Connection& conn, int accNo)
{
    for (const char* table : {"AccAdr", "accbdg", "Tax_Rates"})
        conn.Execute(QStringLiteral("DELETE FROM %1 WHERE Act_id = ?").arg(QLatin1String(table)), {accNo});
}

} // namespace

double GetAccountBalance(db::Connection& conn, int accNo)
{
    const QString book = IsSubAccount(conn, accNo) ? QStringLiteral("TCBOOK") : QStringLiteral("daybook");
    return mdlGeneral::NullToNum(conn.Scalar(
        QStringLiteral("SELECT SUM(CASE WHEN Type = 'D' THEN Amount ELSE -Amount END) FROM %1 WHERE Act_ID = ?").arg(book),
        {accNo}));
}

bool DeleteAccount(db::Connection& conn, int accNo)
{
    if (!UserTasks::HasRight(kAccountsTask, UserTasks::Delete))
        return false;
    if (accNo <= 8) {
        MsgBox(QStringLiteral("Default accounts can't be deleted"), vbInformation);
        return false;
    }
    const bool group = conn.Scalar(QStringLiteral("SELECT Act_Cat FROM Accmst WHERE Act_Id = ?"), {accNo})
                           .toString()
                           .compare(QLatin1String("G"), Qt::CaseInsensitive)
        == 0;
    if (!conn.OpenRecordset(QStringLiteral("SELECT 1 FROM Accmst WHERE Rec_higher = ?") + db::sql::Limit(1), {accNo})
             .Eof()) {
        MsgBox(QStringLiteral("Selected group have child information. So, you can't delete it."), vbInformation);
        return false;
    }
    const QString kind = group ? QStringLiteral("Group") : QString();
    if (MsgBox(QStringLiteral("Are you sure you want to delete this account ") + kind + QStringLiteral("?"),
               vbYesNo + vbQuestion + vbDefaultButton2)
        != vbYes)
        return false;
    if (accNo >= 9997 && accNo <= 9999) {
        MsgBox(QStringLiteral("Default accounts can't be deleted "), vbInformation);
        return false;
    }
    if (mdlGeneral::Round(GetAccountBalance(conn, accNo), 2) > 0) {
        MsgBox(QStringLiteral("Selected account has opening balance. So, you can't delete it."), vbInformation);
        return false;
    }
    if (isaccountavilable(conn, accNo, false, QStringLiteral("3")))
        return false;

    QString failure;
    {
    EditLock lock(QStringLiteral("ACC") + QString::number(accNo));
    if (!lock.Held()) {
        MsgBox(QStringLiteral("Another user is modifying this account ") + kind, vbCritical);
        return false;
    }
    try {
        db::Transaction t(conn);
        if (IsSubAccount(conn, accNo))
            conn.Execute(QStringLiteral("DELETE FROM TCBOOK WHERE Doc_ID = -1 AND Act_ID = ?"), {accNo});
        else
            conn.Execute(QStringLiteral("DELETE FROM daybook WHERE Doc_ID = -1") +
                             mdl012::GetModeFilter(QStringLiteral("3"), false, true, false) +
                             QStringLiteral(" AND Act_ID = ?"),
                         {accNo});
        DeleteAccountRows(conn, accNo);
        conn.Execute(QStringLiteral("DELETE FROM Accmst WHERE Act_Id = ?"), {accNo});
        t.Commit();
        return true;
    } catch (const db::DbError& e) {
        failure = e.Description();
    }
    }
    // Rolled back and the lock given up before the message shows.
    MsgBox(failure, vbCritical);
    return false;
}

bool DeleteFoundAccount(db::Connection& conn, int accNo, int& lockId, const QDate& fyStart)
{
    if (!UserTasks::HasRight(kAccountsTask, UserTasks::Delete))
        return false;
    const QString key = QStringLiteral("ACC") + QString::number(accNo);
    auto release = [&] {
        if (lockId > 0)
            mdlGeneral::ReleaseEditLock(key, lockId);
        lockId = 0;
    };
    const double opBal =
        mdlGeneral::NullToNum(conn.Scalar(QStringLiteral("SELECT Act_Opbal FROM Accmst WHERE Act_Id = ?"), {accNo}));
    if (lockId <= 0) {
        MsgBox(QStringLiteral("Another user is Modifying this Account"), vbCritical);
        return false;
    }
    if (opBal != 0) {
        MsgBox(QStringLiteral("This Account Can't be Deleted. Beacuse It Has ") + QString::number(opBal, 'g', 15) +
                   QStringLiteral("  Opening Balance "),
               vbInformation);
        release();
        return false;
    }
    if (MsgBox(QStringLiteral("Do You Want to Permanently Delete this Account?"),
               vbYesNo + vbInformation + vbDefaultButton2)
        != vbYes) {
        release();
        return false;
    }
    if (isaccountavilable(conn, accNo, false, QString())) {
        MsgBox(QStringLiteral(" This Account has Found Related Information. So You can't delete this Account "),
               vbInformation);
        release();
        return false;
    }
    QString failure;
    try {
        db::Transaction t(conn);
        db::LockForWrite(conn, kChartLock);
        const clsSQLACNT q;
        for (const char* book : {"DayBook", "Tcbook"}) {
            const acntsql::Statement s = q.GetACNT008(accNo, QLatin1String(book), acntsql::PostingFilter{}, fyStart);
            conn.Execute(s.text, s.values);
        }
        DeleteAccountRows(conn, accNo);
        db::Recordset rs =
            conn.OpenRecordset(QStringLiteral("SELECT Rec_order, Rec_higher FROM Accmst WHERE Act_Id = ?"), {accNo});
        if (rs.Eof())
            throw db::DbError(QStringLiteral("The account was deleted by another user."));
        const int order = rs.GetInt(QStringLiteral("Rec_order"));
        const int higher = rs.GetInt(QStringLiteral("Rec_higher"));
        conn.Execute(QStringLiteral("DELETE FROM Accmst WHERE Act_Id = ?"), {accNo});
        conn.Execute(QStringLiteral("UPDATE Accmst SET Rec_index = Rec_index - 1 WHERE Rec_order > ? AND Rec_higher = ?"),
                     {order, higher});
        conn.Execute(QStringLiteral("UPDATE Accmst SET Rec_order = Rec_order - 1 WHERE Rec_order > ?"), {order});
        t.Commit();
    } catch (const db::DbError& e) {
        failure = e.Description();
    }
    // The transaction has ended (committed or rolled back) before the lock
    // goes and any message shows.
    release();
    if (!failure.isEmpty()) {
        MsgBox(failure, vbCritical);
        return false;
    }
    return true;
}

} // namespace masters
