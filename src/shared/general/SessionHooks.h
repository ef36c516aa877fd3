#pragma once
#include <QString>
#include <functional>

// Company options and rights that the session loads and owns (its globals
// gArchiveOn, gDcOn, gItemStatFilter, gItemSearchByCode and the user's task
// rights) but that the shared helpers read.  Shared code sits below the
// session and cannot include its headers, so the session points these
// readers at its own globals when it starts.  A reader that was never set
// reads the open company's options row (Sysprm on gCompanyConn) itself, so
// the answers are right even before the session has bound them.
namespace sessionhooks {

struct ArchiveRange {
    bool on = false;
    QString from; // "dd/MMM/yyyy", empty when not set
    QString to;
};

// gArchiveOn, gArchiveFrom, gArchiveTo.
extern std::function<ArchiveRange()> archiveRange;
// gDcOn: 0 when delivery challans are switched off.
extern std::function<int()> dcOn;
// gItemStatusFilter: 255 lists every item, any other value only the items
// whose Itm_Stat is Null or equal to it.
extern std::function<int()> itemStatusFilter;
// gItemSearchByCode: non-zero makes the pick lists' filter boxes re-run the
// query with a contained-text condition.
extern std::function<int()> itemSearchByCode;
// gCloseDayBookOn: documents open from reports for administrators only.
extern std::function<bool()> closeDayBookOn;
// Whether the logged-in user may see documents of a document type
// (TTYPES.TT_ID).  Unset: every type.  Administrators are never asked.
extern std::function<bool(int ttId)> docTypeAllowed;

// The readers, falling back to the company's options row when unset.
ArchiveRange Archive();
int DcOn();
int ItemStatusFilter();
int ItemSearchByCode();
bool DocTypeAllowed(int ttId);
bool CloseDayBookOn();

// Clears every reader (tests, log off).
void Reset();

} // namespace sessionhooks
