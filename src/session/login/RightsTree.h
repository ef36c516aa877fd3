#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The rights of one user in one company as a three-level tree: the modules of
// table Modules, their pages (ddp_page rows of a module), and one leaf per
// right word of a page.  The users window shows it with check boxes; this is
// the data behind it: building, propagating a tick, loading stored rights and
// turning the ticks into tasks rows.
namespace usersecurity {

// The tasks column (1 = opt1 .. 4 = opt4) of a right word; 0 for none.
int FlagOfWord(const QString& word);

struct RightsPage {
    int ddId = 0;
    QString name;
    QStringList words; // one leaf per word
    bool ticked = false;
    QList<bool> leaves; // ticks, one per word

    // "I" + DD_ID; a leaf's key adds its word ("I13206New").
    QString Key() const { return QStringLiteral("I") + QString::number(ddId); }
};

struct RightsModule {
    int moduleId = 0;
    QString name;
    bool ticked = false;
    QList<RightsPage> pages;

    QString Key() const { return QStringLiteral("G") + QString::number(moduleId); }
};

// One tasks row: a page and its four flags.
struct PageGrant {
    int taskId = 0;
    bool opt[4] = {false, false, false, false};
};

class RightsTree {
public:
    // The modules and their pages, nothing ticked, in one query.
    static RightsTree Build(db::Connection& core);

    QList<RightsModule> modules;

    // Unticks every node.
    void ClearTicks();

    // A tick made by the user: a module passes its state to its pages and
    // their leaves, a page to its leaves; a leaf changes only itself.
    void TickModule(int m, bool on);
    void TickPage(int m, int p, bool on);
    void TickLeaf(int m, int p, int leaf, bool on);

    // Replaces every tick by the stored rights of the user in the company:
    // each row ticks its page and module and sets each leaf by its flag (Null
    // unticks).  A row whose task is not a page of the tree is skipped.
    void Load(db::Connection& core, int uid, const QString& cid);

    // The rows to write: one per ticked page with at least one ticked leaf,
    // in tree order.
    QList<PageGrant> Grants() const;

    // The page of a DD_ID; {-1, -1} when there is none.
    std::pair<int, int> FindPage(int ddId) const;
};

// Replaces the user's tasks rows in each of the companies by the grants (the
// same rows in every company), dated from..to.  Companies not named keep
// their rows.  Runs in the caller's transaction.
void WriteRights(db::Connection& core, int uid, const QStringList& cids, const QList<PageGrant>& grants,
                 const QDate& from, const QDate& to);

} // namespace usersecurity
