#pragma once

// Windows that the general helper class opens by name from the window
// registry (the windows belong to later subsystems).
namespace clsGeneralWindows {

// "Tab Options in Transactions" (frmPOSOptions) for a document type: its
// Tran_Id property is set and it is shown modally.  A program without that
// window says so.
void POSOptions(int Tran_Id);

} // namespace clsGeneralWindows
