#include "reportengine/RegSetup.h"

#include "platform/db/Locks.h"
#include "platform/db/Recordset.h"
#include "shared/general/mdlGeneral.h"

namespace regsetup {
namespace {

QString IdList(const QList<int>& ids)
{
    QStringList s;
    for (int id : ids)
        s << QString::number(id);
    return s.join(QLatin1Char(','));
}

// Placeholders for a list of ids, and the ids as parameters.
QString Marks(int n)
{
    QStringList m;
    for (int i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QLatin1Char(','));
}

QVariantList Params(const QList<int>& ids)
{
    QVariantList p;
    for (int id : ids)
        p << id;
    return p;
}

int CountTitle(db::Connection& conn, const Definition& d)
{
    return conn.Scalar(QStringLiteral("SELECT COUNT(*) FROM registers WHERE vtype = ? AND reg_title = ? AND reg_id <> ?"),
                       {d.vtype, d.title, d.regId})
        .toInt();
}

QString TitleTaken(const Definition& d)
{
    return QStringLiteral(" Already One Register is Found with This Title '") + d.title + QStringLiteral("' in ")
        + d.vtype + QStringLiteral(" Category");
}

} // namespace

QList<DocType> DocTypes(db::Connection& conn, const QString& registerType)
{
    QString sql = QStringLiteral("SELECT tt_id, ttype FROM ttypes WHERE tt_id > 0 AND vouchtype = ?");
    QVariantList params;
    if (registerType == QLatin1String("Transfer Outward") || registerType == QLatin1String("Transfer Inward")) {
        sql += QStringLiteral(" AND inward = ?");
        params << QStringLiteral("Transfer") << (registerType.mid(9) == QLatin1String("Inward") ? 1 : 0);
    } else {
        params << registerType;
    }
    QList<DocType> out;
    conn.ForEachRow(sql + QStringLiteral(" ORDER BY tt_id"), params,
                    [&](const db::Row& r) { out << DocType{r.Field(0).toInt(), r.Field(1).toString()}; });
    return out;
}

QList<Column> FixedFields(db::Connection& conn, const QString& vtype)
{
    const int v = conn.Scalar(QStringLiteral("SELECT voucher_id FROM vtypes WHERE vouchtype = ?"), {vtype}).toInt();
    const QString group = (v == 1 || v == 3) ? QStringLiteral("1,3")
        : (v == 2 || v == 4)                 ? QStringLiteral("2,4")
                                             : QString::number(v);
    QList<Column> out;
    conn.ForEachRow(QStringLiteral("SELECT rc_name, col_width FROM reg_fixed WHERE tt_type = '0' OR (? > 0 AND tt_type = ?) "
                                   "ORDER BY frc_id"),
                    {v, group}, [&](const db::Row& r) {
                        out << Column{r.Field(0).toString(), r.Field(1).toInt(), QStringLiteral("F")};
                    });
    return out;
}

QList<Column> ChargesAndParameters(db::Connection& conn, const QList<int>& typeIds)
{
    QList<Column> out;
    if (typeIds.isEmpty())
        return out;
    const QString in = Marks(int(typeIds.size()));
    // Types without a charge set bring no charges.
    conn.ForEachRow(QStringLiteral("SELECT DISTINCT c.chrg_id, c.chrg_name FROM charges c WHERE c.chrg_id IN "
                                   "(SELECT s.chrg_id FROM chrgsets s WHERE s.set_no IN "
                                   "(SELECT t.vousetno FROM ttypes t WHERE t.tt_id IN (%1) AND t.vousetno IS NOT NULL)) "
                                   "ORDER BY c.chrg_id")
                        .arg(in),
                    Params(typeIds),
                    [&](const db::Row& r) { out << Column{r.Field(1).toString(), 15, QStringLiteral("C")}; });
    conn.ForEachRow(QStringLiteral("SELECT pname FROM ttype_prm WHERE tt_id IN (%1)").arg(in), Params(typeIds),
                    [&](const db::Row& r) { out << Column{r.Field(0).toString(), 15, QStringLiteral("O")}; });
    return out;
}

Definition LoadRegister(db::Connection& conn, int regId)
{
    Definition d;
    conn.ForEachRow(QStringLiteral("SELECT reg_id, vtype, reg_title, tt_id FROM registers WHERE reg_id = ?"), {regId},
                    [&](const db::Row& r) {
                        d.regId = r.Field(0).toInt();
                        d.vtype = r.Field(1).toString();
                        d.title = r.Field(2).toString();
                        for (const QString& s : r.Field(3).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
                            d.typeIds << s.trimmed().toInt();
                    });
    conn.ForEachRow(QStringLiteral("SELECT col_name, col_width, col_type FROM reg_columns WHERE reg_id = ? "
                                   "ORDER BY rc_index"),
                    {regId}, [&](const db::Row& r) {
                        const QString type = r.Field(2).toString();
                        d.columns << Column{r.Field(0).toString(), r.Field(1).toInt(),
                                            type.isEmpty() ? QStringLiteral("F") : type};
                    });
    return d;
}

SaveResult Save(db::Connection& conn, const Definition& d, const QDate& entryDate, int userId)
{
    SaveResult res;
    if (d.title.trimmed().isEmpty()) {
        res.message = QStringLiteral("Register title should not be empty");
        res.tab = 0;
        return res;
    }
    if (d.typeIds.isEmpty()) {
        res.message = QStringLiteral("You must select any Transaction type ");
        res.tab = 0;
        return res;
    }
    if (d.columns.isEmpty()) {
        res.message = QStringLiteral("You should select atleast one column");
        res.tab = 1;
        return res;
    }
    if (CountTitle(conn, d) > 0) {
        res.message = TitleTaken(d);
        return res;
    }
    // A new register's id, reserved once the checks have passed.
    int id = d.regId;
    if (id <= 0)
        id = mdlGeneral::NextDocMaxIds(conn, QStringLiteral("REgisters"), QStringLiteral("1")).toInt();

    QHash<QString, QString> captions;
    conn.ForEachRow(QStringLiteral("SELECT rc_name, rc_caption FROM reg_fixed"), {},
                    [&](const db::Row& r) { captions.insert(r.Field(0).toString(), r.Field(1).toString()); });

    db::Transaction tr(conn);
    db::LockForWrite(conn, QStringLiteral("Registers"));
    // Another desktop may have taken the title since the check.
    if (CountTitle(conn, d) > 0) {
        res.message = TitleTaken(d);
        return res; // rolled back
    }
    if (d.regId > 0) {
        conn.Execute(QStringLiteral("UPDATE registers SET vtype = ?, tt_id = ?, reg_title = ? WHERE reg_id = ?"),
                     {d.vtype, IdList(d.typeIds), d.title, id});
        conn.Execute(QStringLiteral("DELETE FROM reg_columns WHERE reg_id = ?"), {id});
    } else {
        conn.Execute(QStringLiteral("INSERT INTO registers (reg_id, vtype, tt_id, reg_title, ent_date, ent_uid) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     {id, d.vtype, IdList(d.typeIds), d.title, entryDate.startOfDay(), userId});
    }
    std::vector<QVariantList> rows;
    rows.reserve(size_t(d.columns.size()));
    for (int i = 0; i < d.columns.size(); ++i) {
        const Column& c = d.columns[i];
        rows.push_back({id, i, c.name, c.width, captions.value(c.name, c.name),
                        c.type.isEmpty() ? QStringLiteral("F") : c.type});
    }
    conn.InsertRows(QStringLiteral("reg_columns"),
                    {QStringLiteral("reg_id"), QStringLiteral("rc_index"), QStringLiteral("col_name"),
                     QStringLiteral("col_width"), QStringLiteral("col_caption"), QStringLiteral("col_type")},
                    rows);
    tr.Commit();
    res.ok = true;
    res.regId = id;
    return res;
}

} // namespace regsetup
