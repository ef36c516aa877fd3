#include "platform/db/Recordset.h"
#include "platform/db/DbError.h"

namespace db {

QVariant Null() { return QVariant::fromValue(nullptr); }

void Recordset::Data::AddName(const QString& n)
{
    const QString key = n.toLower();
    if (!m_index.contains(key))
        m_index.insert(key, names.size());
    names << n;
}

int Recordset::Data::Find(const QString& name) const
{
    auto it = m_asked.constFind(name);
    if (it != m_asked.constEnd())
        return *it;
    const int i = m_index.value(name.toLower(), -1);
    if (m_asked.size() < 256)
        m_asked.insert(name, i);
    return i;
}

namespace {
class NoRows : public Recordset::Data {
public:
    int RowCount() const override { return 0; }
    QVariant Value(int, int) const override { return {}; }
};
} // namespace

Recordset::Recordset() : m_data(std::make_shared<NoRows>()) {}
Recordset::Recordset(std::shared_ptr<Data> data) : m_data(std::move(data)), m_count(m_data->RowCount()) {}

int Recordset::FieldCount() const { return m_data->names.size(); }
QString Recordset::FieldName(int i) const { return m_data->names.value(i); }
bool Recordset::HasField(const QString& name) const { return m_data->Find(name) >= 0; }
int Recordset::FieldIndex(const QString& name) const { return m_data->Find(name); }

void Recordset::CheckRow() const
{
    if (m_pos < 0 || m_pos >= m_count)
        throw DbError(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
}

QVariant Recordset::Field(int i) const
{
    CheckRow();
    if (i < 0 || i >= m_data->names.size())
        throw DbError(QStringLiteral("Item cannot be found in the collection: field %1").arg(i));
    return m_data->Value(m_pos, i);
}

QVariant Recordset::Field(const QString& name) const
{
    const int i = FieldIndex(name);
    if (i < 0)
        throw DbError(QStringLiteral("Item cannot be found in the collection: field %1").arg(name));
    return Field(i);
}

void Row::Check(int i) const
{
    if (i < 0 || i >= m_names.names.size())
        throw DbError(QStringLiteral("Item cannot be found in the collection: field %1").arg(i));
}

QVariant Row::Field(const QString& name) const
{
    const int i = FieldIndex(name);
    if (i < 0)
        throw DbError(QStringLiteral("Item cannot be found in the collection: field %1").arg(name));
    return m_src.Value(i);
}

QString Row::GetString(int i) const { return Recordset::TextOf(Field(i)); }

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

QString Recordset::GetString(const QString& name) const { return TextOf(Field(name)); }

QString Recordset::TextOf(const QVariant& v)
{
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
