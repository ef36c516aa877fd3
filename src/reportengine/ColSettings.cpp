#include "reportengine/ColSettings.h"

#include "platform/db/Recordset.h"
#include "session/login/UserTasks.h"

namespace colsettings {

Layout Load(db::Connection& core, int reportId)
{
    Layout l;
    l.reportId = reportId;
    core.ForEachRow(QStringLiteral("SELECT dd_width, dd_mtitle FROM ddp_page WHERE dd_id = ?"), {reportId},
                    [&](const db::Row& r) {
                        l.pageWidth = r.Field(0).toDouble();
                        l.title = r.Field(1).toString().replace(QStringLiteral("''"), QStringLiteral("'"));
                    });
    core.ForEachRow(QStringLiteral("SELECT obj_id, obj_caption, obj_section, row_id, line_no, obj_left, obj_width, "
                                   "obj_align, obj_font, obj_decimals, obj_grdtot FROM ddp_cols WHERE dd_id = ? "
                                   "ORDER BY obj_left, obj_section, row_id, line_no"),
                    {reportId}, [&](const db::Row& r) {
                        const double left = r.Field(5).toDouble();
                        if (left == 0) {
                            l.firstCaption = r.Field(1).toString();
                            return;
                        }
                        if (left < 0)
                            return;
                        Entry e;
                        e.fieldCode = r.Field(0).toInt();
                        e.caption = r.Field(1).toString();
                        e.section = r.Field(2).toInt();
                        e.rowId = r.Field(3).toInt();
                        e.lineNo = r.Field(4).toDouble();
                        e.storedLeft = e.left = left;
                        e.width = r.Field(6).toDouble();
                        e.align = r.Field(7).toInt() == 1 ? 1 : 0;
                        const int font = r.Field(8).toInt();
                        e.font = (font == 12 || font == 15 || font == 5) ? font : 10;
                        e.decimals = r.Field(9).toDouble();
                        e.grdTot = r.Field(10).toInt() == 2 ? 2 : 0;
                        e.checked = e.width > 0;
                        l.entries << e;
                    });
    return l;
}

double TotalWidth(const Layout& l)
{
    double sum = 0;
    for (const Entry& e : l.entries)
        sum += e.width;
    return sum;
}

QList<int> PositionHolders(const Layout& l, int index, double pos)
{
    QList<int> out;
    for (int i = 0; i < l.entries.size(); ++i)
        if (i != index && l.entries[i].left == pos)
            out << i;
    return out;
}

bool MaySave(int userId, const std::function<bool(int)>& hasRight)
{
    if (userId == 1)
        return true;
    return hasRight ? hasRight(kLayoutDesignerTask) : UserTasks::HasRight(kLayoutDesignerTask, UserTasks::Allow);
}

void Save(db::Connection& core, const Layout& l)
{
    static const QString where = QStringLiteral(
        " WHERE dd_id = ? AND obj_id = ? AND obj_section = ? AND row_id = ? AND line_no = ? AND obj_left = ?");
    db::Transaction tr(core);
    for (const Entry& e : l.entries) {
        if (!e.edited)
            continue;
        const QVariantList key{l.reportId, e.fieldCode, e.section, e.rowId, e.lineNo, e.storedLeft};
        if (e.checked)
            core.Execute(QStringLiteral("UPDATE ddp_cols SET obj_left = ?, obj_width = ?, obj_align = ?, obj_font = ?, "
                                        "obj_grdtot = ?, obj_decimals = ?")
                             + where,
                         QVariantList{e.left, e.width, e.align, e.font, e.grdTot, e.decimals} + key);
        else
            core.Execute(QStringLiteral("UPDATE ddp_cols SET obj_width = 0") + where, key);
    }
    core.Execute(QStringLiteral("UPDATE ddp_page SET dd_width = ?, dd_mtitle = ? WHERE dd_id = ?"),
                 {l.pageWidth, l.title, l.reportId});
    tr.Commit();
}

} // namespace colsettings
