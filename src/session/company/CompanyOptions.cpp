#include "session/company/CompanyOptions.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <cmath>

int gInvDest = 0;
int gBillToBillOn = 0;
int gSubBookFlag = 0;
bool gItemParamsOn = false;
int gThirdPackOn = 0;
bool gCloseDayBookOn = false;
int gNoCompanyHeader = 0;
int gItemStatFilter = 0;
int gTradeType = 0;
int gReportToPrinter = 0;
int gPrintColumns = 80;
int gBarcodeId = 0;
int gTaxType = 0;
QString gAnalysisCaption;
QString gSizeColumnOn;
int gFreeAsFlagOn = 0;
int gModelNoOn = 0;
int gBusinessType = 0;
int gCdCalcMode = 0;
int gQtyDecimals = 0;
QString gQtyFormat;
bool gBatchStockOn = false;
int gQualityCodeOn = 0;
QString gSizeCaption;
bool gSubBookOn = false;
int gBomOn = 0;
int gStockPointsOn = 0;
int gVansOn = 0;
int gDiscountStructureOn = 0;
int gOrdersOn = 0;
int gDcOn = 0;
int gLrOn = 0;
int gIndentsOn = 0;
bool gArchiveOn = false;
QString gArchiveFrom;
QString gArchiveTo;
int gSpecialIncentivesOn = 0;
int gInterestRate = 0;
int gReminderMode = 0;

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

QList<Option> Builtin()
{
    QList<Option> t;
    t << Bool("CurrencyFormat", gCurrencyFormat, true)
      << Int("Inv_Dest", gInvDest)
      << Int("BillToBIll", gBillToBillOn, Kind::Int16)
      << Int("Opt_fld23", gSubBookFlag, Kind::Int16)
      << Bool("Item_Params", gItemParamsOn)
      << Int("opt_fld24", gThirdPackOn)
      << Bool("CloseDayBook", gCloseDayBookOn)
      << Int("Comp_Details", gNoCompanyHeader)
      << Option{QStringLiteral("Show_Items"), Kind::Number, 0.0,
                [](const QVariant& v) { gItemStatFilter = v.toDouble() != 0 ? 255 : 0; }}
      << Int("TradeType", gTradeType)
      << Int("PrnView", gReportToPrinter)
      << Int("PrnCols", gPrintColumns, Kind::Int16, 80, [](int v) { return v == 0 ? 80 : v; })
      << Int("BarcodeID", gBarcodeId, Kind::Int16)
      << Bool("ZeroAcc", gViewModesOn)
      << Int("Opt_Fld2", gTaxType)
      << Text("opt_fld4", gAnalysisCaption, QStringLiteral("Analysis Parameters "),
              [](const QString& s) { return s.isEmpty() ? QStringLiteral("Analysis Parameters ") : s; })
      << Option{QStringLiteral("opt_Fld5"), Kind::Int16, 0,
                [](const QVariant& v) { gSizeColumnOn = QString::number(v.toInt()); }}
      << Int("opt_Fld6", gFreeAsFlagOn, Kind::Int16)
      << Int("opt_Fld7", gModelNoOn, Kind::Int16)
      << Int("OPt_Fld8", gBusinessType, Kind::Int16)
      << Int("Opt_fld9", gCdCalcMode, Kind::Int16)
      << Option{QStringLiteral("opt_fld12"), Kind::Byte, 0,
                [](const QVariant& v) {
                    gQtyDecimals = v.toInt();
                    gQtyFormat = QtyFormat(gQtyDecimals);
                }}
      << Bool("opt_Fld17", gBatchStockOn)
      << Int("opt_fld18", gQualityCodeOn, Kind::Int16)
      << Int("opt_fld20", gSpecialIncentivesOn, Kind::Int16)
      << Text("Opt_fld21", gSizeCaption, QStringLiteral("Size"),
              [](const QString& s) { return s.isEmpty() ? QStringLiteral("Size") : s; })
      << Bool("Opt_fld23", gSubBookOn)
      << Int("opt_fld26", gBomOn, Kind::Int16)
      << Option{QStringLiteral("OPT_FLD27"), Kind::Byte, 0, [](const QVariant& v) { gBranchesOn = v.toInt(); }}
      << Int("OPT_FLD28", gStockPointsOn)
      << Int("opt_fld29", gVansOn)
      << Int("opt_fld30", gDiscountStructureOn)
      << Int("opt_fld31", gOrdersOn)
      << Int("opt_fld32", gDcOn)
      << Int("opt_fld33", gLrOn)
      << Int("OPT_FLD34", gIndentsOn)
      << Bool("Opt_fld37", gArchiveOn)
      << Text("Opt_Fld38", gArchiveFrom, {}, ArchiveDate)
      << Text("opt_fld39", gArchiveTo, {}, ArchiveDate)
      << Int("Interest_Rate", gInterestRate, Kind::Int16)
      << Int("stid", gReminderMode);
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
