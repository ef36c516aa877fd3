#include "shared/lists/DocKinds.h"
#include "shared/general/SessionHooks.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <algorithm>

namespace lists {

namespace {
using mdlGeneral::NullToNum;
using mdlGeneral::NullToStr;

struct Leaf {
    qint64 id = 0;
    QString name;
    QString vouchType;
    QString dspType;
    int voucherOrder = 0;
    QVariant tag;
};

bool IsAdministrator()
{
    return gUserId == 1 || gUserType.trimmed().compare(QLatin1String("ADMIN"), Qt::CaseInsensitive) == 0;
}

// Document types of the query, with their kind's display name and order.
std::vector<Leaf> TypeLeaves(db::Connection& conn, const QString& where, bool tagAsFlags)
{
    const QString sql = QStringLiteral(
        "SELECT TTYPES.TT_ID, TTYPES.TType, TTYPES.VouchType, TTYPES.SalesType, TTYPES.ipstyle, TTYPES.trmode, "
        "TTYPES.DBSave, vtypes.Voucher_Id, vtypes.Dsp_type FROM TTYPES INNER JOIN vtypes "
        "ON TTYPES.VouchType = vtypes.VouchType WHERE ") + where;
    std::vector<Leaf> out;
    const bool admin = IsAdministrator();
    db::Recordset rs = conn.OpenRecordset(sql);
    for (; !rs.Eof(); rs.MoveNext()) {
        Leaf l;
        l.id = rs.Field(0).toLongLong();
        if (!admin && !sessionhooks::DocTypeAllowed(int(l.id)))
            continue;
        l.name = NullToStr(rs.Field(1));
        l.vouchType = NullToStr(rs.Field(2));
        l.dspType = NullToStr(rs.Field(8));
        l.voucherOrder = int(NullToNum(rs.Field(7)));
        if (tagAsFlags)
            l.tag = NullToStr(rs.Field(4)) + NullToStr(rs.Field(5)) + NullToStr(rs.Field(6));
        else
            l.tag = NullToNum(rs.Field(3));
        out.push_back(l);
    }
    return out;
}

// Records listed under one fixed node (stock points, parties), by name.
std::vector<Leaf> RecordLeaves(db::Connection& conn, const QString& sql, const QString& vouchType)
{
    std::vector<Leaf> out;
    db::Recordset rs = conn.OpenRecordset(sql);
    for (; !rs.Eof(); rs.MoveNext()) {
        Leaf l;
        l.id = rs.Field(0).toLongLong();
        l.name = NullToStr(rs.Field(1));
        l.vouchType = vouchType;
        l.tag = 0.0;
        out.push_back(l);
    }
    std::stable_sort(out.begin(), out.end(), [](const Leaf& a, const Leaf& b) {
        const int c = QString::compare(a.name, b.name, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.id < b.id;
    });
    return out;
}

void SortTypes(std::vector<Leaf>& v, bool byId)
{
    std::stable_sort(v.begin(), v.end(), [byId](const Leaf& a, const Leaf& b) {
        if (a.voucherOrder != b.voucherOrder)
            return a.voucherOrder < b.voucherOrder;
        int c = QString::compare(a.vouchType, b.vouchType, Qt::CaseInsensitive);
        if (c != 0)
            return c < 0;
        if (byId)
            return a.id < b.id;
        c = QString::compare(a.name, b.name, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.id < b.id;
    });
}
} // namespace

QList<NodeRow> MainDocTypeRows(db::Connection& conn, int mTrnType, int iconIndex, int ttStatus)
{
    const QString status = ttStatus != 0 ? QStringLiteral(" AND COALESCE(Tt_Status, 0) IN (0, 1)")
                                         : QStringLiteral(" AND COALESCE(Tt_Status, 0) IN (0)");
    const QString stockBase =
        QStringLiteral("TT_ID NOT IN (-2, -3) AND vtypes.VouchType NOT IN ('Process', 'Orders', 'Indents'%1)")
            .arg(sessionhooks::DcOn() == 0 ? QStringLiteral(", 'Delivery Challan'") : QString());

    QList<NodeRow> out;
    QString fixedKey, fixedText, fixedKind;
    std::vector<Leaf> leaves;
    switch (mTrnType) {
    case 0:
        leaves = TypeLeaves(conn, stockBase + QStringLiteral(" AND InWard = 0") + status, false);
        SortTypes(leaves, false);
        break;
    case 1: {
        bool opening = gUserId == 1 || IsAdministrator();
        if (!opening) {
            const QVariant v = conn.Scalar(QStringLiteral("SELECT Disp_OpStock AS result FROM Sysprm"));
            opening = !v.isNull() && NullToNum(v) == -1;
        }
        leaves = TypeLeaves(conn,
                            stockBase + (opening ? QString() : QStringLiteral(" AND TT_ID > 0")) +
                                QStringLiteral(" AND InWard = 1") + status,
                            false);
        SortTypes(leaves, false);
        break;
    }
    case 2:
        leaves = TypeLeaves(conn, QStringLiteral("InWard = -1"), true);
        SortTypes(leaves, false);
        break;
    case 3:
        fixedKey = QStringLiteral("GTransfer"), fixedText = QStringLiteral("Transfer"), fixedKind = QStringLiteral("Transfer");
        leaves = RecordLeaves(conn,
                              QStringLiteral("SELECT DISTINCT Stk_Point.Sp_Id, Stk_Point.Sp_Name FROM Doc_Header "
                                             "INNER JOIN Stk_Point ON Doc_Header.Sp_Id = Stk_Point.Sp_Id "
                                             "WHERE Doc_Header.TT_ID = -3"),
                              fixedKind);
        break;
    case 4:
        leaves = TypeLeaves(conn, QStringLiteral("TTYPES.VouchType = 'Orders'"), false);
        SortTypes(leaves, true);
        break;
    case 5:
        fixedKey = QStringLiteral("GLRS"), fixedText = QStringLiteral("Lorry Receipts"), fixedKind = QStringLiteral("LRS");
        leaves = RecordLeaves(conn,
                              QStringLiteral("SELECT DISTINCT Accmst.Act_Id, Accmst.Act_Name FROM LR "
                                             "INNER JOIN Accmst ON Accmst.Act_Id = LR.Act_ID"),
                              fixedKind);
        break;
    case 6:
        fixedKey = QStringLiteral("GIndents"), fixedText = QStringLiteral("Stock Point - Indents");
        fixedKind = QStringLiteral("Indents");
        leaves = RecordLeaves(conn,
                              QStringLiteral("SELECT DISTINCT Doc_Header.Van_Id, Stk_Point.Sp_Name FROM Doc_Header "
                                             "INNER JOIN Stk_Point ON Doc_Header.Van_Id = Stk_Point.Sp_Id "
                                             "WHERE Doc_Header.TT_ID = -13"),
                              fixedKind);
        break;
    case 7:
        leaves = TypeLeaves(conn, QStringLiteral("InWard = -1 AND DBSave = 0 AND trmode = 0"), false);
        SortTypes(leaves, false);
        break;
    case 10:
        fixedKey = QStringLiteral("GReminders"), fixedText = QStringLiteral("Schedule Remainders");
        break;
    default:
        return out;
    }

    if (!fixedKey.isEmpty()) {
        NodeRow top;
        top.key = fixedKey;
        top.text = fixedText;
        top.image = 1;
        top.expanded = !leaves.empty();
        out << top;
    }
    QString previous = fixedKind;
    for (const Leaf& l : leaves) {
        if (fixedKey.isEmpty() && l.vouchType != previous) {
            NodeRow g;
            g.key = QStringLiteral("G") + l.vouchType;
            g.text = l.dspType;
            g.image = 1;
            g.bold = true;
            g.expanded = true;
            out << g;
        }
        NodeRow r;
        r.key = QStringLiteral("G") + QString::number(l.id);
        r.text = l.name;
        r.parentKey = fixedKey.isEmpty() ? QStringLiteral("G") + l.vouchType : fixedKey;
        r.image = iconIndex;
        r.tag = l.tag;
        out << r;
        previous = l.vouchType;
    }
    return out;
}

} // namespace lists
