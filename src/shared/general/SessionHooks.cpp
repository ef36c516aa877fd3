#include "shared/general/SessionHooks.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QDate>

namespace sessionhooks {

std::function<ArchiveRange()> archiveRange;
std::function<int()> dcOn;
std::function<int()> itemStatusFilter;
std::function<int()> itemSearchByCode;
std::function<bool(int)> docTypeAllowed;
std::function<bool()> closeDayBookOn;

namespace {
// One column of the options row; Null when there is no company, no row or
// no such column.
QVariant Option(const QString& column)
{
    if (!gCompanyConn)
        return db::Null();
    try {
        if (!gCompanyConn->ColumnExists(QStringLiteral("Sysprm"), column))
            return db::Null();
        return gCompanyConn->Scalar(QStringLiteral("SELECT %1 FROM Sysprm").arg(column));
    } catch (const db::DbError&) {
        return db::Null();
    }
}

int OptionNumber(const QString& column)
{
    return int(mdlGeneral::Round(mdlGeneral::NullToNum(Option(column)), 0));
}

// An archive bound as the option loader keeps it: "dd/MMM/yyyy".
QString ArchiveDateText(const QVariant& v)
{
    if (v.isNull())
        return {};
    QDate d = db::Recordset::DateOf(v);
    if (!d.isValid()) {
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return {};
        for (const char* f : {"dd/MMM/yyyy", "dd/MM/yyyy", "d/M/yyyy"}) {
            d = QDate::fromString(s, QLatin1String(f));
            if (d.isValid())
                break;
        }
        if (!d.isValid())
            return s; // kept as it stands: the archive check reports it
    }
    return d.toString(QStringLiteral("dd/MMM/yyyy"));
}
} // namespace

ArchiveRange Archive()
{
    if (archiveRange)
        return archiveRange();
    ArchiveRange r;
    r.on = OptionNumber(QStringLiteral("Opt_fld37")) != 0;
    r.from = ArchiveDateText(Option(QStringLiteral("Opt_Fld38")));
    r.to = ArchiveDateText(Option(QStringLiteral("opt_fld39")));
    return r;
}

int DcOn() { return dcOn ? dcOn() : OptionNumber(QStringLiteral("opt_fld32")); }

int ItemStatusFilter()
{
    if (itemStatusFilter)
        return itemStatusFilter();
    return mdlGeneral::NullToNum(Option(QStringLiteral("Show_Items"))) != 0 ? 255 : 0;
}

int ItemSearchByCode()
{
    return itemSearchByCode ? itemSearchByCode() : OptionNumber(QStringLiteral("ItemSearch_NameOrCode"));
}

bool DocTypeAllowed(int ttId) { return docTypeAllowed ? docTypeAllowed(ttId) : true; }

bool CloseDayBookOn() { return closeDayBookOn ? closeDayBookOn() : OptionNumber(QStringLiteral("CloseDayBook")) != 0; }

void Reset()
{
    archiveRange = nullptr;
    dcOn = nullptr;
    itemStatusFilter = nullptr;
    itemSearchByCode = nullptr;
    docTypeAllowed = nullptr;
    closeDayBookOn = nullptr;
}

} // namespace sessionhooks
