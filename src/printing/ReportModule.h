#pragma once
#include <QString>
#include <QVariantMap>

// The company heading of designed reports and the hand-over of finished
// text reports.
namespace ReportModule {

// Sets the report parameters "cname" and "cadd" (the open company's name and
// one-line address, both empty texts when the company prints no company
// information) and "head" (the heading exactly as given).
void SetReportHeader(QVariantMap& params, const QString& heading);
QString GetCompanyName();
QString GetCompanyAddress();

} // namespace ReportModule
