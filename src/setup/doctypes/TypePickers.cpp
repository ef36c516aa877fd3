#include "setup/doctypes/TypePickers.h"
#include "shared/general/DbHelpers.h"

int gLineStockPointId = 0;

namespace setup {

namespace pickerhooks {
std::function<void(int, int, int)> openStockDocument;
std::function<void(const QString&, int, const QString&, int)> openVoucher;
} // namespace pickerhooks

namespace {
std::vector<TypeEntry> Read(db::Connection& conn, const QString& where, const QVariantList& params)
{
    std::vector<TypeEntry> out;
    for (db::Recordset rs = conn.OpenRecordset(
             QStringLiteral("SELECT TT_ID, TType, VouchType, trmode FROM TTYPES WHERE %1 ORDER BY TType, TT_ID").arg(where),
             params);
         !rs.Eof(); rs.MoveNext())
        out.push_back({rs.Field(0).toInt(), rs.Field(1).toString(), rs.Field(2).toString(), rs.Field(3).toInt()});
    return out;
}
} // namespace

std::vector<TypeEntry> StockDocumentTypes(db::Connection& conn, bool inward, bool isAdmin, bool challansOn)
{
    QString where = QStringLiteral("COALESCE(VouchType, '') <> 'Process' AND InWard = ? AND TT_ID %1 0")
                        .arg(isAdmin ? QStringLiteral(">=") : QStringLiteral(">"));
    if (!challansOn)
        where += QStringLiteral(" AND COALESCE(VouchType, '') <> 'Delivery Challan'");
    return Read(conn, where, {inward ? 1 : 0});
}

std::vector<TypeEntry> VoucherTypes(db::Connection& conn)
{
    return Read(conn, QStringLiteral("InWard = -1"), {});
}

QString VoucherDocType(const QString& vouchType)
{
    static const QList<QPair<QString, QString>> map = {{QStringLiteral("Receipts"), QStringLiteral("R")},
                                                        {QStringLiteral("Payments"), QStringLiteral("P")},
                                                        {QStringLiteral("Journal Voucher"), QStringLiteral("J")},
                                                        {QStringLiteral("Debit Note"), QStringLiteral("DN")},
                                                        {QStringLiteral("Credit Note"), QStringLiteral("CN")}};
    for (const auto& [k, v] : map)
        if (vouchType == k)
            return v;
    return {};
}

QString VoucherTypeProblem(db::Connection& conn, const TypeEntry& t)
{
    if (t.vouchType != QStringLiteral("Receipts") && t.vouchType != QStringLiteral("Payments"))
        return {};
    const int mode = conn.Scalar(QStringLiteral("SELECT trmode FROM TTYPES WHERE TT_ID = ?"), {t.id}).toInt();
    if (mode != 1)
        return {};
    db::ConnectionPtr c(std::shared_ptr<db::Connection>{}, &conn); // not owned
    if (!mdlGeneral::AccountsExist({QStringLiteral("Bank")}, c))
        return QStringLiteral(" Bank Accounts are not Found.");
    return {};
}

std::vector<PointStock> StockOfItem(const std::vector<PointStock>& rows, int icId)
{
    std::vector<PointStock> out;
    for (const PointStock& r : rows)
        if (r.icId == icId)
            out.push_back(r);
    return out;
}

} // namespace setup
