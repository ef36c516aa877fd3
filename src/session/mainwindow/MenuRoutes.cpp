#include "session/mainwindow/MenuRoutes.h"
#include "platform/msg/MsgBox.h"
#include "session/company/CompanyOptions.h"
#include "shared/general/DbHelpers.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"

#include <QHash>
#include <QLatin1String>

namespace routes {

namespace {

enum Flag { Modal = 1, Front = 2, Hour = 4, New = 8, Quiet = 16 };

Route W(const char* entry, const char* window, int flags = Modal, QVariantMap vars = {}, Check check = Check::None)
{
    Route r;
    r.entry = QString::fromLatin1(entry);
    r.window = QString::fromLatin1(window);
    r.vars = std::move(vars);
    r.modal = flags & Modal;
    r.front = flags & Front;
    r.hourglass = flags & Hour;
    r.newWindow = flags & New;
    r.ignoreErrors = flags & Quiet;
    r.check = check;
    return r;
}

// Report N in the report option window.
Route Rep(const char* entry, int id, int flags = Modal | Hour, Check check = Check::None)
{
    Route r = W(entry, "RptOptions", flags, {{QStringLiteral("mRpt_ID"), id}}, check);
    r.reportId = id;
    return r;
}

// The document register of a kind.
Route Reg(const char* entry, int kind, Check check = Check::None)
{
    Route r = W(entry, "Maintain", kind >= 7 ? New : 0, {{QStringLiteral("mScrn_Type"), kind}}, check);
    r.registerKind = kind;
    return r;
}

// The stock register window: name, kind, day-wise.
Route SalReg(const char* entry, const char* name, int type = 0, bool daywise = false, int flags = Modal)
{
    QVariantMap v{{QStringLiteral("Reg_type"), type}};
    if (name)
        v.insert(QStringLiteral("Register_Name"), QString::fromLatin1(name));
    if (daywise)
        v.insert(QStringLiteral("DaywiseSales"), true);
    return W(entry, "frmsalpurreg", flags, v);
}

QVariantMap V(std::initializer_list<std::pair<QString, QVariant>> l)
{
    QVariantMap m;
    for (const auto& [k, v] : l)
        m.insert(k, v);
    return m;
}

QList<Route> Build()
{
    QList<Route> t = {
        // Masters
        W("mnusetacc(0)", "setacc", Front),
        W("mnusetacc(1)", "FRM_ACTOPBAL", Front),
        W("mnusac", "frmsac", Modal,
          V({{"m_ed", 0}, {"m_accflg", -1}, {"m_nactype", "Customer"}, {"FromOnscr", 0}}), Check::AccountBranch),
        W("mnuAccCheckList", "AcntList"),
        W("mnuaddlst", "frmrepadlst", Modal | Quiet),
        W("mnutrantypes", "frmttypes", New | Front | Quiet, V({{"Reg_type", 0}})),
        W("sl_Man", "Salesmen_IPM", Modal | Hour),
        W("Areas", "Areas_IPM", Modal | Hour),
        W("mnunar", "frmnar", Front, V({{"M_UsageType", 0}})),
        W("mnumainitemsgroups", "Groups_IPM", Front | Hour),
        W("mnuSetItems", "FRM_COI", 0),
        W("mnunewitem(0)", "Items_IPD"),
        Rep("mnunewitem(2)", 212),
        W("mnunewitem(3)", "frmHSNMaster", Modal | Hour | New),
        W("mnuDisc(0)", "frmDiscount"),
        W("mnuDisc(1)", "DisStru_IPM", Front | Hour),
        Reg("mnushedtr", 7),
        W("mnumemo", "frmreminders", 0),
        W("mnuanacat", "frmCostCentres", 0),
        W("mnucharges", "frmch", Front),
        W("mnuchargesets", "frmchset", Front),
        W("mnuBranches", "frmnar", 0, V({{"M_UsageType", 1}})),
        W("mnustockpoints", "frmstockpoints"),
        W("mnuVanS", "frmstockpoints", Modal, V({{"Vanstk", true}})),
        W("mnuRegister", "frmttypes", New, V({{"Reg_type", 1}})),
        W("mnuitemparams", "Param_Ipm", Quiet),
        W("Mnuvehicles(0)", "FrmVehiclesEntry"),
        W("Mnuvehicles(1)", "frmdriversEntry"),

        // Activities
        W("Si_New", "frmttypeopt", Modal | New, V({{"inoutward", true}, {"Scrn_type", 0}}), Check::NewInward),
        Reg("Si_List", 1),
        W("So_New", "frmttypeopt", Modal | New, V({{"inoutward", false}, {"Scrn_type", 0}}), Check::NewOutward),
        Reg("So_List", 0, Check::OutwardTypes),
        W("Vo_NewEntry", "frmVouchertypes", Modal | New | Hour, V({{"Scrn_type", 0}}), Check::NewVoucher),
        Reg("Vouchers", 2, Check::VoucherTypes),
        Reg("mnutransfer", 3, Check::StockTransfer),
        Reg("MnuIndents", 6),
        Reg("MnuPurchaseOrder", 4),
        Reg("MnuPorder", 5),
        Reg("MnuPostScheduleTrans", 8),
        Reg("mnuRecallSchTrans", 9),
        W("mnuunadjusted", "frmAdjBills"),
        W("Mnu_TranprotBill", "FrmTrasfortBill", Quiet),

        // Stock Reports
        Rep("mnuclosing_stock", 13232, Modal | Hour, Check::StockLines),
        Rep("Stock_Sales(0)", 13233),
        Rep("Stock_Sales(1)", 13285),
        Rep("Stk_Ldgr(0)", 13234),
        W("Stk_Ldgr(1)", "SingleItemLedger"),
        Rep("mnustock_level", 13239),
        Rep("Non_Move(0)", 13238),
        Rep("Non_Move(1)", 13252),
        Rep("Non_Move(2)", 13237),
        W("Non_Move(3)", "RptOptions", Modal | Hour),
        Rep("Non_Move(4)", 13251),
        Rep("Non_Move(5)", 13270),
        Rep("MnuGrouppurchases", 54301, Modal),
        Rep("MnuGroupSales(0)", 54300, Modal),
        Rep("MnuGroupSales(1)", 52616, Modal),
        Rep("MnuGroupSales(2)", 54617, Modal),
        Rep("mnuRGI", 51961, Modal),
        Rep("MnuAreaSalesCollection(0)", 55300),
        Rep("MnuAreaSalesCollection(1)", 55309),
        Rep("MnuAreaSalesCollection(2)", 55312),
        Rep("MnuAreaSalesCollection(3)", 55313),
        Rep("MnuAreaSalesCollection(4)", 55316),
        Rep("mnuMargins(0)", 51100),
        Rep("mnuMargins(1)", 13254),
        Rep("mnuMargins(2)", 13253),
        Rep("mnuMargins(3)", 51150),
        Rep("mnuDocChkList", 13256, Modal),
        SalReg("mnuDailySalesReport(0)", "Daily Sales Report", 7),
        SalReg("mnuDailySalesReport(1)", "User Wise Sales", 25),
        Rep("MnuQuickSales(0)", 61000),
        Rep("MnuQuickSales(1)", 13258),
        Rep("MnuQuickSales(2)", 13247),
        Rep("MnuQuickSales(3)", 51200),
        Rep("MnuQuickSales(5)", 51850),
        W("MnuQuickSales(6)", "frmdbtpm", Modal | Hour, V({{"RptTYpe", 3}})),
        Rep("MnuQuickSales(7)", 51250),
        Rep("MnuQuickSales(8)", 54150),
        Rep("MnuQuickSales(9)", 61500),
        Rep("mnuSupplierAnalysis(0)", 61400),
        Rep("mnuSupplierAnalysis(1)", 51000),
        Rep("mnuSupplierAnalysis(2)", 51050),
        Rep("mnuSupplierAnalysis(3)", 51201),
        Rep("mnuSupplierAnalysis(5)", 51900),
        Rep("mnuSupplierAnalysis(6)", 51300),
        // Registers
        SalReg("Dly_SlReg(0)", "Sales"),
        SalReg("Dly_SlReg(1)", "Purchase"),
        SalReg("Dly_SlReg(2)", "Sales Return"),
        SalReg("Dly_SlReg(3)", "Purchase Return"),
        W("Dly_SlReg(4)", "frmrecregisters", Modal,
          V({{"regtype", "RECEIPTS"}, {"Caption", "Receipts Register Parameters"}})),
        W("Dly_SlReg(5)", "frmrecregisters", Modal,
          V({{"regtype", "PAYMENTS"}, {"Caption", "Payments Register Parameters"}})),
        W("Dly_SlReg(7)", "DailySales"),
        Rep("Dly_SlReg(8)", 62300, Modal | Hour, Check::StockLines),
        SalReg("Dly_SlReg(9)", "Transfer Inward"),
        SalReg("Dly_SlReg(10)", "Transfer Outward"),
        W("Dly_SlReg(11)", "Way_Bill", 0),
        SalReg("Dly_SlReg(12)", nullptr, 1),
        SalReg("Dly_SlReg(13)", nullptr, 2),
        SalReg("Dly_SlReg(14)", nullptr, 2, true),
        W("Dly_SlReg(15)", "DailySales", Modal, V({{"ExcutivewiseSales", true}})),
        SalReg("Dly_SlReg(16)", nullptr, 3),
        SalReg("Dly_SlReg(17)", nullptr, 4),
        SalReg("Dly_SlReg(18)", nullptr, 5),
        SalReg("Dly_SlReg(19)", "Sales Register Day to Day", 6),
        SalReg("Dly_SlReg(20)", "Credit Note Register", 8),
        W("Dly_SlReg(21)", "FrmVehicleTransportOptions", Modal,
          V({{"Reg_type", 0}, {"mRpt_ID", 15020}, {"Caption", "Vehicle wise report"}})),
        W("Dly_SlReg(22)", "FrmVehicleTransportOptions", Modal,
          V({{"Reg_type", 1}, {"mRpt_ID", 15021}, {"Caption", "Driver wise report"}})),
        Rep("mnuSalesMenAnalysis(0)", 13245),
        Rep("mnuSalesMenAnalysis(1)", 51350),
        Rep("mnuSalesMenAnalysis(2)", 51400),
        Rep("mnuSalesMenAnalysis(3)", 61900),
        Rep("mnuSalesMenAnalysis(4)", 61950),
        Rep("mnuSalesMenAnalysis(5)", 62000),
        Rep("mnuSalesMenAnalysis(6)", 55301),
        Rep("mnuSalesMenAnalysis(7)", 13269),
        Rep("mnuSalesMenAnalysis(8)", 55306),

        // Additional Reports
        Rep("mnuBranchAnalysis(0)", 51450),
        Rep("mnuBranchAnalysis(1)", 51500),
        Rep("mnuBranchAnalysis(2)", 52100),
        Rep("mnuBranchAnalysis(3)", 52150),
        Rep("mnuBranchAnalysis(4)", 51550),
        Rep("mnuBranchAnalysis(5)", 55319),
        Rep("mnuBranchAnalysis(6)", 55320),
        Rep("Indent_Reports(0)", 55201, Modal),
        Rep("Indent_Reports(1)", 55202, Modal),
        Rep("MnuPurReports(0)", 55203, Modal),
        Rep("MnuPurReports(1)", 55204, Modal),
        Rep("MnuPurReports(2)", 55205, Modal),
        Rep("MnuSalesReports(0)", 55206, Modal),
        Rep("MnuSalesReports(1)", 55207, Modal),
        Rep("MnuSalesReports(2)", 55208, Modal),
        Rep("MnuSalesReports(3)", 55209, Modal),
        Rep("MnuPurchaseDcs(0)", 55250, Modal),
        Rep("MnuPurchaseDcs(1)", 55251, Modal),
        Rep("MnuPurchaseDcs(2)", 55252, Modal),
        Rep("MnuSalesDCs(0)", 55253, Modal),
        Rep("MnuSalesDCs(1)", 55254, Modal),
        Rep("MnuSalesDCs(2)", 55255, Modal),
        Rep("mnuVanStock", 13248, Modal | Hour, Check::Vans),
        Rep("MnuBatchReports(0)", 55302, Modal),
        Rep("mnuSizeReports(0)", 55314, Modal),
        Rep("mnuSizeReports(1)", 55315, Modal),
        Rep("mnucheckedlrregister", 51600, Modal | Hour, Check::StockLines),
        Rep("mnuuncheckedlrregister", 51650),
        Rep("mnucancelledlrregister", 51700),
        Rep("Mnu_SereialNoDet", 15001, Modal),

        // Financial Reports
        W("Balance_Sheet", "frmtrialpm", Modal | Quiet, V({{"M_Rptid", 0}, {"HelpContextID", 27}})),
        W("TrailBalance", "frmtrialpm", Modal, V({{"trialopn", false}, {"M_Rptid", 1}, {"HelpContextID", 28}})),
        W("mnupl", "frmtrialpm", Modal, V({{"M_Rptid", 2}})),
        W("mnutrdacc", "frmtrialpm", 0, V({{"M_Rptid", 3}})),
        W("mnurdb", "frmdbpm"),
        W("mnurledg(0)", "frmldgpm", Modal | New | Quiet),
        W("mnurledg(1)", "SingleAccountLedger", Modal | Quiet),
        W("mnurledg(2)", "frmldgpm", Modal | New | Quiet, V({{"RptTYpe", 1}})),
        Rep("mnurledg(3)", 55001, Modal | New | Quiet),
        W("mnurledg(4)", "frmldgpm", Modal | New | Quiet, V({{"RptTYpe", 6}})),
        W("mnurledg(5)", "frmldgpm", Modal | New | Quiet, V({{"RptTYpe", 7}})),
        W("mnurepint", "frmrepintpm"),
        W("mnurepcb", "frmrepcbpm"),
        W("Bank_Statement", "frmrepcbpm", Modal, V({{"mRptType", 1}}), Check::BankAccounts),
        W("mnujournalbook", "frmrepjpm"),
        W("Bank_Reconciliation", "frmrepcbpm", Modal, V({{"mRptType", 2}}), Check::BankAccounts),
        W("MnuGroupBalance", "frmdbtpm", Modal, V({{"RptTYpe", 4}})),
        W("mnucbbbbook", "frmrepcbbbpm"),
        W("mnurecpaysum", "frmrepdtdtpm", Modal, V({{"mRptType", 1}})),
        W("mnuaccanalysis", "frmrepanalysis", Modal, {}, Check::AnalysisParams),
        W("param_report", "Rep_Param"),
        W("mnuoptrailbal", "frmtrialpm", Modal | Quiet, V({{"trialopn", true}, {"M_Rptid", 1}})),
        W("DebitorsList", "frmdbtpm", Modal, V({{"optdetor", true}})),
        W("CreditorsList", "frmdbtpm", Modal, V({{"optdetor", false}})),
        W("Receipt_More_Than", "frmrpmoredetpm", Modal, V({{"recm", true}})),
        W("Payments_More_Than", "frmrpmoredetpm", Modal, V({{"recm", false}})),
        W("Accounts_Summary(0)", "frmldgpm", Modal, V({{"RptTYpe", 2}})),
        W("Accounts_Summary(1)", "frmdbtpm", Modal, V({{"RptTYpe", 4}})),
        W("Accounts_Summary(2)", "frmldgpm", Modal, V({{"RptTYpe", 5}})),
        W("mnurepdtdt", "frmrepdtdtpm"),
        W("mnudepr", "frmdepr", 0, {}, Check::Depreciation),
        W("mnuBudgetVarianceStatement", "FrmBudgetVariance"),
        W("mnuagrec", "frmrepagIn", Modal | Quiet, V({{"agRecevables", true}, {"Caption", "Ageing Receivables Statement"}})),
        W("mnuagpay", "frmrepagIn", Modal | Quiet, V({{"agRecevables", false}, {"Caption", "Ageing Payables Statement"}})),
        W("MnuPartWiseBIlltoBillAdj_Dtls", "FrmBiilWiseOutstanding"),

        // Tools
        W("mnuDocDesigner", "InvoiceDesigner", 0),
        W("Utl_opt(0)", "frmAccUpdate", Modal | Hour),
        W("Utl_opt(2)", "MnuRepair", Hour),
        W("Utl_opt(3)", "Update_DocMaxID", Hour),
        W("Utl_opt(4)", "MnuQuickBkp", Hour, {}, Check::FileCompany),
        W("Utl_opt(5)", "FrmCloseDaybook", Modal | Hour),
        W("Utl_opt(6)", "RegisterComponents", Hour),
        W("Utl_opt(7)", "frmExpXml", Modal | Hour, {}, Check::FileCompany),
        W("Utl_opt(10)", "FrmVatForms", Modal | Hour),
        W("Utl_opt(11)", "frmAccUpdate", Modal | Hour, V({{"M_UsageType", 1}})),
        W("Utl_opt(12)", "Frm_Archive", Modal | Hour),
        W("Utl_opt(13)", "frmAccUpdate", Modal | Hour, V({{"M_UsageType", 2}})),
        W("Utl_opt(14)", "frmAccUpdate", Modal | Hour, V({{"M_UsageType", 0}})),
        W("Utl_opt(15)", "FrmSMSTemplates", Modal | Hour),
        W("Utl_opt(16)", "FRMPurchase_SalesDetails", Modal | Hour),
        W("Utl_opt(17)", "Calculator", Hour),
        W("Utl_opt(18)", "FrmImportorExportMobileAppsData", Modal | Hour),
        W("Utl_opt(19)", "FrmGSTUpdateHSN_GSTRATE", Modal | Hour),
        W("Utl_opt(20)", "FrmImportItems", Modal | Hour, V({{"AccountImport_Or_Export", true}})),
        W("Utl_opt(21)", "Frmprates", Modal | Hour, V({{"IsFromExportItemstoExcel", true}})),
        W("Utl_opt(22)", "FrmImportItems", Modal | Hour, V({{"AccountImport_Or_Export", false}})),
        W("mnu_SMS", "FrmSMS"),
        W("UPdata", "UpdateData"),
        W("mnupicRates", "Frmprates", Modal, V({{"IsFromExportItemstoExcel", false}})),
        W("mnuBarLblPrinting", "FrmBarcodePrint"),
        W("MnuVAT_Rate_Change", "FrmVatRateChange"),
        W("Print_Report", "PrintReports"),
        W("GSTR1(0)", "frmGSTReturnoptions", Modal | Hour,
          V({{"RptName", "GSTR-1"}, {"RptName_Desc", "Details of outward supplies"}})),
        W("GSTR1(1)", "frmGSTReturnoptions", Modal | Hour,
          V({{"RptName", "GSTR-2"}, {"RptName_Desc", "Details of Inward Details"}})),
        W("GSTR1(2)", "", Hour, {}, Check::ComingSoon),
        W("GSTR1(3)", "frmGSTReturnoptions", Modal | Hour,
          V({{"RptName", "GSTR-4"}, {"RptName_Desc", "Details of 'Composition Dealers(Quarterly Return)'"}})),
        W("GSTR1(4)", "", Hour, {}, Check::ComingSoon),
        W("GSTR1(5)", "frmGSTReturnsOptions_GSTR3B", Modal | Hour),
    };
    // GST registers: kinds 9 to 18.
    for (int i = 0; i <= 9; ++i) {
        Route r = W("", "frmsalpurreg", Modal | Hour, {{QStringLiteral("Reg_type"), 9 + i}});
        r.entry = QStringLiteral("GSTInputReg(%1)").arg(i);
        t << r;
    }
    return t;
}

int Count(db::Connection& conn, const QString& sql)
{
    return int(mdlGeneral::NullToNum(conn.Scalar(sql)));
}

bool Refuse(const QString& message, const QString& title = msg::DefaultTitle())
{
    MsgBox(message, vbInformation, title);
    return false;
}

} // namespace

const QList<Route>& Table()
{
    static const QList<Route> t = Build();
    return t;
}

const Route* Find(const QString& entry)
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        for (int i = 0; i < Table().size(); ++i)
            h.insert(Table().at(i).entry, i);
        return h;
    }();
    const auto it = index.constFind(entry);
    return it == index.constEnd() ? nullptr : &Table().at(*it);
}

bool PreCheck(const Route& r, db::Connection* c, QVariantMap& vars)
{
    if (r.check == Check::None)
        return true;
    if (r.check == Check::ComingSoon)
        return Refuse(QStringLiteral("Coming Soon..."), QStringLiteral("GST Returns"));
    if (r.check == Check::FileCompany)
        return gDbType == 0;
    if (!c)
        return false;
    db::Connection& conn = *c;
    switch (r.check) {
    case Check::None:
    case Check::ComingSoon:
    case Check::FileCompany: return true;
    case Check::OutwardTypes:
        return Count(conn, QStringLiteral("SELECT COUNT(*) AS result FROM ttypes WHERE inward = 0 AND tt_id > 0")) > 0
            || Refuse(QStringLiteral("You have not Created Sales Transaction Types. Create Transaction Types from Setup Menu"));
    case Check::VoucherTypes:
        return Count(conn, QStringLiteral("SELECT COUNT(*) AS result FROM ttypes WHERE inward = -1 AND tt_id > 0")) > 0
            || Refuse(QStringLiteral(
                "You have not Created Any Financial Transaction Types. Create Transaction Types from Setup Menu"));
    case Check::StockTransfer:
        return Count(conn, QStringLiteral("SELECT COUNT(*) AS result FROM stk_point")) > 1
            || Refuse(QStringLiteral("More than one Stock Point must be available \r\n for Stock Transfer between Stock Points"));
    case Check::NewInward:
    case Check::NewOutward:
    case Check::NewVoucher: {
        const int inward = r.check == Check::NewInward ? 1 : r.check == Check::NewOutward ? 0 : -1;
        return int(mdlGeneral::NullToNum(
                   conn.Scalar(QStringLiteral("SELECT COUNT(*) AS result FROM ttypes WHERE inward = ?"), {inward})))
                > 0
            || Refuse(QStringLiteral(" No Transacion Types Found "));
    }
    case Check::StockLines:
        return Count(conn, QStringLiteral("SELECT COUNT(*) AS result FROM stock_delv")) > 0
            || Count(conn, QStringLiteral("SELECT COUNT(*) AS result FROM stock_recd")) > 0
            || Refuse(QStringLiteral("Selected report has no Stock Related Transactions"));
    case Check::Vans:
        return Count(conn, QStringLiteral("SELECT COUNT(*) AS result FROM van")) != 0
            || Refuse(QStringLiteral("No Van(s) are Found"));
    case Check::AnalysisParams:
        return Count(conn, QStringLiteral("SELECT COUNT(*) AS result FROM apm_master")) != 0
            || Refuse(QStringLiteral("There is no ") + gAnalysisCaption + QStringLiteral(" . Create ") + gAnalysisCaption
                      + QStringLiteral(" in setup menu . "));
    case Check::Depreciation: {
        bool keep = false;
        if (Count(conn, QStringLiteral("SELECT COUNT(*) AS result FROM depr")) > 0) {
            const int answer = MsgBox(QStringLiteral("Show Previous Values "), vbYesNoCancel + vbInformation, msg::DefaultTitle());
            if (answer == vbCancel)
                return false;
            keep = answer == vbYes;
        }
        vars.insert(QStringLiteral("predep"), keep);
        vars.insert(QStringLiteral("Dtp"), gLoginDate);
        return true;
    }
    case Check::BankAccounts: {
        db::ConnectionPtr c(&conn, [](db::Connection*) {}); // borrowed, not owned
        return mdlGeneral::AccountsExist({QStringLiteral("Bank")}, c)
            || Refuse(QStringLiteral("Bank Account(s) Are Not found . First Create Bank Accoount(s)"));
    }
    case Check::AccountBranch:
        vars.insert(QStringLiteral("m_branchId"),
                    gBranchesOn == 1 ? Count(conn, QStringLiteral("SELECT MIN(div_no) AS result FROM division")) : 0);
        return true;
    }
    return true;
}

const QList<TouchGroup>& TouchGroups()
{
    using B = TouchButton;
    static const QList<TouchGroup> g = {
        {QStringLiteral("CmdSetup"), QStringLiteral("Masters"), 300,
         {B{"Accounts", "mnusac"}, B{"List of Accounts", "mnusetacc(0)"}, B{"Salesmen", "sl_Man"}, B{"Areas", "Areas"},
          B{"Manufacturers", "mnumainitemsgroups"}, B{"Products/Items", "mnunewitem(0)"},
          B{"List of Products/Items", "mnuSetItems"}, B{"Charges", "mnucharges"}, B{"Charge Sets", "mnuchargesets"}}},
        {QStringLiteral("CmdActivites"), QStringLiteral("Activities"), 400,
         {B{"Goods Inward - New Entry", "Si_New"}, B{"Goods Inward - Maintance", "Si_List"},
          B{"Goods Outward - New Entry", "So_New"}, B{"Goods Outward - Maintance", "So_List"},
          B{"Financial Vouchers - New Entry", "Vo_NewEntry"}, B{"Financial Vouchers - Maintance", "Vouchers"},
          B{"Orders - Maintance", "MnuPurchaseOrder"}}},
        {QStringLiteral("cmdStockRpts"), QStringLiteral("Stock Reports"), 500,
         {B{"Closing Stock", "mnuclosing_stock"}, B{"Stock && Sales", "Stock_Sales(0)"}, B{"Stock Ledger", "Stk_Ldgr(0)"},
          B{"Stock Ledger - Single Item", "Stk_Ldgr(1)"}, B{"Fast Moving", "Non_Move(0)"}, B{"NON Moving", "Non_Move(2)"},
          B{"Slow Moving", "Non_Move(1)"}, B{"Quick Sales Analysis", "MnuQuickSales(0)"},
          B{"Item Wise Sales", "mnuItemAnalysis(0)"}, B{"Customer Wise Sales", "MnuQuickSales(7)"}}},
        {QStringLiteral("CmdRegisters"), QStringLiteral("Registers"), 600,
         {B{"Sales Register", "Dly_SlReg(0)"}, B{"Purchase Register", "Dly_SlReg(1)"},
          B{"VAT Input Register", "Dly_SlReg(12)"}, B{"VAT Output Register", "Dly_SlReg(13)"},
          B{"Receipts Register", "Dly_SlReg(4)"}, B{"Payments Register", "Dly_SlReg(5)"},
          B{"SalesMen Wise Outstanding", "mnuSalesMenAnalysis(0)"}, B{"SalesMen Wise Collection", "mnuSalesMenAnalysis(7)"},
          B{"SalesMen Wise Sales && Expenditure", "mnuSalesMenAnalysis(8)"}}},
        {QStringLiteral("CmdFinReports"), QStringLiteral("Financial Reports"), 700,
         {B{"Balance Sheet", "Balance_Sheet"}, B{"Trial Balance", "TrailBalance"}, B{"Profit && Loss A/C", "mnupl"},
          B{"Trading A/C", "mnutrdacc"}, B{"Daybook", "mnurdb"}, B{"Ledger - Single A/C", "mnurledg(1)"},
          B{"Cash Book", "mnurepcb"}, B{"Bank Book", "Bank_Statement"}, B{"Debtors List", "DebitorsList"},
          B{"Creditors List", "CreditorsList"}}},
    };
    return g;
}

QString TouchEntry(const QString& tag)
{
    for (const TouchGroup& g : TouchGroups())
        for (int i = 0; i < g.buttons.size(); ++i)
            if (tag == QString::number(g.tagBase + i + 1))
                return g.buttons.at(i).entry;
    return {};
}

bool Available(const Route& r)
{
    if (r.window.isEmpty())
        return true;
    if (r.reportId > 0 && (registry::HasReportOptions(r.reportId) || registry::HasReportRoutine(r.reportId)))
        return true;
    return registry::HasOpener(r.window) || registry::HasFactory(r.window);
}

} // namespace routes
