#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QString>
#include <vector>

// The stock point and van masters (tables Stk_Point and VAN): listing,
// saving a new or renamed entry, and deleting an unused one.  The window
// ui/frmstockpoints is a view over these.
namespace setup {

enum class PointKind { StockPoint, Van };

// The texts and numbers that differ between the two masters.
struct PointTexts {
    QString caption, label;
    int taskId;
    QString alreadyExists, empty, inUseEnd, deleteEnd;
};
const PointTexts& TextsOf(PointKind k);

struct PointEntry {
    int id = 0;
    QString name;
};

struct PointResult {
    bool ok = false;
    QString message; // a refusal or failure, for a message box
    int id = 0;      // the entry saved
};

// Every entry in name order.
std::vector<PointEntry> ListPoints(db::Connection& conn, PointKind k);

// Whether the entry may be deleted at all (the default stock point 1 never).
bool IsProtected(PointKind k, int id);

// A new entry (editId 0) or a new name for an entry.  The name is stored as
// typed; a name of blanks only and a name that another entry has (as the
// database compares text) are refused.  A new id comes from the STK_POINT or
// VAN counter, reserved before the write.  Checks the New or Edit right.
PointResult SavePoint(db::Connection& conn, PointKind k, int editId, const QString& name, const QDate& entDate,
                      int userId);

// Deletes an entry that no document uses.  Refuses stock point 1 and an
// entry in use ("Sorry : '<name> ' has Transactions..."); checks the Delete
// right.  The caller has asked the user already.
PointResult DeletePoint(db::Connection& conn, PointKind k, int id);

} // namespace setup
