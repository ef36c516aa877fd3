#include "UsesQDateIncluded.h"
#include <QDate>

namespace probe {
QString DayText(const QDate& d) { return d.toString(QStringLiteral("d MMM, yyyy")); }
} // namespace probe
