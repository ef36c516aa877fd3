#pragma once
#include <QDate>

// GST for the session, and the GST data that a login adds to the company and
// core databases.

// 1 when GST is in use for the session, 0 otherwise (see gst::SwitchGST).
extern int gGSTOn;
// The date from which GST applies (the core database's settings); the zero
// date (30/Dec/1899) until it has been read.
extern QDate gGSTApplyDate;

namespace gst {

// GST is on when the company option is set, the apply date lies in 2017 or
// later, and the login date is on or after it.
bool GSTApplies(double gstOption, const QDate& applyDate, const QDate& loginDate);

// Reads gGSTApplyDate from the core database (gCoreConn); a missing or
// unreadable value leaves the earlier one.  Returns true when it read one.
bool LoadGSTApplyDate();

// The GST switch: reads the company option Sysprm.GST (gCompanyConn) and
// sets gGSTOn for the login date.  Returns gGSTOn != 0.
bool SwitchGST(const QDate& loginDate);

// What the login runs at session start: reads the apply date, decides GST for
// the login date and, when it is on, brings the GST data up to date
// (RunSeeding).  The second edition decides but seeds nothing.  Returns
// gGSTOn != 0.
bool SeedIfDue(const QDate& loginDate);

// The seeding sequence, each step skipped when gGSTOn is 0.  Each step that
// fails shows its own message and the sequence goes on with the next.
void RunSeeding();

// The steps, in the order of the sequence.  Those that add rows write each
// of their blocks once (see GstBlock.h); they return false after a failure,
// which they have shown in an information box titled with their name.
bool Insert_GST_Sale_Types();
bool Insert_GSTAccounts_From_Sale_Types();
bool Insert_GST_DDP_Obj_NewFields();
bool GST_Insert_NewTtypes();
bool Insert_New_DDP_Cols_NewRows();
// Parties (accounts and bill parties) without a GSTIN are marked
// unregistered (GSTTaxType 2); a party with a GSTIN keeps its type.
bool Update_UnRegisted_isGSTINEmpty();
// Offers the GSTR-1 section "List of Documents issued" (errors pass silently).
void OfferDocsSection();
bool Insert_GSTR2_Rows();
bool Insert_GSTR4_Rows();

// Back to the state of a program that has just started.
void ResetGSTState();

} // namespace gst
