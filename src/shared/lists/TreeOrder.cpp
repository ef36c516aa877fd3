#include "shared/lists/TreeOrder.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QSet>
#include <algorithm>

namespace lists {

TreeTable AccountsTree()
{
    TreeTable t;
    t.table = QStringLiteral("Accmst");
    t.idCol = QStringLiteral("Act_Id");
    t.tieCols = {QStringLiteral("Act_Name")};
    return t;
}

TreeTable AreasTree()
{
    TreeTable t;
    t.table = QStringLiteral("Areas");
    t.idCol = QStringLiteral("Area_Id");
    return t;
}

TreeTable SalesmenTree()
{
    TreeTable t;
    t.table = QStringLiteral("SALESMEN");
    t.idCol = QStringLiteral("Salesman_Id");
    return t;
}

TreeTable CostCentresTree()
{
    TreeTable t;
    t.table = QStringLiteral("APM_MASTER");
    t.idCol = QStringLiteral("apm_id");
    return t;
}

TreeTable ItemGroupsTree()
{
    TreeTable t;
    t.table = QStringLiteral("Groups");
    t.idCol = QStringLiteral("Grp_Id");
    t.levelCol = QStringLiteral("Rec_index");
    t.indexCol.clear();
    t.orderCol = QStringLiteral("Rec_Order");
    t.topLevel = 1;
    return t;
}

// ------------------------------------------------------------------ image

namespace {
int CompareValues(const QVariant& a, const QVariant& b)
{
    const bool an = a.isNull() || !a.isValid();
    const bool bn = b.isNull() || !b.isValid();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1); // Null first, as both engines sort it ascending here
    const bool aText = a.typeId() == QMetaType::QString;
    const bool bText = b.typeId() == QMetaType::QString;
    if (aText || bText)
        return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}
} // namespace

TreeImage TreeImage::Load(db::Connection& conn, const TreeTable& t, bool lockRows)
{
    TreeImage img;
    img.m_table = t;
    QStringList cols = {t.idCol, t.higherCol, t.levelCol.isEmpty() ? QStringLiteral("0") : t.levelCol,
                        t.indexCol.isEmpty() ? QStringLiteral("0") : t.indexCol, t.orderCol};
    cols += t.tieCols;
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(cols.join(QStringLiteral(", ")), t.table);
    if (lockRows && conn.IsPostgres())
        sql += QStringLiteral(" FOR UPDATE");
    db::Recordset rs = conn.OpenRecordset(sql);
    img.m_rows.reserve(size_t(rs.RecordCount()));
    for (; !rs.Eof(); rs.MoveNext()) {
        TreeRow r;
        const QVariant id = rs.Field(0);
        if (id.isNull())
            continue; // a row without an id cannot be placed or written
        r.id = id.toLongLong();
        const QVariant h = rs.Field(1);
        r.higherNull = h.isNull();
        r.higher = r.higherNull ? 0 : h.toLongLong();
        r.level = rs.Field(2).toInt();
        r.index = rs.Field(3).toInt();
        const QVariant o = rs.Field(4);
        r.orderNull = o.isNull();
        r.order = r.orderNull ? 0 : o.toInt();
        for (int i = 0; i < t.tieCols.size(); ++i)
            r.ties << rs.Field(5 + i);
        if (img.m_pos.contains(r.id))
            continue; // a duplicated id: the first row stands for it
        img.m_pos.insert(r.id, int(img.m_rows.size()));
        img.m_rows.push_back(std::move(r));
    }
    img.m_read = img.m_rows;
    return img;
}

const TreeRow* TreeImage::Find(qint64 id) const
{
    const auto it = m_pos.constFind(id);
    return it == m_pos.constEnd() ? nullptr : &m_rows[size_t(*it)];
}

bool TreeImage::Less(const TreeRow& a, const TreeRow& b) const
{
    if (m_table.indexCol.isEmpty()) {
        if (a.order != b.order)
            return a.order < b.order;
    } else if (a.index != b.index) {
        return a.index < b.index;
    }
    for (int i = 0; i < a.ties.size() && i < b.ties.size(); ++i) {
        const int c = CompareValues(a.ties[i], b.ties[i]);
        if (c != 0)
            return c < 0;
    }
    return a.id < b.id;
}

void TreeImage::SortSiblings(QList<qint64>& ids) const
{
    std::stable_sort(ids.begin(), ids.end(), [this](qint64 x, qint64 y) { return Less(*Find(x), *Find(y)); });
}

QList<qint64> TreeImage::Children(qint64 parent) const
{
    QList<qint64> out;
    for (const TreeRow& r : m_rows)
        if (!r.higherNull && r.higher == parent && r.id != parent)
            out << r.id;
    SortSiblings(out);
    return out;
}

QList<qint64> TreeImage::Subtree(qint64 id) const
{
    QList<qint64> out;
    if (!Find(id))
        return out;
    QHash<qint64, QList<qint64>> kids;
    for (const TreeRow& r : m_rows)
        if (!r.higherNull && r.higher != r.id)
            kids[r.higher] << r.id;
    QSet<qint64> seen;
    std::vector<qint64> stack{id};
    while (!stack.empty()) {
        const qint64 cur = stack.back();
        stack.pop_back();
        if (seen.contains(cur))
            continue; // a cycle below the row
        seen.insert(cur);
        out << cur;
        QList<qint64> c = kids.value(cur);
        SortSiblings(c);
        for (auto it = c.crbegin(); it != c.crend(); ++it)
            stack.push_back(*it);
    }
    return out;
}

bool TreeImage::IsWithin(qint64 id, qint64 ancestor) const
{
    QSet<qint64> seen;
    const TreeRow* r = Find(id);
    while (r && !seen.contains(r->id)) {
        if (r->id == ancestor)
            return true;
        seen.insert(r->id);
        if (r->higherNull || r->higher == 0)
            return false;
        r = Find(r->higher);
    }
    return false;
}

bool TreeImage::CheckParent(qint64 id, qint64 parent, QString* why) const
{
    auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    if (!Find(id))
        return fail(QStringLiteral("The record %1 is not in %2.").arg(id).arg(m_table.table));
    if (parent != 0 && !Find(parent))
        return fail(QStringLiteral("The record %1 is not in %2.").arg(parent).arg(m_table.table));
    if (parent != 0 && IsWithin(parent, id))
        return fail(QStringLiteral("A record cannot be placed under itself or under one of its own members."));
    return true;
}

void TreeImage::SetDepths(qint64 id, qint64 parent)
{
    if (m_table.levelCol.isEmpty())
        return;
    const TreeRow* p = parent == 0 ? nullptr : Find(parent);
    const int base = p ? p->level + 1 : m_table.topLevel;
    const QList<qint64> sub = Subtree(id);
    QHash<qint64, int> depth;
    depth.insert(id, base);
    for (qint64 s : sub) {
        TreeRow& r = m_rows[size_t(m_pos.value(s))];
        if (s != id)
            depth.insert(s, depth.value(r.higher) + 1);
        r.level = depth.value(s);
    }
}

bool TreeImage::Place(qint64 id, qint64 parent, int position, QString* why)
{
    if (!CheckParent(id, parent, why))
        return false;
    const TreeRow* row = Find(id);
    const qint64 oldParent = row->higher;
    const bool oldNull = row->higherNull;

    TreeRow& me = m_rows[size_t(m_pos.value(id))];
    if (!m_table.indexCol.isEmpty()) {
        // The new siblings in their order, without the row; the row goes in
        // at position.
        QList<qint64> sibs = Children(parent);
        sibs.removeAll(id);
        if (position < 0 || position > sibs.size())
            position = int(sibs.size());
        sibs.insert(position, id);
        for (int i = 0; i < sibs.size(); ++i)
            m_rows[size_t(m_pos.value(sibs[i]))].index = i + 1;
    }
    me.higher = parent;
    me.higherNull = false;

    // The old siblings close the gap.
    if (!m_table.indexCol.isEmpty() && !oldNull && oldParent != parent) {
        const QList<qint64> old = Children(oldParent);
        for (int i = 0; i < old.size(); ++i)
            m_rows[size_t(m_pos.value(old[i]))].index = i + 1;
    }
    SetDepths(id, parent);
    return true;
}

int TreeImage::SubtreeEnd(qint64 id) const
{
    int end = 0;
    if (id == 0) {
        for (const TreeRow& r : m_rows)
            end = std::max(end, r.order);
        return end;
    }
    const QList<qint64> sub = Subtree(id);
    const QSet<qint64> members(sub.cbegin(), sub.cend());
    for (const TreeRow& r : m_rows)
        if (members.contains(r.id) || (!r.higherNull && members.contains(r.higher)))
            end = std::max(end, r.order);
    return end;
}

int TreeImage::OpenGapAfter(qint64 parent)
{
    const int end = SubtreeEnd(parent);
    if (end != 0)
        for (TreeRow& r : m_rows)
            if (r.order > end)
                ++r.order;
    return end + 1;
}

bool TreeImage::MoveAfter(qint64 id, qint64 parent, QString* why)
{
    if (!CheckParent(id, parent, why))
        return false;
    const QList<qint64> block = Subtree(id);
    const int g = Find(id)->order;
    const int l = SubtreeEnd(id);
    // The parent's end as it stands with the row still in its old place: a
    // row moved up to an ancestor goes after the ancestor's whole run.
    const int v = SubtreeEnd(parent);
    int n = 1;
    for (const TreeRow& r : m_rows)
        n += (r.order >= g && r.order <= l) ? 1 : 0;
    const QSet<qint64> members(block.cbegin(), block.cend());
    for (TreeRow& r : m_rows) {
        if (members.contains(r.id))
            r.order = v < g ? r.order - (g - v - 1) : r.order + (v - g + 1);
        else if (r.order > v && (r.order < g || r.order > l))
            r.order += n;
    }
    TreeRow& me = m_rows[size_t(m_pos.value(id))];
    me.higher = parent;
    me.higherNull = false;
    SetDepths(id, parent);
    return true;
}

void TreeImage::Renumber()
{
    QHash<qint64, QList<qint64>> kids;
    for (const TreeRow& r : m_rows) {
        if (!r.higherNull && r.higher != r.id)
            kids[r.higher] << r.id;
    }
    // Siblings are sorted before the orders are cleared: without an index
    // column they follow the orders as read.
    for (auto it = kids.begin(); it != kids.end(); ++it)
        SortSiblings(it.value());
    for (TreeRow& r : m_rows)
        r.order = 0;
    // Iterative walk: each row is numbered once, so a cycle (which the top
    // level never reaches) cannot make it loop.
    QSet<qint64> seen;
    const QList<qint64> top = kids.value(0);
    std::vector<qint64> stack(top.crbegin(), top.crend());
    int counter = 0;
    while (!stack.empty()) {
        const qint64 cur = stack.back();
        stack.pop_back();
        if (seen.contains(cur))
            continue;
        seen.insert(cur);
        m_rows[size_t(m_pos.value(cur))].order = ++counter;
        const QList<qint64> c = kids.value(cur);
        for (auto it = c.crbegin(); it != c.crend(); ++it)
            stack.push_back(*it);
    }
    for (TreeRow& r : m_rows)
        r.orderNull = false;
}

int TreeImage::Save(db::Connection& conn)
{
    struct Change {
        qint64 id;
        QVariantList values;
    };
    // Which columns changed at all decides the shape of the batch.
    bool higherChanged = false, levelChanged = false, indexChanged = false;
    std::vector<size_t> changed;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const TreeRow& n = m_rows[i];
        const TreeRow& o = m_read[i];
        const bool h = n.higher != o.higher || n.higherNull != o.higherNull;
        const bool l = !m_table.levelCol.isEmpty() && n.level != o.level;
        const bool x = !m_table.indexCol.isEmpty() && n.index != o.index;
        const bool r = n.order != o.order || n.orderNull != o.orderNull;
        if (h || l || x || r)
            changed.push_back(i);
        higherChanged |= h;
        levelChanged |= l;
        indexChanged |= x;
    }
    if (changed.empty())
        return 0;

    QStringList sets, names = {QStringLiteral("id")};
    if (higherChanged) {
        names << QStringLiteral("h");
        sets << m_table.higherCol + QStringLiteral(" = vj_v.h");
    }
    if (levelChanged) {
        names << QStringLiteral("l");
        sets << m_table.levelCol + QStringLiteral(" = vj_v.l");
    }
    if (indexChanged) {
        names << QStringLiteral("x");
        sets << m_table.indexCol + QStringLiteral(" = vj_v.x");
    }
    names << QStringLiteral("o");
    sets << m_table.orderCol + QStringLiteral(" = vj_v.o");

    const QString one = QLatin1Char('(') + QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                        QLatin1Char(')');
    const size_t perBatch = 500;
    db::Transaction tr(conn);
    for (size_t start = 0; start < changed.size(); start += perBatch) {
        const size_t end = std::min(changed.size(), start + perBatch);
        QStringList values;
        QVariantList params;
        for (size_t k = start; k < end; ++k) {
            const TreeRow& r = m_rows[changed[k]];
            values << one;
            params << r.id;
            if (higherChanged)
                params << r.higher;
            if (levelChanged)
                params << r.level;
            if (indexChanged)
                params << r.index;
            params << r.order;
        }
        conn.Execute(QStringLiteral("WITH vj_v(%1) AS (VALUES %2) UPDATE %3 SET %4 FROM vj_v WHERE %3.%5 = vj_v.id")
                         .arg(names.join(QLatin1Char(',')), values.join(QLatin1Char(',')), m_table.table,
                              sets.join(QStringLiteral(", ")), m_table.idCol),
                     params);
    }
    tr.Commit();
    m_read = m_rows;
    return int(changed.size());
}

// ------------------------------------------------------------ operations

int RenumberTree(db::Connection& conn, const TreeTable& t)
{
    db::Transaction tr(conn);
    TreeImage img = TreeImage::Load(conn, t, true);
    img.Renumber();
    img.Save(conn);
    tr.Commit();
    int reached = 0;
    for (int i = 0; i < img.Size(); ++i)
        reached += img.At(i).order > 0 ? 1 : 0;
    return reached;
}

bool PlaceNode(db::Connection& conn, const TreeTable& t, qint64 id, qint64 parent, int position, QString* why)
{
    db::Transaction tr(conn);
    TreeImage img = TreeImage::Load(conn, t, true);
    if (!img.Place(id, parent, position, why))
        return false; // the guard rolls back (nothing was written)
    img.Renumber();
    img.Save(conn);
    tr.Commit();
    return true;
}

QList<qint64> CollectSubtree(db::Connection& conn, const TreeTable& t, qint64 id)
{
    return TreeImage::Load(conn, t).Subtree(id);
}

} // namespace lists

namespace InventoryModule {

void RenumberTree(const QString& table, const QString& idCol, const QString& orderCol)
{
    lists::TreeTable t;
    t.table = table;
    t.idCol = idCol;
    t.indexCol = orderCol;
    lists::RenumberTree(*gCompanyConn, t);
}

int CountTranTypes(int inward)
{
    QVariant v = gCompanyConn->Scalar(QStringLiteral("SELECT COUNT(*) AS result FROM TTYPES WHERE Inward = ?"), {inward});
    return int(mdlGeneral::Round(mdlGeneral::NullToNum(v), 0));
}

} // namespace InventoryModule
