#include "session/company/CompanyOptions.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <cmath>

#define VJ_DEFINE_OPTION(type, name, column, kind, def, rule) type name = type def;
VJ_COMPANY_OPTIONS(VJ_DEFINE_OPTION)
#undef VJ_DEFINE_OPTION
#define VJ_DEFINE_VALUE(type, name, init) type name = type init;
VJ_COMPANY_OPTION_VALUES(VJ_DEFINE_VALUE)
#undef VJ_DEFINE_VALUE

namespace options {

namespace {
QString ArchiveDate(const QString& v)
{
    if (v.trimmed().isEmpty())
        return {};
    const QVariant d = db::DateFromIso(v);
    if (d.typeId() == QMetaType::QDate)
        return d.toDate().toString(QStringLiteral("dd/MMM/yyyy"));
    if (d.typeId() == QMetaType::QDateTime)
        return d.toDateTime().date().toString(QStringLiteral("dd/MMM/yyyy"));
    for (const char* f : {"dd/MMM/yyyy", "dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate x = QDate::fromString(v.trimmed(), QLatin1String(f));
        if (x.isValid())
            return x.toString(QStringLiteral("dd/MMM/yyyy"));
    }
    return v;
}

QString QtyFormat(int decimals)
{
    return decimals <= 0 ? QStringLiteral("#####0") : QStringLiteral("#####0.") + QString(decimals, QLatin1Char('0'));
}

int ZeroIs80(int v) { return v == 0 ? 80 : v; }
QString AnalysisCaption(const QString& s) { return s.isEmpty() ? QStringLiteral("Analysis Parameters ") : s; }
QString SizeCaption(const QString& s) { return s.isEmpty() ? QStringLiteral("Size") : s; }

// One binder per type of global, so that a row of the list needs no more.
Option Bind(const char* column, int& g, Kind kind, int def, std::function<int(int)> rule)
{
    return Int(QLatin1String(column), g, kind, def, std::move(rule));
}
Option Bind(const char* column, bool& g, Kind, bool def, std::nullptr_t)
{
    return Bool(QLatin1String(column), g, def);
}
Option Bind(const char* column, QString& g, Kind, const QString& def, std::function<QString(const QString&)> rule)
{
    return Text(QLatin1String(column), g, def, std::move(rule));
}

QList<Option> Builtin()
{
    QList<Option> t;
#define VJ_OPTION_ROW(type, name, column, kind, def, rule) t << Bind(column, name, Kind::kind, type def, rule);
    VJ_COMPANY_OPTIONS(VJ_OPTION_ROW)
#undef VJ_OPTION_ROW
    // Options whose value goes through a rule into another global.
    t << Bool("CurrencyFormat", gCurrencyFormat, true)
      << Bool("ZeroAcc", gViewModesOn)
      << Option{QStringLiteral("Show_Items"), Kind::Number, 0.0,
                [](const QVariant& v) { gItemStatFilter = v.toDouble() != 0 ? 255 : 0; }}
      << Option{QStringLiteral("opt_Fld5"), Kind::Int16, 0,
                [](const QVariant& v) { gSizeColumnOn = QString::number(v.toInt()); }}
      << Option{QStringLiteral("opt_fld12"), Kind::Byte, 0,
                [](const QVariant& v) {
                    gQtyDecimals = v.toInt();
                    gQtyFormat = QtyFormat(gQtyDecimals);
                }}
      << Option{QStringLiteral("OPT_FLD27"), Kind::Byte, 0, [](const QVariant& v) { gBranchesOn = v.toInt(); }};
    return t;
}
} // namespace

QList<Option>& Table()
{
    static QList<Option> t = Builtin();
    return t;
}

void Register(const Option& o)
{
    Table().append(o);
}

Option Int(const QString& column, int& g, Kind kind, int def, std::function<int(int)> rule)
{
    int* p = &g;
    return Option{column, kind, def, [p, rule](const QVariant& v) { *p = rule ? rule(v.toInt()) : v.toInt(); }};
}

Option Bool(const QString& column, bool& g, bool def)
{
    bool* p = &g;
    return Option{column, Kind::Flag, def, [p](const QVariant& v) { *p = v.toBool(); }};
}

Option Text(const QString& column, QString& g, const QString& def, std::function<QString(const QString&)> rule)
{
    QString* p = &g;
    return Option{column, Kind::Text, def, [p, rule](const QVariant& v) { *p = rule ? rule(v.toString()) : v.toString(); }};
}

bool Convert(const QVariant& raw, Kind kind, QVariant* out)
{
    if (!raw.isValid() || raw.isNull())
        return false;
    if (kind == Kind::Text) {
        *out = mdlGeneral::NullToStr(raw);
        return true;
    }
    bool ok = false;
    double d = 0;
    if (raw.typeId() == QMetaType::QString) {
        d = raw.toString().trimmed().toDouble(&ok);
        if (!ok && raw.toString().trimmed().isEmpty())
            return false;
    } else if (raw.typeId() == QMetaType::Bool) {
        d = raw.toBool() ? -1 : 0;
        ok = true;
    } else {
        d = raw.toDouble(&ok);
    }
    if (!ok || !std::isfinite(d))
        return false;
    switch (kind) {
    case Kind::Flag:
        *out = d != 0;
        return true;
    case Kind::Number:
        *out = d;
        return true;
    case Kind::Byte: {
        const double r = std::round(d);
        if (r < 0 || r > 255)
            return false;
        *out = int(r);
        return true;
    }
    case Kind::Int16: {
        const double r = std::round(d);
        if (r < -32768 || r > 32767)
            return false;
        *out = int(r);
        return true;
    }
    case Kind::Int32: {
        const double r = std::round(d);
        if (r < -2147483648.0 || r > 2147483647.0)
            return false;
        *out = int(r);
        return true;
    }
    case Kind::Text:
        break;
    }
    return false;
}

void ResetAll()
{
    for (const Option& o : Table())
        o.set(o.def);
}

bool LoadAll(db::Connection& conn)
{
    ResetAll();
    db::Recordset rs;
    try {
        rs = conn.OpenRecordset(QStringLiteral("SELECT * FROM Sysprm") + db::sql::Limit(1));
    } catch (const db::DbError&) {
        return false;
    }
    if (rs.Eof())
        return false;
    for (const Option& o : Table()) {
        QVariant v;
        if (rs.HasField(o.column) && Convert(rs.Field(o.column), o.kind, &v))
            o.set(v);
        else
            o.set(o.def);
    }
    return true;
}

} // namespace options
