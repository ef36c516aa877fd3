#pragma once
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <initializer_list>
#include <vector>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace setupui {

// A right-aligned row of buttons, as the set-up windows place them.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);

// The windows of the set-up area under the names the program registers
// them by.  open(parent, args) shows the window (modal ones modally, on the
// session's open connections) and returns what it hands back, or an
// invalid value.  Arguments and results by name:
//   frmnewc           MODIC (bool)
//   frmttypeopt       Scrn_type (0..2), inoutward (bool); mode 1: Ic_Id and
//                     rs (a list of maps SP_ID, sp_name, Stock, Ic_Id);
//                     modes 1 and 2 return gLineStockPointId
//   Si_New, So_New    the stock document type picker, inward or outward
//   Vo_NewEntry, frmVouchertypes   the voucher type picker
//   frmstockpoints    Vanstk (bool); mnustockpoints, mnuVanS: the two masters
//   Param_Ipm, mnuitemparams       the parameter list (not modal)
//   Frm_PM_new        edmode, Param_id, Single_param; returns the saved id
//   frm_Pm_Selection  mIc_id; returns the list (maps pm_id, pm_name,
//                     pm_type, pm_default, checked), invalid on Cancel
//   FRMPMVALUES       PIc_id, gItemParamValues; returns the line's text
//   frmsat            cinuse (bool); frmdelfy; FrmCloseDaybook
struct WindowEntry {
    QString name;
    std::function<QVariant(QWidget* parent, const QVariantMap& args)> open;
};
std::vector<WindowEntry> Windows();

} // namespace setupui

namespace setupui {
// Puts every window of Windows() into the window registry as an opener and,
// for those that hand a value back, as a service of the same name.
void RegisterWindows();
} // namespace setupui
