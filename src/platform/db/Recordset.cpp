#include "platform/db/Recordset.h"
#include "platform/db/DbError.h"

namespace db {

QVariant Null() { return QVariant::fromValue(nullptr); }

void Recordset::Data::AddName(const QString& n)
{
    const QString key = n.toLower();
    if (!index.contains(key))
        index.insert(key, names.size());
    names << n;
}

Recordset::Recordset() : m_data(std::make_shared<Data>()) {}
Recordset::Recordset(std::shared_ptr<Data> data) : m_data(std::move(data)) {}

int Recordset::RecordCount() const { return int(m_data->rows.size()); }
int Recordset::FieldCount() const { return m_data->names.size(); }
QString Recordset::FieldName(int i) const { return m_data->names.value(i); }
bool Recordset::HasField(const QString& name) const { return m_data->index.contains(name.toLower()); }
int Recordset::FieldIndex(const QString& name) const { return m_data->index.value(name.toLower(), -1); }

const std::vector<QVariant>& Recordset::Row() const
{
    if (m_pos < 0 || m_pos >= RecordCount())
        throw DbError(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    return m_data->rows[size_t(m_pos)];
}

QVariant Recordset::Field(int i) const
{
    const auto& row = Row();
    if (i < 0 || i >= int(row.size()))
        throw DbError(QStringLiteral("Item cannot be found in the collection: field %1").arg(i));
    return row[size_t(i)];
}

QVariant Recordset::Field(const QString& name) const
{
    const int i = FieldIndex(name);
    if (i < 0)
        throw DbError(QStringLiteral("Item cannot be found in the collection: field %1").arg(name));
    return Field(i);
}

bool Recordset::IsNull(const QString& name) const { return Field(name).isNull(); }

int Recordset::GetInt(const QString& name) const { return int(GetInt64(name)); }

qint64 Recordset::GetInt64(const QString& name) const
{
    const QVariant v = Field(name);
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Double)
        return qRound64(v.toDouble());
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (ok)
        return n;
    return qRound64(v.toDouble());
}

double Recordset::GetDouble(const QString& name) const
{
    const QVariant v = Field(name);
    return v.isNull() ? 0.0 : v.toDouble();
}

QString Recordset::GetString(const QString& name) const
{
    const QVariant v = Field(name);
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    return v.toString();
}

QDate Recordset::GetDate(const QString& name) const { return DateOf(Field(name)); }

QDate Recordset::DateOf(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QVariant parsed = DateFromIso(v.toString());
    if (parsed.typeId() == QMetaType::QDate)
        return parsed.toDate();
    return parsed.toDateTime().date();
}

QVariant DateFromIso(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() == 10) {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (d.isValid())
            return d;
    }
    if (t.size() >= 19) {
        QString s = t.left(19);
        s[10] = QLatin1Char('T');
        const QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
        if (dt.isValid()) {
            if (dt.time() == QTime(0, 0))
                return dt.date();
            return dt;
        }
    }
    return text;
}

} // namespace db
