#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QTreeWidget;

// One routine per shared list: each fills its combo box or tree from the
// company database (gCompanyConn), or forwards to a picker.  Combo entries
// carry the record id as their data.
namespace mdlFill {

void FillVans(QComboBox* combo, bool addEmpty);
void FillSaleTypes(QComboBox* combo, bool addEmpty, int emptyValue = 0);
void FillSalesmen(QComboBox* combo, bool addEmpty);
// Selects the stock point spId (0: the first entry).
void FillStockPoints(QComboBox* combo, bool addEmpty, int spId = 0);
// "All Branches " (id 0) first when withAll, then the branches by name.
void FillBranches(QComboBox* combo, bool withAll);

// Item groups (mCatagery true) or categories with their items; see
// lists::ItemGroupRows.
void FillItemGroupsTree(QTreeWidget* tree, bool mCatagery, const QStringList& iTypes = {}, int inNotIn = 0,
                        bool fillOnlyGroups = false, bool expandAll = true, bool displayAllItems = false);
void FillAreasTree(QTreeWidget* tree);
// checkBoxes: the report option screens tick salesmen.
void FillSalesmenTree(QTreeWidget* tree, bool checkBoxes);
void FillBatchTree(QTreeWidget* tree);
void FillAccountGroupsTree(QTreeWidget* tree);
void FillCustomersTree(const QString& partyKind, QTreeWidget* tree, bool accTypeAlso);

// The pickers of clsInvFilling.
void SelectItem(QTreeWidget* tree, bool checkItem, const QList<qint64>& icIds = {});
void SelectItemGroup(QTreeWidget* tree, bool checkItem, int category, const QList<qint64>& grpIds = {});
void FindParty(QTreeWidget* tree, const QStringList& accTypes = {}, const QList<qint64>& custIds = {});
void FindSalesman(QTreeWidget* tree);
void FindSerialNo(QTreeWidget* tree);

} // namespace mdlFill
