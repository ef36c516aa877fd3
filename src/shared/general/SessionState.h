#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QString>

// Session state read across the whole program.  The start-up, company open
// and login set it; everything else reads it.  Tests set and reset it through
// tests/support.

// Every session global of this level, once: X(type, name, {the value it has
// when nothing is open}, Session or Company).  The declarations, the
// definitions and the resets are made from it.  Company values are forgotten
// when a company closes; session values last until log off.
//   gInfoConn, gCoreConn, gCompanyConn, gVatConn: info, core, the open
//     company's year, the VAT returns database.
//   gEdition: 1 the main program; 2 the second edition (its own folders and
//     titles).
//   gFinYear: the year's first calendar year, "2018".
//   gDataLocation: the data folder, with a trailing separator;
//     gFyDataLocation: the data folder of the open year.
//   gDbType: 0 embedded files, 1 database server.
//   gCurrencyFormat .. gBranchesOn: company options that the shared helpers
//     read (Indian digit grouping, decimals and patterns "00" .. "0000000",
//     view modes, 1: branch-wise transactions).
//   gSelected...: the pick-list results, for the callers that read them.
#define VJ_SHARED_SESSION_GLOBALS(X)                         \
    X(db::ConnectionPtr, gInfoConn, {}, Session)             \
    X(db::ConnectionPtr, gCoreConn, {}, Session)             \
    X(db::ConnectionPtr, gCompanyConn, {}, Company)          \
    X(db::ConnectionPtr, gVatConn, {}, Company)              \
    X(int, gEdition, {1}, Session)                             \
    X(QString, gCompanyId, {}, Company)                      \
    X(QString, gCompanyName, {}, Company)                    \
    X(QString, gFinYear, {}, Company)                        \
    X(QDate, gFyStart, {}, Company)                          \
    X(QDate, gFyEnd, {}, Company)                            \
    X(QDate, gLoginDate, {}, Session)                        \
    X(int, gUserId, {0}, Session)                              \
    X(QString, gUserType, {}, Session)                       \
    X(QString, gUserName, {}, Session)                       \
    X(QString, gDataLocation, {}, Session)                   \
    X(QString, gFyDataLocation, {}, Company)                 \
    X(int, gDbType, {0}, Company)                              \
    X(bool, gCurrencyFormat, {true}, Company)                  \
    X(int, gRateDecimals, {2}, Company)                        \
    X(int, gPcsDecimals, {2}, Company)                         \
    X(QString, gRateFormat, {QStringLiteral("00")}, Company)   \
    X(QString, gPcsFormat, {QStringLiteral("00")}, Company)    \
    X(bool, gViewModesOn, {false}, Company)                    \
    X(int, gBranchesOn, {0}, Company)                          \
    X(int, gSelectedId, {0}, Company)                          \
    X(QString, gSelectedCode, {}, Company)                   \
    X(QString, gSelectedName, {}, Company)                   \
    X(int, gSelectedIcId, {0}, Company)

#define VJ_DECLARE_GLOBAL(type, name, ...) extern type name;
VJ_SHARED_SESSION_GLOBALS(VJ_DECLARE_GLOBAL)

namespace session {
// Back to the state of a program that has just started.
void ResetSessionState();
// Forgets the values of the company that was open (the connection too).
void ResetCompanyState();
}
