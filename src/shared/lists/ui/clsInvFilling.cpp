#include "shared/lists/ui/clsInvFilling.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"
#include "shared/general/WindowRegistry.h"
#include "shared/lists/DocKinds.h"
#include "shared/lists/ListGlobals.h"
#include "shared/lists/PickListQuery.h"
#include "shared/lists/TreeRows.h"
#include "shared/lists/ui/ItemPickList.h"
#include "shared/lists/ui/SelectAcnt_SSF.h"
#include "shared/lists/ui/TreeNodes.h"

#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QTreeWidget>
#include <memory>

void clsInvFilling::FillDataToCombo(const QString& Sql, QComboBox* OCmb, bool EmptyFirstItem, int EmptyValue,
                                    int D_value, const QVariantList& params)
{
    db::Recordset rs = gCompanyConn->OpenRecordset(Sql, params);
    const bool blocked = OCmb->blockSignals(true);
    OCmb->clear();
    if (EmptyFirstItem)
        OCmb->addItem(QString(), EmptyValue);
    const bool withId = rs.FieldCount() > 1;
    for (; !rs.Eof(); rs.MoveNext())
        OCmb->addItem(mdlGeneral::NullToStr(rs.Field(0)), withId ? rs.Field(1) : QVariant(0));
    OCmb->blockSignals(blocked);
    if (OCmb->count() == 0)
        return;
    if (D_value == 0) {
        OCmb->setCurrentIndex(0);
        return;
    }
    for (int i = 0; i < OCmb->count(); ++i) {
        const QVariant d = OCmb->itemData(i);
        if (!d.isNull() && d.toLongLong() == D_value) {
            OCmb->setCurrentIndex(i);
            return;
        }
    }
    OCmb->setCurrentIndex(-1);
}

void clsInvFilling::FillDataToTree(QTreeWidget* Tv, const QString& SQry, int NodeImage, int SellImage, bool ExpandAll,
                                   const QVariantList& params)
{
    Q_UNUSED(SellImage); // the selected node is drawn by the view
    treenodes::Fill(Tv, lists::DataTreeRows(*gCompanyConn, SQry, params, ExpandAll, NodeImage));
}

void clsInvFilling::FillRackNoTreeview(QTreeWidget* Tv, bool ExpandAll)
{
    Q_UNUSED(ExpandAll);
    treenodes::Fill(Tv, lists::RackRows(*gCompanyConn));
}

// --------------------------------------------------------------- pickers

void clsInvFilling::CheckParents(QTreeWidgetItem* node)
{
    for (QTreeWidgetItem* p = node ? node->parent() : nullptr; p; p = p->parent())
        treenodes::SetChecked(p, true);
}

namespace {
// The item pick list of the item side, shown modally with the statement.
// False when the program has none.
bool ShowItemPickList(const lists::Statement& st, QWidget* parent, const QString& caption, int packCol)
{
    std::unique_ptr<QWidget> w(registry::Create(kItemPickListName, parent));
    auto* list = dynamic_cast<ItemPickList*>(w.get());
    auto* dlg = qobject_cast<QDialog*>(w.get());
    if (!list || !dlg) {
        MsgBox(QStringLiteral("The item list is not available in this program."), vbInformation);
        return false;
    }
    if (packCol >= 0)
        list->SetPackCol(packCol);
    if (!caption.isEmpty())
        dlg->setWindowTitle(caption);
    list->FillGrid(st.sql, st.params);
    dlg->exec();
    return true;
}
} // namespace

void clsInvFilling::SelectItem(QTreeWidget* Tv, bool CheckItem, const QList<qint64>& Icids)
{
    const lists::Statement st = lists::ItemPickStatement(gCompanyConn->dialect(), Icids);
    gSelectedIcId = 0;
    QPointer<QTreeWidget> tree(Tv);
    if (!ShowItemPickList(st, Tv ? Tv->window() : nullptr, {}, 1))
        return;
    if (!tree || gSelectedIcId <= 0)
        return;
    QTreeWidgetItem* node = treenodes::Find(tree, QStringLiteral("GI%1").arg(gSelectedIcId));
    if (!node)
        return;
    tree->setCurrentItem(node);
    if (CheckItem)
        treenodes::SetChecked(node, true);
    CheckParents(node);
    node->setExpanded(true);
    tree->scrollToItem(node);
    tree->setFocus();
}

void clsInvFilling::SelectItemGroup(QTreeWidget* Tv, bool CheckItem, int Category, const QList<qint64>& Grpids)
{
    const lists::Statement st = lists::GroupPickStatement(Category, Grpids);
    gSelectedIcId = 0;
    QPointer<QTreeWidget> tree(Tv);
    if (!ShowItemPickList(st, Tv ? Tv->window() : nullptr, QStringLiteral("Select Group"), -1))
        return;
    if (!tree || gSelectedIcId == 0)
        return;
    if (gSelectedIcId == -1)
        gSelectedIcId = 0;
    QTreeWidgetItem* node = treenodes::Find(tree, QStringLiteral("GG%1").arg(gSelectedIcId));
    if (!node)
        return;
    tree->setCurrentItem(node);
    if (CheckItem)
        treenodes::SetChecked(node, true);
    node->setExpanded(true);
    tree->scrollToItem(node);
}

void clsInvFilling::TickIdNode(QTreeWidget* tree, qint64 id)
{
    const QString want = QString::number(id);
    for (QTreeWidgetItem* n : treenodes::AllNodes(tree)) {
        if (treenodes::Key(n).mid(2) == want) {
            treenodes::SetChecked(n, true);
            tree->scrollToItem(n);
            return;
        }
    }
}

void clsInvFilling::FindParty(QTreeWidget* TV_View, const QStringList& AccType, const QList<qint64>& Custids)
{
    QPointer<QTreeWidget> tree(TV_View);
    SelectAcnt_SSF dlg(TV_View ? TV_View->window() : nullptr);
    dlg.SearchType = 0;
    if (!dlg.FillGrid(lists::PartyPickQuery(AccType, Custids)))
        return;
    dlg.exec();
    if (tree && gSelectedId > 0)
        TickIdNode(tree, gSelectedId);
}

void clsInvFilling::FindSmen(QTreeWidget* TV_View)
{
    QPointer<QTreeWidget> tree(TV_View);
    SelectAcnt_SSF dlg(TV_View ? TV_View->window() : nullptr);
    dlg.SearchType = 1;
    if (!dlg.FillGrid(lists::SalesmanPickQuery()))
        return;
    dlg.exec();
    if (tree && gSelectedId > 0)
        TickIdNode(tree, gSelectedId);
}

void clsInvFilling::FindSerialNo_Tracking(QTreeWidget* TV_View)
{
    QPointer<QTreeWidget> tree(TV_View);
    gSelectedName.clear();
    SelectAcnt_SSF dlg(TV_View ? TV_View->window() : nullptr);
    dlg.SearchType = 5;
    dlg.myRptID = 15001;
    if (!dlg.FillGrid(lists::SerialNoPickQuery(gFindFromDate, gFindToDate)))
        return;
    dlg.exec();
    if (!tree || gSelectedName.isEmpty())
        return;
    for (QTreeWidgetItem* n : treenodes::AllNodes(tree)) {
        if (n->text(0).compare(gSelectedName, Qt::CaseInsensitive) == 0) {
            treenodes::SetChecked(n, true);
            tree->scrollToItem(n);
            return;
        }
    }
}

// ------------------------------------------------------ document kinds

bool clsInvFilling::FillMainDocTypes(int mTrnType, QTreeWidget* acctree, int mIconIndex, int Tt_Status)
{
    treenodes::Fill(acctree, lists::MainDocTypeRows(*gCompanyConn, mTrnType, mIconIndex, Tt_Status));
    if (acctree->topLevelItemCount() == 0) {
        MsgBox(lists::kNoDocTypesMessage, vbInformation);
        return false;
    }
    acctree->setCurrentItem(acctree->topLevelItem(0));
    return true;
}
