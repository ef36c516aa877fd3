#include "shared/lists/ui/TreeSelcationUi.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/SessionState.h"
#include "shared/lists/TreeSelcation.h"
#include "shared/lists/ui/TreeNodes.h"

#include <QTreeWidget>

namespace TreeSelcation {

namespace {
QList<Node> Nodes(const QList<QTreeWidgetItem*>& items)
{
    QList<Node> out;
    out.reserve(items.size());
    for (const QTreeWidgetItem* it : items) {
        Node n;
        n.key = treenodes::Key(it);
        n.text = it->text(0);
        n.checked = treenodes::IsChecked(it);
        n.hasParent = it->parent() != nullptr;
        if (n.hasParent)
            n.parentText = it->parent()->text(0);
        out << n;
    }
    return out;
}
} // namespace

bool GetTreeSelection(QTreeWidget* tree, QString& groupList, QString& otherList, QString& otherCopy, QString& heading,
                      bool numericIds, QString& names, int markFlag)
{
    const QList<QTreeWidgetItem*> items = treenodes::AllNodes(tree);
    const Selection s = GetTreeSelection(Nodes(items), numericIds, heading, names);
    groupList = s.groupList;
    otherList = s.otherList;
    otherCopy = s.otherList;
    heading = s.heading;
    names = s.names;
    if (s.selectNode >= 0)
        tree->setCurrentItem(items[s.selectNode]);
    if (markFlag == 1 && !s.groupIds.isEmpty()) {
        try {
            MarkAccounts(*gCompanyConn, s.groupIds);
        } catch (const db::DbError& e) {
            MsgBox(QStringLiteral("The chosen accounts could not be marked for the report: ") + e.Description(),
                   vbExclamation);
            return false;
        }
    }
    return true;
}

QString CheckedTexts(QTreeWidget* tree) { return CheckedTexts(Nodes(treenodes::AllNodes(tree))); }

} // namespace TreeSelcation
