#pragma once
#include "shared/lists/TreeRows.h"
#include <QList>
#include <QString>

class QIcon;
class QTreeWidget;
class QTreeWidgetItem;

// How the shared trees keep their nodes in a QTreeWidget: each node's key
// (prefix + record id) and tag in data roles of column 0; a tree whose
// "checkBoxes" property is set gives every node a check box.
namespace treenodes {

constexpr int kKeyRole = 0x0100 + 1;   // Qt::UserRole + 1
constexpr int kTagRole = 0x0100 + 2;
constexpr int kImageRole = 0x0100 + 3; // image index in the caller's image list

QString Key(const QTreeWidgetItem* item);
QVariant Tag(const QTreeWidgetItem* item);

// Turns check boxes on or off for the tree and every node in it.
void SetCheckBoxes(QTreeWidget* tree, bool on);
bool HasCheckBoxes(const QTreeWidget* tree);

// The tree's image list: a node of image n (from 1) shows icon n.
void SetImageList(QTreeWidget* tree, const QList<QIcon>& icons);

// Clears the tree and adds the rows in order, each under the node of its
// parent key.  A row whose parent is not in the rows goes to the top level
// rather than being lost; a key that comes again is skipped.
void Fill(QTreeWidget* tree, const QList<lists::NodeRow>& rows);

// The node of a key, or null.
QTreeWidgetItem* Find(const QTreeWidget* tree, const QString& key);
// Every node in tree order (parents before their children).
QList<QTreeWidgetItem*> AllNodes(const QTreeWidget* tree);

bool IsChecked(const QTreeWidgetItem* item);
void SetChecked(QTreeWidgetItem* item, bool on);

} // namespace treenodes
