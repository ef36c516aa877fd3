#include "documents/SupBillNo.h"

namespace documents {

std::vector<PartyMessage> CheckSupBillNo(db::Connection& c, const DocSettings& s, const SupBillOptions& o,
                                         const QString& billNo, int partyId, int ownDocId)
{
    std::vector<PartyMessage> out;
    if (s.vouchType.compare(QLatin1String("Purchase"), Qt::CaseInsensitive) != 0 || billNo.trimmed().isEmpty())
        return out;
    const QString title = QStringLiteral("Duplicate Supplier BillNo.");
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM Doc_Header WHERE Supp_Billno = ? AND Doc_Id <> ?");
    if (o.companyWide && c.Scalar(sql, {billNo, ownDocId}).toInt() > 0)
        out.push_back({billNo + QStringLiteral(" - Supplier Bill No. was Already Exists. Please Check once..."), title});
    if (o.perSupplier && partyId > 0 &&
        c.Scalar(sql + QStringLiteral(" AND Act_Id = ?"), {billNo, ownDocId, partyId}).toInt() > 0)
        out.push_back({billNo + QStringLiteral(" - Supplier Bill No. was Already Exists to this Supplier. Please Check once..."),
                       title});
    return out;
}

} // namespace documents
