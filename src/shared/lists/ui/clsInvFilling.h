#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

// Fillers of combo boxes and trees, the Find pickers of check-box trees and
// the document-kind tree.  Stateless: callers make one for a call.  Every
// query runs on gCompanyConn; a database error reaches the caller.
class clsInvFilling {
public:
    // Refills a combo from a query whose first column is the text and whose
    // second (when there is one) is the entry's id (else 0).  An empty first
    // entry carries emptyValue.  D_value 0 selects the first entry; any other
    // value the first entry (the empty one included) carrying it, or none.
    void FillDataToCombo(const QString& Sql, QComboBox* OCmb, bool EmptyFirstItem = false, int EmptyValue = 0,
                         int D_value = 0, const QVariantList& params = {});

    // Refills a tree from a query of id, text, parent id and an unused
    // column (see lists::DataTreeRows for the keys).
    void FillDataToTree(QTreeWidget* Tv, const QString& SQry, int NodeImage = 0, int SellImage = 0,
                        bool ExpandAll = true, const QVariantList& params = {});

    // Racks and the items on them (lists::RackRows).
    void FillRackNoTreeview(QTreeWidget* Tv, bool ExpandAll = false);

    // The item picker: the item pick list over the items (every item, or
    // the status filter's; only icIds when given).  The chosen item's node
    // ("GI" + id) is selected, ticked when CheckItem, its ancestors ticked,
    // expanded and focused.  Without a tree it only sets gSelectedIcId.
    void SelectItem(QTreeWidget* Tv, bool CheckItem, const QList<qint64>& Icids = {});
    // The group picker ("Select Group"): Category 0 every row of Groups, 1
    // groups, other categories.  The chosen group's node ("GG" + id) is
    // selected, ticked when CheckItem, and expanded.
    void SelectItemGroup(QTreeWidget* Tv, bool CheckItem, int Category, const QList<qint64>& Grpids = {});
    // The party picker: parties of the given kinds (all when empty), among
    // custIds when given.  Ticks the first node whose key from its third
    // character is the chosen account's id and brings it into view.
    void FindParty(QTreeWidget* TV_View, const QStringList& AccType = {}, const QList<qint64>& Custids = {});
    // The salesman picker, as FindParty over the salesmen.
    void FindSmen(QTreeWidget* TV_View);
    // The serial-number picker over the report period gFindFromDate ..
    // gFindToDate: ticks the first node whose text is the chosen number
    // (case does not count).
    void FindSerialNo_Tracking(QTreeWidget* TV_View);

    // The document register's tree of kinds (lists::MainDocTypeRows).  An
    // empty tree is reported; returns true when the tree has a node, the
    // first one then selected.
    bool FillMainDocTypes(int mTrnType, QTreeWidget* acctree, int mIconIndex = 2, int Tt_Status = 0);

private:
    static void CheckParents(QTreeWidgetItem* node);
    static void TickIdNode(QTreeWidget* tree, qint64 id);
};
