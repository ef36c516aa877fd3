#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QList>
#include <QString>

// Item groups ("G") and companies, brands or manufacturers ("C"): two trees
// in the one table Groups, with an address row per company in Group_Adr.
// The checks, the save (a new node or a moved subtree keeps the depth-first
// Rec_Order run over both kinds) and the delete, without a window.
namespace masters {

// Task of the group and company master (New, Edit, Delete rights).
constexpr int kGroupsTask = 210;
// The pre-defined group, never deleted.
constexpr int kPredefinedGroup = 1;
// A parent at this depth or deeper takes no children.
constexpr int kGroupMaxDepth = 5;

struct GroupRecord {
    int id = 0;
    QString name;
    QString shortName;
    QString behave = QStringLiteral("G"); // "G" group, "C" company
    int parent = 0;                        // 0: the top level
    int trdType = 0;                       // 1 first, 0 second (groups only)
    int chrgSet = 0;
    double wsDiscount = 0;
    double rsDiscount = 0;
    QString direct = QStringLiteral(" "); // "D" direct, "S" sub, " " neither
    double printOrder = 0;
    QString strdPack;
    // Company nodes only.
    QString address, rep, am, phone;
    bool hasAddress = false; // a Group_Adr row was read
    int depth = 1;           // rec_index as read
    int order = 0;           // Rec_Order as read
    bool IsCompany() const { return behave.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0; }
};

// One node of a tree, in Rec_Order order.
struct ItemGroupNode {
    int id = 0;
    int parent = 0;
    int depth = 1;
    QString name;
};

struct GroupChoice {
    int id = 0; // 0: the blank top-level entry
    QString name;
};

// The nodes of one kind (Grp_Id > 0), parents first.
QList<ItemGroupNode> LoadGroupTree(db::Connection& conn, bool groupView);
// False when the node is not there.
bool LoadGroup(db::Connection& conn, int id, GroupRecord& out);

// Parent candidates of a node: the blank top-level entry, then the
// top-level nodes of the kind by name; never the edited node itself nor
// anything below it (editingId 0 for a new node).
QList<GroupChoice> ParentChoices(db::Connection& conn, bool groupView, int editingId = 0);
// Charge sets: a blank entry (0), then the sets by name.
QList<GroupChoice> ChargeSetChoices(db::Connection& conn);

// A refused entry: the message and the field that gets the focus.
enum class GroupField { None, Parent, Name, Short };
struct GroupCheck {
    QString message;
    GroupField field = GroupField::None;
    bool Ok() const { return message.isEmpty(); }
};

// " Maximum Level is Reached. ..." for a parent at depth 5 or deeper, else
// empty.
QString ParentDepthRefusal(db::Connection& conn, int parentId);
// The checks of OK in their order: empty name, empty short name, a name or
// short name that another node of either kind has (rec.id is the edited
// node, 0 for a new one).
GroupCheck CheckGroup(db::Connection& conn, const GroupRecord& rec);

struct GroupSaveResult {
    bool ok = false;
    int id = 0;
    QString message; // why it failed
};

// Saves a new node (rec.id 0: the id is reserved before the transaction) or
// an edited one.  A new node goes right after its parent's subtree; an
// edited node that gets another parent moves there with its subtree.  One
// transaction, serialised between desktops; a failure rolls back.  Runs no
// check: the caller ran CheckGroup.
GroupSaveResult SaveGroup(db::Connection& conn, const GroupRecord& rec, int userId, const QDate& today);

// Why a node may not be deleted, before any lock: the pre-defined group,
// a node with children, a node that items (as group or company) or a
// discount structure name.  Empty when it may go.
QString GroupDeleteRefusal(db::Connection& conn, int id);

// The Delete command: refusals, the edit lock "Grp'" + id, the question,
// then one transaction that removes the address and the node.  Every
// message goes through MsgBox, never inside the transaction.  True when
// deleted.
bool DeleteGroup(db::Connection& conn, int id);

// The edit lock key of a node.
QString GroupLockKey(int id);

} // namespace masters
