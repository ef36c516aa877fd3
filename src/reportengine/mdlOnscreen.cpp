#include "reportengine/mdlOnscreen.h"

#include "reportengine/ClsLedger.h"
#include "reportengine/ClsPreivew.h"

namespace mdlOnscreen {

namespace {
PreviewViewer& Preview()
{
    static PreviewViewer fn;
    return fn;
}
LedgerViewer& Ledger()
{
    static LedgerViewer fn;
    return fn;
}
TreeViewer& Tree()
{
    static TreeViewer fn;
    return fn;
}
} // namespace

void RegisterTreeViewer(TreeViewer viewer) { Tree() = std::move(viewer); }

bool ShowTreeWindow(const TreeWindowArgs& args)
{
    if (!Tree())
        return false;
    Tree()(args);
    return true;
}

void RegisterViewers(PreviewViewer preview, LedgerViewer ledger)
{
    Preview() = std::move(preview);
    Ledger() = std::move(ledger);
}

bool HasLedgerViewer() { return bool(Ledger()); }

void ShowLedgerWindow(const LedgerWindowArgs& args)
{
    if (Ledger())
        Ledger()(args);
}

void ShowPreview(std::shared_ptr<ClsPreivew>& definition, int& showViewer)
{
    if (!definition) {
        showViewer = 1;
        definition = std::make_shared<ClsPreivew>();
    }
    if (showViewer == 1 && Preview())
        Preview()(definition);
    definition.reset();
}

QString BarList(const QString& commaList)
{
    QString s = commaList;
    return s.replace(',', '|');
}

} // namespace mdlOnscreen
