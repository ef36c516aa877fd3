#pragma once
#include <QString>
#include <functional>
#include <memory>

class ClsPreivew;
class ClsLedger;
struct ClsRptParams;

// Hand-over of finished reports to the report windows.  The windows library
// of this area sets the viewers at start-up (RegisterViewers); without them
// nothing is shown (tests, programs without windows).
namespace mdlOnscreen {

// Opens a run-time report viewer on a filled report definition.
using PreviewViewer = std::function<void(std::shared_ptr<ClsPreivew>)>;
// Opens the ledger-style report window on a loaded-to-be ledger.
struct LedgerWindowArgs {
    std::shared_ptr<ClsLedger> ledger;
    std::shared_ptr<ClsRptParams> params;
    QString caption;
    QString companyName;
    bool refreshVisible = false;
};
using LedgerViewer = std::function<void(const LedgerWindowArgs&)>;

void RegisterViewers(PreviewViewer preview, LedgerViewer ledger);

// The tree report window (registered by the area that builds it).
struct TreeWindowArgs {
    std::shared_ptr<ClsPreivew> prv;
    std::shared_ptr<ClsRptParams> params;
    QString caption;
    bool zoomFound = false;
    int reportId = 0;
    QString compName, compAddr;
    const void* rows = nullptr;   // the reports::DataSet shown (valid during the call)
    const void* lists = nullptr;  // the ColumnLists of the layout (valid during the call)
};
using TreeViewer = std::function<void(const TreeWindowArgs&)>;
void RegisterTreeViewer(TreeViewer viewer);
bool ShowTreeWindow(const TreeWindowArgs& args);
bool HasLedgerViewer();
void ShowLedgerWindow(const LedgerWindowArgs& args);

// Hands a filled report definition on.  showViewer 1 opens a viewer on it
// (so does a missing definition: the viewer then works on an empty one, and
// showViewer becomes 1); any other value opens nothing.  The caller's
// reference is cleared in every case.
void ShowPreview(std::shared_ptr<ClsPreivew>& definition, int& showViewer);

// "," lists to "|" lists, as the run-time report builder reads them.
QString BarList(const QString& commaList);

} // namespace mdlOnscreen
