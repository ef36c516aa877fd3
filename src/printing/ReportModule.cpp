#include "printing/ReportModule.h"

#include "session/company/clsCompany.h"
#include "session/company/CompanyOptions.h"
#include "shared/general/SessionState.h"

namespace ReportModule {

void SetReportHeader(QVariantMap& params, const QString& heading)
{
    const bool noCompany = gNoCompanyHeader != 0;
    params.insert(QStringLiteral("cname"), noCompany ? QString() : gCompanyName);
    params.insert(QStringLiteral("cadd"), noCompany ? QString() : gCompanyAddress);
    params.insert(QStringLiteral("head"), heading);
}

QString GetCompanyName() { return gCompanyName; }
QString GetCompanyAddress() { return gCompanyAddress; }

} // namespace ReportModule
