#include "shared/lists/ListGlobals.h"

QString gBranchCaption;
QString gBranchName;
QDate gFindFromDate;
QDate gFindToDate;

namespace lists {
void ResetListGlobals()
{
    gBranchCaption.clear();
    gBranchName.clear();
    gFindFromDate = gFindToDate = QDate();
}
} // namespace lists
