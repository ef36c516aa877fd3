#pragma once
#include <QDate>
#include <QString>

// The same header including what it uses: the header check passes it.
namespace probe {
QString DayText(const QDate& d);
} // namespace probe
