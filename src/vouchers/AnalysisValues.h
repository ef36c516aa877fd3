#pragma once
#include "platform/db/Connection.h"
#include <QList>
#include <QPair>
#include <QString>

// A voucher line's split over analysis parameters, kept with the line as
// "id,value,id,value" (values plain numbers: no grouping, no trailing zeros).
namespace vouchers {

struct AnalysisPair {
    int apmId = 0;
    QString value;  // as typed; empty: no value
};

QList<AnalysisPair> ParseAnalysisValues(const QString& text);
// One pair per entry with a number, in order; empty when none has one.
QString BuildAnalysisValues(const QList<AnalysisPair>& pairs);
// The sum of the entries that are numbers.
double SumAnalysisValues(const QList<AnalysisPair>& pairs);
// Empty when the split adds up to the line amount (in paise), else the message.
QString CheckAnalysisSplit(const QList<AnalysisPair>& pairs, double lineAmount);

// The leaf parameters open to the account (its own and those of every
// account), by name.
struct AnalysisParameter {
    int apmId = 0;
    QString name;
};
QList<AnalysisParameter> ListAnalysisParameters(db::Connection& conn, int accNo);

} // namespace vouchers
