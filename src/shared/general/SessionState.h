#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QString>

// Session state read across the whole program.  The start-up, company open
// and login set it; everything else reads it.  Tests set and reset it through
// tests/support.

// Connections: info, core, the open company's year, the VAT returns database.
extern db::ConnectionPtr gInfoConn;
extern db::ConnectionPtr gCoreConn;
extern db::ConnectionPtr gCompanyConn;
extern db::ConnectionPtr gVatConn;

// 1: the main program; 2: the second edition (its own folders and titles).
extern int gEdition;

extern QString gCompanyId;
extern QString gCompanyName;
extern QString gFinYear;          // the year's first calendar year, "2018"
extern QDate gFyStart;
extern QDate gFyEnd;
extern QDate gLoginDate;
extern int gUserId;
extern QString gUserType;
extern QString gUserName;
extern QString gDataLocation;     // the data folder, with a trailing separator
extern QString gFyDataLocation;   // the data folder of the open year
extern int gDbType;               // 0 embedded files, 1 database server

// Company options that the shared helpers read.
extern bool gCurrencyFormat;      // Indian digit grouping
extern int gRateDecimals;
extern int gPcsDecimals;
extern QString gRateFormat;       // "00" .. "0000000"
extern QString gPcsFormat;
extern bool gViewModesOn;
extern int gBranchesOn;        // 1: branch-wise transactions

// The pick-list results.
extern int gSelectedId;
extern QString gSelectedCode;
extern QString gSelectedName;
extern int gSelectedIcId;

namespace session {
// Back to the state of a program that has just started.
void ResetSessionState();
}
