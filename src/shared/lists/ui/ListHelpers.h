#pragma once
#include "platform/db/Connection.h"
#include <QString>
#include <QVariant>

class QComboBox;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// Filling and searching list boxes and combo boxes, and the check-box helpers
// of trees and lists.  An entry's record id is its Qt::UserRole data.
namespace mdlGeneral {

// Clears the control and adds, for each row of the query (on gCompanyConn,
// or on conn), the field in column textCol as an entry, with the field in
// column dataCol as its id unless dataCol is -1.  A row whose text is Null
// adds nothing.  blankFirst puts an empty entry (without an id) first.  The
// first entry is selected.
void FillListFromSQL(const QString& sql, QComboBox* list, int textCol, int dataCol, bool blankFirst,
                     const QVariantList& params = {});
void FillListFromSQL(const QString& sql, QListWidget* list, int textCol, int dataCol, bool blankFirst,
                     const QVariantList& params = {});
void FillListFromSQLConn(db::Connection& conn, const QString& sql, QComboBox* list, int textCol, int dataCol,
                         bool blankFirst, const QVariantList& params = {});
void FillListFromSQLConn(db::Connection& conn, const QString& sql, QListWidget* list, int textCol, int dataCol,
                         bool blankFirst, const QVariantList& params = {});

// The index of the first entry whose id is value (selected when select), or
// -1; with no match the first entry is selected whatever select says.
int ComboIndexByData(qint64 value, QComboBox* combo, bool select);
// The index of the first entry whose text is text exactly (case counts),
// selected when select, or -1 with the selection unchanged.
int ComboIndexByText(const QString& text, QComboBox* combo, bool select);

// Selects the first entry that matches: a whole number or a double is
// compared with the entries' ids, anything else as text with the entries'
// texts, both without surrounding blanks.  No match: unchanged.
void SelectListItem(QComboBox* list, const QVariant& value);
void SelectListItem(QListWidget* list, const QVariant& value);

// Selects the whole text of a text box, an editable combo box or a numeric
// text box, so that typing replaces it.
void SelectAllText(QWidget* box);

// The check handler of a tree picker: every node below node takes node's
// checked state; its parent and siblings keep theirs.
void Tv_Select(QTreeWidget* tree, QTreeWidgetItem* node);

} // namespace mdlGeneral

// The select-all toggles of the general helper class.  With a button, its
// caption decides and flips ("Select &All" -> all, caption "Select &None",
// font 8; anything else -> none, caption "Select &All", font 9); without
// one, selected decides.  An empty control is left alone and selected comes
// back.  Returns the state applied.
namespace clsGeneralLists {
bool Tv_SelectItems(QTreeWidget* tv, QPushButton* cmd, bool selected);
// Check-box list views (a QListWidget of checkable entries, or a flat
// QTreeWidget): "Select A&ll" also counts as all.
bool Lv_SelectItems(QListWidget* lv, QPushButton* cmd, bool selected);
bool Lv_SelectItems(QTreeWidget* lv, QPushButton* cmd, bool selected);
// Multi-select list boxes: only "Select &All" and "Select &None" flip (font
// unchanged); any other caption keeps its text and selected decides.  The
// current entry becomes the first.
bool List_SelectItems(QListWidget* lst, QPushButton* cmd, bool selected);
} // namespace clsGeneralLists
