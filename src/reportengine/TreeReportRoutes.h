#pragma once
#include "platform/db/Connection.h"
#include "reportengine/ClsRptParams.h"

#include <QString>
#include <QVariantMap>
#include <functional>

// What the tree report window runs for drill-down and Refresh, by the report
// id of its record.  The window runs the result: a report routine through
// the window registry (by report id), a document in its entry window, or a
// message.  Nothing here opens a window or changes the source record.
namespace treeroutes {

struct ReportRun {
    int reportId = 0;     // the report routine to run (0: none)
    QVariantMap args;     // its arguments by the routine's own names, with
                          // "Objparams" (a new record) and "optscreen" 0
    int documentId = 0;   // > 0: open this document instead
    QString message;      // an information message instead of a run
    bool expandNode = false; // a group row: open it in the tree
    // 55306: the window asks which report; Yes runs this one, No altRun.
    bool askSalesOrExpenses = false;
    int altReportId = 0;
    QVariantMap altArgs;

    bool Empty() const { return reportId == 0 && documentId <= 0 && message.isEmpty() && !expandNode; }
};

// The drill-down of a row: rowKey is the row's indx (the node key without
// its "A"), zoomValue the row's zoom column.  Reads account categories and
// group members on conn (none: account rows drill nowhere).  An unknown report id, a key that does not read as
// the report needs, or a failing read gives an empty run.
ReportRun ZoomRun(db::Connection* conn, const ClsRptParams& p, const QString& rowKey, double zoomValue);

// The refresh of a report: the routine of the record's report id with every
// switch the record holds, so the refreshed report is the same report.
// An unknown id or a record without id gives an empty run.
ReportRun RefreshRun(const ClsRptParams& p);

// Whether the user may run the report: its task is the report id.  The
// default asks UserTasks for the logged-in user (user 1 always may).
using RightCheck = std::function<bool(int reportId)>;
bool MayRun(int reportId, const RightCheck& check = {});

} // namespace treeroutes
