#pragma once
#include <QString>

// Uses QDate without including it.  Alone this header compiles: "class
// QDate" declares probe::QDate, a class of its own, so that the source file
// below means another function than the one declared.  The header check
// must refuse it.
namespace probe {
QString DayText(const class QDate& d);
} // namespace probe
