#pragma once
#include <QString>
#include <QVariant>
#include <functional>

class QWidget;

// The window registry: the one way an earlier part of the program reaches a
// later one without including its headers.  Each windows library registers
// its entries from its RegisterWindows(), which the program calls at start;
// the main window, report lines, pick lists and document saves then open,
// create or call them by name.  A menu entry is enabled only while the
// window it opens is registered.
//
// Names are matched without regard to case ("GETBILLTOBILLADJ" is found as
// "GetBilltoBillAdj").  Registering a name again replaces its entry.
//
// What a name can stand for:
//   opener   - public variables in, the window shown (modal or not is the
//              opener's business): "frmAbout", "OpenStockDocument",
//              "frmReceipts", "RptOptions".
//   factory  - a new widget that the caller drives itself (the item pick
//              list, filled and shown by the picker).
//   service  - a named call to a later level that returns a value
//              ("GetBilltoBillAdj").  Arguments and result are variants.
//   print    - a print service, by name.
// And by report id:
//   report routine - produces report <id> (Refresh, drill-down).
//   report options - the option window of report <id> (Change Selection).
//
// Example, in a windows library:
//   registry::RegisterOpener("frmAbout", [](const registry::Vars&) {
//       frmAbout f(QApplication::activeWindow()); f.exec(); });
//   registry::RegisterService("GetBilltoBillAdj", [](const QVariantMap& a) {
//       return QVariant(AdjustBills(a.value("DocId").toInt())); });
// and in the caller:
//   registry::Open("frmAbout");
//   const QVariant v = registry::Call("GetBilltoBillAdj", {{"DocId", id}});
namespace registry {

using Vars = QVariantMap;
using Opener = std::function<void(const Vars& vars)>;
using Factory = std::function<QWidget*(QWidget* parent)>;
using Service = std::function<QVariant(const QVariantMap& args)>;

// Openers.  Open runs the opener with the variables; false (nothing done)
// when none is registered under the name.  What the opener throws reaches
// the caller.
void RegisterOpener(const QString& name, Opener fn);
bool Open(const QString& name, const Vars& vars = {});
bool HasOpener(const QString& name);

// Factories.  Create gives a new widget (owned by parent, or by the caller
// when parent is null), or null when none is registered.
void RegisterFactory(const QString& name, Factory fn);
QWidget* Create(const QString& name, QWidget* parent = nullptr);
bool HasFactory(const QString& name);

// Named services.  Call gives the service's value, or an invalid variant
// when none is registered.
void RegisterService(const QString& name, Service fn);
QVariant Call(const QString& name, const QVariantMap& args = {});
bool HasService(const QString& name);

// Print services.
void RegisterPrintService(const QString& name, Service fn);
QVariant Print(const QString& name, const QVariantMap& args = {});
bool HasPrintService(const QString& name);

// Report routines and report option windows, by report id.  RunReport and
// OpenReportOptions return false when nothing is registered for the id.
void RegisterReportRoutine(int reportId, Opener fn);
bool RunReport(int reportId, const Vars& vars = {});
bool HasReportRoutine(int reportId);
void RegisterReportOptions(int reportId, Opener fn);
bool OpenReportOptions(int reportId, const Vars& vars = {});
bool HasReportOptions(int reportId);

// Whether anything (opener, factory, service or print service) is
// registered under the name.
bool IsRegistered(const QString& name);
// Forgets every entry under the name, of every kind.
void Unregister(const QString& name);
void UnregisterReport(int reportId);
// Forgets everything (tests).
void Clear();

} // namespace registry
