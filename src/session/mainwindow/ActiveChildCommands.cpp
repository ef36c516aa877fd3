#include "session/mainwindow/ActiveChildCommands.h"

#include <exception>

namespace childcmd {

const QStringList& All()
{
    static const QStringList names = {
        Find_Click, New_Click, Edit_Click, AnotherDoc_Click, Delete_Click, Cancel_Click, Select_Click,
        Options_Click, Cform_click, BillCheck_Click, BillVerified_Click, Preview_Click, Refresh_Click,
        Close_Click, Help_Click, cmdLedger, CollapseAll, ExpandAll, GetAccountSelection, GetVATAccountSelection,
        getcharges, Show_Analysis, DisplaySalorPur, DeleteRow, InsertRow, NextLevel, BackLevel, PreivewReport,
        PrintReport, GetAccountLedger, PreviewClicked, TextPrintClicked, ZoomClicked, ChangeselectionClicked,
        RefreshClicked, CloseClicked, Helpclicked,
    };
    return names;
}

Result Send(ActiveChildCommands* child, const QString& name, const QVariantList& args, QString* error)
{
    if (!child)
        return Result::NoActiveChild;
    try {
        return child->ChildCommand(name, args) ? Result::Done : Result::NotAnswered;
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromLocal8Bit(e.what());
        return Result::Failed;
    } catch (...) {
        if (error)
            *error = QStringLiteral("unknown failure");
        return Result::Failed;
    }
}

} // namespace childcmd
