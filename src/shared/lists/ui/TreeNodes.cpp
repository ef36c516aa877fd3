#include "shared/lists/ui/TreeNodes.h"

#include <QHash>
#include <QIcon>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace treenodes {

QString Key(const QTreeWidgetItem* item) { return item ? item->data(0, kKeyRole).toString() : QString(); }
QVariant Tag(const QTreeWidgetItem* item) { return item ? item->data(0, kTagRole) : QVariant(); }

bool HasCheckBoxes(const QTreeWidget* tree) { return tree && tree->property("checkBoxes").toBool(); }

void SetCheckBoxes(QTreeWidget* tree, bool on)
{
    tree->setProperty("checkBoxes", on);
    for (QTreeWidgetItem* it : AllNodes(tree)) {
        if (on) {
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            if (!it->data(0, Qt::CheckStateRole).isValid())
                it->setCheckState(0, Qt::Unchecked);
        } else {
            it->setFlags(it->flags() & ~Qt::ItemIsUserCheckable);
            it->setData(0, Qt::CheckStateRole, QVariant());
        }
    }
}

void SetImageList(QTreeWidget* tree, const QList<QIcon>& icons)
{
    tree->setProperty("imageList", QVariant::fromValue(icons));
}

void Fill(QTreeWidget* tree, const QList<lists::NodeRow>& rows)
{
    const bool checks = HasCheckBoxes(tree);
    const QList<QIcon> icons = tree->property("imageList").value<QList<QIcon>>();
    const bool blocked = tree->blockSignals(true);
    tree->setUpdatesEnabled(false);
    tree->clear();
    QHash<QString, QTreeWidgetItem*> byKey;
    byKey.reserve(rows.size());
    std::vector<std::pair<QTreeWidgetItem*, const lists::NodeRow*>> made;
    made.reserve(size_t(rows.size()));
    for (const lists::NodeRow& r : rows) {
        if (byKey.contains(r.key))
            continue;
        auto* it = new QTreeWidgetItem(QStringList{r.text});
        it->setData(0, kKeyRole, r.key);
        if (r.tag.isValid())
            it->setData(0, kTagRole, r.tag);
        if (r.image > 0) {
            it->setData(0, kImageRole, r.image);
            if (r.image <= icons.size())
                it->setIcon(0, icons[r.image - 1]);
        }
        if (r.bold) {
            QFont f = it->font(0);
            f.setBold(true);
            it->setFont(0, f);
        }
        if (checks) {
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(0, Qt::Unchecked);
        }
        byKey.insert(r.key, it);
        made.emplace_back(it, &r);
    }
    // Attach in row order so that siblings keep the rows' order.
    QList<QTreeWidgetItem*> top;
    for (auto& [it, r] : made) {
        QTreeWidgetItem* parent = r->parentKey.isEmpty() ? nullptr : byKey.value(r->parentKey);
        // A parent inside the node's own subtree would make a loop: top level.
        for (QTreeWidgetItem* p = parent; p; p = p->parent())
            if (p == it) {
                parent = nullptr;
                break;
            }
        if (parent)
            parent->addChild(it);
        else
            top << it;
    }
    tree->addTopLevelItems(top);
    for (auto& [it, r] : made)
        if (r->expanded)
            it->setExpanded(true);
    tree->setUpdatesEnabled(true);
    tree->blockSignals(blocked);
}

QTreeWidgetItem* Find(const QTreeWidget* tree, const QString& key)
{
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        if ((*it)->data(0, kKeyRole).toString() == key)
            return *it;
    return nullptr;
}

QList<QTreeWidgetItem*> AllNodes(const QTreeWidget* tree)
{
    QList<QTreeWidgetItem*> out;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        out << *it;
    return out;
}

bool IsChecked(const QTreeWidgetItem* item) { return item && item->checkState(0) == Qt::Checked; }

void SetChecked(QTreeWidgetItem* item, bool on)
{
    if (!item)
        return;
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

} // namespace treenodes
