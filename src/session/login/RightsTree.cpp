#include "session/login/RightsTree.h"
#include "shared/general/mdlGeneral.h"

#include <QHash>

namespace usersecurity {

namespace {
const QStringList kSingleRight = {QStringLiteral("Allow")};
const QStringList kEntryRights = {QStringLiteral("New"), QStringLiteral("Edit"), QStringLiteral("delete"),
                                  QStringLiteral("Print")};

// The right words of a page by its module: company, stock and financial
// pages carry Allow, masters and activities New, Edit, delete, Print; any
// other module takes the words of the page before it.
QStringList WordsOfModule(int moduleId, const QStringList& previous)
{
    switch (moduleId) {
    case 1:
    case 4:
    case 5:
        return kSingleRight;
    case 2:
    case 3:
        return kEntryRights;
    default:
        return previous;
    }
}
} // namespace

int FlagOfWord(const QString& word)
{
    if (word == QLatin1String("New") || word == QLatin1String("Allow"))
        return 1;
    if (word == QLatin1String("Edit"))
        return 2;
    if (word == QLatin1String("delete"))
        return 3;
    if (word == QLatin1String("Print"))
        return 4;
    return 0;
}

RightsTree RightsTree::Build(db::Connection& core)
{
    RightsTree t;
    db::Recordset rs = core.OpenRecordset(QStringLiteral(
        "SELECT Module_Id AS node_id, Module_Name AS node_name, Module_Id AS module_id, 1 AS lvl, 1 AS ord FROM Modules "
        "UNION ALL "
        "SELECT p.DD_ID, p.DD_Name, p.Module_Id, 2, COALESCE(p.Scr_Status, 0) FROM ddp_page p "
        "JOIN Modules m ON m.Module_Id = p.Module_Id "
        "ORDER BY 3, 4, 5, 1"));
    QStringList previous;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int moduleId = rs.GetInt(QStringLiteral("module_id"));
        if (rs.GetInt(QStringLiteral("lvl")) == 1) {
            RightsModule m;
            m.moduleId = moduleId;
            m.name = rs.GetString(QStringLiteral("node_name"));
            t.modules << m;
            continue;
        }
        if (t.modules.isEmpty() || t.modules.last().moduleId != moduleId)
            continue; // ordered by module: a page follows its module's row
        RightsPage p;
        p.ddId = rs.GetInt(QStringLiteral("node_id"));
        p.name = rs.GetString(QStringLiteral("node_name"));
        p.words = WordsOfModule(moduleId, previous);
        previous = p.words;
        for (int i = 0; i < p.words.size(); ++i)
            p.leaves << false;
        t.modules.last().pages << p;
    }
    return t;
}

void RightsTree::ClearTicks()
{
    for (RightsModule& m : modules) {
        m.ticked = false;
        for (RightsPage& p : m.pages) {
            p.ticked = false;
            for (bool& l : p.leaves)
                l = false;
        }
    }
}

void RightsTree::TickModule(int m, bool on)
{
    RightsModule& mod = modules[m];
    mod.ticked = on;
    for (int p = 0; p < mod.pages.size(); ++p)
        TickPage(m, p, on);
}

void RightsTree::TickPage(int m, int p, bool on)
{
    RightsPage& page = modules[m].pages[p];
    page.ticked = on;
    for (bool& l : page.leaves)
        l = on;
}

void RightsTree::TickLeaf(int m, int p, int leaf, bool on)
{
    modules[m].pages[p].leaves[leaf] = on;
}

std::pair<int, int> RightsTree::FindPage(int ddId) const
{
    for (int m = 0; m < modules.size(); ++m)
        for (int p = 0; p < modules[m].pages.size(); ++p)
            if (modules[m].pages[p].ddId == ddId)
                return {m, p};
    return {-1, -1};
}

void RightsTree::Load(db::Connection& core, int uid, const QString& cid)
{
    ClearTicks();
    db::Recordset rs;
    try {
        rs = core.OpenRecordset(
            QStringLiteral("SELECT task_id, opt1, opt2, opt3, opt4 FROM tasks WHERE user_id = ? AND cid = ?"), {uid, cid});
    } catch (const db::DbError&) {
        return; // an unreadable table grants nothing
    }
    QHash<int, std::pair<int, int>> pages;
    for (int m = 0; m < modules.size(); ++m)
        for (int p = 0; p < modules[m].pages.size(); ++p)
            pages.insert(modules[m].pages[p].ddId, {m, p});
    for (; !rs.Eof(); rs.MoveNext()) {
        const auto it = pages.constFind(int(mdlGeneral::NullToNum(rs.Field(0))));
        if (it == pages.constEnd())
            continue; // not a page of the tree
        RightsModule& mod = modules[it->first];
        RightsPage& page = mod.pages[it->second];
        mod.ticked = true;
        page.ticked = true;
        for (int i = 0; i < page.words.size(); ++i) {
            const int flag = FlagOfWord(page.words[i]);
            page.leaves[i] = flag > 0 && mdlGeneral::NullToNum(rs.Field(flag)) != 0;
        }
    }
}

QList<PageGrant> RightsTree::Grants() const
{
    QList<PageGrant> out;
    for (const RightsModule& m : modules)
        for (const RightsPage& p : m.pages) {
            if (!p.ticked)
                continue;
            PageGrant g;
            g.taskId = p.ddId;
            bool any = false;
            for (int i = 0; i < p.words.size(); ++i) {
                if (!p.leaves[i])
                    continue;
                any = true;
                if (const int flag = FlagOfWord(p.words[i]))
                    g.opt[flag - 1] = true;
            }
            if (any)
                out << g;
        }
    return out;
}

void WriteRights(db::Connection& core, int uid, const QStringList& cids, const QList<PageGrant>& grants,
                 const QDate& from, const QDate& to)
{
    std::vector<QVariantList> rows;
    for (const QString& cid : cids) {
        core.Execute(QStringLiteral("DELETE FROM tasks WHERE user_id = ? AND cid = ?"), {uid, cid});
        for (const PageGrant& g : grants) {
            QVariantList r{cid, uid, g.taskId};
            for (bool f : g.opt)
                r << (f ? -1 : 0);
            r << QVariant(from) << QVariant(to);
            rows.push_back(r);
        }
    }
    if (!rows.empty())
        core.InsertRows(QStringLiteral("tasks"),
                        {QStringLiteral("cid"), QStringLiteral("user_id"), QStringLiteral("task_id"), QStringLiteral("opt1"),
                         QStringLiteral("opt2"), QStringLiteral("opt3"), QStringLiteral("opt4"), QStringLiteral("From_Date"),
                         QStringLiteral("To_Date")},
                        rows);
}

} // namespace usersecurity
