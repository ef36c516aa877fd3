#include "session/gst/GstBlock.h"

#include "platform/db/Locks.h"
#include "platform/msg/MsgBox.h"

#include <QSet>

namespace gst {

namespace {

FaultHook& Hook()
{
    static FaultHook h;
    return h;
}

// Keys compare as the databases compare them: numbers by value, texts
// without regard to case.
QString KeyPart(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return QStringLiteral("\x01");
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QString::number(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    default:
        return v.toString().toLower();
    }
}

QString KeyOf(const SeedTable& t, const QVariantList& keyValues)
{
    if (t.keyText)
        return t.keyText(keyValues);
    QStringList parts;
    for (const QVariant& v : keyValues)
        parts << KeyPart(v);
    return parts.join(QChar(0x1f));
}

} // namespace

void SetFaultHook(FaultHook hook) { Hook() = std::move(hook); }

void Checkpoint(const QString& block, int statement)
{
    if (Hook())
        Hook()(block, statement);
}

std::vector<QVariantList> MissingRows(db::Connection& c, const SeedTable& t)
{
    QList<int> keyIdx;
    for (const QString& k : t.keyColumns) {
        const int i = t.columns.indexOf(k);
        if (i < 0)
            throw db::DbError(QStringLiteral("Key column %1 is not among the columns of %2.").arg(k, t.table));
        keyIdx << i;
    }
    auto keyValues = [&](const QVariantList& row) {
        QVariantList out;
        for (int i : keyIdx)
            out << row.value(i);
        return out;
    };

    // One query for the keys present among the block's first key values.
    QVariantList firstValues;
    QSet<QString> seen;
    for (const QVariantList& r : t.rows) {
        const QVariant v = r.value(keyIdx.first());
        if (!seen.contains(KeyPart(v))) {
            seen.insert(KeyPart(v));
            firstValues << v;
        }
    }
    QStringList marks;
    for (int i = 0; i < firstValues.size(); ++i)
        marks << QStringLiteral("?");
    db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (%4)")
                                           .arg(t.keyColumns.join(QLatin1Char(',')), t.table, t.keyColumns.first(),
                                                marks.join(QLatin1Char(','))),
                                       firstValues);
    QSet<QString> present;
    for (; !rs.Eof(); rs.MoveNext()) {
        QVariantList kv;
        for (int i = 0; i < t.keyColumns.size(); ++i)
            kv << rs.Field(i);
        present.insert(KeyOf(t, kv));
    }

    std::vector<QVariantList> missing;
    QSet<QString> taken;
    for (const QVariantList& r : t.rows) {
        const QString k = KeyOf(t, keyValues(r));
        if (present.contains(k) || taken.contains(k))
            continue;
        taken.insert(k);
        missing.push_back(r);
    }
    return missing;
}

void LockForSeeding(db::Connection& c)
{
    db::LockForWrite(c, QStringLiteral("GSTSEED"));
}

bool RunBlock(const Block& b)
{
    if (!b.conn)
        throw db::DbError(QStringLiteral("The database of the GST data is not open."));
    db::Connection& c = *b.conn;

    // Looked at first without a lock: a complete block costs a read only.
    auto due = [&](std::vector<std::vector<QVariantList>>* missing) {
        bool any = false;
        for (const SeedTable& t : b.tables) {
            std::vector<QVariantList> m = MissingRows(c, t);
            any = any || !m.empty();
            if (missing)
                missing->push_back(std::move(m));
        }
        return any || (b.extraDue && b.extraDue(c));
    };
    if (!due(nullptr))
        return false;

    db::Transaction tr(c);
    LockForSeeding(c);
    // Again under the lock: another desktop may have written it meanwhile.
    std::vector<std::vector<QVariantList>> missing;
    if (!due(&missing)) {
        tr.Commit();
        return false;
    }
    BlockRun run{b.name};
    bool wrote = false;
    for (size_t i = 0; i < b.tables.size(); ++i) {
        if (missing[i].empty())
            continue;
        c.InsertRows(b.tables[i].table, b.tables[i].columns, missing[i]);
        wrote = true;
        run.Done();
    }
    if (b.extraWrite)
        b.extraWrite(c, wrote, run);
    tr.Commit();
    return true;
}

bool RunRoutine(const QString& routine, const std::vector<Block>& blocks)
{
    QString firstError;
    for (const Block& b : blocks) {
        try {
            RunBlock(b);
        } catch (const db::DbError& e) {
            if (firstError.isEmpty())
                firstError = e.Description();
        } catch (const std::exception& e) {
            if (firstError.isEmpty())
                firstError = QString::fromLocal8Bit(e.what());
        }
    }
    if (firstError.isEmpty())
        return true;
    MsgBox(firstError, vbInformation, routine);
    return false;
}

} // namespace gst
