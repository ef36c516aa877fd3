#include "masters/AccountUse.h"

#include "platform/msg/MsgBox.h"
#include "session/login/mdl012.h"

#include <QStringList>
#include <vector>

namespace masters {

namespace {

// Whether any row of the table matches; where is our own text, values bound.
bool Any(db::Connection& conn, const QString& table, const QString& where, const QVariantList& values)
{
    return !conn.OpenRecordset(QStringLiteral("SELECT 1 FROM %1 WHERE %2%3").arg(table, where, db::sql::Limit(1)),
                               values)
                .Eof();
}

// The first table (in the given order: the busiest first) that names the id.
bool CountUsage(db::Connection& conn, const QStringList& tables, const QString& column, int id)
{
    for (const QString& t : tables)
        if (Any(conn, t, column + QStringLiteral(" = ?"), {id}))
            return true;
    return false;
}

struct Use {
    QString table;
    QString where;
    bool byName = false; // the account's name instead of its id
    QString message;
};

} // namespace

bool isaccountavilable(db::Connection& conn, int accNo, bool editCheck, const QString& modeText)
{
    try {
        const int ca = conn.Scalar(QStringLiteral("SELECT Act_CA FROM Accmst WHERE Act_Id = ?"), {accNo}).toInt();
        const bool sub = ca > 0;
        const QString book = sub ? QStringLiteral("TcBook") : QStringLiteral("DayBook");
        const QString mode = mdl012::GetModeFilter(modeText, false, !sub, sub);
        const QString postings = QStringLiteral("Act_ID = ? AND Amount > 0") + mode;
        if (editCheck) {
            const std::vector<Use> uses = {
                {QStringLiteral("Accmst"), QStringLiteral("Act_CA = ?")},
                {QStringLiteral("Doc_Header"), QStringLiteral("Act_ID = ?")},
                {book, postings + QStringLiteral(" AND Doc_ID <> -1")},
                {QStringLiteral("Stock_Delv"), QStringLiteral("Act_id = ?")},
                {QStringLiteral("Stock_Recd"), QStringLiteral("Act_id = ?")},
                {QStringLiteral("DOCCHDET"), QStringLiteral("Act_Id = ?")},
            };
            for (const Use& u : uses)
                if (Any(conn, u.table, u.where, {accNo}))
                    return true;
            return false;
        }
        const QString docs = QStringLiteral(" This Account has found Documents ");
        const QString inv = QStringLiteral(" This Account has found Inventory Documents ");
        const std::vector<Use> uses = {
            {QStringLiteral("Doc_Header"), QStringLiteral("Act_ID = ?"), false, docs},
            {book, postings, false, docs},
            {QStringLiteral("DOCCHDET"), QStringLiteral("Act_Id = ?"), false, docs},
            {QStringLiteral("Stock_Recd"), QStringLiteral("Act_id = ?"), false, inv},
            {QStringLiteral("Stock_Delv"), QStringLiteral("Act_id = ?"), false, inv},
            {QStringLiteral("Accmst"), QStringLiteral("Act_CA = ?"), false,
             QStringLiteral(" This Account has selected as Contra Account ")},
            {QStringLiteral("APM_MASTER"), QStringLiteral("Act_ID = ?"), false,
             QStringLiteral(" This Account has found in Cost Centres")},
            {QStringLiteral("Charges"), QStringLiteral("Act_Id = ?"), false,
             QStringLiteral(" This Account has selected in Charges Creation ")},
            {QStringLiteral("Dis_Structure"), QStringLiteral("Act_Id = ?"), false,
             QStringLiteral(" Discount Structure Found for this Account ")},
            {QStringLiteral("Ttype_Acnt"), QStringLiteral("Act_ID = ?"), false,
             QStringLiteral(" This Account has selected in Item Creation ")},
            {QStringLiteral("LR"), QStringLiteral("Act_ID = ?"), false, QStringLiteral(" This Account has found in LR's ")},
            {QStringLiteral("Ord_Header"), QStringLiteral("Act_ID = ?"), false,
             QStringLiteral(" This Account has found in Orders ")},
            {QStringLiteral("SHEDULE"), QStringLiteral("(Dracc = ? OR Cracc = ?)"), false,
             QStringLiteral(" This Account has selected in Scheduled Transactions ")},
            {QStringLiteral("depr"), QStringLiteral("Act_Name = ?"), true,
             QStringLiteral(" This Account has found Depreciation Values ")},
            {QStringLiteral("NrMast"), QStringLiteral("ACT_NAME = ?"), true,
             QStringLiteral(" This Account has found in Standard Narrations")},
            {QStringLiteral("TTYPES"),
             QStringLiteral("(LineWiseAccount = ? OR Cash_naccno = ? OR Bank_naccno = ? OR Sub_naccno = ?)"), false,
             QStringLiteral(" This Account has selected In Transaction Types Creation ")},
        };
        const QString name = conn.Scalar(QStringLiteral("SELECT Act_Name FROM Accmst WHERE Act_Id = ?"), {accNo}).toString();
        for (const Use& u : uses) {
            const int n = int(u.where.count(QLatin1Char('?')));
            QVariantList v;
            for (int i = 0; i < n; ++i)
                v << (u.byName ? QVariant(name) : QVariant(accNo));
            if (Any(conn, u.table, u.where, v)) {
                MsgBox(u.message, vbInformation);
                return true;
            }
        }
        return false;
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbInformation);
        return true;
    }
}

bool isstockpointavilable(db::Connection& conn, int spId)
{
    return CountUsage(conn, {"Stock_recd", "Stock_delv", "Dc_recd", "dc_delv", "van_recd", "van_delv"},
                      QStringLiteral("Sp_id"), spId);
}

bool isVanavilable(db::Connection& conn, int vanId)
{
    return CountUsage(conn, {"Van_Header", "Doc_header"}, QStringLiteral("van_Id"), vanId);
}

bool isSalesManAvilable(db::Connection& conn, int salesmanId)
{
    return CountUsage(conn, {"Areas", "Doc_header"}, QStringLiteral("salesman_Id"), salesmanId);
}

bool isitemavilable(db::Connection& conn, int icId)
{
    return CountUsage(conn, {"Stock_recd", "Stock_delv", "Dc_recd", "Dc_delv", "Ord_recd", "Ord_delv", "Van_recd", "Van_delv"},
                      QStringLiteral("Ic_id"), icId);
}

} // namespace masters
