#include "shared/general/SessionState.h"

db::ConnectionPtr gInfoConn;
db::ConnectionPtr gCoreConn;
db::ConnectionPtr gCompanyConn;
db::ConnectionPtr gVatConn;
int gEdition = 1;
QString gCompanyId;
QString gCompanyName;
QString gFinYear;
QDate gFyStart;
QDate gFyEnd;
QDate gLoginDate;
int gUserId = 0;
QString gUserType;
QString gUserName;
QString gDataLocation;
QString gFyDataLocation;
int gDbType = 0;
bool gCurrencyFormat = true;
int gRateDecimals = 2;
int gPcsDecimals = 2;
QString gRateFormat = QStringLiteral("00");
QString gPcsFormat = QStringLiteral("00");
bool gViewModesOn = false;
int gBranchesOn = 0;
int gSelectedId = 0;
QString gSelectedCode;
QString gSelectedName;
int gSelectedIcId = 0;

namespace session {
void ResetSessionState()
{
    gInfoConn.reset();
    gCoreConn.reset();
    gCompanyConn.reset();
    gVatConn.reset();
    gEdition = 1;
    gCompanyId.clear();
    gCompanyName.clear();
    gFinYear.clear();
    gFyStart = gFyEnd = gLoginDate = QDate();
    gUserId = 0;
    gUserType.clear();
    gUserName.clear();
    gDataLocation.clear();
    gFyDataLocation.clear();
    gDbType = 0;
    gCurrencyFormat = true;
    gRateDecimals = gPcsDecimals = 2;
    gRateFormat = gPcsFormat = QStringLiteral("00");
    gViewModesOn = false;
    gBranchesOn = 0;
    gSelectedId = gSelectedIcId = 0;
    gSelectedCode.clear();
    gSelectedName.clear();
}
} // namespace session
