#include "session/mainwindow/CompanyMenus.h"
#include "platform/msg/MsgBox.h"
#include "session/company/CompanyOptions.h"
#include "session/mainwindow/MainSession.h"
#include "session/mainwindow/MenuRights.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

using menus::MainMenus;
using menus::MenuTree;

namespace companymenus {

int gSizeWiseOn = 0;

namespace {

void Show(MenuTree& t, std::initializer_list<const char*> names, bool v)
{
    for (const char* n : names)
        t.SetVisible(QString::fromLatin1(n), v);
}

// The description of a failure, as the message boxes show it.
QString Description(const std::exception& e)
{
    if (auto* d = dynamic_cast<const db::DbError*>(&e))
        return d->Description();
    return QString::fromLocal8Bit(e.what());
}

// One option of the open company's Sysprm row, as a number.
double SysprmNumber(const QString& column)
{
    db::Recordset rs = gCompanyConn->OpenRecordset(QStringLiteral("SELECT %1 AS id FROM Sysprm").arg(column) + db::sql::Limit(1));
    if (rs.Eof())
        throw db::DbError(QStringLiteral("The company has no options row (Sysprm)."));
    return mdlGeneral::NullToNum(rs.Field(QStringLiteral("id")));
}

void SizeCaptions(MenuTree& t)
{
    t.At("mnusizewiseReports").caption = gSizeCaption + QStringLiteral(" wise Analysis DA_Veri");
    t.At("mnuSizeReports(0)").caption = gSizeCaption + QStringLiteral(" wise Sales and stock Report");
    t.At("mnuSizeReports(1)").caption = gSizeCaption + QStringLiteral(" wise Margin Report");
}

bool AnyVisible(const MenuTree& t, const QStringList& names)
{
    for (const QString& n : names)
        if (t.Visible(n))
            return true;
    return false;
}

QStringList Range(const QString& array, int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << menus::El(array, i);
    return out;
}

} // namespace

bool AdministratorLogin()
{
    return gUserName.toLower() == QLatin1String("admin") || gUserType.toLower() == QLatin1String("admin");
}

void LoginMenus(MainMenus& m, const QString& typedUserName)
{
    MenuTree& t = m.menus;
    m.userPanel = typedUserName;
    Show(t, {"mnulogon", "Set_DataBase_Server"}, false);
    t.SetVisible("mnuusec", true);
    m.toolbar.At(2).enabled = true;
    t.SetVisible("mnulogoff", true);
    const bool admin = typedUserName.toLower() == QLatin1String("admin") || gUserType.toLower() == QLatin1String("admin");
    if (admin) {
        Show(t, {"mnunewc", "mnudelfy"}, mainsession::ChkSQLServerName());
        m.toolbar.At(1).enabled = true;
        m.toolbar.At(3).enabled = true;
        t.SetVisible("mnuuserm", true);
        t.SetVisible("mnumodic", mainsession::ChkSQLServerName());
        Show(t, {"mnudeletec", "mnubkup"}, mainsession::ChkSQLServerName());
        for (int i : t.Elements(QStringLiteral("MnuCons")))
            t.At(QStringLiteral("MnuCons"), i).visible = true;
        t.SetVisible("mnuRest", true);
        t.SetVisible("mnuopt", false);
        m.toolbar.At(7).enabled = true;
        Show(t, {"mnuscat", "mnusp"}, true);
    }
    t.SetVisible("MnuConsolidation", true);
}

void SetMenuVisible(MainMenus& m, const QList<bool>& tskarr)
{
    MenuTree& t = m.menus;
    const bool admin = AdministratorLogin();
    auto flag = [&](int i) { return i < tskarr.size() && tskarr.at(i); };
    try {
        t.SetVisible("mnuclosec", true);
        t.SetEnabled("mnunewc", false);
        m.toolbar.At(1).enabled = false;
        t.SetEnabled("mnuusec", false);
        m.toolbar.At(2).enabled = false;
        Show(t, {"mnudeletec", "mnubkup", "mnuuserm"}, false);
        m.toolbar.At(3).enabled = false;
        const QList<int> cons = t.Elements(QStringLiteral("MnuCons"));
        for (int i = 0; i + 1 < cons.size(); ++i)
            t.At(QStringLiteral("MnuCons"), cons.at(i)).visible = false;
        t.SetVisible("mnuRest", true);
        t.SetEnabled("mnumodic", mainsession::ChkSQLServerName());
        Show(t, {"mnusp1", "mnuupdopb"}, admin);
        t.SetVisible("mnudelfy", false);
        Show(t, {"mnusp2", "mnuview", "mnuopt", "mnusetup", "mnuTran"}, true);
        Show(t, {"mnupl", "mnutrdacc"}, admin || flag(5));
        Show(t, {"mnurdb", "mnurepcb"}, admin || flag(2));
        Show(t, {"mnuusec", "mnuWind", "mnuinventoryreports", "mnuaccrpt", "Utilities"}, true);
        for (int i = 4; i <= m.toolbar.Count(); ++i) {
            m.toolbar.At(i).enabled = true;
            m.toolbar.At(i).visible = true;
        }

        if (SysprmNumber(QStringLiteral("Opt_Fld5")) == 1) {
            Show(t, {"mnusizewiseReports", "mnuSizeReports(0)", "mnuSizeReports(1)"}, true);
            gSizeWiseOn = 1;
            SizeCaptions(t);
        } else {
            Show(t, {"mnusizewiseReports", "mnuSizeReports(0)"}, false);
            gSizeWiseOn = 0;
        }
        t.SetVisible("mnuBatchAnalysis", SysprmNumber(QStringLiteral("Opt_Fld17")) == 1);
    } catch (const std::exception& e) {
        MsgBox(Description(e), vbInformation);
    }
}

void ShowAllMenus(MainMenus& m, bool v)
{
    MenuTree& t = m.menus;
    Show(t, {"mnucompany", "mnuclosec"}, v);
    const bool hideServerOnly = v && !mainsession::ChkSQLServerName();
    Show(t, {"mnumodic", "mnudeletec", "mnudelfy"}, hideServerOnly ? false : v);

    QStringList names = {
        // File
        "mnuupdopb", "MnuConsolidation", "MnuCons(9)", "MnuCons(10)", "MnuCons(11)",
        // View
        "mnu_View(0)", "mnu_View(1)", "mnu_View(2)", "mnu_View(3)",
        // Masters
        "mnuacc", "mnuAccCheckList", "mnuaddlst", "mnusetacc(0)", "mnusac", "mnunar", "mnutrantypes", "sl_Man", "Areas",
        "mnumainitemsgroups", "mnuSetItems", "mnunewitem(0)", "mnuDiscount", "mnuDisc(0)", "mnuDisc(1)", "mnushedtr",
        "mnumemo", "mnuanacat", "mnucharges", "mnuchargesets", "mnustockpoints", "mnuVanS", "mnuRegister", "mnuBranches",
        "mnuItem", "lineshedule", "mnusep78",
        // GST
        "GSTReg"};
    names << Range("GSTInputReg", 0, 4) << "GSTReturns" << Range("GSTR1", 0, 4);
    // Activities
    names << QStringList{"Si_List", "Si_New", "So_List", "So_New", "Vo_NewEntry", "Vouchers", "Stk_Inward", "Stk_Outward",
                         "Main_Vouchers", "mnutransfer", "MnuPurchaseOrder", "MnuPorder", "MnuIndents", "mnuRecallSchTrans",
                         "mnuunadjusted", "MnuPostScheduleTrans"};
    // Stock Reports
    names << "Registers" << Range("Dly_SlReg", 0, 5) << Range("Dly_SlReg", 8, 11)
          << QStringList{"mnuclosing_stock", "Stock_Sales(0)", "Stock_Sales(1)", "mnuStkldgr", "Stk_Ldgr(0)", "Stk_Ldgr(1)",
                         "Stock_Reports"}
          << Range("Non_Move", 0, 2) << "mnustock_level" << "Margin" << Range("mnuMargins", 0, 3) << "mnuCustomerAnalysis"
          << Range("MnuQuickSales", 0, 3) << Range("MnuQuickSales", 5, 7) << "mnuSuppliersAnalysis"
          << Range("mnuSupplierAnalysis", 0, 3) << Range("mnuSupplierAnalysis", 5, 6) << "mnuItemsAnalysis"
          << Range("mnuItemAnalysis", 0, 4) << Range("mnuItemAnalysis", 6, 13) << "mnuSalesmen"
          << Range("mnuSalesMenAnalysis", 0, 7) << "mnuDocChkList";
    // Additional Reports
    names << Range("mnuBranchAnalysis", 0, 4)
          << QStringList{"mnuPenDc", "mnulrregisters", "mnucheckedlrregister", "mnuuncheckedlrregister",
                         "mnucancelledlrregister", "mnuVanStock"};
    // Financial Reports
    names << QStringList{"Balance_Sheet", "TrailBalance", "mnupl", "mnutrdacc", "mnurdb", "mnuAccledger", "mnurepcb",
                         "mnujournalbook", "Bank_Statement", "Bank_Reconciliation", "mnuacrep", "mnucbbbbook",
                         "mnurecpaysum", "param_report", "mnuoptrailbal", "DebitorsList", "CreditorsList",
                         "Receipt_More_Than", "Payments_More_Than", "Accounts_Summary(0)", "mnurepdtdt", "mnudepr",
                         "mnuBudgetVarianceStatement", "mnurledg(0)", "mnurledg(1)", "mnurepint", "mnurepag",
                         "mnuagrec", "mnuagpay"};
    // Tools
    names << QStringList{"mnuDocDesigner", "Utl_opt(0)", "Utl_opt(2)", "Utl_opt(3)", "Utl_opt(4)", "Utl_opt(6)",
                         "Utl_opt(10)", "Utl_opt(11)", "View_TextFiles", "Print_Report"};
    for (const QString& n : names) {
        t.SetVisible(n, v);
        if (n == QLatin1String("Non_Move(2)"))
            t.SetVisible("Non_Move(3)", false);
    }
    t.SetVisible("mnuWind", true);
    for (int i = 1; i <= 27; ++i)
        m.toolbar.At(i).visible = true;
    for (int i = 1; i <= m.toolbar.MenuCount(); ++i)
        m.toolbar.MenuAt(i).visible = true;
}

void ShowMenuByTask(MainMenus& m)
{
    if (gUserId <= 1)
        return;
    for (const menus::Entry* e : m.menus.All()) {
        if (e->taskId <= 0)
            continue;
        try {
            m.menus.SetVisible(e->name, menurights::gHasTaskRow(e->taskId));
        } catch (const std::exception&) {
            // The walk goes on past an entry whose right cannot be read.
        }
    }
}

void ApplyOptionMenus(MainMenus& m)
{
    struct Row { QList<int> tasks; const char* entry; const int* flag; };
    const Row rows[] = {
        {{220}, "mnuBranches", &gBranchesOn},
        {{221}, "mnustockpoints", &gStockPointsOn},
        {{222}, "mnuVanS", &gVansOn},
        {{213}, "mnuDiscount", &gDiscountStructureOn},
        {{404}, "mnutransfer", &gStockPointsOn},
        {{405}, "MnuIndents", &gIndentsOn},
        {{406}, "MnuPurchaseOrder", &gOrdersOn},
        {{407}, "MnuPorder", &gLrOn},
        {{51450, 51500, 52100, 51550}, "mnuBnhAnalysis", &gBranchesOn},
        {{13236, 51650, 51700}, "mnulrregisters", &gLrOn},
        {{13250, 13249}, "mnuPenDc", &gDcOn},
        {{13248}, "mnuVanStock", &gVansOn},
    };
    // A row that fails is tried once more after its message; a row that
    // fails twice (a missing table, a closed connection) ends the pass, so
    // the user is never held in a series of messages.
    constexpr int kAttempts = 2;
    for (const Row& r : rows) {
        for (int attempt = 1;; ++attempt) {
            try {
                m.menus.SetVisible(QString::fromLatin1(r.entry), menurights::HoldsAny(r.tasks) && *r.flag == 1);
                break;
            } catch (const std::exception& e) {
                MsgBox(Description(e), vbInformation);
                if (attempt >= kAttempts)
                    return;
                menurights::Reload();
            }
        }
    }
}

void OptionMenus(MainMenus& m)
{
    MenuTree& t = m.menus;
    t.SetVisible("mnuunadjusted", gBillToBillOn == 1);
    t.At("mnuanacat").caption = gAnalysisCaption;
    t.At("mnuaccanalysis").caption = gAnalysisCaption + QStringLiteral(" Report");
    t.SetVisible("Mnu_SereialNoDet", gBusinessType == 1);
    Show(t, {"mnuSalesMenAnalysis(3)", "mnuSalesMenAnalysis(4)", "mnuSalesMenAnalysis(5)"}, gSpecialIncentivesOn > 0);
    t.SetVisible("Utl_opt(0)", true);
    t.At("Utl_opt(12)").caption = gArchiveFrom.isEmpty() ? QStringLiteral("&Archeive Documents")
                                                         : QStringLiteral("&Release Archeive Data");
    t.SetVisible("Utl_opt(12)", false);

    if (gUserType.toUpper() == QLatin1String("ADMIN")) {
        t.SetVisible("mnuBranches", gBranchesOn == 1);
        Show(t, {"mnustockpoints", "mnutransfer"}, gStockPointsOn == 1);
        Show(t, {"mnuVanS", "mnuVanStock"}, gVansOn == 1);
        t.SetVisible("mnuDiscount", gDiscountStructureOn == 1);
        t.SetVisible("MnuPurchaseOrder", gOrdersOn == 1);
        t.SetVisible("mnuPenDc", gDcOn == 1);
        t.SetVisible("mnuTransseparate", gStockPointsOn == 1 || gIndentsOn == 1 || gLrOn == 1 || gOrdersOn == 1);
        t.SetVisible("MnuPorder", gLrOn == 1);
        t.SetVisible("MnuIndents", gIndentsOn == 1);
        t.SetVisible("mnuBnhAnalysis", gBranchesOn == 1);
        t.SetVisible("mnulrregisters", gLrOn == 1);
        t.SetVisible("Non_Move(5)", gStockPointsOn == 1);
        t.SetVisible("Utl_opt(12)", gArchiveOn);
    } else {
        ApplyOptionMenus(m);
    }

    t.SetVisible("Utl_opt(5)", gCloseDayBookOn);
    t.SetVisible("mnuitemparams", gItemParamsOn);
    t.SetVisible("mnusetacc(1)", gBranchesOn == 1);
    t.SetVisible("MnuIndentRpt", gIndentsOn != 0);
    t.SetVisible("MnuOrders", gOrdersOn != 0);
    t.SetVisible("mnusizewiseReports", gSizeWiseOn == 1);
    SizeCaptions(t);
}

void ApplyMenuRights(MainMenus& m)
{
    if (gUserId <= 1)
        return;
    MenuTree& t = m.menus;
    try {
        // Pass 1: group menus by the user's tasks.
        auto set = [&](std::initializer_list<const char*> entries, const QList<int>& tasks, bool newRight = false) {
            const bool v = menurights::HoldsAny(tasks, newRight);
            for (const char* e : entries)
                t.SetVisible(QString::fromLatin1(e), v);
        };
        auto module = [&](const char* entry, int moduleId) { set({entry}, menurights::gModuleTasks(moduleId)); };
        module("mnusetup", 2);
        module("mnuTran", 3);
        module("mnuinventoryreports", 4);
        module("mnuaccrpt", 5);
        set({"MnuConsolidation"}, {10, 11, 12, 13, 14, 15, 16, 17});
        set({"mnuacc"}, {201, 205});
        set({"mnusac"}, {201}, true);
        set({"mnuItem"}, {211});
        t.SetVisible("mnuitemparams", menurights::HoldsAny({211}) && gItemParamsOn);
        set({"mnunewitem(0)"}, {211}, true);
        set({"mnuStkldgr"}, {13234});
        set({"Stock_Reports"}, {13238, 13252, 13237, 13251});
        set({"mnuCustomerAnalysis"}, {61000, 13258, 13247, 51200, 51850, 13263, 51250});
        set({"mnuSuppliersAnalysis"}, {61400, 51000, 51050, 51201, 51900, 51300});
        set({"mnuItemsAnalysis"}, {50350, 50450, 13243, 13240, 13241, 4200, 52000, 51950, 13242, 52610, 52611, 52612, 52613});
        set({"Registers"},
            {52150, 53000, 53100, 53150, 13230, 53250, 13228, 53300, 53350, 53400, 54200, 54250, 54260, 54280});
        set({"Margin"}, {13235, 13254, 13253, 51150});
        set({"mnuSalesmen"}, {13245, 51350, 51400, 13269});
        // The branch and challan reports (and the item parameters above)
        // also need their option on: the rights alone never show a feature
        // the company has switched off.
        t.SetVisible("mnuBnhAnalysis", menurights::HoldsAny({51450, 51500, 52100, 51550}) && gBranchesOn == 1);
        t.SetVisible("mnuPenDc", menurights::HoldsAny({13249, 13250}) && gDcOn == 1);
        set({"mnuAccledger"}, {2500, 13223});
        set({"mnuacrep"}, {13219, 13218, 13275, 13276, 53900, 13209, 13210, 13211, 13212, 13213, 13271, 13221, 13224, 50967});
        set({"mnurepag"}, {3000, 3100});
        t.SetVisible("mnusep10", AnyVisible(t, {"mnumainitemsgroups", "mnuItem", "mnuDiscount"}));
        set({"lineshedule"}, {215, 216, 217});
        set({"mnusep78"}, {218, 219, 220, 221, 222, 223, 224, 401});
        set({"Stk_Inward"}, {402});
        set({"Stk_Outward"}, {403});
        set({"Main_Vouchers"}, {404, 405});
        set({"Mnu_StockPoints"}, {406, 407});
        set({"mnuTransseparate"}, {408, 409, 410});
        set({"Si_New"}, {401}, true);
        set({"So_New"}, {402}, true);
        set({"Vo_NewEntry"}, {403}, true);
        t.SetVisible("mnusep235", AnyVisible(t, {"mnuCustomerAnalysis", "mnuSuppliersAnalysis", "mnuItemsAnalysis",
                                                 "Registers", "Margin", "mnuSalesmen", "mnuBnhAnalysis"}));
        set({"mnurdb"}, {13262, 13264, 13265, 13268});
        set({"mnusep88"}, {13262, 2500, 13206, 13207, 13208, 53850});
        set({"GSTReg"}, {58001, 58002, 58003, 58004, 58005});
        set({"GSTReturns"}, {58021, 58022, 58023, 58024, 58025});

        // Pass 2: a toolbar button goes when an entry it stands for is hidden.
        struct Button { int position; QStringList entries; };
        const Button buttons[] = {
            {1, {"mnunewc"}},
            {2, {"mnuusec"}},
            {3, {"mnuuserm"}},
            {5, {"mnusetacc(0)"}},
            {6, {"mnunewitem(0)"}},
            {8, {"Si_List", "mnuTran"}},
            {9, {"So_List", "mnuTran"}},
            {10, {"Vouchers", "mnuTran"}},
            {12, {"Registers", "mnuinventoryreports", "Dly_SlReg(0)"}},
            {13, {"mnuclosing_stock", "mnuinventoryreports"}},
            {14, {"Stock_Sales(0)", "Stock_Sales(1)", "mnuinventoryreports"}},
            {15, {"Stk_Ldgr(1)", "mnuinventoryreports"}},
            {16, {"MnuQuickSales(0)", "mnuinventoryreports"}},
            {17, {"Margin", "mnuinventoryreports"}},
        };
        auto anyHidden = [&](const QStringList& entries) {
            for (const QString& e : entries)
                if (!t.Visible(e))
                    return true;
            return false;
        };
        for (const Button& b : buttons)
            if (anyHidden(b.entries))
                m.toolbar.At(b.position).visible = false;
        const QString margins[] = {QStringLiteral("mnuMargins(0)"), QStringLiteral("mnuMargins(1)"),
                                   QStringLiteral("mnuMargins(2)")};
        for (int i = 0; i < 3; ++i)
            if (anyHidden({margins[i], QStringLiteral("mnuinventoryreports")}))
                m.toolbar.MenuAt(i + 1).visible = false;
        const Button accounts[] = {
            {19, {"mnurdb", "mnuaccrpt"}},
            {20, {"mnurepcb", "mnuaccrpt"}},
            {21, {"Bank_Statement", "mnuaccrpt"}},
            {22, {"mnurledg(0)", "mnuaccrpt"}},
            {23, {"TrailBalance", "mnuaccrpt"}},
            {24, {"Balance_Sheet", "mnuaccrpt"}},
            {25, {"mnupl", "mnuaccrpt"}},
            {26, {"DebitorsList", "mnuaccrpt"}},
        };
        for (const Button& b : accounts)
            if (anyHidden(b.entries))
                m.toolbar.At(b.position).visible = false;
        m.toolbar.At(27).visible = false;

        // Pass 3: a separator stands only between visible entries of a
        // visible menu.
        struct Separator { const char* name; const char* top; QStringList above; QStringList below; };
        const QStringList ledgerGroup = {"mnurdb", "mnuAccledger", "mnurepcb", "Bank_Statement", "mnujournalbook",
                                         "Bank_Reconciliation", "MnuGroupBalance"};
        const Separator separators[] = {
            {"mnusep10", "mnusetup", {"mnuacc", "mnutrantypes", "sl_Man", "Areas", "mnunar"},
             {"mnumainitemsgroups", "mnuItem", "mnuDiscount"}},
            {"lineshedule", "mnusetup", {"mnumainitemsgroups", "mnuItem", "mnuDiscount"},
             {"mnushedtr", "mnumemo", "mnuanacat"}},
            {"mnusep78", "mnusetup", {"mnushedtr", "mnumemo", "mnuanacat"},
             {"mnucharges", "mnuchargesets", "mnuBranches", "mnustockpoints", "mnuVanS", "mnuRegister", "mnuitemparams"}},
            {"Stk_Inward", "mnuTran", {"Si_New", "Si_List"}, {"So_New", "So_List"}},
            {"Stk_Outward", "mnuTran", {"So_New", "So_List"}, {"Vo_NewEntry", "Vouchers"}},
            {"Main_Vouchers", "mnuTran", {"Vo_NewEntry", "Vouchers"}, {"mnutransfer", "MnuIndents"}},
            {"Mnu_StockPoints", "mnuTran", {"mnutransfer", "MnuIndents"}, {"MnuPurchaseOrder", "MnuPorder"}},
            {"mnusep235", "mnuinventoryreports",
             {"mnuclosing_stock", "Stock_Sales(0)", "Stock_Sales(1)", "mnuStkldgr", "mnustock_level", "Stock_Reports"},
             {"mnuCustomerAnalysis", "mnuSuppliersAnalysis", "mnuItemsAnalysis", "Registers", "Margin", "mnuSalesmen",
              "mnuBnhAnalysis"}},
            {"MnuQuickSales(4)", "mnuinventoryreports", Range("MnuQuickSales", 0, 3), Range("MnuQuickSales", 5, 7)},
            {"mnuSupplierAnalysis(4)", "mnuinventoryreports", Range("mnuSupplierAnalysis", 0, 3),
             Range("mnuSupplierAnalysis", 5, 6)},
            {"mnuItemAnalysis(5)", "mnuinventoryreports", Range("mnuItemAnalysis", 0, 4), Range("mnuItemAnalysis", 6, 13)},
            {"Dly_SlReg(6)", "mnuinventoryreports", Range("Dly_SlReg", 0, 5), Range("Dly_SlReg", 8, 11)},
            {"mnusep88", "mnuaccrpt", {"Balance_Sheet", "TrailBalance", "mnupl", "mnutrdacc"}, ledgerGroup},
            {"mnusep1", "mnuaccrpt", ledgerGroup, {"mnuacrep", "mnurepag"}},
            {"mnusep236", "mnuaccrpt", {"mnucbbbbook", "mnurecpaysum", "mnuaccanalysis", "param_report"},
             {"mnuoptrailbal", "DebitorsList", "CreditorsList"}},
            {"mnusep9", "mnuaccrpt", {"mnuoptrailbal", "DebitorsList", "CreditorsList"},
             {"Receipt_More_Than", "Payments_More_Than", "Accounts_Summary(0)"}},
            {"mnusep238", "mnuaccrpt", {"Receipt_More_Than", "Payments_More_Than", "Accounts_Summary(0)"},
             {"mnurepdtdt", "mnudepr", "mnuBudgetVarianceStatement"}},
        };
        for (const Separator& s : separators) {
            const QString name = QString::fromLatin1(s.name);
            t.SetVisible(name, t.Visible(QString::fromLatin1(s.top)) && AnyVisible(t, s.above) && AnyVisible(t, s.below));
        }
        // Below the orders separator, Post counts alone, Re-Call and
        // UnAdjusted only together.
        const bool scheduled =
            t.Visible("MnuPostScheduleTrans") || (t.Visible("mnuRecallSchTrans") && t.Visible("mnuunadjusted"));
        t.SetVisible("mnuTransseparate",
                     t.Visible("mnuTran") && AnyVisible(t, {"MnuPurchaseOrder", "MnuPorder"}) && scheduled);

        t.SetVisible("mnucompany", true);
    } catch (const std::exception& e) {
        MsgBox(Description(e), vbOKOnly, msg::DefaultTitle());
    }
}

void UsecompMenus(MainMenus& m)
{
    MenuTree& t = m.menus;
    t.SetVisible("Utl_opt(4)", false);
    if (gUserId <= 1)
        t.SetVisible("mnuBranchAnalysis(3)", false);
    t.SetVisible("mnumemo", true);
    t.SetVisible("Dly_SlReg(8)", false);
    m.toolbar.At(27).visible = false;
    // The additional reports.
    Show(t, {"MnuAddReports", "MnuGroupAnalysis", "MnuAreaAnalysis", "mnuItemAnalysis(14)", "mnuSalesMenAnalysis(6)",
             "mnurledg(3)", "mnurledg(4)"},
         true);
}

void CompanyOpened(MainMenus& m)
{
    menurights::Reload();
    SetMenuVisible(m, QList<bool>(11, false));
    ShowAllMenus(m, true);
    ShowMenuByTask(m);
    OptionMenus(m);
    ApplyMenuRights(m);
    UsecompMenus(m);
}

void SetMenuVisibleFalse(MainMenus& m)
{
    MenuTree& t = m.menus;
    m.userPanel.clear();
    Show(t, {"mnulogon", "Set_DataBase_Server"}, true);
    Show(t, {"mnunewc", "mnumodic", "mnudeletec", "mnulogoff", "mnuuserm", "mnuusec", "mnusp", "mnuclosec", "mnusp1",
             "mnusp2", "mnusetup", "Registers", "mnuview", "mnuWind", "MnuConsolidation", "mnuaccrpt", "Utilities",
             "mnuinventoryreports", "MnuAddReports", "mnudelfy", "mnuupdopb", "mnuTran", "mnubkup", "mnuRest", "mnuscat"},
         false);
    t.SetEnabled("mnuusec", mainsession::ChkSQLServerName());
    t.SetEnabled("mnumodic", false);
    for (int i : {20, 1, 7, 2, 3})
        m.toolbar.At(i).enabled = false;
    for (int i = 4; i <= m.toolbar.Count(); ++i)
        m.toolbar.At(i).enabled = false;
}

} // namespace companymenus
