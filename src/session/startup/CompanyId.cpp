#include "session/startup/CompanyId.h"

namespace company {

QString CompanyIdProblem(const QString& cid)
{
    if (cid.isEmpty())
        return QStringLiteral("Please enter the company id.");
    if (cid.size() > kCompanyIdMaxLength)
        return QStringLiteral("The company id '%1' is too long: at most %2 letters and digits.")
            .arg(cid.left(kCompanyIdMaxLength * 2))
            .arg(kCompanyIdMaxLength);
    for (const QChar ch : cid) {
        const ushort u = ch.unicode();
        const bool ok = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        if (!ok)
            return QStringLiteral("The company id '%1' may hold only letters and digits (no blanks, quotes or signs).")
                .arg(cid);
    }
    return {};
}

} // namespace company
