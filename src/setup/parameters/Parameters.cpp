#include "setup/parameters/Parameters.h"
#include "platform/db/Locks.h"

#include <QHash>

namespace setup {

QStringList ParamTypeNames()
{
    return {QStringLiteral("Text"), QStringLiteral("Number"), QStringLiteral("Logical"),
            QStringLiteral("Date"), QStringLiteral("Time"),   QStringLiteral("Selection")};
}

QString ParamTypeName(int type)
{
    const QStringList names = ParamTypeNames();
    return type >= 0 && type < names.size() ? names.at(type) : names.last();
}

namespace {
ParamDef ReadDef(const db::Recordset& rs)
{
    ParamDef d;
    d.id = rs.Field(0).toInt();
    d.name = rs.Field(1).toString();
    d.type = rs.Field(2).toInt();
    d.sel = rs.Field(3).toString();
    d.min = rs.Field(4).toString();
    d.max = rs.Field(5).toString();
    d.def = rs.Field(6).toString();
    return d;
}
const QString kDefColumns = QStringLiteral("pm_id, pm_name, pm_type, pm_sel, pm_min, pm_max, pm_default");
} // namespace

std::vector<ParamDef> ListParameters(db::Connection& conn)
{
    std::vector<ParamDef> out;
    for (db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT %1 FROM param ORDER BY pm_name, pm_id").arg(kDefColumns));
         !rs.Eof(); rs.MoveNext())
        out.push_back(ReadDef(rs));
    return out;
}

ParamDef LoadParameter(db::Connection& conn, int id)
{
    if (id <= 0)
        return {};
    db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT %1 FROM param WHERE pm_id = ?").arg(kDefColumns), {id});
    return rs.Eof() ? ParamDef{} : ReadDef(rs);
}

bool IsTypeLocked(db::Connection& conn, int id)
{
    return !conn.Scalar(QStringLiteral("SELECT 1 FROM param_values WHERE pm_id = ?"), {id}).isNull();
}

ParamResult SaveParameter(db::Connection& conn, const ParamDef& def, const QDate& entDate)
{
    ParamResult r;
    if (def.name.trimmed().isEmpty()) {
        r.message = QStringLiteral("Parameter name should not be empty.");
        return r;
    }
    try {
        db::Transaction tr(conn);
        db::LockForWrite(conn, QStringLiteral("param"));
        if (conn.Scalar(QStringLiteral("SELECT COUNT(*) FROM param WHERE pm_name = ? AND pm_id <> ?"), {def.name, def.id})
                .toInt()
            > 0) {
            r.message = QStringLiteral("Parameter name already exists.");
            return r;
        }
        int id = def.id;
        if (id > 0) {
            const QVariant type = conn.Scalar(QStringLiteral("SELECT pm_type FROM param WHERE pm_id = ?"), {id});
            if (type.isNull()) {
                r.message = QStringLiteral("The parameter is not found. It may have been deleted.");
                return r;
            }
            if (type.toInt() != def.type && IsTypeLocked(conn, id)) {
                r.message = QStringLiteral("The type of a parameter with values on documents can't be changed.");
                return r;
            }
            conn.Execute(QStringLiteral("UPDATE param SET pm_name = ?, pm_type = ?, pm_sel = ?, pm_min = ?, pm_max = ?, "
                                        "pm_default = ?, pm_grp = 0 WHERE pm_id = ?"),
                         {def.name, def.type, def.sel, def.min, def.max, def.def, id});
        } else {
            id = conn.Scalar(QStringLiteral("SELECT COALESCE(MAX(pm_id), 0) + 1 FROM param")).toInt();
            conn.Execute(QStringLiteral("INSERT INTO param (pm_id, pm_name, pm_type, pm_sel, pm_min, pm_max, pm_default, "
                                        "pm_grp, Ent_Date) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?)"),
                         {id, def.name, def.type, def.sel, def.min, def.max, def.def, entDate});
        }
        tr.Commit();
        r.id = id;
    } catch (const db::DbError& e) {
        r.message = e.Description();
        return r;
    }
    r.ok = true;
    return r;
}

ParamResult DeleteParameter(db::Connection& conn, int id)
{
    ParamResult r;
    r.id = id;
    if (id == 0)
        return r;
    try {
        db::Transaction tr(conn);
        db::LockForWrite(conn, QStringLiteral("param"));
        const bool used =
            !conn.Scalar(QStringLiteral("SELECT 1 FROM param_values WHERE pm_id = ? UNION ALL "
                                        "SELECT 1 FROM pm_set WHERE pm_id = ?"),
                         {id, id})
                 .isNull();
        if (used) {
            r.message = QStringLiteral("Related Information is found for this Parameters");
            return r;
        }
        conn.Execute(QStringLiteral("DELETE FROM param WHERE pm_id = ?"), {id});
        tr.Commit();
    } catch (const db::DbError& e) {
        r.message = e.Description();
        return r;
    }
    r.ok = true;
    return r;
}

std::vector<ParamChoice> ItemParameterChoices(db::Connection& conn, int icId)
{
    std::vector<ParamChoice> out;
    QHash<int, size_t> at;
    for (const ParamDef& d : ListParameters(conn)) {
        at.insert(d.id, out.size());
        out.push_back({d.id, d.name, d.type, d.def, false});
    }
    if (icId == 0)
        return out;
    for (db::Recordset rs = conn.OpenRecordset(
             QStringLiteral("SELECT pm_id, pm_default FROM pm_set WHERE pm_belongs = 'I' AND pm_belongs_id = ? ORDER BY pm_id"),
             {icId});
         !rs.Eof(); rs.MoveNext()) {
        auto it = at.constFind(rs.Field(0).toInt());
        if (it == at.constEnd())
            continue;
        ParamChoice& c = out[*it];
        c.def = rs.Field(1).toString();
        c.checked = true;
    }
    return out;
}

void SaveItemParameters(db::Connection& conn, int icId, const std::vector<ParamChoice>& choices)
{
    db::Transaction tr(conn);
    conn.Execute(QStringLiteral("DELETE FROM pm_set WHERE pm_belongs = 'I' AND pm_belongs_id = ?"), {icId});
    std::vector<QVariantList> rows;
    for (const ParamChoice& c : choices)
        if (c.checked)
            rows.push_back({QStringLiteral("I"), icId, c.id, c.def});
    if (!rows.empty())
        conn.InsertRows(QStringLiteral("pm_set"),
                        {QStringLiteral("pm_belongs"), QStringLiteral("pm_belongs_id"), QStringLiteral("pm_id"),
                         QStringLiteral("pm_default")},
                        rows);
    tr.Commit();
}

std::vector<ParamValueRow> ParameterValueRows(db::Connection& conn, int icId, const QString& valuesText)
{
    std::vector<ParamValueRow> out;
    for (db::Recordset rs = conn.OpenRecordset(
             QStringLiteral("SELECT s.pm_id, p.pm_name, p.pm_type, s.pm_default, p.pm_default, p.pm_sel, p.pm_min, p.pm_max "
                            "FROM pm_set s INNER JOIN param p ON p.pm_id = s.pm_id "
                            "WHERE s.pm_belongs = 'I' AND s.pm_belongs_id = ? ORDER BY s.pm_id"),
             {icId});
         !rs.Eof(); rs.MoveNext()) {
        ParamValueRow row;
        row.id = rs.Field(0).toInt();
        row.name = rs.Field(1).toString();
        row.type = rs.Field(2).toInt();
        row.value = rs.Field(3).toString();
        row.generalDef = rs.Field(4).toString();
        row.sel = rs.Field(5).toString();
        row.min = rs.Field(6).toString();
        row.max = rs.Field(7).toString();
        out.push_back(row);
    }
    // The text, read in pairs; with or without a final comma.
    const QStringList parts = valuesText.split(QLatin1Char(','));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        bool ok = false;
        const int id = parts.at(i).trimmed().toInt(&ok);
        if (!ok)
            continue;
        for (ParamValueRow& row : out)
            if (row.id == id) {
                row.value = parts.at(i + 1);
                break;
            }
    }
    return out;
}

QString JoinParameterValues(const std::vector<ParamValueRow>& rows)
{
    QString s;
    for (const ParamValueRow& r : rows)
        s += QString::number(r.id) + QLatin1Char(',') + r.value + QLatin1Char(',');
    return s;
}

QString ParameterValueProblem(const QString& value)
{
    if (value.contains(QLatin1Char(',')))
        return QStringLiteral("A parameter value can't hold a comma");
    return {};
}

QString ParameterNumberText(double v)
{
    // QString::number is locale-free: always "." and no grouping.
    return QString::number(v, 'g', 15);
}

} // namespace setup
