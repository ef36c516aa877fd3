#pragma once
#include "setup/OptionsRecord.h"

// Saving and applying the company's preferences.
namespace prefs {

struct SaveResult {
    bool ok = false;
    QString error;          // why nothing was saved
    bool gstDateSaved = false;
};

// Writes every field of the record into the company's Sysprm row and the
// signatory into optset, in one transaction: either all is stored or
// nothing.  A company without its Sysprm row is refused.  Then, when
// gstDate is valid, the GST start date goes into the core database (shared
// by every company) and into gGSTApplyDate.
SaveResult SavePreferences(db::Connection& company, db::Connection* core, const OptionsRecord& r,
                           const QDate& gstDate = {});

// Makes saved options effective at once: reloads the company's options
// (the menus that follow them with them), keeping the values that wait for
// the next login (GST in use, the back-date lock).  When the valuation
// method changed, starts the stock costing through the "CalculateStockCost"
// service once that is registered.  Returns true when the costing ran.
bool ApplySavedOptions(int oldValuation, int newValuation);

} // namespace prefs
