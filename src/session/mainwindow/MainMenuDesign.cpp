#include "session/mainwindow/MainMenuDesign.h"
#include "session/mainwindow/ActiveChildCommands.h"
#include "session/mainwindow/clsMenuOptions.h"

namespace mainmenus {

using menus::Entry;
using menus::Kind;
using menus::MainMenus;
using menus::MenuTree;

namespace {

// Shorthands for the design table.
struct Designer {
    MenuTree& t;

    Entry& Menu(const QString& name, const QString& caption, int taskId = 0, bool visible = true)
    {
        Entry& e = t.AddMenu(name, caption);
        e.taskId = taskId;
        e.visible = visible;
        return e;
    }
    Entry& Popup(const QString& name, const QString& caption)
    {
        Entry& e = t.AddMenu(name, caption, true);
        e.visible = false;
        return e;
    }
    Entry& Sub(const QString& parent, const QString& name, const QString& caption, int taskId = 0)
    {
        Entry& e = t.Add(parent, name, Kind::Menu, caption);
        e.taskId = taskId;
        return e;
    }
    Entry& Item(const QString& parent, const QString& name, const QString& caption, int taskId = 0,
                const QString& shortcut = {})
    {
        Entry& e = t.Add(parent, name, Kind::Item, caption);
        e.taskId = taskId;
        e.shortcut = shortcut;
        return e;
    }
    Entry& Sep(const QString& parent, const QString& name, int taskId = 0)
    {
        Entry& e = t.Add(parent, name, Kind::Separator, QStringLiteral("-"));
        e.taskId = taskId;
        return e;
    }
    Entry& Child(const QString& parent, const QString& name, const QString& caption, const QString& command,
                 bool visible = true, const QVariantList& args = {})
    {
        Entry& e = Item(parent, name, caption);
        e.childCommand = command;
        e.childArgs = args;
        e.visible = visible;
        return e;
    }
};

QString Padded(const QString& s, int width) { return s.leftJustified(width, QLatin1Char(' ')); }

void FileMenu(Designer& d)
{
    const QString m = QStringLiteral("mnucompany");
    d.Menu(m, QStringLiteral("Fi&le"), 56);
    d.Item(m, "mnulogon", "LogOn", 0, "Ctrl+L");
    d.Item(m, "Set_DataBase_Server", "Set DataBase Server").command = QStringLiteral("frmserver");
    Entry& newc = d.Item(m, "mnunewc", "&New Company", 1, "Ctrl+N");
    newc.visible = false;
    newc.command = QStringLiteral("frmnewc");
    newc.params = {{QStringLiteral("MODIC"), false}};
    d.Item(m, "mnuusec", "Open C&ompany", 0, "Ctrl+U").visible = false;
    d.Item(m, "mnuclosec", "C&lose Company", 0, "Ctrl+W").visible = false;
    d.Sep(m, "mnusp1").visible = false;
    Entry& modic = d.Item(m, "mnumodic", "Modi&fy Company", 4);
    modic.visible = false;
    modic.enabled = false;
    d.Item(m, "mnudeletec", "&Delete Company", 5).visible = false;
    Entry& bkup = d.Item(m, "mnubkup", "&Backup");
    bkup.visible = false;
    bkup.command = QStringLiteral("frmbkup");
    bkup.params = {{QStringLiteral("QuickBkp"), true}, {QStringLiteral("BackupMode"), true},
                   {QStringLiteral("HelpContextID"), 6}};
    Entry& rest = d.Item(m, "mnuRest", "&Restore", 6);
    rest.visible = false;
    rest.command = QStringLiteral("frmbkup");
    rest.params = {{QStringLiteral("QuickBkp"), false}, {QStringLiteral("BackupMode"), false},
                   {QStringLiteral("Caption"), QStringLiteral("Restore Company Data")},
                   {QStringLiteral("HelpContextID"), 7}};
    d.Item(m, "mnuuserm", "Set Up &Users", 7).visible = false;
    Entry& opb = d.Item(m, "mnuupdopb", "Update Opening Balance", 8);
    opb.visible = false;
    opb.command = QStringLiteral("UpdateOpBalances");
    d.Item(m, "mnudelfy", "Delete Financial Year", 9).visible = false;
    d.Sub(m, "MnuConsolidation", "&Consolidation Reports").visible = false;
    d.Item("MnuConsolidation", "MnuCons(0)", "Company Wise &Consolidation", 10);
    d.Item(m, "mnuscat", "Save Company as &Template", 18).visible = false;
    d.Item(m, "mnups", "Print &Setup", 19).command = QStringLiteral("ShowPrinterSetup");
    Entry& opt = d.Item(m, "mnuopt", "&Preferences", 20);
    opt.visible = false;
    opt.command = QStringLiteral("frmopt");
    d.Sep(m, "mnusp2").visible = false;
    d.Item(m, "mnulogoff", "Log Off", 0, "Ctrl+G").visible = false;
    d.Sep(m, "mnusp").visible = false;
    d.Item(m, "mnuexit", "E&xit");
}

void ViewMenu(Designer& d)
{
    d.Menu("mnuview", "&View", 54, false);
    Entry& tb = d.Item("mnuview", "mnu_View(0)", "&Toolbar");
    tb.checkable = true;
    tb.checked = true;
}

void MastersMenu(Designer& d)
{
    const QString m = QStringLiteral("mnusetup");
    d.Menu(m, "&Masters", 0, false);
    d.Sub(m, "mnuacc", "Accounts");
    d.Item("mnuacc", "mnusetacc(0)", "&List Of Accounts", 201, "Ctrl+F6");
    d.Item("mnuacc", "mnusac", "&Single A/C Creation", 201, "F6");
    d.Item("mnuacc", "mnuAccCheckList", "Check List", 224);
    d.Item("mnuacc", "mnuaddlst", "Address &Labels", 205);
    d.Item(m, "mnutrantypes", "&Document Types", 206);
    d.Item(m, "sl_Man", "&Salesmen", 207);
    d.Item(m, "Areas", "&Areas", 208);
    d.Item(m, "mnunar", "Standard &Narrations", 209);
    d.Sep(m, "mnusep10");
    d.Item(m, "mnumainitemsgroups", "&Company/Brands/Manufacturers/Item Groups", 210);
    d.Sub(m, "mnuItem", "Products/Items");
    d.Item("mnuItem", "mnuSetItems", "List of Products", 211, "Ctrl+F7");
    d.Item("mnuItem", "mnunewitem(0)", "Products - Creation", 211, "F7");
    d.Sub(m, "mnuDiscount", "Discoun&t Structure");
    d.Item("mnuDiscount", "mnuDisc(0)", "Single");
    d.Sep(m, "lineshedule");
    d.Item(m, "mnushedtr", "Sche&duled Transactions", 215);
    d.Item(m, "mnumemo", "Scheduled Remi&nders", 216);
    d.Item(m, "mnuanacat", "Analysis &Parameters", 217);
    d.Sep(m, "mnusep78");
    d.Item(m, "mnucharges", "C&harges", 218);
    d.Item(m, "mnuchargesets", "Charg&e Sets", 219);
    d.Item(m, "mnuBranches", "Branches", 220);
    d.Item(m, "mnustockpoints", "Stoc&k Points", 221);
    d.Item(m, "mnuVanS", "&Vans", 222);
    d.Item(m, "mnuRegister", "&Registers", 223);
    d.Item(m, "mnuitemparams", "Item Wise &Parameters");
    d.Item(m, "Mnuvehicles(0)", "Vehicles");
}

void ActivitiesMenu(Designer& d)
{
    const QString m = QStringLiteral("mnuTran");
    d.Menu(m, "&Activities", 0, false);
    d.Item(m, "Si_New", "Goods Inward - New Entry", 401, "F11");
    d.Item(m, "Si_List", "Goods Inward - Maintenance", 401, "Ctrl+F11");
    d.Sep(m, "Stk_Inward", 43);
    d.Item(m, "So_New", "Goods OutWard - New Entry", 402, "F12");
    d.Item(m, "So_List", "Goods Outward - Maintenance", 402, "Ctrl+F12");
    d.Sep(m, "Stk_Outward", 48);
    d.Item(m, "Vo_NewEntry", "Financial Vouchers - New Entry", 403, "Ctrl+O");
    d.Item(m, "Vouchers", "Financial Vouchers - Maintenance", 403, "Ctrl+F9");
    d.Sep(m, "Main_Vouchers", 49);
    d.Item(m, "mnutransfer", "Stock Point - Transfers", 404);
    d.Item(m, "MnuIndents", "Stock Point - Indents", 405);
    d.Sep(m, "Mnu_StockPoints");
    d.Item(m, "MnuPurchaseOrder", "Orders", 406, "Ctrl+Q");
    d.Item(m, "MnuPorder", "&L.R.s", 407);
    d.Sep(m, "mnuTransseparate");
    d.Item(m, "MnuPostScheduleTrans", "Post Scheduled Transactions", 411);
    d.Item(m, "mnuRecallSchTrans", "&Re - Call Scheduled Transactions", 412);
    d.Item(m, "mnuunadjusted", "&UnAdjusted Debits - Credits", 410);
    d.Item(m, "Mnu_TranprotBill", "Transport Bill");
}

void StockReportsMenu(Designer& d)
{
    const QString m = QStringLiteral("mnuinventoryreports");
    d.Menu(m, "&Stock Reports", 0, false);
    d.Item(m, "mnuclosing_stock", "&Closing Stock", 13232);
    d.Item(m, "Stock_Sales(0)", "Stock && &Sales", 13233);
    d.Sub(m, "mnuStkldgr", "Stock Led&ger");
    d.Item("mnuStkldgr", "Stk_Ldgr(0)", "Stock &Ledger", 13234);
    d.Item("mnuStkldgr", "Stk_Ldgr(1)", "&Single Item");
    d.Item(m, "mnustock_level", "Stock Le&vel Statement", 13239);
    d.Sub(m, "Stock_Reports", "&Stock Movement");
    d.Item("Stock_Reports", "Non_Move(0)", "&Fast Moving Stock", 13238);
    d.Sep(m, "mnusep235");
    d.Sub(m, "mnuCustomerAnalysis", "Customer Analysis");
    d.Item("mnuCustomerAnalysis", "MnuQuickSales(0)", "&Quick Sales Analysis");
    d.Sub(m, "mnuSuppliersAnalysis", "Supplier Analysis");
    d.Item("mnuSuppliersAnalysis", "mnuSupplierAnalysis(0)", "&Quick Purchase Analysis");
    d.Sub(m, "MnuGroupAnalysis", "&Group Analysis");
    d.Item("MnuGroupAnalysis", "MnuGrouppurchases", "Group wise Purchases");
    d.Item("MnuGroupAnalysis", "MnuGroupSales(0)", "Group wise Sales");
    d.Sub(m, "mnuItemsAnalysis", "Item Analysis");
    d.Item("mnuItemsAnalysis", "mnuItemAnalysis(0)", "&Item wise Sales", 50350);
    d.Item("mnuItemsAnalysis", "mnuRGI", "RGI ");
    d.Sub(m, "MnuAreaAnalysis", "Area wise Analysis");
    d.Item("MnuAreaAnalysis", "MnuAreaSalesCollection(0)", "Area wise Total Sales", 55300);
    d.Sub(m, "Registers", "Registers");
    d.Item("Registers", "Dly_SlReg(7)", "&Daily Sales Register", 13228);
    d.Item("Registers", "Dly_SlReg(15)", "&ExcutiveWiseDaily Sales Register", 13229);
    d.Item("Registers", "Dly_SlReg(16)", "'C'  Form Register");
    d.Item("Registers", "Dly_SlReg(17)", "Manufacture SalesRegister");
    d.Item("Registers", "Dly_SlReg(18)", "Modified/Deleted Bills Register", 54260);
    d.Sub(m, "Margin", "Margins");
    d.Item("Margin", "mnuMargins(0)", "&Item wise Margin", 51100);
    d.Sub(m, "mnuSalesmen", "&Salesmen Analysis");
    d.Item("mnuSalesmen", "mnuSalesMenAnalysis(0)", "Sales&men wise Outstanding", 13245);
    d.Item(m, "mnuDocChkList", "Document &Check List", 13256);
    d.Item(m, "mnuDailySalesReport(0)", "Daily Sales Report", 54282);
    d.Sub(m, "GSTReg", "GST Registers", 58000);
    d.Item("GSTReg", "GSTInputReg(0)", "GST Input Register", 58001);
}

void AdditionalReportsMenu(Designer& d)
{
    const QString m = QStringLiteral("MnuAddReports");
    d.Menu(m, "&Additional Reports", 0, false);
    d.Sub(m, "mnuBnhAnalysis", "&Branch Analysis");
    d.Item("mnuBnhAnalysis", "mnuBranchAnalysis(0)", "&Branch wise Sales", 51450);
    d.Sub(m, "MnuIndentRpt", "&Indent Reports");
    d.Item("MnuIndentRpt", "Indent_Reports(0)", "Incharge wise &Indents ");
    d.Sub(m, "MnuOrders", "&Orders Reports");
    d.Item("MnuOrders", "MnuPurReports(0)", "&Purchase Orders Detailed Register");
    d.Sep("MnuOrders", "MnuOrdSep");
    d.Item("MnuOrders", "MnuSalesReports(0)", "&Sales Orders Detailed Register");
    d.Sub(m, "mnuPenDc", "&Delivery Challan Reports");
    d.Item("mnuPenDc", "MnuPurchaseDcs(0)", "&Purchase DC Detailed Register", 55250);
    d.Sep("mnuPenDc", "MnuDcSeparator");
    d.Item("mnuPenDc", "MnuSalesDCs(0)", "&Sales DC Detailed Register", 55253);
    d.Item(m, "mnuVanStock", "&Van Stock Statement", 13248);
    d.Sub(m, "mnuBatchAnalysis", "Batch wise Reports");
    d.Item("mnuBatchAnalysis", "MnuBatchReports(0)", "Batch wise Closing Stock", 55302);
    d.Sub(m, "mnusizewiseReports", "&Size wise Reports");
    d.Item("mnusizewiseReports", "mnuSizeReports(0)", "Size wise Sales and Stock Report", 55314);
    d.Sub(m, "mnulrregisters", "&LR Registers");
    d.Item("mnulrregisters", "mnucheckedlrregister", "&Checked Details", 51600);
    d.Item("mnulrregisters", "mnuuncheckedlrregister", "&Un-checked Details", 51650);
    d.Item("mnulrregisters", "mnucancelledlrregister", "Cance&lled Details", 51700);
    d.Item(m, "Mnu_SereialNoDet", "Serial No Tracking Details", 15001);
}

void FinancialReportsMenu(Designer& d)
{
    const QString m = QStringLiteral("mnuaccrpt");
    d.Menu(m, "&Financial Reports", 0, false);
    d.Item(m, "Balance_Sheet", "&Balance Sheet", 13202);
    d.Item(m, "TrailBalance", "&Trial Balance", 13201, "Ctrl+T");
    d.Item(m, "mnupl", "&Profit and Loss Account", 13203);
    d.Item(m, "mnutrdacc", "&Trading Account", 13204);
    d.Sep(m, "mnusep88");
    d.Item(m, "mnurdb", "&DayBook", 13262);
    d.Sub(m, "mnuAccledger", "&Ledger(s)");
    d.Item("mnuAccledger", "mnurledg(0)", "&Multiple Account Ledgers", 2500, "Ctrl+M");
    d.Item("mnuAccledger", "mnurepint", "In&terest Calculation", 13223);
    d.Item(m, "mnurepcb", QStringLiteral("&Cash Book") + QString(20, QLatin1Char(' ')), 13206);
    d.Item(m, "Bank_Statement", "&Bank Statement", 13208, "Ctrl+B");
    d.Item(m, "mnujournalbook", "&Journal Book", 13207);
    d.Item(m, "Bank_Reconciliation", "&Bank Reconciliation", 53850);
    d.Item(m, "MnuGroupBalance", "Group Balance statement", 13277);
    d.Sep(m, "mnusep1");
    const QString a = QStringLiteral("mnuacrep");
    d.Sub(m, a, "&Account Reports");
    d.Item(a, "mnucbbbbook", "Cash && Ba&nk Book", 13219);
    d.Item(a, "mnurecpaysum", "Receipts && Payments S&ummary", 13218);
    d.Item(a, "mnuaccanalysis", "Account Anal&ysis Report", 13220);
    d.Item(a, "param_report", "&Parameter wise Analysis Report", 13276);
    d.Sep(a, "mnusep236");
    d.Item(a, "mnuoptrailbal", "&Opening Trial Balance", 53900);
    d.Item(a, "DebitorsList", "&Debtors List", 13209);
    d.Item(a, "CreditorsList", "C&reditors List", 13210);
    d.Sep(a, "mnusep9");
    d.Item(a, "Receipt_More_Than", "&Receipts More Than", 13211);
    d.Item(a, "Payments_More_Than", "&Payments More Than", 13212);
    d.Item(a, "Accounts_Summary(0)", "&Accounts Summary", 13213);
    d.Sep(a, "mnusep238");
    d.Item(a, "mnurepdtdt", "&Day-to-Day Totals", 13221);
    d.Item(a, "mnudepr", "&Depreciation", 13224);
    d.Item(a, "mnuBudgetVarianceStatement", "&Budget Variance Statement", 50967);
    d.Sub(m, "mnurepag", "A&geing Statements");
    d.Item("mnurepag", "mnuagrec", "Ageing &Receivables Statement", 3000);
    d.Item("mnurepag", "mnuagpay", "Ageing &Payables Statement", 3100);
    d.Item(m, "MnuPartWiseBIlltoBillAdj_Dtls", "Party Wise Bill To Bill Adjustment Details");
}

void ToolsMenu(Designer& d)
{
    const QString m = QStringLiteral("Utilities");
    d.Menu(m, "&Tools", 0, false);
    d.Item(m, "mnuDocDesigner", "Invoice Designer", 501);
    d.Item(m, "Utl_opt(0)", "Accounting &Bills", 502);
    d.Item(m, "mnu_SMS", "&Generate SMS");
    d.Item(m, "UPdata", "Update Data");
    d.Item(m, "mnupicRates", "PickupRates");
    d.Item(m, "mnuBarLblPrinting", "Barcode Labels Printing");
    d.Item(m, "mnuDelItems", "Delete Unused Items");
    d.Item(m, "MnuVAT_Rate_Change", "Change VAT Rate");
    d.Sep(m, "mnusep89");
    d.Item(m, "View_TextFiles", "&View Text Files", 0, "Shift+F11");
    d.Item(m, "Print_Report", "&Print Text Files", 0, "Shift+F12");
    d.Sub(m, "GSTReturns", "GST Returns", 58020);
    d.Item("GSTReturns", "GSTR1(0)", "GSTR-1", 58021);
}

void WindowHelpBrandMenus(Designer& d)
{
    d.Menu("mnuWind", "&Window");
    d.Item("mnuWind", "mnu_Window(0)", "&Cascade");
    d.Menu("mnuHlp", "&Help", 0, false);
    d.Item("mnuHlp", "mnuHelp(0)", "&Contents");
    d.Menu("mnuWK", "VJSoft");
    d.Item("mnuWK", "mnu_WKsoft(0)", "Contact &Details").command = QStringLiteral("frmAbout");
}

// The menus that child windows pop up; their entries call the active child.
void PopupMenus(Designer& d)
{
    namespace c = childcmd;
    d.Popup("MnuNew", "SetupMenu");
    d.Item("MnuNew", "MnuNew(0)", "&New                      ");

    const QString mt = QStringLiteral("mnu_Maintenance");
    d.Popup(mt, "Maintenance");
    d.Child(mt, "mnufind", Padded("Find", 28), c::Find_Click, false);
    d.Child(mt, "mnu_New", Padded("&New", 27), c::New_Click);
    d.Child(mt, "mnu_Edit", "&Edit", c::Edit_Click);
    d.Child(mt, "mnu_AnotherDoc", "Open as Cop&y", c::AnotherDoc_Click, false);
    d.Child(mt, "mnu_Delete", "&Delete", c::Delete_Click);
    d.Child(mt, "mnu_Cancel", "Cancel", c::Cancel_Click);
    d.Child(mt, "mnu_Select", Padded("&Selection", 25), c::Select_Click);
    d.Child(mt, "mnu_Options", "&Options", c::Options_Click, false);
    d.Child(mt, "mnu_cform", "&CForm", c::Cform_click, false);
    d.Sep(mt, "mySep1");
    d.Child(mt, "mnuBillChk", "Bill Check", c::BillCheck_Click).ignoreChildFailure = true;
    d.Child(mt, "mnuBillVerified", "Bill Verified", c::BillVerified_Click).ignoreChildFailure = true;
    d.Sep(mt, "mnusep2");
    d.Child(mt, "mnu_Preview", Padded("&Preview", 26), c::Preview_Click);
    d.Child(mt, "mnu_Refresh", "&Refresh", c::Refresh_Click);
    d.Child(mt, "mnu_Close", "&Close", c::Close_Click);
    d.Child(mt, "mnu_Help", "&Help", c::Help_Click);
    d.Child(mt, "mnusetupledg", "Ledger", c::cmdLedger, false);
    d.Child(mt, "mnucollapse", "Collapse All", c::CollapseAll, false);
    d.Child(mt, "mnuexpandall", "Expand All", c::ExpandAll, false);

    const QString in = QStringLiteral("Inward_Menu");
    d.Popup(in, "Inward Menu");
    d.Child(in, "InwardAccount_Selection(0)", Padded("Account", 21), c::GetAccountSelection);
    d.Child(in, "Inward_Charges", "Charges ", c::getcharges);
    d.Child(in, "mnuAnalysis", "Analysis Category", c::Show_Analysis, false);
    Entry& sp = d.Item(in, "mnustockpoint", "Stock Point");
    sp.visible = false;
    sp.command = QStringLiteral("frmttypeopt");
    sp.params = {{QStringLiteral("Scrn_type"), 2}};
    d.Sep(in, "mnusep77").visible = false;
    d.Child(in, "Inward_PurchaseRates", "Purchase Rates", c::DisplaySalorPur, false, {false});
    d.Child(in, "Inward_SalesRates", "Sales Rates", c::DisplaySalorPur, false, {true});
    d.Sep(in, "mnusep79");
    d.Child(in, "mnuDeleteRow", "Delete Row", c::DeleteRow);
    d.Child(in, "Insert_Row_Before", "Insert Row Before", c::InsertRow, true, {true});
    d.Child(in, "Insert_Row_After", "Insert Row After", c::InsertRow, true, {false});
    d.Sep(in, "mnusep80");
    d.Item(in, "Cancel_Menu", "Cancel Menu").command = QStringLiteral("Cancel_Menu");

    d.Popup("Mnu_Balancesheet", "Balanceshee Options");
    d.Child("Mnu_Balancesheet", "Mnu_opt(0)", "Next", c::NextLevel);
    d.Popup("mnuRptPopup", "ReportPopup");
    d.Child("mnuRptPopup", "mnuRptView(0)", "&Prevew", c::PreviewClicked);

    const QString dr = QStringLiteral("Date_Ranges");
    d.Popup(dr, "Date_Ranges");
    const char* kRanges[][2] = {{"Current_Week", "Current &Week"},     {"Current_Month", "Current &Month"},
                                {"Previous_Month", "&Previous Month"}, {"Current_Quarter", "Current &Quarter"},
                                {"Year_To_Date", "&Year-to-Date"},     {"Custom", "&Custom"}};
    int preset = 0;
    for (const auto& r : kRanges) {
        Entry& e = d.Item(dr, QString::fromLatin1(r[0]), QString::fromLatin1(r[1]));
        e.command = QStringLiteral("DateRangePreset");
        e.params = {{QStringLiteral("preset"), preset++}};
    }
}

// Commands of the run-time elements of the pop-up menu arrays, by index.
void PopupArrayCommands(MenuTree& t)
{
    namespace c = childcmd;
    const QStringList balanceSheet = {c::NextLevel, c::BackLevel, c::PreivewReport, c::PrintReport,
                                      c::GetAccountLedger, QString(), c::Close_Click, c::Help_Click};
    for (int i : t.Elements(QStringLiteral("Mnu_opt")))
        if (i < balanceSheet.size())
            t.At(QStringLiteral("Mnu_opt"), i).childCommand = balanceSheet.at(i);
    const QStringList reportView = {c::PreviewClicked, c::TextPrintClicked, c::ZoomClicked, c::ChangeselectionClicked,
                                    QString(), c::RefreshClicked, QString(), c::CloseClicked, c::Helpclicked};
    for (int i : t.Elements(QStringLiteral("mnuRptView")))
        if (i < reportView.size())
            t.At(QStringLiteral("mnuRptView"), i).childCommand = reportView.at(i);
    // The account entries: "VAT Account" without an argument, "SGST Account" with 1.
    if (t.Has(QStringLiteral("InwardAccount_Selection(1)")))
        t.At(QStringLiteral("InwardAccount_Selection(1)")).childCommand = c::GetVATAccountSelection;
    if (t.Has(QStringLiteral("InwardAccount_Selection(2)"))) {
        Entry& e = t.At(QStringLiteral("InwardAccount_Selection(2)"));
        e.childCommand = c::GetVATAccountSelection;
        e.childArgs = {1};
    }
}

} // namespace

void BuildDesign(MainMenus& m)
{
    Designer d{m.menus};
    FileMenu(d);
    ViewMenu(d);
    MastersMenu(d);
    ActivitiesMenu(d);
    StockReportsMenu(d);
    AdditionalReportsMenu(d);
    FinancialReportsMenu(d);
    ToolsMenu(d);
    WindowHelpBrandMenus(d);
    PopupMenus(d);
    // Every button starts disabled; login and company open enable them.
    for (int i = 1; i <= m.toolbar.Count(); ++i)
        m.toolbar.At(i).enabled = false;
}

void BuildAll(MainMenus& m)
{
    BuildDesign(m);
    clsMenuOptions::BuildMenuRegistry(m.menus);
    PopupArrayCommands(m.menus);
}

} // namespace mainmenus
