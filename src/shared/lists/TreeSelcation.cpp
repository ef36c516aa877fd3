#include "shared/lists/TreeSelcation.h"

namespace TreeSelcation {

namespace {
qint64 LeadingNumber(const QString& s)
{
    int i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        ++i;
    while (i < s.size() && s[i].isDigit())
        ++i;
    return s.left(i).toLongLong();
}
} // namespace

Selection GetTreeSelection(const QList<Node>& nodes, bool numericIds, const QString& heading, const QString& names)
{
    Selection s;
    s.heading = heading;
    QStringList groups, others, quoted;
    QString t;
    for (int i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        if (!n.checked)
            continue;
        const QString rest = n.key.mid(2);
        const qint64 number = LeadingNumber(rest);
        const QString id = numericIds ? QString::number(number) : db::sql::Quote(rest);
        quoted << db::sql::Quote(n.text);
        if (n.key.startsWith(QLatin1String("GG"))) {
            if (groups.isEmpty()) {
                s.selectNode = i;
                t = n.text;
            }
            groups << id;
            s.groupIds << number;
        } else {
            if (others.isEmpty() && groups.isEmpty()) {
                s.selectNode = i;
                if (n.hasParent)
                    t = n.parentText;
            }
            others << id;
        }
    }
    s.groupList = groups.join(QLatin1Char(','));
    s.otherList = others.join(QLatin1Char(','));
    s.names = names;
    if (!quoted.isEmpty())
        s.names += quoted.join(QLatin1Char(','));

    const int g = int(groups.size()), o = int(others.size());
    if (g == 1 || o == 1)
        s.heading = QStringLiteral("Group / Item : ") + t;
    else if ((g > 1 || o > 1) && g + o < nodes.size())
        s.heading = QStringLiteral("Groups / Items : Selected");
    else if ((g > 1 || o > 1) && g + o == nodes.size())
        s.heading = QStringLiteral("Groups / Items : All");
    return s;
}

void MarkAccounts(db::Connection& conn, const QList<qint64>& ids)
{
    if (ids.isEmpty())
        return;
    QStringList s;
    for (qint64 id : ids)
        s << QString::number(id);
    conn.Execute(QStringLiteral("UPDATE Accmst SET Rpt_Sel = 1 WHERE Act_Id IN (%1)").arg(s.join(QLatin1Char(','))));
}

QString CheckedTexts(const QList<Node>& nodes)
{
    QStringList out;
    for (const Node& n : nodes)
        if (n.checked)
            out << n.text;
    return out.join(QLatin1Char(','));
}

} // namespace TreeSelcation
