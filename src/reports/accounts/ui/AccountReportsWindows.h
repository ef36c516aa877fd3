#pragma once

// Registers the account books as the report routines of their report ids
// (Refresh and drill-down of the report windows); called once at start.
namespace accountsui {
void RegisterAccountReports();
} // namespace accountsui
