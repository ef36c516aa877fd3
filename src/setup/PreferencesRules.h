#pragma once
#include "platform/db/Connection.h"
#include "shared/lists/PickListQuery.h"
#include <QString>
#include <vector>

// The behaviour of the preferences window between loading and saving that
// needs no widgets: the Quick Info help lines, the tab captions and focus,
// the e-mail user name, and the lists the window fills.
namespace prefs {

// The Quick Info line of a control ("OPT_CREDIT(1)" for a button of a
// group); hasText false for a control that leaves the line as it is.  An
// empty text with hasText true clears the line.
struct QuickInfoText {
    bool hasText = false;
    int tab = -1;
    QString text;
};
QuickInfoText QuickInfo(const QString& control);
// The controls that carry a Quick Info text, in tab order.
QStringList QuickInfoControls();

// "Company Default Preferences of " + the tab's caption from its third
// character on + " Tab".
QString TabCaption(const QString& tabCaption);
// The control that takes the focus on arriving on a tab (tabs 1..5; tab 0
// takes its selected scheduling button, tabs 6 and 7 none).
QString TabFocusControl(int tab);

// The user name of a mail address: the part before its first "@"; the
// current name when the address has no "@".
QString MailUserName(const QString& address, const QString& current);

// The account groups under the asset and liability main groups, for the
// default Sundry Debtors and Creditors picks.
lists::PickQuery DefaultGroupPickQuery();

// The label templates offered as the default barcode type.
struct BarcodeTemplate {
    int id = 0;
    QString title;
};
struct BarcodeTemplates {
    bool ok = true;
    QString error;
    std::vector<BarcodeTemplate> rows;
};
BarcodeTemplates LoadBarcodeTemplates(db::Connection& conn);

} // namespace prefs
