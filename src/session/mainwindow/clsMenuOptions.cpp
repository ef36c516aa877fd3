#include "session/mainwindow/clsMenuOptions.h"
#include "platform/msg/MsgBox.h"
#include "session/company/clsCompany.h"
#include "session/mainwindow/MainSession.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

using menus::MainMenus;
using menus::MenuTree;

namespace {
constexpr int N = clsMenuOptions::kNoTaskId;
using E = clsMenuOptions::RegistryEntry;

// The registry: array, index, caption, task id of its own, shown at load,
// set unchecked.
const QList<E> kRegistry = {
    {"MnuNew", 1, "&Edit", N, true, false},
    {"MnuNew", 2, "&Delete", N, true, false},
    {"MnuNew", 3, "&Refresh", N, true, false},
    {"MnuNew", 4, "-", N, true, false},
    {"MnuCons", 1, "&Monthly Sales Consolidation", 11, false, false},
    {"MnuCons", 2, "Consolidation &Receivables Report", 12, false, false},
    {"MnuCons", 3, "Consolidation &Payables Report", 13, false, false},
    {"MnuCons", 4, "Salesman wise &Summary Outstanding Report", 14, false, false},
    {"MnuCons", 5, "Salesman wise &Detailed Outstanding Report", 15, false, false},
    {"MnuCons", 6, "Executive wise &Detailed Report", 16, false, false},
    {"MnuCons", 7, "-", N, false, false},
    {"MnuCons", 8, "Financial Year Consolidation", 17, false, false},
    {"MnuCons", 9, "Accounting Consolidation DA_Veri", N, true, false},
    {"MnuCons", 10, "-", N, true, false},
    {"MnuCons", 11, "Inventory Consolidation DA_Veri", N, true, false},
    {"MnuCons", 12, "Missed Docs", N, true, false},
    {"mnunewitem", 2, "Products - Check List", N, true, false},
    {"mnunewitem", 3, "HSN Master", N, true, false},
    {"mnusetacc", 1, "Branch wise Opening balances", N, true, false},
    {"mnuDisc", 1, "Multiple", 213, true, false},
    {"Mnuvehicles", 1, "Drivers", 0, true, false},
    {"mnu_View", 1, "Status &Bar", N, true, false},
    {"mnu_View", 2, "&Information", N, true, true},
    {"mnu_View", 3, "&Reminders", N, true, true},
    {"mnu_View", 4, "&Cheque Reminders", N, true, true},
    {"InwardAccount_Selection", 1, "VAT Account", N, true, false},
    {"InwardAccount_Selection", 2, "SGST Account", N, true, false},
    {"Stock_Sales", 1, "Stock && Sales C&onsolidated", 13285, true, false},
    {"Non_Move", 1, "&Slow Moving Stock", 13252, true, false},
    {"Non_Move", 2, "&Non Moving Stock", 13237, true, false},
    {"Non_Move", 3, "Stock &Movement statement", N, false, false},
    {"Non_Move", 4, "Stock &Indent", 13251, true, false},
    {"Non_Move", 5, "Stock Point wise Stock ", 13270, true, false},
    {"MnuQuickSales", 1, "Items Sales", 13258, true, false},
    {"MnuQuickSales", 2, "&Items Sales Summary", 13247, true, false},
    {"MnuQuickSales", 3, "Item wise Sales &Discount", 13259, true, false},
    {"MnuQuickSales", 4, "-", N, true, false},
    {"MnuQuickSales", 5, "&Bill wise collec&tion", 51850, true, false},
    {"MnuQuickSales", 6, "Installment wise &Outstanding", 13263, true, false},
    {"MnuQuickSales", 7, "C&ustomer wise Sales", 51250, true, false},
    {"MnuQuickSales", 8, "Party Vs Items Sales", 54150, true, false},
    {"MnuQuickSales", 9, "Party Wise Net Sales", 61500, true, false},
    {"mnuSupplierAnalysis", 1, "Item Purchases", 51000, true, false},
    {"mnuSupplierAnalysis", 2, "&Item Purchase Summary", 50451, true, false},
    {"mnuSupplierAnalysis", 3, "Item wise Purchase &Discount", 51201, true, false},
    {"mnuSupplierAnalysis", 4, "-", N, true, false},
    {"mnuSupplierAnalysis", 5, "Bill wise &payments", 51900, true, false},
    {"mnuSupplierAnalysis", 6, "S&upplier wise Purchase", 51300, true, false},
    {"mnuItemAnalysis", 1, "Item wise &Purchase", 50450, true, false},
    {"mnuItemAnalysis", 2, "Price &Variance", 13243, true, false},
    {"mnuItemAnalysis", 3, "Price &List", 13240, true, false},
    {"mnuItemAnalysis", 4, "Price &Range Sales", 13241, true, false},
    {"mnuItemAnalysis", 5, "-", N, true, false},
    {"mnuItemAnalysis", 6, "Item wise &Bills Movement", 4200, true, false},
    {"mnuItemAnalysis", 7, "&Group wise Company sales", 52000, true, false},
    {"mnuItemAnalysis", 8, "Company &wise Group Sales", 51950, true, false},
    {"mnuItemAnalysis", 9, "Company &wise Group Purchase", 51951, true, false},
    {"mnuItemAnalysis", 10, "Company &wise Group Tax-Wise Classification", 51960, true, false},
    {"mnuItemAnalysis", 11, "&Average Sales Price Report", 13242, true, false},
    {"mnuItemAnalysis", 12, "&Item wise SaleReturn", 52610, true, false},
    {"mnuItemAnalysis", 13, "Item wise Purchase&Return", 52611, true, false},
    {"mnuItemAnalysis", 14, "Item wise Sales (Horizontal) ", 52612, true, false},
    {"mnuItemAnalysis", 15, "Item wise Purchases (Horizontal) ", 52613, true, false},
    {"mnuItemAnalysis", 16, "Item sales and Stock Statement", 55000, true, false},
    {"mnuItemAnalysis", 18, "Item wise Free stock Statement", 56000, true, false},
    {"mnuItemAnalysis", 20, "RackNo. wise Stock Statement", 56020, true, false},
    {"Dly_SlReg", 0, "&Sales Register", 52150, true, false},
    {"Dly_SlReg", 1, "&Purchase Register", 53000, true, false},
    {"Dly_SlReg", 2, "Sale Return Register", 53100, true, false},
    {"Dly_SlReg", 3, "Pur&chase Return Register", 53150, true, false},
    {"Dly_SlReg", 4, "&Receipts Register", 13230, true, false},
    {"Dly_SlReg", 5, "&Payments Register", 53250, true, false},
    {"Dly_SlReg", 6, "-", N, true, false},
    {"Dly_SlReg", 8, "Day-to-Day &Bills Register", 13229, true, false},
    {"Dly_SlReg", 9, "Inward &Transfer Register", 53300, true, false},
    {"Dly_SlReg", 10, "Outward &Transfer Register", 53350, true, false},
    {"Dly_SlReg", 11, "&WayBill Register", 53400, true, false},
    {"Dly_SlReg", 12, "VAT Input Register", 54200, true, false},
    {"Dly_SlReg", 13, "VAT Output Register", 54250, true, false},
    {"Dly_SlReg", 14, "VAT Output Register-Day wise", 54280, true, false},
    {"Dly_SlReg", 19, "Sales Register -  Day to Day", 54281, true, false},
    {"Dly_SlReg", 20, "Credit Note Register", 15015, true, false},
    {"Dly_SlReg", 21, "Vehicle Wise Report", 15016, true, false},
    {"Dly_SlReg", 22, "Driver Wise Report", 15017, true, false},
    {"mnuMargins", 1, "Item &Group wise Margin", 13254, true, false},
    {"mnuMargins", 2, "&Customer wise Margin", 13253, true, false},
    {"mnuMargins", 3, "Sales &Bill wise Margin", 51150, true, false},
    {"mnuSalesMenAnalysis", 1, "Sal&esmen Vs Item Groups Summary", 51350, true, false},
    {"mnuSalesMenAnalysis", 2, "Salesmen Tar&gets vs Achievements-Horizontal", 51400, true, false},
    {"mnuSalesMenAnalysis", 3, "Sp&ot Incentive Statement", 53450, true, false},
    {"mnuSalesMenAnalysis", 4, "Mon&thly Targets and Incentives", 53500, true, false},
    {"mnuSalesMenAnalysis", 5, "&Weekly Incentive Statement", 53550, true, false},
    {"mnuSalesMenAnalysis", 6, "&Salesmen Tar&gets vs Achievements-Vertical", 13226, true, false},
    {"mnuSalesMenAnalysis", 7, "Salesmen wise Co&llecton", 53600, true, false},
    {"mnuSalesMenAnalysis", 8, "Salesmen wise Sales and Expenditure", 55306, true, false},
    {"Indent_Reports", 1, "Indent Register", 55202, true, false},
    {"MnuPurReports", 1, "Item wise Purchase Order Summary", 55204, true, false},
    {"MnuPurReports", 2, "Supplier wise Purchase Order Summary", 55205, true, false},
    {"MnuSalesReports", 1, "Item wise Sales Order Summary", 55207, true, false},
    {"MnuSalesReports", 2, "Customer wise Sales Order Summary", 55208, true, false},
    {"MnuSalesReports", 3, "Salesman vs Items Order", 55209, true, false},
    {"MnuPurchaseDcs", 1, "Item wise Purchase DC Summary", 55251, true, false},
    {"MnuPurchaseDcs", 2, "Supplier wise Purchase DC Summary", 55252, true, false},
    {"MnuSalesDCs", 1, "Item wise Sales DC Summary", 55254, true, false},
    {"MnuSalesDCs", 2, "Customer wise Sales Dc Summary", 55255, true, false},
    {"mnuSizeReports", 1, "Size wise Margin Statement", 55315, true, false},
    {"mnuDailySalesReport", 1, "User wise Sales", 55259, true, false},
    {"mnuBranchAnalysis", 1, "Branch wise &Outstanding", 51500, true, false},
    {"mnuBranchAnalysis", 2, "Branch wise &Future Outstanding", 52100, true, false},
    {"mnuBranchAnalysis", 3, "&Party wise Future Outstanding", 4100, true, false},
    {"mnuBranchAnalysis", 4, "Parameter &Based Outstanding", 51550, true, false},
    {"mnuBranchAnalysis", 5, "Account Vs Branch Summary", 55319, true, false},
    {"mnuBranchAnalysis", 6, "Branch wise Item Sales summary", 55320, true, false},
    {"MnuGroupSales", 1, "Group wise Sales (Horizontal) ", 52616, true, false},
    {"MnuGroupSales", 2, "Group wise Sales and Returns summary", 54617, true, false},
    {"MnuAreaSalesCollection", 1, "Area wise Outstanding", 55309, true, false},
    {"MnuAreaSalesCollection", 2, "Area wise Sales Bills Register", 55312, true, false},
    {"MnuAreaSalesCollection", 3, "Area Vs Items Sales", 55313, true, false},
    {"MnuAreaSalesCollection", 4, "Item Vs Area Sales", 55315, true, false},
    {"mnurledg", 1, "Single &Account", N, true, false},
    {"mnurledg", 2, "Party &Memorandum", 3300, false, false},
    {"mnurledg", 3, "Transaction Wise Account Summary", 55001, true, false},
    {"mnurledg", 4, "Account Statement", 55317, true, false},
    {"mnurledg", 5, "Customer Outstanding Statement", 55318, true, false},
    {"Accounts_Summary", 1, "&Group Balance Statement", 13277, false, false},
    {"Accounts_Summary", 2, "&Monthly Account Balances", 13271, true, false},
    {"mnu_Window", 1, "Tile &Vertically", N, true, false},
    {"mnu_Window", 2, "Tile &Horizontally", N, true, false},
    {"mnu_Window", 3, "Arrange &Icons", N, true, false},
    {"mnu_Window", 4, "&Close All", N, true, false},
    {"mnuHelp", 1, "&Search", N, true, false},
    {"mnuHelp", 2, "&Using Help", N, true, false},
    {"mnuHelp", 3, "-", N, true, false},
    {"mnuHelp", 4, nullptr, N, true, false},
    {"mnuHelp", 5, "-", N, true, false},
    {"mnuHelp", 6, "About VU Rize", N, true, false},
    {"mnu_WKsoft", 1, "&Company Profile", N, true, false},
    {"mnu_WKsoft", 2, "VJSOFT &Products", N, true, false},
    {"mnu_WKsoft", 3, "VJSOFT &Services", N, true, false},
    {"Utl_opt", 2, "Repair &Data", 504, true, false},
    {"Utl_opt", 3, "Update Maximums", 505, true, false},
    {"Utl_opt", 4, "&Quick Backup", 506, true, false},
    {"Utl_opt", 5, "&Close DayBook", N, true, false},
    {"Utl_opt", 6, "&Register Controls", 507, true, false},
    {"Utl_opt", 7, "&Day Wise Backup And Restore", 508, true, false},
    {"Utl_opt", 10, "&VAT Forms", 513, true, false},
    {"Utl_opt", 11, "Re-Generate Voucher Nos", 514, true, false},
    {"Utl_opt", 12, "Archeive Documents", 515, true, false},
    {"Utl_opt", 13, "Missing&Documents", 516, true, false},
    {"Utl_opt", 14, "Accounting Bills Posting", 517, true, false},
    {"Utl_opt", 15, "SMS Templates", 518, true, false},
    {"Utl_opt", 16, "VAT Purchase && Sales Details", 519, true, false},
    {"Utl_opt", 17, "Calculator", N, true, false},
    {"Utl_opt", 18, "Import/Export Mobile Apps Data", N, true, false},
    {"Utl_opt", 19, "Update GST HSN Codes && Tax Rates", N, true, false},
    {"Utl_opt", 20, "Import Items From Excel", N, true, false},
    {"Utl_opt", 21, "Export Items to Excel", N, true, false},
    {"Utl_opt", 22, "Import Accounts From Excel", N, true, false},
    {"GSTR1", 1, "GSTR-2", 58022, true, false},
    {"GSTR1", 2, "GSTR-3", 58023, true, false},
    {"GSTR1", 3, "GSTR-4", 58024, true, false},
    {"GSTR1", 4, "GSTR-9", 58025, true, false},
    {"GSTR1", 5, "GSTR-3B", 58026, true, false},
    {"GSTInputReg", 2, "GST Input Register-Day Wise", 58003, true, false},
    {"GSTInputReg", 5, "GST Input/Output Summary", 58006, true, false},
    {"GSTInputReg", 1, "GST Output Register", 58002, true, false},
    {"GSTInputReg", 3, "GST Output Register-Day Wise", 58004, true, false},
    {"GSTInputReg", 4, "GST Output Register HSN Code && Day Wise", 58005, true, false},
    {"GSTInputReg", 6, "GST Outward HSN,Item && Tax Details", 58007, true, false},
    {"GSTInputReg", 7, "GST Outward Tax Rate wise Tax Summary", 58008, true, false},
    {"GSTInputReg", 8, "GST Inward Tax Rate wise Tax Summary", 58009, true, false},
    {"GSTInputReg", 9, "GST Inward HSN,Item && Tax Details", 58010, true, false},
    {"Mnu_opt", 1, "Back", N, true, false},
    {"Mnu_opt", 2, "Preview     ", N, false, false},
    {"Mnu_opt", 3, "Print", N, true, false},
    {"Mnu_opt", 4, "Ledger", N, true, false},
    {"Mnu_opt", 5, "-", N, true, false},
    {"Mnu_opt", 6, "Close", N, true, false},
    {"Mnu_opt", 7, "Help", N, true, false},
    {"mnuRptView", 1, "Text Print", N, true, false},
    {"mnuRptView", 2, "Zooming -F7", N, true, false},
    {"mnuRptView", 3, "Change Selection", N, false, false},
    {"mnuRptView", 4, "-", N, true, false},
    {"mnuRptView", 5, "Refresh -F5", N, true, false},
    {"mnuRptView", 6, "-", N, true, false},
    {"mnuRptView", 7, "Close", N, true, false},
    {"mnuRptView", 8, "Help", N, true, false},
};
} // namespace

const QList<clsMenuOptions::RegistryEntry>& clsMenuOptions::Registry() { return kRegistry; }

void clsMenuOptions::BuildMenuRegistry(MenuTree& t)
{
    for (const RegistryEntry& r : kRegistry) {
        const QString array = QString::fromLatin1(r.array);
        menus::Entry& e = t.LoadElement(array, r.index);
        e.visible = r.shown;
        if (r.unchecked)
            e.checked = false;
        e.caption = r.caption ? QString::fromLatin1(r.caption) : QStringLiteral("About ") + msg::DefaultTitle();
        if (e.caption == QLatin1String("-"))
            e.kind = menus::Kind::Separator;
        else if (e.kind == menus::Kind::Separator)
            e.kind = menus::Kind::Item;
        if (r.taskId != kNoTaskId)
            e.taskId = r.taskId;
    }
}

bool clsMenuOptions::CloseCompany(MainMenus& m, const std::function<void()>& stopReminderPoll,
                                  const std::function<bool()>& closeChildren)
{
    if (stopReminderPoll)
        stopReminderPoll();
    if (closeChildren && !closeChildren())
        return false; // a child window stays open: so does the company

    // The database kind stays that of the company just closed, for the
    // server check below and until the next open.
    const int dbType = gDbType;
    mdlGeneral::ReleaseAllEditLocks();
    gCompanyConn.reset();

    MenuTree& t = m.menus;
    const bool server = mainsession::ChkSQLServerName();
    t.SetEnabled("mnunewc", server);
    t.SetVisible("mnuopt", false);
    m.toolbar.At(1).enabled = true;
    t.SetEnabled("mnuusec", true);
    m.toolbar.At(2).enabled = true;
    t.SetEnabled("mnumodic", false);
    t.SetVisible("mnusetup", false);
    t.SetVisible("mnuview", false);
    m.userPanel = gUserName;
    t.SetEnabled("mnubkup", server);

    if (gUserType.toLower() == QLatin1String("admin")) {
        for (const char* n : {"mnudeletec", "mnubkup", "mnuRest", "mnudelfy", "mnuscat"})
            t.SetVisible(n, server);
        t.SetVisible("mnuuserm", true);
        m.toolbar.At(3).enabled = true;
    }

    t.SetVisible("mnuWind", true);
    t.SetVisible("mnuTran", false);
    for (int i = 4; i <= m.toolbar.Count(); ++i)
        m.toolbar.At(i).enabled = false;
    for (const char* n : {"mnusp1", "mnusp2", "mnuclosec", "mnuupdopb"})
        t.SetVisible(n, false);
    m.caption = msg::DefaultTitle();
    company::CloseCompanyConnections();
    gDbType = dbType;
    if (stopReminderPoll)
        stopReminderPoll();
    for (const char* n : {"mnuview", "mnuinventoryreports", "mnuTran", "mnuaccrpt", "Registers", "Utilities",
                          "MnuConsolidation", "MnuAddReports"})
        t.SetVisible(n, false);
    return true;
}

clsMenuOptions::Command clsMenuOptions::ShortCutButtonCommand(const menus::Toolbar& tb, int position)
{
    if (position < 1 || position > tb.Count() || tb.At(position).separator)
        return {};
    const QString key = tb.At(position).key.toUpper();
    auto report = [](int id) { return Command{QStringLiteral("RptOptions"), {{QStringLiteral("mRpt_ID"), id}}}; };
    auto final = [](int id, int help) {
        QVariantMap p{{QStringLiteral("M_Rptid"), id}};
        if (id == 1)
            p.insert(QStringLiteral("trialopn"), 0);
        if (help)
            p.insert(QStringLiteral("HelpContextID"), help);
        return Command{QStringLiteral("frmtrialpm"), p};
    };
    if (key == QLatin1String("NC"))
        return {QStringLiteral("frmnewc"), {{QStringLiteral("MODIC"), false}}};
    if (key == QLatin1String("UC"))
        return {QStringLiteral("frmusec"), {}};
    if (key == QLatin1String("UM"))
        return {QStringLiteral("UserSecurity"), {}};
    if (key == QLatin1String("CA"))
        return {QStringLiteral("setacc"), {}, false, true};
    if (key == QLatin1String("CI"))
        return {QStringLiteral("FRM_COI"), {}, false, true};
    if (key == QLatin1String("SI"))
        return {QStringLiteral("Si_List"), {}};
    if (key == QLatin1String("SO"))
        return {QStringLiteral("So_List"), {}};
    if (key == QLatin1String("VO"))
        return {QStringLiteral("Vouchers"), {}};
    if (key == QLatin1String("SR"))
        return {QStringLiteral("frmsalpurreg"), {{QStringLiteral("Register_Name"), QStringLiteral("Sales")}}};
    if (key == QLatin1String("CL"))
        return report(13232);
    if (key == QLatin1String("SS"))
        return report(13233);
    if (key == QLatin1String("SL"))
        return {QStringLiteral("Stk_Ldgr(1)"), {}};
    if (key == QLatin1String("QS"))
        return report(61000);
    if (key == QLatin1String("DAY"))
        return {QStringLiteral("frmdbpm"), {}};
    if (key == QLatin1String("CB"))
        return {QStringLiteral("frmrepcbpm"), {}};
    if (key == QLatin1String("BB"))
        return {QStringLiteral("Bank_Statement"), {}};
    if (key == QLatin1String("SA"))
        return {QStringLiteral("mnurledg(1)"), {}};
    if (key == QLatin1String("TB"))
        return final(1, 28);
    if (key == QLatin1String("BS"))
        return final(0, 27);
    if (key == QLatin1String("PL"))
        return final(2, 0);
    if (key == QLatin1String("DB"))
        return {QStringLiteral("frmdbtpm"), {{QStringLiteral("optdetor"), true}}};
    if (key == QLatin1String("QB"))
        return {QStringLiteral("Utl_opt(4)"), {}};
    if (key == QLatin1String("CFF"))
        return {QStringLiteral("FrmCrystalFields_Audit"), {}, false};
    return {}; // "M": its drop-down entries carry the choices
}

clsMenuOptions::Command clsMenuOptions::ShortCutButtonMenuCommand(int position, int item)
{
    if (position != menus::Toolbar::kMarginsButton)
        return {};
    static const int kReports[] = {51100, 13254, 13253};
    if (item < 1 || item > 3)
        return {};
    return {QStringLiteral("RptOptions"), {{QStringLiteral("mRpt_ID"), kReports[item - 1]}}};
}
