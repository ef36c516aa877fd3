#include "shared/lists/ui/mdlFill.h"
#include "shared/general/SessionState.h"
#include "shared/lists/TreeRows.h"
#include "shared/lists/ui/clsAccFilling.h"
#include "shared/lists/ui/clsInvFilling.h"
#include "shared/lists/ui/TreeNodes.h"

#include <QComboBox>

namespace mdlFill {

void FillVans(QComboBox* combo, bool addEmpty)
{
    clsInvFilling().FillDataToCombo(QStringLiteral("SELECT Van_Name, Van_Id FROM Van ORDER BY Van_Name"), combo,
                                    addEmpty, 0, 0);
}

void FillSaleTypes(QComboBox* combo, bool addEmpty, int emptyValue)
{
    clsInvFilling().FillDataToCombo(
        QStringLiteral("SELECT Sale_Text, Sale_Type FROM SALE_TYPES WHERE Sale_Type <= 10 ORDER BY Sale_Type"), combo,
        addEmpty, emptyValue, 0);
}

void FillSalesmen(QComboBox* combo, bool addEmpty)
{
    clsInvFilling().FillDataToCombo(
        QStringLiteral("SELECT SalesMan_Name, Salesman_Id FROM SALESMEN ORDER BY SalesMan_Name"), combo, addEmpty, 0, 0);
}

void FillStockPoints(QComboBox* combo, bool addEmpty, int spId)
{
    clsInvFilling().FillDataToCombo(QStringLiteral("SELECT Sp_Name, Sp_Id FROM Stk_Point ORDER BY Sp_Name"), combo,
                                    addEmpty, 0, spId);
}

void FillBranches(QComboBox* combo, bool withAll)
{
    const QList<lists::ComboRow> rows = lists::BranchRows(*gCompanyConn, withAll);
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    for (const lists::ComboRow& r : rows)
        combo->addItem(r.text, r.id);
    combo->blockSignals(blocked);
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

void FillItemGroupsTree(QTreeWidget* tree, bool mCatagery, const QStringList& iTypes, int inNotIn, bool fillOnlyGroups,
                        bool expandAll, bool displayAllItems)
{
    treenodes::Fill(tree, lists::ItemGroupRows(*gCompanyConn, mCatagery, iTypes, inNotIn, fillOnlyGroups,
                                               displayAllItems, expandAll));
}

void FillAreasTree(QTreeWidget* tree) { treenodes::Fill(tree, lists::AreaRows(*gCompanyConn)); }

void FillSalesmenTree(QTreeWidget* tree, bool checkBoxes)
{
    treenodes::SetCheckBoxes(tree, checkBoxes);
    treenodes::Fill(tree, lists::SalesmanRows(*gCompanyConn));
}

void FillBatchTree(QTreeWidget* tree) { treenodes::Fill(tree, lists::BatchRows(*gCompanyConn)); }

void FillAccountGroupsTree(QTreeWidget* tree) { clsAccFilling().FillAccountGroups_Tv(tree); }

void FillCustomersTree(const QString& partyKind, QTreeWidget* tree, bool accTypeAlso)
{
    clsAccFilling().FillCustomers_Tv(partyKind, tree, accTypeAlso);
}

void SelectItem(QTreeWidget* tree, bool checkItem, const QList<qint64>& icIds)
{
    clsInvFilling().SelectItem(tree, checkItem, icIds);
}

void SelectItemGroup(QTreeWidget* tree, bool checkItem, int category, const QList<qint64>& grpIds)
{
    clsInvFilling().SelectItemGroup(tree, checkItem, category, grpIds);
}

void FindParty(QTreeWidget* tree, const QStringList& accTypes, const QList<qint64>& custIds)
{
    clsInvFilling().FindParty(tree, accTypes, custIds);
}

void FindSalesman(QTreeWidget* tree) { clsInvFilling().FindSmen(tree); }

void FindSerialNo(QTreeWidget* tree) { clsInvFilling().FindSerialNo_Tracking(tree); }

} // namespace mdlFill
