#include "session/schema/Schema.h"

#include <QHash>
#include <algorithm>
#include <functional>

namespace schema {

namespace {

using C = ColType;

// The en dash of the exempt ledger tags: the tags are matched character for
// character, so they are spelled with the real U+2013.
const QString kDash = QString(QChar(0x2013));

// ---------------------------------------------------------------------------
// Chart of accounts that every company starts with.
//
// 1..4 are the top groups of the main groups A, L, I and E; ledger accounts
// never hang directly under them (the account window offers only groups
// above id 4), so the template brings the usual sub-groups.  5 is the
// opening-balance difference, 6 cash, 7 the profit and loss account (this
// year's result), 8 the result of earlier years carried forward, 9997 and
// 9998 the opening and closing stock of the trading account and 9999 the
// closing stock shown among the assets.  Purchases and sales are main group
// "I" in this chart (the GST ledgers are placed under group 3 with "I"), and
// group 4 holds the indirect expenses.
struct BuiltInAccount {
    int id;
    const char* name;
    const char* code;
    const char* type;
    const char* cat;  // "G" group, "A" ledger
    int higher;       // parent group, 0 for a top group
    int index;        // place among the parent's members
    QString tradeType;
    int subType;      // Act_ST
};

std::vector<BuiltInAccount> BuiltInAccounts()
{
    return {
        {1, "Assets", "AST", "Asset", "G", 0, 1, {}, 0},
        {2, "Liabilities", "LIA", "Liability", "G", 0, 2, {}, 0},
        {3, "Incomes", "INC", "Trading", "G", 0, 3, {}, 0},
        {4, "Expenses", "EXP", "Profit & Loss", "G", 0, 4, {}, 0},
        // Assets
        {9, "Fixed Assets", "FA", "Asset", "G", 1, 1, {}, 0},
        {10, "Current Assets", "CA", "Asset", "G", 1, 2, {}, 0},
        {11, "Investments", "INV", "Asset", "G", 1, 3, {}, 0},
        {12, "Cash-in-Hand", "CIH", "Asset", "G", 10, 1, {}, 0},
        {6, "Cash", "CASH", "Cash", "A", 12, 1, {}, 0},
        {13, "Bank Accounts", "BANK", "Asset", "G", 10, 2, {}, 0},
        {14, "Sundry Debtors", "SDR", "Asset", "G", 10, 3, {}, 0},
        {15, "Stock-in-Hand", "STK", "Asset", "G", 10, 4, {}, 0},
        {9999, "Closing Stock", "CLSTKA", "Asset", "A", 15, 1, QStringLiteral("Closing Stock"), 0},
        {16, "Loans & Advances (Asset)", "LAA", "Asset", "G", 10, 5, {}, 0},
        // Liabilities
        {17, "Capital Account", "CAP", "Liability", "G", 2, 1, {}, 0},
        {5, "Difference in Opening Balances", "OPDIFF", "Liability", "A", 17, 1, {}, 0},
        {7, "Profit & Loss A/c", "PL", "Liability", "A", 17, 2, {}, 0},
        {8, "Reserves & Surplus", "RSV", "Liability", "A", 17, 3, {}, 0},
        {18, "Loans (Liability)", "LOAN", "Liability", "G", 2, 2, {}, 0},
        {19, "Current Liabilities", "CL", "Liability", "G", 2, 3, {}, 0},
        {20, "Sundry Creditors", "SCR", "Liability", "G", 19, 1, {}, 0},
        {21, "Duties & Taxes", "DT", "Liability", "G", 19, 2, {}, 0},
        {22, "Provisions", "PROV", "Liability", "G", 19, 3, {}, 0},
        // Trading (main group I): sales, purchases, direct costs, stock
        {23, "Sales Accounts", "SALES", "Trading", "G", 3, 1, {}, 0},
        {29, nullptr, "SEXM", "Trading", "A", 23, 1, QStringLiteral("Sales ") + kDash + QStringLiteral(" Exempt"), 51},
        {24, "Purchase Accounts", "PURCH", "Trading", "G", 3, 2, {}, 0},
        {30, nullptr, "PEXM", "Trading", "A", 24, 1, QStringLiteral("Purchase ") + kDash + QStringLiteral(" Exempted"), 31},
        {25, "Direct Expenses", "DEXP", "Trading", "G", 3, 3, {}, 0},
        {26, "Stock Accounts", "STKTR", "Trading", "G", 3, 4, {}, 0},
        {9997, "Opening Stock", "OPSTK", "Trading", "A", 26, 1, QStringLiteral("Opening Stock"), 14},
        {9998, "Closing Stock (Trading)", "CLSTK", "Trading", "A", 26, 2, QStringLiteral("Closing Stock"), 15},
        {27, "Indirect Incomes", "IINC", "Trading", "G", 3, 5, {}, 0},
        // Profit and loss (main group E)
        {28, "Indirect Expenses", "IEXP", "Profit & Loss", "G", 4, 1, {}, 0},
    };
}

std::vector<QVariantList> AccountRows()
{
    const std::vector<BuiltInAccount> accs = BuiltInAccounts();
    // Levels, main groups and the pre-order numbering follow from the parents.
    QHash<int, std::vector<const BuiltInAccount*>> children;
    for (const BuiltInAccount& a : accs)
        children[a.higher].push_back(&a);
    for (auto& list : children)
        std::sort(list.begin(), list.end(),
                  [](const BuiltInAccount* x, const BuiltInAccount* y) { return x->index < y->index; });
    const char* mainGroups[] = {"A", "L", "I", "E"};
    std::vector<QVariantList> rows;
    int order = 0;
    std::function<void(int, int, const char*)> walk = [&](int parent, int level, const char* mg) {
        for (const BuiltInAccount* a : children.value(parent)) {
            const char* g = parent == 0 ? mainGroups[a->id - 1] : mg;
            const QString name = a->name ? QString::fromUtf8(a->name) : a->tradeType;
            const QString mgText = QString::fromLatin1(g);
            // The clearing of a year's openings stores "C" for A and I, "D" otherwise.
            const QString sign = (mgText == QLatin1String("A") || mgText == QLatin1String("I")) ? QStringLiteral("C")
                                                                                                 : QStringLiteral("D");
            rows.push_back({a->id, name, QString::fromLatin1(a->code), QString::fromUtf8(a->type), mgText,
                            QString::fromLatin1(a->cat), a->higher, level, a->index, ++order,
                            a->tradeType.isNull() ? QString(QLatin1String("")) : a->tradeType, 0, 0, a->subType, 0,
                            0.0, 0.0, 0, 1, 0.0, sign, 0, 0, 0});
            walk(a->id, level + 1, g);
        }
    };
    walk(0, 0, nullptr);
    return rows;
}

// ---------------------------------------------------------------------------
// Sale types: 0..10 are the sale types of document lines (0 is the default
// of a new line), 11 and above the trade types that ledgers carry in
// Act_ST.  Sign_Type 0 is debit nature (left side of the trading account),
// 1 credit nature; Free_Act_Id orders the final accounts.  The GST types
// from 215 on are added at login when GST applies.
std::vector<QVariantList> SaleTypeRows()
{
    struct S {
        int code;
        QString text;
        int sign;
    };
    const std::vector<S> types = {
        {0, QStringLiteral("Regular"), 0},
        {1, QStringLiteral("Free"), 0},
        {2, QStringLiteral("Sample"), 0},
        {3, QStringLiteral("Replacement"), 0},
        {4, QStringLiteral("Damaged"), 0},
        {5, QStringLiteral("Scheme"), 0},
        {6, QStringLiteral("Gift"), 0},
        {7, QStringLiteral("Stock Transfer"), 0},
        {8, QStringLiteral("Consignment"), 0},
        {9, QStringLiteral("Job Work"), 0},
        {10, QStringLiteral("Others"), 0},
        {11, QStringLiteral("P&L Account"), 0},
        {12, QStringLiteral("Purchases"), 0},
        {13, QStringLiteral("Sales"), 1},
        {14, QStringLiteral("Opening Stock"), 0},
        {15, QStringLiteral("Closing Stock"), 1},
        {16, QStringLiteral("Direct Expenses"), 0},
        {17, QStringLiteral("Sales Returns"), 0},
        {18, QStringLiteral("Purchase Returns"), 1},
        {19, QStringLiteral("Direct Incomes"), 1},
        {31, QStringLiteral("Purchase ") + kDash + QStringLiteral(" Exempted"), 0},
        {51, QStringLiteral("Sales ") + kDash + QStringLiteral(" Exempt"), 1},
        {100, QStringLiteral("Indirect Incomes"), 1},
        {101, QStringLiteral("Indirect Expenses"), 0},
    };
    std::vector<QVariantList> rows;
    for (const S& s : types)
        rows.push_back({s.code, s.text, 0.0, s.code <= 10 ? 0 : s.code, s.sign, 0, 0});
    return rows;
}

// ---------------------------------------------------------------------------
// Document types built into every company: ids 0 and below.  The GST types
// 500..511 are added at login; the user's own types take ids from the
// TTYPES counter.
const QStringList kTypeRowColumns = {
    "TT_ID", "TType", "VouchType", "ipstyle", "docfrmt", "DBSave", "InWard", "trmode", "itmsetno", "vousetno",
    "Firstor", "Series", "SeriesType", "Cash_naccno", "Bank_naccno", "Sub_naccno", "Def_Days", "Foot_Note1",
    "Foot_Note2", "Foot_Note3", "Foot_Note4", "Doc_Title", "LineWiseAccount", "WrType", "SalesType",
    "Document_type", "Pack", "Type_Rate", "Add_Charges", "TType_Short", "Inv_Stenvo", "Allow_Acccode",
    "Salesman_Id", "TGroups", "Vformat", "Sp_id", "ZSeriesType", "RoundedOffType", "RoundedOffTo",
    "DocumentType_Id", "Dd_Id", "Printer_1", "Bl_Copies_1", "Bl_Copies_2", "Bl_PrintMode", "Bl_PrintDest",
    "Form21", "Bl_AskFormat", "Service_Type", "Vat_Rate_Change", "Rate_Type", "Item_Charges_Type", "Ent_Uid",
    "Tt_Status", "Tt_SMSTMPID", "Tt_SrateBox_PRate_MarginEntry", "OLDTT_ID", "Veh_ChrgsetID", "Save_IAmt"};

QVariantList TypeRow(int id, const QString& name, const QString& kind, int inward, int dbsave, int trmode,
                     const QString& shortName, const QString& series, int pack)
{
    const QString e = QStringLiteral("");
    return {id, name, kind, 0, e, dbsave, inward, trmode, 0, 0,
            1, series, 1, 0, 0, 0, 0, e,
            e, e, e, e, 1, QStringLiteral("W"), 0,
            0, pack, 0, 0, shortName, 0, 1,
            0, e, 0, 1, 0, 0, 0.0,
            0, 0, e, 0, 0, 1, 0,
            0, 0, 0, 0, 0, 0, 1,
            0, 0.0, 0, 0, 0, 0};
}

std::vector<QVariantList> TypeRows()
{
    return {
        TypeRow(0, QStringLiteral("Opening Stock"), QStringLiteral("OpStock"), 1, 2, 0, QStringLiteral("OPB"),
                QStringLiteral("OPB"), 1),
        TypeRow(-2, QStringLiteral("Point to Point Transfers Inward"), QStringLiteral("Transfer"), 1, 2, 0,
                QStringLiteral("PTI"), QStringLiteral("PTI"), 0),
        TypeRow(-3, QStringLiteral("Point to Point Transfers"), QStringLiteral("Transfer"), 0, 2, 0,
                QStringLiteral("PTO"), QStringLiteral("PTO"), 0),
        TypeRow(-11, QStringLiteral("Purchase Orders"), QStringLiteral("Orders"), 1, 0, 1, QStringLiteral("PO"),
                QStringLiteral("PO"), 0),
        TypeRow(-12, QStringLiteral("Sales Orders"), QStringLiteral("Orders"), 0, 0, 1, QStringLiteral("SO"),
                QStringLiteral("SO"), 0),
        TypeRow(-13, QStringLiteral("Store Indents"), QStringLiteral("Indents"), 0, 0, 0, QStringLiteral("SI"),
                QStringLiteral("SI"), 0),
    };
}

} // namespace

// Company masters: accounts, items and groups, areas, salesmen, cost
// centres, stock points, document and sale types, charges, taxes.
void DeclareMasterTables(QList<Table>& out)
{
    // ---- Chart of accounts ------------------------------------------------
    out << MakeTable("Accmst", DbKind::Company)
               .Cols({
                   {"Act_Id", C::Integer},
                   {"Act_Name", C::Text, 100},
                   {"Act_Code", C::Text, 50},
                   {"Act_Type", C::Text, 50},
                   {"Act_MG", C::Text, 1},
                   {"Act_Cat", C::Text, 1},
                   {"Rec_higher", C::Integer},
                   {"Rec_level", C::Byte},
                   {"Rec_index", C::Integer},
                   {"Rec_order", C::Integer},
                   {"Act_TT", C::Text, 100},
                   {"Act_CA", C::Integer},
                   {"Act_OpSplit", C::YesNo},
                   {"Act_ST", C::Integer},
                   {"Act_billMode", C::Byte},
                   {"ChqAmt", C::Double},
                   {"CTPer", C::Double},
                   {"SM_ID", C::Integer},
                   {"Ent_Date", C::DateTime},
                   {"Ent_Uid", C::Integer},
                   {"Act_Opbal", C::Double},
                   {"Act_OpSign", C::Text, 1},
                   {"Act_usage", C::Byte},
                   {"rpt_Sel", C::Integer},
                   {"OLDAct_Id", C::Integer, 0, 0},
               })
               .Key({"Act_Id"})
               .Idx({"Rec_higher", "Rec_index"})
               .Idx({"Rec_order"})
               .Idx({"Act_Name"})
               .Idx({"Act_Code"})
               .Idx({"Act_Cat", "Act_Type"})
               .Idx({"Act_ST"})
               .Idx({"Act_TT"})
               .Idx({"Act_CA"})
               .Rows({"Act_Id", "Act_Name", "Act_Code", "Act_Type", "Act_MG", "Act_Cat", "Rec_higher", "Rec_level",
                      "Rec_index", "Rec_order", "Act_TT", "Act_CA", "Act_OpSplit", "Act_ST", "Act_billMode", "ChqAmt",
                      "CTPer", "SM_ID", "Ent_Uid", "Act_Opbal", "Act_OpSign", "Act_usage", "rpt_Sel", "OLDAct_Id"},
                     AccountRows());

    // Address, registrations and credit terms of an account; at most one row
    // per account.  The account writer fills the first 43 columns in this
    // order; d21b (licence number 21B, written by the data transfer) follows.
    out << MakeTable("AccAdr", DbKind::Company)
               .Cols({
                   {"Act_id", C::Integer},
                   {"Person", C::Text, 100},
                   {"Add_Line1", C::Text, 255},
                   {"Add_Line2", C::Text, 255},
                   {"Act_Town", C::Text, 60},
                   {"Act_District", C::Text, 60},
                   {"Act_state", C::Text, 60},
                   {"Act_PinNo", C::Text, 20},
                   {"Act_Ph1", C::Text, 50},
                   {"Act_Ph2", C::Text, 50},
                   {"Act_STD", C::Text, 20},
                   {"Act_Cell", C::Text, 50},
                   {"Act_email", C::Text, 100},
                   {"Act_cstno", C::Text, 50},
                   {"Act_sstno", C::Text, 50},
                   {"Act_credit", C::Double},
                   {"Act_CrDays", C::Double},
                   {"area_id", C::Integer},
                   {"Act_Transport", C::Text, 100},
                   {"Act_Mode", C::Byte},
                   {"Act_VAT_TINNO", C::Text, 50},
                   {"Act_Photo", C::Text, 255},
                   {"Act_RATE", C::Byte},
                   {"ship_Person", C::Text, 70},
                   {"ship_Add_Line1", C::Text, 255},
                   {"ship_Add_Line2", C::Text, 255},
                   {"ship_Act_Town", C::Text, 60},
                   {"ship_Act_District", C::Text, 60},
                   {"ship_Act_state", C::Text, 60},
                   {"ship_Act_PinNo", C::Text, 20},
                   {"ship_Act_Ph1", C::Text, 50},
                   {"ship_Act_Ph2", C::Text, 50},
                   {"ship_Act_STD", C::Text, 20},
                   {"ship_Act_Cell", C::Text, 50},
                   {"ship_Act_Email", C::Text, 100},
                   {"d20b", C::Text, 50},
                   {"AADHARNO", C::Text, 50},
                   {"GSTIN", C::Text, 50},
                   {"GSTTaxType", C::Byte},
                   {"Act_DuesControlDays", C::Integer},
                   {"Ship_Act_GSTIN", C::Text, 50},
                   {"Ship_Act_AadharNo", C::Text, 50},
                   {"Ship_Act_PANNO", C::Text, 50},
                   {"d21b", C::Text, 50},
               })
               .Key({"Act_id"})
               .Idx({"area_id"})
               .Idx({"Act_Town"})
               .Idx({"GSTIN"});

    // Monthly budget of an account: twelve rows, month 1 is the first month
    // of the financial year.
    out << MakeTable("accbdg", DbKind::Company)
               .Cols({
                   {"Act_id", C::Integer},
                   {"Mon_index", C::Integer},
                   {"Month", C::Text, 20},
                   {"BdgAmt", C::Double},
               })
               .Key({"Act_id", "Mon_index"});

    // Tax rates of a sales or purchase ledger (VAT era).
    out << MakeTable("Tax_Rates", DbKind::Company)
               .Cols({
                   {"Act_id", C::Integer},
                   {"Cst", C::Double},
                   {"sst", C::Double},
                   {"act_commadity", C::Text, 50},
                   {"Add_TaxRate", C::Double},
                   {"Sur_Charge", C::Double},
               })
               .Key({"Act_id"});

    out << MakeTable("SALE_TYPES", DbKind::Company)
               .Cols({
                   {"Sale_Type", C::Integer},
                   {"Sale_Text", C::Text, 100},
                   {"Rate", C::Double},
                   {"Free_Act_Id", C::Integer},
                   {"Sign_Type", C::Integer},
                   {"GST", C::Integer},
                   {"Input_Output", C::Integer},
               })
               .Key({"Sale_Type"})
               .Idx({"Sale_Text"})
               .Rows({"Sale_Type", "Sale_Text", "Rate", "Free_Act_Id", "Sign_Type", "GST", "Input_Output"},
                     SaleTypeRows());

    // ---- Cost centres (analysis parameters) -------------------------------
    out << MakeTable("APM_MASTER", DbKind::Company)
               .Cols({
                   {"apm_id", C::Integer},
                   {"apm_name", C::Text, 100},
                   {"apm_type", C::Text, 1},
                   {"rec_higher", C::Integer},
                   {"Rec_level", C::Integer},
                   {"Rec_Index", C::Integer},
                   {"Rec_Order", C::Integer},
                   {"Act_ID", C::Integer},
                   {"ENT_DATE", C::DateTime},
                   {"ENT_UID", C::Integer},
                   {"OLDAPM_ID", C::Integer, 0, 0},
               })
               .Key({"apm_id"})
               .Idx({"rec_higher"})
               .Idx({"Rec_Order"})
               .Idx({"Act_ID"});

    // One analysis value of a document or voucher line (Ln_No 0: the whole
    // document).  The value is text as entered (a cost centre's name, or an
    // amount that the cost-centre reports read as a number).
    out << MakeTable("APM_VALUES", DbKind::Company)
               .Cols({
                   {"DOC_ID", C::Integer},
                   {"Ln_No", C::Integer},
                   {"apm_id", C::Integer},
                   {"apm_value", C::Text, 100},
                   {"Sr_no", C::Integer},
                   {"Act_ID", C::Integer},
               })
               .Idx({"DOC_ID", "Ln_No"})
               .Idx({"apm_id"})
               .Idx({"Act_ID"});

    // ---- Areas, branches, salesmen, stock points ---------------------------
    // Areas (Usage_Type 0) and divisions (1) share this tree.
    out << MakeTable("Areas", DbKind::Company)
               .Cols({
                   {"Area_Id", C::Integer},
                   {"Area_Name", C::Text, 100},
                   {"Area_Type", C::Text, 50},
                   {"Usage_Type", C::Byte},
                   {"Rec_higher", C::Integer},
                   {"Rec_level", C::Integer},
                   {"Rec_index", C::Integer},
                   {"Rec_order", C::Integer},
                   {"Salesman_Id", C::Integer},
                   {"Visit_Date", C::DateTime},
                   {"Area_CoaIndex", C::Integer},
                   {"ENT_DATE", C::DateTime},
                   {"ENT_UID", C::Integer},
                   {"OLDArea_Id", C::Integer, 0, 0},
                   {"Area_Ord", C::Integer},
               })
               .Key({"Area_Id"})
               .Idx({"Rec_higher"})
               .Idx({"Rec_order"})
               .Idx({"Salesman_Id"})
               .Idx({"Area_Name"});

    // Branches; a new one takes the highest Div_No plus 1.
    out << MakeTable("Division", DbKind::Company)
               .Cols({
                   {"Div_No", C::Integer},
                   {"Div_Name", C::Text, 100},
                   {"Div_Address", C::Text, 255},
                   {"ENT_DATE", C::DateTime},
                   {"OLDDiv_No", C::Integer, 0, 0},
               })
               .Key({"Div_No"})
               .Idx({"Div_Name"});

    // The salesman window reads a whole row and takes the twelve targets from
    // columns 11..22 and the incentive percentages from 23..34, so exactly
    // eleven columns stand before apr_t, in this order.
    {
        Table t = MakeTable("SALESMEN", DbKind::Company);
        t.Col("Salesman_Id", C::Integer)
            .Cols({
                {"SalesMan_Name", C::Text, 100},
                {"Salesman_Short", C::Text, 11},
                {"Salesman_Desg", C::Text, 50},
                {"Salesman_addr", C::Text, 255},
                {"Rec_higher", C::Integer},
                {"Rec_level", C::Integer},
                {"Rec_index", C::Integer},
                {"Rec_order", C::Integer},
                {"ENT_DATE", C::DateTime},
                {"ENT_UID", C::Integer},
            });
        for (const char* suffix : {"_t", "_i"})
            for (const char* m : {"apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec", "jan", "feb", "mar"})
                t.Col(QString::fromLatin1(m) + QString::fromLatin1(suffix), C::Double);
        t.Col("OLDSalesman_Id", C::Integer, 0, 0)
            .Key({"Salesman_Id"})
            .Idx({"Rec_higher"})
            .Idx({"Rec_order"})
            .Idx({"SalesMan_Name"});
        out << t;
    }

    // Special incentive slabs of a salesman, replaced as a whole; columns in
    // the order of the writer's inserts.
    {
        Table t = MakeTable("SM_Incentives", DbKind::Company);
        t.Col("salesman_id", C::Integer)
            .Cols({
                {"MonthNumber", C::DateTime},
                {"Sales_from", C::Double},
                {"Sales_to", C::Double},
            });
        for (int r = 1; r <= 5; ++r)
            for (const char* part : {"_from", "_to", "_inc"})
                t.Col(QStringLiteral("c%1").arg(r) + QString::fromLatin1(part), C::Double);
        t.Idx({"salesman_id", "MonthNumber", "Sales_from"});
        out << t;
    }

    // Sales targets per area.
    out << MakeTable("SL_Targets", DbKind::Company)
               .Cols({
                   {"Area_id", C::Integer},
                   {"Ent_Date", C::DateTime},
               })
               .Idx({"Area_id"});

    // Stock points; point 1 is the company's default and is never deleted.
    out << MakeTable("Stk_Point", DbKind::Company)
               .Cols({
                   {"Sp_Id", C::Integer},
                   {"Sp_Name", C::Text, 20},
                   {"Ent_Date", C::DateTime},
                   {"Ent_Uid", C::Integer},
               })
               .Key({"Sp_Id"})
               .Idx({"Sp_Name"})
               .Rows({"Sp_Id", "Sp_Name", "Ent_Uid"}, {{1, QStringLiteral("Main"), 1}});

    // Vans: each sells from its own stock and has its own account.
    out << MakeTable("Van", DbKind::Company)
               .Cols({
                   {"Van_Id", C::Integer},
                   {"Van_Name", C::Text, 100},
                   {"Act_ID", C::Integer, 0, 0},
                   {"Status", C::Byte, 0, 0},
                   {"Ent_Date", C::DateTime},
                   {"Ent_Uid", C::Integer},
                   {"OLDVAN_Id", C::Integer, 0, 0},
               })
               .Key({"Van_Id"})
               .Idx({"Van_Name"});

    // ---- Items ------------------------------------------------------------
    // Item groups (Grp_Behave "G") and companies or brands ("C") in one tree.
    // Rec_index is the depth (1 at the top); Lvl<n> holds the ancestor at
    // depth n.  Group 1 is the pre-defined group.
    {
        Table t = MakeTable("Groups", DbKind::Company);
        t.Col("Grp_Id", C::Integer)
            .Cols({
                {"GRP_NAME", C::Text, 60},
                {"Grp_Short", C::Text, 20},
                {"Grp_Behave", C::Text, 1},
                {"Rec_higher", C::Integer},
                {"Rec_index", C::Integer},
                {"Rec_Order", C::Integer},
                {"Chrg_Set", C::Integer},
                {"Ws_DisCount", C::Double},
                {"Rs_Discount", C::Double},
                {"Trdtype", C::Integer},
                {"direct", C::Text, 1},
                {"Print_Order", C::Double},
                {"Grp_StrdPack", C::Text, 15},
                {"ENT_DATE", C::DateTime},
                {"ENT_UID", C::Integer},
            });
        for (int n = 1; n <= 8; ++n)
            t.Col(QStringLiteral("Lvl%1").arg(n), C::Integer);
        t.Col("OLDGRP_ID", C::Integer, 0, 0)
            .Key({"Grp_Id"})
            .Idx({"Grp_Behave", "Rec_Order"})
            .Idx({"Rec_higher"})
            .Idx({"GRP_NAME"})
            .Idx({"Lvl1"})
            .Rows({"Grp_Id", "GRP_NAME", "Grp_Short", "Grp_Behave", "Rec_higher", "Rec_index", "Rec_Order",
                   "Chrg_Set", "Ws_DisCount", "Rs_Discount", "Trdtype", "direct", "Print_Order", "ENT_UID", "Lvl1",
                   "OLDGRP_ID"},
                  {{1, QStringLiteral("General"), QStringLiteral("GEN"), QStringLiteral("G"), 0, 1, 1, 0, 0.0, 0.0, 1,
                    QStringLiteral(" "), 0.0, 1, 1, 0}});
        out << t;
    }

    // Address rows of a company (brand) node.
    out << MakeTable("Group_Adr", DbKind::Company)
               .Cols({
                   {"Grp_No", C::Integer},
                   {"grp_address", C::Text, 150},
                   {"grp_rep", C::Text, 35},
                   {"grp_am", C::Text, 35},
                   {"grp_phone", C::Text, 30},
               })
               .Key({"Grp_No"});

    out << MakeTable("Items", DbKind::Company)
               .Cols({
                   {"Item_ID", C::Integer},
                   {"Item_Code", C::Text, 20},
                   {"Item_Name", C::Text, 150},
                   {"Item_Type", C::Text, 50},
                   {"Item_Description", C::Memo},
                   {"Size_Column", C::Byte},
                   {"ENT_DATE", C::DateTime},
                   {"ENT_UID", C::Integer},
                   {"OldItem_ID", C::Integer, 0, 0},
               })
               .Key({"Item_ID"})
               .Idx({"Item_Code"})
               .Idx({"Item_Name"});

    // One stock item in its packs (IC_ID is what document lines carry): rates,
    // packs, conversions, taxes, posting ledgers and the rate build-ups.
    {
        Table t = MakeTable("Item_Grp", DbKind::Company);
        t.Col("IC_ID", C::Integer)
            .Cols({
                {"ITEM_ID", C::Integer},
                {"GRP_ID", C::Integer},
                {"Cat_Id", C::Integer},
                {"Sale_PACK", C::Text, 20},
                {"Pur_PACK", C::Text, 20},
                {"ReportPack", C::Text, 20},
                {"MRP", C::Double},
                {"PTR", C::Double},
                {"PRate", C::Double},
                {"Srate", C::Double},
                {"PP_SaleRate", C::Double},
                {"SP_PurRate", C::Double},
                {"Itm_size", C::Text, 20},
                {"item_margin", C::Double},
                {"Ws_DisCount", C::Double},
                {"Rs_Discount", C::Double},
                {"Min_Stock", C::Double},
                {"max_stock", C::Double},
                {"IssueConv", C::Double},
                {"StockConv", C::Byte},
                {"ThirdConv", C::Double},
            });
        // Net purchase and sale rate build-ups: amounts and their kinds ("A"
        // amount, "P" per cent).  PsTax and SSTAX are also the VAT rates.
        for (const char* n : {"PGRate", "PLBExcise", "Pdrate", "Pexcise", "PcTax", "PsTax", "PAdd", "PLess", "PDiff"})
            t.Col(QString::fromLatin1(n), C::Double);
        for (const char* n : {"PLBExcType", "PDtype", "PEtype", "PCType", "PSType", "PAddType", "PLessType"})
            t.Col(QString::fromLatin1(n), C::Text, 1);
        for (const char* n : {"SGRATE", "SDRATE", "SEXCISE", "SCTAX", "SSTAX", "sadd", "SLESS", "SDIFF"})
            t.Col(QString::fromLatin1(n), C::Double);
        for (const char* n : {"SDtype", "SEtype", "SCTYPE", "SSTYPE", "SAddType", "SlessType"})
            t.Col(QString::fromLatin1(n), C::Text, 1);
        t.Col("Chrg_Set", C::Integer)
            .Cols({
                {"Itm_Stat", C::Byte},
                {"ModelNo", C::Text, 50},
                {"Itm_Srno", C::Byte},
                {"Incentive", C::Double},
                {"Trdtype", C::Double},
                {"Batch_Updation", C::Byte},
                {"due_days", C::Double},
                {"Vip_Id", C::Integer},
                {"Vop_Id", C::Integer},
                {"ENT_DATE", C::DateTime},
                {"ENT_UID", C::Integer},
                {"Cost_Calculated", C::Byte},
                {"Item_Usage", C::Byte},
                {"Rec_Order", C::Integer},
            })
            // Columns of the run-time upgrade, with its types and defaults.
            .Cols({
                {"Rpt_Sel", C::Byte, 0, 0},
            });
        for (int n = 1; n <= 5; ++n)
            t.Col(QStringLiteral("SplRate%1").arg(n), C::Double);
        t.Col("Measure", C::Double, 0, 0)
            .Cols({
                {"IsDieselItem", C::Byte, 0, 0},
                {"DieselReading", C::Double, 0, 0},
                {"RateInc_Exclu_Type", C::Byte, 0, 0},
                {"RateInc_Exclu_Per", C::Double, 0, 0},
                {"SplDiscPer", C::Double},
                {"IsPackandFarwardItem", C::Byte},
                {"RackNo", C::Text, 255},
                {"Disc2Per", C::Double},
                {"IGST", C::Double},
                {"CGST", C::Double},
                {"SGST", C::Double},
                {"HSNCODE", C::Text, 200},
                {"CGST_InputID", C::Integer},
                {"CGST_OutPutID", C::Integer},
                {"SGST_InputID", C::Integer},
                {"SGST_OutPutID", C::Integer},
                {"GSTCess", C::Double},
                {"GSTCess_ActID", C::Integer},
                {"GSTAddLCessRate", C::Double},
                {"GSTAddlCess_ActID", C::Integer},
                {"UQC", C::Text, 60},
                {"Recd_Disc", C::Double},
            });
        for (int n = 6; n <= 10; ++n)
            t.Col(QStringLiteral("SplRate%1").arg(n), C::Double);
        t.Key({"IC_ID"}).Idx({"ITEM_ID"}).Idx({"GRP_ID"}).Idx({"Cat_Id"}).Idx({"Rec_Order"}).Idx({"HSNCODE"});
        out << t;
    }

    // Bill of material: components of an item per unit.
    out << MakeTable("Item_BOM", DbKind::Company)
               .Cols({
                   {"M_IC_Id", C::Integer},
                   {"Ic_Id", C::Integer},
                   {"qty", C::Double},
               })
               .Idx({"M_IC_Id"})
               .Idx({"Ic_Id"});

    // HSN codes; the run-time upgrade creates this table with these columns
    // in a database that lacks it.
    out << MakeTable("HSN_Master", DbKind::Company)
               .Cols({
                   {"HSN_ID", C::Counter},
                   {"HSN_CODE", C::Text, 50},
                   {"HSN_DESC", C::Text, 255},
                   {"HSN_UQC", C::Text, 50},
                   {"HSN_EntryOrItemOrAct", C::Integer},
                   {"HSN_ORD", C::Integer},
                   {"HSN_ACTIVE", C::Integer},
               })
               .Key({"HSN_ID"})
               .Idx({"HSN_CODE"});

    // ---- Charges ----------------------------------------------------------
    // Charge types come with the company; nothing in the program writes them.
    // Chtp_Op true: a charge of the type adds to the bill, false: it deducts
    // (4, 6 and 9).  Types with a meaning of their own: 2 central sales tax,
    // 3 line charge, 4 discount, 5 and 6 production cost, 8 the sub-total
    // mark, 9 the bill's round-off, 10 the surcharge (computed on a base
    // charge), 11 shown against the net amount.
    out << MakeTable("CHRG_TYPES", DbKind::Company)
               .Cols({
                   {"Chtp_Id", C::Integer},
                   {"Chtp_Name", C::Text, 50},
                   {"Chtp_Op", C::YesNo},
               })
               .Key({"Chtp_Id"})
               .Idx({"Chtp_Name"})
               .Rows({"Chtp_Id", "Chtp_Name", "Chtp_Op"},
                     {{1, QStringLiteral("Tax"), -1},
                      {2, QStringLiteral("Central Sales Tax"), -1},
                      {3, QStringLiteral("Line Charges"), -1},
                      {4, QStringLiteral("Discount"), 0},
                      {5, QStringLiteral("Production Cost"), -1},
                      {6, QStringLiteral("Production Deduction"), 0},
                      {7, QStringLiteral("Freight & Other Charges"), -1},
                      {8, QStringLiteral("Sub Total"), -1},
                      {9, QStringLiteral("Round Off"), 0},
                      {10, QStringLiteral("Surcharge"), -1},
                      {11, QStringLiteral("Adjustments"), -1}});

    out << MakeTable("Charges", DbKind::Company)
               .Cols({
                   {"Chrg_Id", C::Integer},
                   {"Chrg_Name", C::Text, 100},
                   {"Chrg_Type", C::Integer},
                   {"Chrg_Rate", C::Double},
                   {"Chrg_Style", C::Integer},
                   {"Chrg_Gross", C::Integer},
                   {"Act_Id", C::Integer},
                   {"Chrg_Cost", C::YesNo},
                   {"PostDaybook", C::Integer},
                   {"chrg_higher", C::Integer},
                   {"Chrg_roundoff", C::YesNo},
                   {"Usage_Type", C::Byte},
                   {"ENT_DATE", C::DateTime},
                   {"ENT_UID", C::Integer},
                   {"OLDChrg_Id", C::Integer, 0, 0},
               })
               .Key({"Chrg_Id"})
               .Idx({"Chrg_Type"})
               .Idx({"Act_Id"})
               .Idx({"Chrg_Name"});

    out << MakeTable("ChrgSetMst", DbKind::Company)
               .Cols({
                   {"set_no", C::Integer},
                   {"set_name", C::Text, 100},
                   {"Ent_Date", C::DateTime},
                   {"Ent_Uid", C::Integer},
                   {"OLDset_no", C::Integer, 0, 0},
               })
               .Key({"set_no"})
               .Idx({"set_name"});

    // The members of a charge set, in their order (the set screen writes
    // exactly these three columns).
    out << MakeTable("ChrgSets", DbKind::Company)
               .Cols({
                   {"Set_No", C::Integer},
                   {"chrg_Id", C::Integer},
                   {"Grd_Indx", C::Integer},
               })
               .Idx({"Set_No", "Grd_Indx"})
               .Idx({"chrg_Id"});

    // Discount structure of a customer: customer-wide ("A"), by item group
    // ("G"), company ("C") or item ("I").
    out << MakeTable("Dis_Structure", DbKind::Company)
               .Cols({
                   {"Act_Id", C::Integer},
                   {"RType", C::Text, 1},
                   {"Grp_Id", C::Integer, 0, 0},
                   {"Ic_Id", C::Integer, 0, 0},
                   {"Discount_On", C::Text, 20},
                   {"Ws_DisCount", C::Double},
                   {"Rs_Discount", C::Double},
                   {"DisType", C::Integer},
                   {"RWs_Dis", C::Double},
                   {"RRs_Dis", C::Double},
                   {"RDisType", C::Integer},
                   {"IncRate", C::Double},
                   {"ENT_DATE", C::DateTime},
                   {"ENT_UID", C::Integer},
               })
               .Idx({"Act_Id", "Grp_Id", "Ic_Id"})
               .Idx({"Act_Id", "RType"})
               .Idx({"Grp_Id"});

    // ---- Document types ---------------------------------------------------
    // InWard: 1 goods in, 0 goods out, -1 a financial voucher.
    out << MakeTable("TTYPES", DbKind::Company)
               .Cols({
                   {"TT_ID", C::Integer},
                   {"TType", C::Text, 50},
                   {"VouchType", C::Text, 30},
                   {"ipstyle", C::Byte},
                   {"docfrmt", C::Text, 100},
                   {"DBSave", C::Byte},
                   {"InWard", C::Integer},
                   {"trmode", C::Byte},
                   {"itmsetno", C::Integer},
                   {"vousetno", C::Integer},
                   {"Firstor", C::Byte},
                   {"Series", C::Text, 20},
                   {"SeriesType", C::Byte},
                   {"Cash_naccno", C::Integer},
                   {"Bank_naccno", C::Integer},
                   {"Sub_naccno", C::Integer},
                   {"Def_Days", C::Integer},
                   {"Foot_Note1", C::Text, 255},
                   {"Foot_Note2", C::Text, 255},
                   {"Foot_Note3", C::Text, 255},
                   {"Foot_Note4", C::Text, 255},
                   {"Doc_Title", C::Text, 100},
                   {"LineWiseAccount", C::Integer},
                   {"WrType", C::Text, 1},
                   {"Item_Groups", C::Text, 255},
                   {"SalesType", C::Byte},
                   {"Document_type", C::Integer},
                   {"Pack", C::Byte},
                   {"Type_Rate", C::Byte},
                   {"Add_Charges", C::Byte},
                   {"TType_Short", C::Text, 10},
                   {"Inv_Stenvo", C::Byte},
                   {"Inv_Format", C::Text, 50},
                   {"Allow_Acccode", C::Byte},
                   {"Salesman_Id", C::Integer},
                   {"TGroups", C::Memo},
                   {"Vformat", C::Byte},
                   {"Contra_Account", C::Integer},
                   {"Sp_id", C::Integer},
                   {"ZTSeries", C::Text, 20},
                   {"ZSeriesType", C::Byte},
                   {"RoundedOffType", C::Byte},
                   {"RoundedOffTo", C::Double},
                   {"DocumentType_Id", C::Integer},
                   {"Dd_Id", C::Integer},
                   {"Printer_1", C::Text, 255},
                   {"Printer_2", C::Text, 255},
                   {"Bl_Copies_1", C::Integer},
                   {"Bl_Copies_2", C::Integer},
                   {"Bl_PrintMode", C::Byte},
                   {"Bl_PrintDest", C::Byte},
                   {"Form21", C::Integer},
                   {"Bl_AskFormat", C::Byte},
                   {"Service_Type", C::Byte},
                   {"Vat_Rate_Change", C::Byte},
                   {"Rate_Type", C::Byte},
                   {"Item_Charges_Type", C::Byte},
                   {"Ent_Date", C::DateTime},
                   {"Ent_Uid", C::Integer},
                   {"Tt_Status", C::Byte, 0, 0},
                   {"Tt_SMSTMPID", C::Double, 0, 0},
                   {"Tt_SrateBox_PRate_MarginEntry", C::Byte, 0, 0},
                   {"OLDTT_ID", C::Integer, 0, 0},
                   {"Veh_ChrgsetID", C::Integer, 0, 0},
                   {"PrintHSNwise_TaxSum", C::Byte},
                   {"Save_IAmt", C::Byte},
               })
               .Key({"TT_ID"})
               .Idx({"VouchType", "InWard"})
               .Idx({"TType"})
               .Rows(kTypeRowColumns, TypeRows());

    // Posting account and charge set of an item per document type.  The item
    // master inserts rows by position: the columns stay in this order.
    out << MakeTable("Ttype_Acnt", DbKind::Company)
               .Cols({
                   {"Ic_Id", C::Integer},
                   {"TT_ID", C::Integer},
                   {"Act_ID", C::Integer},
                   {"Set_No", C::Integer},
                   {"Ent_Date", C::DateTime},
                   {"Ent_Uid", C::Integer},
               })
               .Key({"Ic_Id", "TT_ID"})
               .Idx({"TT_ID", "Ic_Id"})
               .Idx({"Act_ID"});

    out << MakeTable("Ttype_Items", DbKind::Company)
               .Cols({
                   {"TT_Id", C::Integer},
                   {"Ic_Id", C::Integer},
               })
               .Idx({"TT_Id"});

    // Entry-grid column switches of a document type (-1 shown, 0 hidden).
    out << MakeTable("Ttype_POptions", DbKind::Company)
               .Cols({
                   {"Tt_Id", C::Integer},
                   {"Control_Id", C::Integer},
                   {"Control_Value", C::Integer},
               })
               .Key({"Tt_Id", "Control_Id"})
               .Rows({"Tt_Id", "Control_Id", "Control_Value"},
                     {{-13, 20001, 0}, {-13, 20002, 0}, {-13, 20003, 0}, {-13, 20004, 0},
                      {-13, 20005, 0}, {-13, 20006, 0}, {-13, 20007, 0}, {-13, 20009, 0}});

    // User parameters of a document type.  The type screen inserts rows by
    // position: exactly these seven columns, in this order.
    out << MakeTable("Ttype_Prm", DbKind::Company)
               .Cols({
                   {"Tt_id", C::Integer},
                   {"Pid", C::Integer},
                   {"Pname", C::Text, 50},
                   {"Type", C::Byte},
                   {"Print_opt", C::Byte},
                   {"def_value", C::Text, 255},
                   {"param_Value", C::Byte},
               })
               .Key({"Tt_id", "Pid"});

    // Kinds of document types, in their display order.  Voucher_Id 1 and 3
    // (sales and sales returns) and 2 and 4 (purchases and purchase returns)
    // share the fixed register fields of their side.
    out << MakeTable("vtypes", DbKind::Company)
               .Cols({
                   {"VouchType", C::Text, 30},
                   {"Voucher_Id", C::Integer},
                   {"Dsp_type", C::Text, 50},
               })
               .Key({"VouchType"})
               .Idx({"Voucher_Id"})
               .Rows({"VouchType", "Voucher_Id", "Dsp_type"},
                     {{QStringLiteral("Sales"), 1, QStringLiteral("Sales")},
                      {QStringLiteral("Purchase"), 2, QStringLiteral("Purchases")},
                      {QStringLiteral("Sales Return"), 3, QStringLiteral("Sales Returns")},
                      {QStringLiteral("Purchase Return"), 4, QStringLiteral("Purchase Returns")},
                      {QStringLiteral("Delivery Challan"), 5, QStringLiteral("Delivery Challans")},
                      {QStringLiteral("Transfer"), 6, QStringLiteral("Stock Transfers")},
                      {QStringLiteral("OpStock"), 7, QStringLiteral("Opening Stock")},
                      {QStringLiteral("Orders"), 8, QStringLiteral("Orders")},
                      {QStringLiteral("Indents"), 9, QStringLiteral("Indents")},
                      {QStringLiteral("Process"), 10, QStringLiteral("Production")},
                      {QStringLiteral("Receipts"), 11, QStringLiteral("Receipts")},
                      {QStringLiteral("Payments"), 12, QStringLiteral("Payments")},
                      {QStringLiteral("Journal Voucher"), 13, QStringLiteral("Journal Vouchers")},
                      {QStringLiteral("Credit Note"), 14, QStringLiteral("Credit Notes")},
                      {QStringLiteral("Debit Note"), 15, QStringLiteral("Debit Notes")}});

    // ---- Other masters ----------------------------------------------------
    // Standard narrations, optionally tied to an account (by name and id).
    out << MakeTable("NrMast", DbKind::Company)
               .Cols({
                   {"Narration", C::Text, 255},
                   {"Act_Name", C::Text, 100},
                   {"Act_Id", C::Integer},
                   {"Ent_Date", C::DateTime},
                   {"Ent_Uid", C::Integer},
               })
               .Idx({"Narration"})
               .Idx({"Act_Name"})
               .Idx({"Act_Id"});

    // Delivery cost and interest of a received (1) or issued (2) line.
    out << MakeTable("Margin", DbKind::Company)
               .Cols({
                   {"Recd_Delv_Id", C::Integer},
                   {"Recd_Delv", C::Byte},
                   {"Ic_Id", C::Integer},
                   {"Delv_Cost", C::Double},
                   {"Interest", C::Double},
               })
               .Idx({"Recd_Delv_Id", "Recd_Delv"});

    // Depreciation of an asset account (linked by the account's name).
    out << MakeTable("depr", DbKind::Company)
               .Cols({
                   {"Depr_id", C::Counter},
                   {"Act_Name", C::Text, 100},
                   {"Depr_Percent", C::Double},
                   {"Opbal", C::Double},
                   {"Bef_Sept", C::Double},
                   {"Aft_Sept", C::Double},
                   {"depvalue", C::Double},
                   {"NetValue", C::Double},
                   {"ENT_DATE", C::DateTime},
                   {"ENT_UID", C::Integer},
               })
               .Key({"Depr_id"})
               .Idx({"Act_Name"});

    // Transport masters; the run-time upgrade creates both tables with these
    // columns in a database that lacks them.
    out << MakeTable("Drivers", DbKind::Company)
               .Cols({
                   {"Dvr_ID", C::Counter},
                   {"Dvr_Name", C::Text, 100},
                   {"Dvr_Addr", C::Text, 255},
                   {"Dvr_MOBNo1", C::Text, 50},
                   {"Dvr_MOBNo2", C::Text, 50},
                   {"Dvr_IDProof", C::Text, 255},
                   {"Dvr_DLNO", C::Text, 255},
                   {"Dvr_DLEXPDT", C::DateTime},
                   {"Dvr_SAL", C::Double},
                   {"Dvr_CommOnFright", C::Double},
                   {"Dvr_Order", C::Integer},
                   {"Dvr_Status", C::Byte},
                   {"DVR_ACTID", C::Integer},
               })
               .Key({"Dvr_ID"})
               .Idx({"DVR_ACTID"})
               .Idx({"Dvr_Name"});

    out << MakeTable("Vehicles", DbKind::Company)
               .Cols({
                   {"Veh_ID", C::Counter},
                   {"Veh_Type", C::Byte},
                   {"Veh_NO", C::Text, 50},
                   {"Veh_Name", C::Text, 100},
                   {"Veh_RegDate", C::DateTime},
                   {"Veh_EngNo", C::Text, 50},
                   {"Veh_ChasNo", C::Text, 50},
                   {"Veh_InsurNo", C::Text, 50},
                   {"Veh_InsurDate", C::DateTime},
                   {"Veh_InsurRenDate", C::DateTime},
                   {"Veh_FCNo", C::Text, 50},
                   {"Veh_FCDate", C::DateTime},
                   {"Veh_FCRenDate", C::DateTime},
                   {"Veh_GPNo", C::Text, 50},
                   {"Veh_GPDate", C::DateTime},
                   {"Veh_GPRenDate", C::DateTime},
                   {"Veh_NPNo", C::Text, 50},
                   {"Veh_NPDate", C::DateTime},
                   {"Veh_NPRenDate", C::DateTime},
                   {"Veh_RoadTaxNo", C::Text, 50},
                   {"Veh_RoadTaxDate", C::DateTime},
                   {"Veh_RoadTaxRenDate", C::DateTime},
                   {"Veh_IsFinance", C::Byte},
                   {"Veh_ORd", C::Integer},
                   {"Veh_Status", C::Byte},
                   {"Veh_ActID", C::Integer},
                   {"Veh_Reading", C::Double},
               })
               .Key({"Veh_ID"})
               .Idx({"Veh_ActID"})
               .Idx({"Veh_NO"});
}

} // namespace schema
