#include "reportengine/TreeReportRoutes.h"

#include "session/login/UserTasks.h"
#include "shared/general/WindowRegistry.h"

#include <QDate>
#include <QLocale>
#include <cmath>
#include <exception>

namespace treeroutes {
namespace {

using V = QVariantMap;

double Num(const QString& s)
{
    bool ok = false;
    const double d = s.trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

// A whole number, or false when the text is not one.
bool Whole(const QString& s, int& out)
{
    bool ok = false;
    const double d = s.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d) || std::fabs(d) > 2147483647.0)
        return false;
    out = int(std::lround(d));
    return true;
}

QString Flag(const ClsRptParams& p) { return p.m_GroupOrCompany ? QStringLiteral("G") : QStringLiteral("C"); }
QString Text(double d) { return QString::number(d, 'f', d == std::floor(d) ? 0 : 7); }

// A run of report `id`: the arguments with a new record for the target.
ReportRun Run(int id, V args, const ClsRptParams& from)
{
    auto rec = std::make_shared<ClsRptParams>(from);
    rec->Rptid = id;
    rec->ReportDone = false;
    args.insert(QStringLiteral("Objparams"), QVariant::fromValue(rec));
    args.insert(QStringLiteral("optscreen"), 0);
    ReportRun r;
    r.reportId = id;
    r.args = std::move(args);
    return r;
}

ReportRun Message(const QString& text, bool expand = false)
{
    ReportRun r;
    r.message = text;
    r.expandNode = expand;
    return r;
}

ReportRun Document(int id)
{
    ReportRun r;
    r.documentId = id;
    return r;
}

// Report ids of the routines a drill-down runs.
constexpr int kLedger = 2500, kCashBook = 13206, kBankBook = 13208, kAccountSummary = 13213,
              kDayBook = 13262, kClosingStock = 13232, kStockLedger = 13234, kPartyItemSales = 13247,
              kItemwiseSales = 50350, kItemSalesSummary = 55000, kSalesmanSales = 55307,
              kSalesmanExpenses = 55308, kPartyOutstanding = 55310, kPartySalesSummary = 55318;

ReportRun AccountZoom(db::Connection& conn, const ClsRptParams& p, const QString& key)
{
    const int id = int(std::lround(Num(key)));
    QString cat, type;
    bool found = false;
    conn.ForEachRow(QStringLiteral("SELECT act_cat, act_type FROM accmst WHERE act_id = ?"), {id},
                    [&](const db::Row& r) {
                        found = true;
                        cat = r.Field(0).toString();
                        type = r.Field(1).toString();
                    });
    if (!found)
        return {}; // no such account
    if (cat == QLatin1String("G")) {
        QStringList ids;
        conn.ForEachRow(QStringLiteral("SELECT act_id FROM accmst WHERE rec_higher = ? ORDER BY act_id"), {id},
                        [&](const db::Row& r) { ids << r.Field(0).toString(); });
        if (ids.isEmpty())
            return {};
        return Run(kAccountSummary,
                   {{"Act_Ids", ids.join(QLatin1Char(','))}, {"FromDate", p.m_FromDate}, {"ToDate", p.m_ToDate},
                    {"MBRANCH_ID", p.m_branchId}, {"sMode", p.M_Smode}, {"mGrpAcc", 0},
                    {"Donotshowzerobalact", p.M_Donotshowzerobalact}},
                   p);
    }
    if (id <= 0)
        return {};
    if (type == QLatin1String("Cash") || type == QLatin1String("Bank")) {
        V a{{"Acno", id}, {"stdate", p.m_FromDate}, {"ENDDATE", p.m_ToDate}, {"RunBal", true}, {"ToByOpt", 0},
            {"PgSkip", 0}, {"DepositFirst", true}, {"stpage", 1}, {"entry_order", 0}, {"names_order", 0},
            {"OnScreen", true}, {"sMode", p.M_Smode}, {"BranchId", 0}, {"ShowDetails", false}};
        if (type == QLatin1String("Cash"))
            a.insert(QStringLiteral("mchngColor"), 0);
        return Run(type == QLatin1String("Cash") ? kCashBook : kBankBook, a, p);
    }
    if (id <= 8)
        return {};
    return Run(kLedger,
               {{"Act_Ids", QString::number(id)}, {"RptStartDate", p.m_FromDate}, {"RptEnddate", p.m_ToDate},
                {"sMode", p.M_Smode}, {"Mode", 0}, {"PrintTown", true}, {"movedonly", false},
                {"BranchId", p.m_branchId}, {"WithRunningbal", true}, {"DebitFirst", true}, {"QtyColumn", 0},
                {"ContinuesPages", true}, {"PrintPageIndex", 0}, {"StartingPage", 1}, {"AcNameOrder", true},
                {"MovedAccsOnly", true}, {"GrpType", 0}, {"MobileNoWithActname", 1}},
               p);
}

ReportRun ClosingStock(const ClsRptParams& p, const QString& item, int pack, const QString& optType, int saleType,
                       int stkOption)
{
    return Run(kClosingStock,
               {{"DtpAsOn", p.m_ToDate}, {"MBRANCH_ID", p.m_branchId}, {"m_spid", p.m_spid}, {"Ic_ids", item},
                {"packType", pack}, {"StockOptType", optType}, {"WithValueColumn", 0}, {"sCategory", Flag(p)},
                {"Szcond", p.m_Szcond}, {"sSaleType", saleType}, {"Grpids", QString()}, {"Stkoption", stkOption},
                {"ValueWithMasterRate", 0}, {"OrderBY_ItemName_or_Code", 0}},
               p);
}

const QString kGroupRow = QStringLiteral("Group Record will not Get Zooming");

ReportRun ZoomUnchecked(db::Connection* conn, const ClsRptParams& p, const QString& key, double zoom)
{
    const int id = p.Rptid;
    const QString tail = key.mid(1);
    switch (id) {
    case 3200: case 13209: case 13210: case 13213: case 13277:
        return conn ? AccountZoom(*conn, p, key) : ReportRun{};
    case 13221: {
        QDate d = QDate::fromString(key, Qt::ISODate);
        for (const char* f : {"dd/MM/yyyy", "dd/MMM/yyyy", "dd-MMM-yyyy"})
            if (!d.isValid())
                d = QLocale::c().toDate(key, QString::fromLatin1(f));
        if (!d.isValid())
            return {};
        return Run(kDayBook,
                   {{"FormatNO", 0}, {"FromDate", d}, {"ToDate", d}, {"Szcond", p.m_Szcond},
                    {"MBRANCH_ID", p.m_branchId}, {"DCOORD", 0}, {"ContinuesPrinting", true}, {"startPageNO", 1},
                    {"withTown", 0}},
                   p);
    }
    case 13232:
    case 13233:
        if (key.startsWith(QLatin1Char('G')))
            return Message(kGroupRow, true);
        if (id == 13232)
            return Run(kStockLedger,
                       {{"FromDate", p.m_FromDate}, {"ToDate", p.m_ToDate}, {"Ic_ids", tail}, {"StkPntId", p.m_spid},
                        {"packType", p.M_Packtype}, {"BranchId", p.m_branchId}, {"Szcond", p.m_Szcond},
                        {"Moveditemsonly", 0}, {"SummaryLedger", 0}},
                       p);
        return ClosingStock(p, tail, p.M_Packtype, QString::number(p.M_StockType), p.M_StockType, p.M_StockOption);
    case 13237:
        return ClosingStock(p, tail, 2, QStringLiteral("0"), 0, 0);
    case 13239:
        return ClosingStock(p, tail, p.M_Packtype, QStringLiteral("0"), p.M_StockType, 0);
    case 13245: {
        // The salesman's parties, from the accounts level through the registry.
        const QString parties = registry::Call(QStringLiteral("GetPartyIdsBySalesmen"),
                                               {{"Salesmen", key}, {"ShortName", false}, {"Branches", QString()},
                                                {"Accounts", QString()}, {"Receivables", false}, {"Areas", QString()}})
                                    .toString();
        if (parties.isEmpty())
            return {};
        return Run(kLedger,
                   {{"Act_Ids", parties}, {"RptStartDate", p.m_FromDate}, {"RptEnddate", p.m_ToDate},
                    {"sMode", QString()}, {"Mode", 0}, {"PrintTown", false}, {"movedonly", false},
                    {"BranchId", p.m_branchId}, {"WithRunningbal", true}, {"DebitFirst", true}, {"QtyColumn", 0},
                    {"ContinuesPages", true}, {"PrintPageIndex", 0}, {"StartingPage", 1}, {"AcNameOrder", true},
                    {"MovedAccsOnly", true}, {"GrpType", 0}, {"MobileNoWithActname", 0}},
                   p);
    }
    case 50350: case 50450: {
        const int bar = key.indexOf(QLatin1Char('|'));
        if (bar < 0)
            return {};
        return Run(kPartyItemSales,
                   {{"BranchId", p.m_branchId}, {"packType", p.M_Packtype}, {"Act_Ids", key.mid(bar + 2)},
                    {"Ic_ids", key.left(bar).mid(1)}, {"DtFrom", p.m_FromDate}, {"Dtto", p.m_ToDate},
                    {"RptTYpe", 0}, {"ScrnType", id == 50350 ? 0 : 1}, {"Szcond", p.m_Szcond},
                    {"OrdBy_ActnameOrTown", 0}},
                   p);
    }
    case 54300: case 54617: {
        ReportRun r = Run(kItemSalesSummary,
                          {{"DtpFrom", p.m_FromDate}, {"DTPTo", p.m_ToDate}, {"MBRANCH_ID", p.m_branchId},
                           {"M_Groupid", Text(Num(key))}, {"mComp_Id", Flag(p)}, {"salesman_id", p.M_SmId},
                           {"Szcond", p.m_Szcond}},
                          p);
        // The summary's refresh needs to know a group's from a category's.
        auto rec = r.args.value(QStringLiteral("Objparams")).value<ClsRptParamsPtr>();
        rec->M_GrpOrCat = Flag(p);
        return r;
    }
    case 55000:
        return Run(kItemwiseSales,
                   {{"BranchId", p.m_branchId}, {"Sman_Id", p.M_SmId}, {"packType", 0}, {"Ic_ids", Text(Num(key))},
                    {"DtFrom", p.m_FromDate}, {"Dtto", p.m_ToDate}, {"Rptid", kItemwiseSales}, {"RptTYpe", 0},
                    {"Szcond", p.m_Szcond}, {"TT_Ids", p.M_GrpIds}, {"Cmp", 0}, {"Grpids", QString()}},
                   p);
    case 55300: {
        const double area = Num(key);
        if (area <= 0)
            return Message(QStringLiteral("zooming will Not get for Undefined Areas"));
        return Run(kPartySalesSummary,
                   {{"FromDate", p.m_FromDate}, {"ToDate", p.m_ToDate}, {"MBRANCH_ID", p.m_branchId},
                    {"M_Areaids", Text(area)}, {"M_Salesman_id", QString::number(p.M_SmId)},
                    {"Szcond", p.m_Szcond}},
                   p);
    }
    case 55306: {
        int sm = 0;
        if (!Whole(key, sm) || sm < -32768 || sm > 32767)
            return {};
        const V a{{"FromDate", p.m_FromDate}, {"ToDate", p.m_ToDate}, {"salesman_id", sm},
                  {"BranchId", p.m_branchId}, {"Szcond", p.m_Szcond}};
        ReportRun r = Run(kSalesmanSales, a, p);
        const ReportRun alt = Run(kSalesmanExpenses, a, p);
        r.askSalesOrExpenses = true;
        r.altReportId = alt.reportId;
        r.altArgs = alt.args;
        return r;
    }
    case 55309:
        return Run(kPartyOutstanding,
                   {{"mTo_Date", p.m_ToDate}, {"MBRANCH_ID", p.m_branchId}, {"M_Areaids", Text(Num(key))},
                    {"Szcond", p.m_Szcond}},
                   p);
    case 4200: case 13211: case 13212: case 13243: case 13258: case 51000: case 51200: case 51201: {
        const QStringList parts = key.split(QLatin1Char('|'));
        int doc = 0;
        return parts.size() > 1 && Whole(parts[1], doc) ? Document(doc) : ReportRun{};
    }
    case 13276: case 54200: case 54250: case 55203: case 55206: case 55250: case 55253:
        return std::fabs(zoom) <= 2147483647.0 ? Document(int(std::lround(zoom))) : ReportRun{};
    case 52150: case 53000: case 53100: case 53150: {
        int doc = 0;
        return Whole(key, doc) ? Document(doc) : ReportRun{};
    }
    case 51250: case 51300: {
        const int g = key.indexOf(QLatin1Char('G'));
        if (g < 0)
            return {};
        int doc = 0;
        const QString part = id == 51250 ? key.left(g) : key.mid(g + 1).section(QLatin1Char('G'), 0, 0);
        return Whole(part, doc) ? Document(doc) : ReportRun{};
    }
    default:
        return {};
    }
}

} // namespace

ReportRun ZoomRun(db::Connection* conn, const ClsRptParams& p, const QString& rowKey, double zoomValue)
{
    try {
        ReportRun r = ZoomUnchecked(conn, p, rowKey, zoomValue);
        if (r.documentId <= 0 && r.reportId == 0 && r.message.isEmpty() && !r.expandNode)
            return {};
        return r;
    } catch (const std::exception&) {
        // A failing read ends the drill-down quietly.
        return {};
    }
}

ReportRun RefreshRun(const ClsRptParams& p)
{
    const int id = p.Rptid;
    const QDate from = p.m_FromDate, to = p.m_ToDate;
    auto i16 = [](double d) { return int(qBound(-32768.0, std::round(d), 32767.0)); };
    auto i32 = [](double d) { return int(qBound(-2147483648.0, std::round(d), 2147483647.0)); };
    auto byte = [](int v) { return int(quint8(v)); };
    switch (id) {
    case 3000: case 3100: case 3200:
        return Run(id,
                   {{"BranchId", p.m_branchId}, {"DtpAson", to}, {"RptTYpe", p.M_Packtype},
                    {"SummaryRpt", p.m_GroupOrCompany}, {"DocumentDateBase", p.M_DocDatebase},
                    {"Range1", i16(p.Rate1)}, {"Range2", i16(p.Rate2)}, {"Range3", i16(p.Rate3)},
                    {"AgeFrom", p.M_AgeFrom}, {"AgeTo", p.M_Ageto}, {"Ids", p.M_IcIds},
                    {"WithRanges", p.M_WithRanges}, {"Ids2", p.M_GrpIds}, {"FromDaybook", p.M_ClstkWithPurRate},
                    {"Receivables", p.M_Receivables}, {"withTown", p.M_WithTown}, {"withStdPhone", p.m_withStd},
                    {"SmallpageRpt", p.M_SmallPage}, {"BillToBillAdj", p.M_BilltoBillAdj},
                    {"SuppBillNo", p.M_SuppBillNo}, {"RptOrder", p.M_RptOrder}, {"sMode", p.M_Smode},
                    {"StrAreaName", p.M_StrAreaName}, {"daywisetotals", p.M_daywisetotals},
                    {"RptyType", p.M_rptTType}, {"IsCustomerOutstandStatment", 0},
                    {"ShowEmptyCollection_and_ORder_Cols", 0}},
                   p);
    case 13209: case 13210:
        return Run(id,
                   {{"MBRANCH_ID", p.m_branchId}, {"DtpAson", to}, {"RptTYpe", p.M_Packtype},
                    {"BalanceMorethan", p.Rate1}, {"withTown", p.M_WithTown}, {"IncludeOpbal", p.m_spid != 0},
                    {"RptOrder", p.M_StockOption}, {"Ids", p.M_IcIds}, {"FromDaybook", p.m_GroupOrCompany},
                    {"DebitorsList", id == 13209}, {"Szcond", p.m_Szcond}, {"WithPhoneNo", p.M_daywisetotals}},
                   p);
    case 13213:
        return Run(id,
                   {{"Act_Ids", p.M_IcIds}, {"FromDate", from}, {"ToDate", to}, {"MBRANCH_ID", p.m_branchId},
                    {"sMode", p.M_Smode}, {"mGrpAcc", 0}, {"Donotshowzerobalact", p.M_Donotshowzerobalact}},
                   p);
    case 13221:
        return Run(id, {{"FromDate", from}, {"ToDate", to}, {"MBRANCH_ID", p.m_branchId}, {"Szcond", p.m_Szcond}}, p);
    case 13262:
        return Run(id,
                   {{"FormatNO", p.M_Packtype}, {"FromDate", from}, {"ToDate", to}, {"Szcond", p.m_Szcond},
                    {"MBRANCH_ID", p.m_branchId}, {"DCOORD", p.m_GroupOrCompany},
                    {"ContinuesPrinting", p.M_StockOption == 0}, {"startPageNO", 1}, {"withTown", 0}},
                   p);
    case 13277:
        return Run(id,
                   {{"MBRANCH_ID", p.m_branchId}, {"Groupno", p.M_SmId}, {"FromDate", from}, {"ToDate", to},
                    {"sMode", p.M_Smode}, {"WithOpbal", true}, {"RptTYpe", 0}, {"WithPhoneNo", 0}},
                   p);
    case 4200:
        return Run(id,
                   {{"MBRANCH_ID", p.m_branchId}, {"FromDate", from}, {"ToDate", to}, {"Szcond", p.m_Szcond},
                    {"VouchType", p.M_IcIds}, {"InWard", p.M_StockType}, {"Ordby", 0}},
                   p);
    case 13232:
        return Run(id,
                   {{"DtpAson", to}, {"MBRANCH_ID", p.m_branchId}, {"m_spid", p.m_spid}, {"Ic_ids", p.M_IcIds},
                    {"packType", p.M_Packtype}, {"StockOptType", QString::number(p.M_StockOption)},
                    {"WithValueColumn", 0}, {"sCategory", Flag(p)}, {"Szcond", p.m_Szcond},
                    {"sSaleType", p.M_StockType}, {"Grpids", p.M_GrpIds}, {"Stkoption", p.M_StockOption},
                    {"ValueWithMasterRate", p.M_ClstkWithPurRate}, {"OrderBY_ItemName_or_Code", 0}},
                   p);
    case 13233:
        return Run(id,
                   {{"MBRANCH_ID", p.m_branchId}, {"FromDate", from}, {"ToDate", to}, {"m_spid", p.m_spid},
                    {"packType", p.M_Packtype}, {"Ic_ids", p.M_IcIds}, {"catageory", Flag(p)},
                    {"Grpids", p.M_GrpIds}, {"Szcond", p.m_Szcond}, {"Stockopt", p.M_StockOption}},
                   p);
    case 13234:
        // The moved-items and summary switches the run recorded come back.
        return Run(id,
                   {{"FromDate", from}, {"ToDate", to}, {"Ic_ids", p.M_IcIds}, {"StkPntId", p.m_spid},
                    {"packType", p.M_Packtype}, {"BranchId", p.m_branchId}, {"Szcond", p.m_Szcond},
                    {"Moveditemsonly", p.M_SmallPage ? 1 : 0}, {"SummaryLedger", p.M_DocDatebase ? 1 : 0}},
                   p);
    case 13237: case 13238: case 13252:
        return Run(id,
                   {{"MBRANCH_ID", p.m_branchId}, {"ToDate", to}, {"m_spid", p.m_spid}, {"mgrp", Flag(p)},
                    {"packType", p.M_Packtype}, {"Ic_ids", p.M_IcIds}, {"Grpids", p.M_GrpIds},
                    {"RptTYpe", byte(p.M_StockOption)}, {"NoDays", p.M_StockType}, {"Rptopt", 0},
                    {"Szcond", p.m_Szcond}, {"RptOrder", 0}},
                   p);
    case 13239:
        return Run(id,
                   {{"MBRANCH_ID", p.m_branchId}, {"ToDate", to}, {"m_spid", p.m_spid}, {"mgrp", Flag(p)},
                    {"packType", p.M_Packtype}, {"Ic_ids", p.M_IcIds}, {"Grpids", p.M_GrpIds},
                    {"RptTYpe", byte(p.M_StockOption)}, {"Szcond", p.m_Szcond}},
                   p);
    case 13240:
        return Run(id,
                   {{"DtpAson", to}, {"sCategory", Flag(p)}, {"Ic_ids", p.M_IcIds}, {"Grpids", p.M_GrpIds},
                    {"Opt_type", byte(p.M_StockOption)}, {"packType", p.M_Packtype}, {"Szcond", p.m_Szcond},
                    {"MTYPE", p.M_StockType}, {"MOrder", p.M_SmId}},
                   p);
    case 13241:
        return Run(id,
                   {{"MBRANCH_ID", p.m_branchId}, {"Range1", i32(p.Rate1)}, {"Range2", i32(p.Rate2)},
                    {"Range3", i32(p.Rate3)}, {"Grpids", p.M_GrpIds}, {"Ic_ids", p.M_IcIds}, {"FromDate", from},
                    {"ToDate", to}, {"Szcond", p.m_Szcond}},
                   p);
    case 13242:
        return Run(id,
                   {{"BranchId", p.m_branchId}, {"packType", p.M_Packtype}, {"Grpids", p.M_GrpIds},
                    {"Ic_ids", p.M_IcIds}, {"FromDate", from}, {"ToDate", to}, {"RptTYpe", byte(p.M_StockType)},
                    {"Szcond", p.m_Szcond}},
                   p);
    case 13243:
        return Run(id,
                   {{"BranchId", p.m_branchId}, {"m_spid", p.m_spid}, {"Item_Ids", p.M_IcIds},
                    {"Act_Ids", p.M_GrpIds}, {"FromDate", from}, {"ToDate", to}, {"Szcond", p.m_Szcond}},
                   p);
    case 13245:
        return Run(id,
                   {{"BranchId", p.m_branchId}, {"Sman_Id", p.M_GrpIds}, {"DtFrom", from}, {"Dtto", to},
                    {"Rptid", 13245}, {"Szcond", p.m_Szcond}, {"DisplayOutstandingOnly", p.M_DisplayOutstandingOnly}},
                   p);
    case 13247: case 51050:
        return Run(id,
                   {{"BranchId", p.m_branchId}, {"packType", p.M_Packtype}, {"Act_Ids", p.M_GrpIds},
                    {"Ic_ids", p.M_IcIds}, {"DtFrom", from}, {"Dtto", to}, {"RptTYpe", byte(p.M_StockType)},
                    {"ScrnType", byte(p.M_StockOption)}, {"Szcond", p.m_Szcond}, {"OrdBy_ActnameOrTown", 0}},
                   p);
    case 13258: case 51000:
        return Run(id,
                   {{"BranchId", p.m_branchId}, {"packType", p.M_Packtype}, {"Act_Ids", p.M_GrpIds},
                    {"DtFrom", from}, {"Dtto", to}, {"Rptid", id}, {"ScrnType", byte(p.M_StockOption)},
                    {"SaleAmt", p.Amount}, {"Szcond", p.m_Szcond}, {"Grpids", p.M_IcIds}, {"Ic_ids", QString()},
                    {"SP_ID", 0}},
                   p);
    case 50350: case 50450:
        return Run(id,
                   {{"BranchId", p.m_branchId}, {"Sman_Id", p.M_SmId}, {"packType", p.M_Packtype},
                    {"Ic_ids", p.M_IcIds}, {"DtFrom", from}, {"Dtto", to}, {"Rptid", id},
                    {"RptTYpe", byte(p.M_StockType)}, {"Szcond", p.m_Szcond}, {"TT_Ids", p.M_GrpIds}, {"Cmp", 0},
                    {"Grpids", QString()}},
                   p);
    case 51200: case 51201:
        return Run(id,
                   {{"BranchId", p.m_branchId}, {"packType", p.M_Packtype}, {"Act_Ids", p.M_GrpIds},
                    {"DtFrom", from}, {"Dtto", to}, {"Rptid", id}, {"ScrnType", byte(p.M_StockType)},
                    {"Szcond", p.m_Szcond}},
                   p);
    case 51250: case 51300:
        return Run(id,
                   {{"BranchId", p.m_branchId}, {"packType", p.M_Packtype}, {"Act_Ids", p.M_GrpIds},
                    {"DtFrom", from}, {"Dtto", to}, {"Rptid", id}, {"RptTYpe", byte(p.M_StockType)}},
                   p);
    case 51950: case 52000:
        return Run(id,
                   {{"MBRANCH_ID", p.m_branchId}, {"FromDate", from}, {"ToDate", to}, {"Szcond", p.m_Szcond},
                    {"MGrpIds", p.M_GrpIds}, {"M_RptType", p.M_StockType}, {"LvlGrpfld", p.M_Packtype}},
                   p);
    case 52150: case 53000: case 53100: case 53150:
        return Run(id,
                   {{"BranchId", p.m_branchId}, {"salesman_id", p.M_SmId}, {"FromDate", from}, {"ToDate", to},
                    {"Reg_Id", p.m_spid}, {"Szcond", p.m_Szcond}},
                   p);
    case 54200:
        return Run(id, {{"BranchId", p.m_branchId}, {"FromDate", from}, {"ToDate", to}, {"TT_Ids", p.M_GrpIds},
                        {"Szcond", p.m_Szcond}},
                   p);
    case 54250: case 54280:
        return Run(id, {{"BranchId", p.m_branchId}, {"FromDate", from}, {"ToDate", to}, {"TT_Ids", p.M_GrpIds},
                        {"Szcond", p.m_Szcond}, {"DaywiseSales", p.m_GroupOrCompany}},
                   p);
    case 54300:
        return Run(id, {{"MBRANCH_ID", p.m_branchId}, {"FromDate", from}, {"ToDate", to}, {"Grpids", p.M_GrpIds},
                        {"GrpType", Flag(p)}, {"Szcond", p.m_Szcond}, {"salesman_id", p.M_SmId}},
                   p);
    case 55000:
        // The group-or-category choice has a slot of its own ("G" when unset).
        return Run(id,
                   {{"DtpFrom", from}, {"DTPTo", to}, {"MBRANCH_ID", p.m_branchId},
                    {"M_Groupid", QString::number(p.m_spid)},
                    {"mComp_Id", p.M_GrpOrCat.isEmpty() ? QStringLiteral("G") : p.M_GrpOrCat},
                    {"salesman_id", p.M_SmId}, {"Szcond", p.m_Szcond}},
                   p);
    case 55203: case 55204: case 55205: case 55206: case 55207: case 55208:
    case 55250: case 55251: case 55252: case 55253: case 55254: case 55255:
        return Run(id, {{"FromDate", from}, {"ToDate", to}, {"Act_Ids", p.M_GrpIds}, {"MBRANCH_ID", p.m_branchId},
                        {"Ic_ids", p.M_IcIds}, {"Szcond", p.m_Szcond}},
                   p);
    case 55306:
        return Run(id, {{"FromDate", from}, {"ToDate", to}, {"BranchId", p.m_branchId},
                        {"Salesmenids", p.M_GrpIds}, {"Szcond", p.m_Szcond}},
                   p);
    case 55300:
        return Run(id, {{"DtpFrom", from}, {"DTPTo", to}, {"MBRANCH_ID", p.m_branchId}, {"M_Areaids", p.M_GrpIds},
                        {"M_SalesMan_ids", p.M_IcIds}, {"Szcond", p.m_Szcond}},
                   p);
    case 55309:
        return Run(id, {{"DTPTo", to}, {"MBRANCH_ID", p.m_branchId}, {"M_Areaids", p.M_GrpIds},
                        {"Szcond", p.m_Szcond}},
                   p);
    case 55312:
        return Run(id, {{"DtpFrom", from}, {"DTPTo", to}, {"MBRANCH_ID", p.m_branchId}, {"M_Areaids", p.M_GrpIds},
                        {"Szcond", p.m_Szcond}},
                   p);
    default:
        return {};
    }
}

bool MayRun(int reportId, const RightCheck& check)
{
    if (check)
        return check(reportId);
    return UserTasks::HasRight(reportId, UserTasks::Allow);
}

} // namespace treeroutes
