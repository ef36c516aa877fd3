#pragma once
#include <QStringList>

namespace prefs {

// The commodity list of the two VAT class boxes of the preferences window.
const QStringList& VatCommodities();

} // namespace prefs
