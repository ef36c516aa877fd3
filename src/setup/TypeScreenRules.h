#pragma once
#include "platform/db/Connection.h"
#include "shared/lists/PickListQuery.h"

#include <QSet>
#include <QString>
#include <QStringList>

// The rules behind the parameter dialog and the type screen's groups and
// report-file lists.  Plain functions: a connection in, a value out.
namespace ttypes {

// The "O&K" checks of the parameter dialog, on the name as typed.
struct ParamNameCheck {
    QString message;        // empty: the name may be used
    bool selectAll = false; // the whole name is selected for retyping
    bool Ok() const { return message.isEmpty(); }
};
// A blank name, or the name of a fixed register field (Reg_Fixed.Rc_Name,
// compared without regard to case), is refused.  Other parameters of the
// type are not compared here; the type's save refuses duplicates.
ParamNameCheck CheckParameterName(db::Connection& c, const QString& name);

// Whether documents of the type hold a value for the parameter (its stable
// id, Ttype_Prm.Pid = PVALUES.PM_ID).  A parameter not saved yet (pid 0)
// holds none.
bool ParameterInUse(db::Connection& c, int ttId, int pid);

// The group ids of the tree (treeIds) that a TGroups value names, in any
// order, so a stored group stays ticked after the groups were reordered.
// Empty or "NO" ticks nothing; ids no longer in the tree are dropped.
QSet<QString> TickedGroups(const QString& tgroups, const QStringList& treeIds);
// TGroups of the ticked group ids (tree order): joined by ",", empty for none.
QString GroupsText(const QStringList& tickedIds);

// The report files a voucher kind offers for "Document": the file names of
// the report engine's layouts for receipts and payments
// (<assets>/layouts/accounts/reports) or for the other voucher kinds
// (<assets>/layouts/accounts/documents), by name.  Stock kinds, and a
// missing folder, give none.
QStringList VoucherReportFiles(const QString& kind, const QString& assetsFolder);

// "&Find Account": the income and expense accounts above the system
// accounts, for the account pick list.
lists::PickQuery PostingAccountPickQuery();

} // namespace ttypes
