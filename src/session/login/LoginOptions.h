#pragma once
#include "session/gst/GstSeeding.h" // gGSTOn, gGSTApplyDate
#include "session/company/CompanyOptions.h"
#include <QDateTime>
#include <QList>
#include <QString>

// The company options that the login brings into the session, after the
// company open's own.  They are rows of the one options table (loaded with
// it, each falling back to its own default), read by about thirty parts of
// the program.  Flags are 0 for off; values above 1 are kept as stored.

extern int gTouchPanel;                  // 1: the touch-screen launcher opens after login
extern int gShowVatRateChangeMenu;       // the Tools entry "Change VAT Rate": 0 hidden, other shown, -1 left as it is
extern int gSuppressMinusSalePrint;
extern int gCheckDupSupBillNo;
extern int gOpBalDrCrColumns;
extern int gCheckDupSupBillNoPerSupplier;
extern int gCardModeUsesNameTran;
extern int gActNameInOrders;
extern int gPrintPartyOutstanding;
extern int gPrintPartyCode;
extern int gPrintCopiesOn;
extern QString gCopyCaption1;
extern QString gCopyCaption2;
extern QString gCopyCaption3;
extern QString gCopyCaption4;
extern QString gCopyCaption5;
extern int gDiscAmtMrpLessRate;
extern int gCashBookContras;
extern int gLockUserBackDate;            // users other than user 1 work with today's date
extern int gLedgerDesignedReport;
extern int gTransportOn;
extern int gDayBookByDateAndName;
extern int gSegmentFieldsOn;
extern int gPrintUserName;
extern int gNetSaleRateBox;
extern int gActNameInDCs;
extern int gPrintOutstandingExclBill;
extern int gPcsRateCheckBox;
// gRateDecimals (SessionState.h): 0 reads as 2.
// UPdateMaximum_From_Join: gUpdateMaxFromJoin (clsCompany.h).
extern int gStopBillNegStock;
extern QString gEmailAddr;
extern QString gEmailPassword;           // secret: only for the mail sender
extern QString gEmailServer;
extern QString gEmailPort;
extern int gEmailSSL;
extern int gModeKeyAdminOnly;            // only user 1 changes the view mode by hot key on documents
extern QString gSmsDomain;
extern QString gSmsSenderId;
extern QString gSmsUser;
extern QString gSmsPassword;             // secret: only for the SMS sender and the mobile-app export
extern int gLineChargePostOff;
extern int gPrintBillPrinted;
extern int gCheckMaxDiscount;
extern int gCheckSalesSeries;
extern int gChequeAmountOn;
extern int gItemSearchByCode;
extern int gItemSpecialRates;
extern int gDayWiseBackupMenu;
extern int gAutoCompleteOn;
extern int gItemMeasurement;
extern int gLabelHideRsCaption;
extern int gVehRemindDays[5];            // insurance, fitness, general permit, national permit, road tax
extern int gDefaultDebtorsActId;
extern int gDefaultCreditorsActId;
extern int gAmtLessRateAsDisc;
extern int gQtyDefaultOneOff;
extern int gMultiDiscountOn;
extern int gCheckListDesigned;
extern int gChequeReminderOn;
extern QString gVat5Commodity;
extern QString gVat145Commodity;
extern int gInclusiveLessDiffCalc;
extern int gPrintInvNo;
extern int gItemListClosingStock;
extern int gVarnagiriOn;
extern int gPlumberOn;
extern int gLabelNumberFormatOff;
extern int gItemPackForward;
extern int gRecOutstandingDesigned;
extern int gMobileAppOn;
extern int gPrintAadharPan;
extern int gImeiListInIssues;
extern int gItemDiscount2;
extern int gPrintSalesExempt;
extern int gGSTFlag;                     // the stored GST flag of the company
extern int gPrintCompanyTown;
extern int gPrintPartyAddress;
extern int gPrintContactPerson;
extern int gPrintShipment;
extern int gSerialToEdit;
extern int gNoImeiQty;
extern int gAmtEquationType;
extern int gPrintAreaName;
extern int gNoDocAuditCopy;
extern int gItemListRackNo;
extern int gCheckDuesOn;
extern int gPrintWaybill;
// gPcsDecimals (SessionState.h).
extern int gDelvDateOutward;
extern int gRegisterReportFormat;
extern int gPrintPartyState;
extern int gPrintDelvDateAdvance;
extern int gBillDelConfirm;              // 1: deleting a bill asks for the password again


namespace login {

// The option rows, in the order of reading; the options table takes them
// after the company open's own.
QList<options::Option> LoginOptionRows();

// Adds the login's option rows to the options table (once, however often it
// is called) and points the shared readers of login options (item search by
// code) at their globals.  Called when the session is wired, before the
// first company opens.
void BindSession();

// GST applies to a login when the company's GST flag is above 0, the apply
// date lies in 2017 or later and the login date is on or after it.
bool GstApplies(int gstFlag, const QDate& applyDate, const QDate& loginDate);

// What the login does with the options once the company is open: the VAT
// rate change menu, the vehicle reminders (transport on) and the GST data
// seeding (gAfterLoginHook) when GST applies.  companyOpen: the company of
// this login was opened.
void Get_SysPrms(bool companyOpen);

} // namespace login
