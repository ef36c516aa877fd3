#include "session/schema/Schema.h"

namespace schema {

namespace {

using C = ColType;

// The built-in account groups that the chart of accounts (MasterTables.cpp)
// gives the ids 14 and 20.
constexpr int kSundryDebtors = 14;
constexpr int kSundryCreditors = 20;

struct Option {
    const char* name;
    ColType type;
    int size;
    QVariant def;   // the column default the run-time upgrade gives it; invalid: none
    QVariant value; // what the template's one row holds
};

// The company options, one column each.  Columns that the run-time upgrade
// adds carry its type and default, so that upgrading a fresh database changes
// nothing.  Flags are 0/1; the older flags kept as Integer may also hold -1.
// Readers take Null as the option's default, but the row holds a value in
// every column: 80 printer columns, weighted average costing, 2 decimals
// for rates and pcs, Indian digit grouping, the usual captions, and the
// template's sundry debtors and creditors groups.
const std::vector<Option>& Options()
{
    static const std::vector<Option> all = {
        {"Acc_CodeOrder", C::Byte, 0, QVariant(), 0},
        {"ActChklist_Designreport", C::Byte, 0, QVariant(0), 0},
        {"ActnameEntry_In_DCs", C::Byte, 0, QVariant(0), 0},
        {"ActnameEntry_In_Orders", C::Byte, 0, QVariant(0), 0},
        {"Amt_Minus_Rate_As_Disc", C::Byte, 0, QVariant(0), 0},
        {"AmtColumnEquationType", C::Byte, 0, QVariant(), 0},
        {"apm_inv", C::Integer, 0, QVariant(), 0},
        {"AppCode_Caption", C::Text, 255, QVariant(), QStringLiteral("App.Code")},
        {"Apply_PrintCopy_VORU", C::Byte, 0, QVariant(0), 0},
        {"Auto_PriceHis", C::Byte, 0, QVariant(0), 0},
        {"BarcodeID", C::Byte, 0, QVariant(0), 0},
        {"BillDel_Msg", C::Byte, 0, QVariant(0), 0},
        {"BillMode", C::Byte, 0, QVariant(), 0},
        {"BillPrinted_VORU", C::Byte, 0, QVariant(0), 0},
        {"BillToBIll", C::Byte, 0, QVariant(), 0},
        {"Calc_Prate", C::Integer, 0, QVariant(), 0},
        {"Calc_Srate", C::Integer, 0, QVariant(), 0},
        {"CalcTaxInclu_Sales", C::Byte, 0, QVariant(0), 0},
        {"CheckDuesControl", C::Byte, 0, QVariant(), 0},
        {"CheckDuplte_Supbillno", C::Byte, 0, QVariant(0), 0},
        {"CheckDuplte_Supbillno_SupWise", C::Byte, 0, QVariant(0), 0},
        {"CheckVTypeSeries_Sales", C::Byte, 0, QVariant(0), 0},
        {"ChkMaxDisc_In_Sale", C::Byte, 0, QVariant(0), 0},
        {"ChkshowCashBank_Contras", C::Byte, 0, QVariant(0), 0},
        {"ChrgNamesEmpty_ValueZero", C::Byte, 0, QVariant(0), 0},
        {"Chrgsum", C::Byte, 0, QVariant(), 0},
        {"CloseDayBook", C::Integer, 0, QVariant(), 0},
        {"Comp_Details", C::Integer, 0, QVariant(), 0},
        {"ConvFromZero", C::Byte, 0, QVariant(), 0},
        {"Credit_limit", C::Byte, 0, QVariant(), 0},
        {"CreditCardMode_Use_NameTranTable", C::Byte, 0, QVariant(0), 0},
        {"Crusher_Bus", C::Byte, 0, QVariant(0), 0},
        {"CurrencyFormat", C::Integer, 0, QVariant(), 1},
        {"daybookOrdby_DateandActName", C::Byte, 0, QVariant(0), 0},
        {"Def_SunCtrAct_ID", C::Integer, 0, QVariant(0), kSundryCreditors},
        {"Def_SunDtrAct_ID", C::Integer, 0, QVariant(0), kSundryDebtors},
        {"DisableZeroActForUsers", C::Byte, 0, QVariant(0), 0},
        {"DiscAmtCalcon", C::Byte, 0, QVariant(0), 0},
        {"Disp_OpStock", C::Integer, 0, QVariant(), 0},
        {"DoNotGet_IMENO_QTY", C::Byte, 0, QVariant(), 0},
        {"DonotPickUp_IMIE_Sales", C::Byte, 0, QVariant(0), 0},
        {"DonotSave_DeletedBills", C::Byte, 0, QVariant(), 0},
        {"DP_Cap", C::Text, 50, QVariant(), QStringLiteral("Dealer Price")},
        {"EmailAddr", C::Text, 60, QVariant(), QStringLiteral("")},
        {"EmailEnableSSL", C::Byte, 0, QVariant(0), 0},
        {"EmailMailServer", C::Text, 60, QVariant(), QStringLiteral("")},
        {"EmailPortNO", C::Text, 60, QVariant(), QStringLiteral("")},
        {"EmailPwd", C::Text, 60, QVariant(), QStringLiteral("")},
        {"EmailUID", C::Text, 60, QVariant(), QStringLiteral("")},
        {"EnableMultiDisc_Sales", C::Byte, 0, QVariant(0), 0},
        {"GST", C::Byte, 0, QVariant(), 0},
        {"HideBlabel_RS_Cap", C::Byte, 0, QVariant(0), 0},
        {"Import_IMEINOS", C::Byte, 0, QVariant(0), 0},
        {"Import_Items", C::Byte, 0, QVariant(0), 0},
        {"Interest_Rate", C::Double, 0, QVariant(), 0.0},
        {"Inv_Dest", C::Byte, 0, QVariant(), 0},
        {"InvNo_VORU", C::Byte, 0, QVariant(), 0},
        {"Item_codeOrder", C::Byte, 0, QVariant(), 0},
        {"Item_Params", C::Integer, 0, QVariant(), 0},
        {"ItemDueDays", C::Byte, 0, QVariant(0), 0},
        {"ItemSearch_NameOrCode", C::Byte, 0, QVariant(0), 0},
        {"linechrgAccount", C::Integer, 0, QVariant(), 0},
        {"LineWiseCharges", C::Byte, 0, QVariant(0), 0},
        {"LineWiseChrgsActPost_Off", C::Byte, 0, QVariant(0), 0},
        {"Lock_User_BackDate", C::Byte, 0, QVariant(0), 0},
        {"Ls_Disel_Opt", C::Byte, 0, QVariant(0), 0},
        {"MaintainScrnReport_Format", C::Byte, 0, QVariant(), 0},
        {"MobAPP_CompanyID", C::Integer, 0, QVariant(), 0},
        {"MRP_Cap", C::Text, 50, QVariant(), QStringLiteral("M.R.P Rate")},
        {"neg_balance", C::Integer, 0, QVariant(), 0},
        {"Neg_stock", C::Integer, 0, QVariant(), 0},
        {"OffBlabel_NumerFormat", C::Byte, 0, QVariant(), 0},
        {"only_cust", C::Integer, 0, QVariant(), 0},
        {"only_supp", C::Integer, 0, QVariant(), 0},
        {"Opt_Fld1", C::Integer, 0, QVariant(), 0},
        {"OPt_Fld10", C::Byte, 0, QVariant(), 0},
        {"Opt_Fld11", C::Byte, 0, QVariant(), 0},
        {"opt_fld12", C::Byte, 0, QVariant(), 0},
        {"opt_fld13", C::Byte, 0, QVariant(), 0},
        {"opt_fld14", C::Byte, 0, QVariant(), 0},
        {"opt_Fld15", C::Byte, 0, QVariant(), 0},
        {"opt_fld16", C::Byte, 0, QVariant(), 0},
        {"opt_Fld17", C::Byte, 0, QVariant(), 0},
        {"opt_fld18", C::Byte, 0, QVariant(), 0},
        {"Opt_Fld19", C::Byte, 0, QVariant(), 0},
        {"Opt_Fld2", C::Byte, 0, QVariant(), 0},
        {"opt_fld20", C::Byte, 0, QVariant(), 0},
        {"Opt_fld21", C::Text, 50, QVariant(), QStringLiteral("Size")},
        {"Opt_fld22", C::Text, 50, QVariant(), QStringLiteral("LTRS")},
        {"Opt_fld23", C::Byte, 0, QVariant(), 0},
        {"opt_fld24", C::Byte, 0, QVariant(), 0},
        {"OPT_FLD25", C::Byte, 0, QVariant(), 2},
        {"opt_fld26", C::Byte, 0, QVariant(), 0},
        {"OPT_FLD27", C::Byte, 0, QVariant(), 0},
        {"OPT_FLD28", C::Byte, 0, QVariant(), 0},
        {"opt_fld29", C::Byte, 0, QVariant(), 0},
        {"Opt_Fld3", C::Byte, 0, QVariant(), 0},
        {"opt_fld30", C::Byte, 0, QVariant(), 0},
        {"opt_fld31", C::Byte, 0, QVariant(), 0},
        {"opt_fld32", C::Byte, 0, QVariant(), 0},
        {"opt_fld33", C::Byte, 0, QVariant(), 0},
        {"OPT_FLD34", C::Byte, 0, QVariant(), 0},
        {"opt_fld35", C::Text, 20, QVariant(), QStringLiteral("")},
        {"Opt_Fld36", C::Byte, 0, QVariant(), 0},
        {"Opt_fld37", C::Byte, 0, QVariant(), 0},
        {"Opt_Fld38", C::Text, 20, QVariant(), QStringLiteral("")},
        {"opt_fld39", C::Text, 20, QVariant(), QStringLiteral("")},
        {"opt_fld4", C::Text, 50, QVariant(), QStringLiteral("Analysis Parameters ")},
        {"opt_Fld40", C::Byte, 0, QVariant(), 0},
        {"Opt_Fld41", C::Byte, 0, QVariant(), 0},
        {"opt_fld42", C::Double, 0, QVariant(), 0.0},
        {"opt_Fld5", C::Byte, 0, QVariant(), 0},
        {"opt_Fld6", C::Byte, 0, QVariant(), 0},
        {"opt_Fld7", C::Byte, 0, QVariant(), 0},
        {"OPt_Fld8", C::Byte, 0, QVariant(), 0},
        {"Opt_Fld9", C::Byte, 0, QVariant(), 0},
        {"PCSCaption", C::Text, 50, QVariant(), QStringLiteral("PCS")},
        {"PCSDecimals", C::Byte, 0, QVariant(), 2},
        {"PcsXIssConv", C::Byte, 0, QVariant(0), 0},
        {"PrintArea_name_VORU", C::Byte, 0, QVariant(), 0},
        {"PrintContactPerson_VORU", C::Byte, 0, QVariant(), 0},
        {"PrintCOPY_CAP1_VORU", C::Text, 50, QVariant(), QStringLiteral("")},
        {"PrintCOPY_CAP2_VORU", C::Text, 50, QVariant(), QStringLiteral("")},
        {"PrintCOPY_CAP3_VORU", C::Text, 50, QVariant(), QStringLiteral("")},
        {"PrintCOPY_CAP4_VORU", C::Text, 50, QVariant(), QStringLiteral("")},
        {"PrintCOPY_CAP5_VORU", C::Text, 50, QVariant(), QStringLiteral("")},
        {"PrintDelvDate_AdvAmt", C::Byte, 0, QVariant(), 0},
        {"PrintParty_Code_VORU", C::Byte, 0, QVariant(0), 0},
        {"PrintParty_OutStand_NotThisBill_VORU", C::Byte, 0, QVariant(0), 0},
        {"PrintParty_OutStand_VORU", C::Byte, 0, QVariant(0), 0},
        {"PrintParty_StateCode_name", C::Byte, 0, QVariant(), 0},
        {"PrintPartyShipment_OtherFilelds_VORU", C::Byte, 0, QVariant(), 0},
        {"PrintUsername_VORU", C::Byte, 0, QVariant(0), 0},
        {"PrnCols", C::Integer, 0, QVariant(), 80},
        {"PrnView", C::Byte, 0, QVariant(), 0},
        {"QtyDefault_One_Off", C::Byte, 0, QVariant(0), 0},
        {"Ratedecimals", C::Byte, 0, QVariant(0), 2},
        {"RateInc_Exclu_LessType_Takes_DiffCalc_Sales", C::Byte, 0, QVariant(0), 0},
        {"RBalInv", C::Integer, 0, QVariant(), 0},
        {"RecOutstnd_Designreport", C::Byte, 0, QVariant(), 0},
        {"SaleRate_Cap", C::Text, 50, QVariant(), QStringLiteral("Sale Rate")},
        {"SaleRateMsg", C::Double, 0, QVariant(), 0.0},
        {"Salesexempt_VORU", C::Byte, 0, QVariant(), 0},
        {"SalesMan_Change", C::Byte, 0, QVariant(), 0},
        {"Segment_Caption", C::Text, 255, QVariant(), QStringLiteral("Segment")},
        {"SerialNo_Caption", C::Text, 255, QVariant(), QStringLiteral("SerialNo.")},
        {"SetAvgRate_AsRate", C::Byte, 0, QVariant(0), 0},
        {"SetDiscAmt_MRP_Minus_SRate", C::Byte, 0, QVariant(0), 0},
        {"SG_Cap", C::Text, 50, QVariant(), QStringLiteral("Sales Gross Price")},
        {"Show_ItemDet", C::Byte, 0, QVariant(), 0},
        {"Show_Items", C::Byte, 0, QVariant(), 0},
        {"Show_NetSaleRateBox_Sales", C::Byte, 0, QVariant(0), 0},
        {"Show_PackAndForward_Items", C::Byte, 0, QVariant(), 0},
        {"Show_Stock", C::Integer, 0, QVariant(), 0},
        {"ShowAADHARNO_VORU", C::Byte, 0, QVariant(), 0},
        {"ShowActLdg_DeSignCrystalRpt", C::Byte, 0, QVariant(0), 0},
        {"ShowAutoComplete_Item_Act", C::Byte, 0, QVariant(0), 0},
        {"ShowAvgRate_SPWise_AvgRateLabel", C::Byte, 0, QVariant(0), 0},
        {"ShowChqAMT", C::Byte, 0, QVariant(0), 0},
        {"ShowChqRemainder", C::Byte, 0, QVariant(0), 0},
        {"showClsstk_Trans_ItemsList", C::Byte, 0, QVariant(), 0},
        {"ShowCompanyTownOtherFields_VORU", C::Byte, 0, QVariant(), 0},
        {"ShowDayWiseBKP", C::Byte, 0, QVariant(0), 0},
        {"ShowDelvDate_Outward", C::Byte, 0, QVariant(), 0},
        {"showDisc2_Items", C::Byte, 0, QVariant(), 0},
        {"ShowIMENo_MetrialIssues", C::Byte, 0, QVariant(), 0},
        {"ShowMeasure_Items", C::Byte, 0, QVariant(0), 0},
        {"ShowMOBAPP", C::Byte, 0, QVariant(), 0},
        {"ShowOPbalDRCr", C::Byte, 0, QVariant(0), 0},
        {"ShowPartyTownOtherFilelds_VORU", C::Byte, 0, QVariant(), 0},
        {"ShowPCSXRate_Invoice", C::Byte, 0, QVariant(0), 0},
        {"ShowPlumberInv", C::Byte, 0, QVariant(), 0},
        {"ShowRackNo_ItemSearchList", C::Byte, 0, QVariant(), 0},
        {"ShowSPLRate_ItemCreate", C::Byte, 0, QVariant(0), 0},
        {"ShowStk_SPWise_StkLabel", C::Byte, 0, QVariant(0), 0},
        {"ShowVatRateChangeMenu", C::Byte, 0, QVariant(0), 0},
        {"ShowWaybillNo_Date_VORU", C::Byte, 0, QVariant(), 0},
        {"SMS_DomianName", C::Text, 255, QVariant(), QStringLiteral("")},
        {"SMS_Password", C::Text, 255, QVariant(), QStringLiteral("")},
        {"SMS_SenderID", C::Text, 255, QVariant(), QStringLiteral("")},
        {"SMS_Username", C::Text, 255, QVariant(), QStringLiteral("")},
        {"SMS_Vendor", C::Double, 0, QVariant(0), 0.0},
        {"soundfile", C::Text, 255, QVariant(), QStringLiteral("")},
        {"SPAformulaFeilds", C::Byte, 0, QVariant(0), 0},
        {"SrNoTo_Edit", C::Byte, 0, QVariant(), 0},
        {"stid", C::Byte, 0, QVariant(), 0},
        {"StopBillNegStock", C::Byte, 0, QVariant(0), 0},
        {"SurpressMinusVals_SalePrint", C::Byte, 0, QVariant(0), 0},
        {"TouchPanel", C::Byte, 0, QVariant(0), 0},
        {"TradeType", C::Byte, 0, QVariant(), 0},
        {"UPdateMaximum_From_Join", C::Byte, 0, QVariant(0), 0},
        {"UpdateRates", C::Integer, 0, QVariant(), 0},
        {"upsalerates", C::Double, 0, QVariant(), 0.0},
        {"Value_Edit", C::Integer, 0, QVariant(), 0},
        {"Varnagiri_Opt", C::Byte, 0, QVariant(), 0},
        {"VAT145Per_Commodityname", C::Text, 255, QVariant(), QStringLiteral("")},
        {"VAT5Per_Commodityname", C::Text, 255, QVariant(), QStringLiteral("")},
        {"VEH_FC_RemindDays", C::Integer, 0, QVariant(), 0},
        {"VEH_GPNo_RemindDays", C::Integer, 0, QVariant(), 0},
        {"VEH_Insur_RemindDays", C::Integer, 0, QVariant(), 0},
        {"VEH_NPNo_RemindDays", C::Integer, 0, QVariant(), 0},
        {"VEH_RoadTax_RemindDays", C::Integer, 0, QVariant(), 0},
        {"Veh_Transport", C::Byte, 0, QVariant(0), 0},
        {"Visit_Date", C::Byte, 0, QVariant(), 0},
        {"ZeroAcc", C::Integer, 0, QVariant(), 0},
    };
    return all;
}

Table SysprmTable()
{
    Table t = MakeTable("Sysprm", DbKind::Company);
    QStringList cols;
    QVariantList row;
    for (const Option& o : Options()) {
        t.Col(QString::fromLatin1(o.name), o.type, o.size, o.def);
        cols << QString::fromLatin1(o.name);
        row << o.value;
    }
    return t.Rows(cols, {row});
}

} // namespace

// Company options and per-company set-up: Sysprm, optset, registers,
// parameters, display options.
void DeclareOptionTables(QList<Table>& out)
{
    // The company's options: exactly one row, read with "select top 1".
    out << SysprmTable();

    // The signatory of the statutory tax forms (first row used).
    out << MakeTable("optset", DbKind::Company)
               .Cols({
                   {"persname", C::Text, 100},
                   {"sof", C::Text, 100},
                   {"manager", C::Text, 255},
                   {"Status", C::Text, 60},
                   {"ctoname", C::Text, 255},
               })
               .Rows({"persname", "sof", "manager", "Status", "ctoname"},
                     {{QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral(""),
                       QStringLiteral("")}});

    // ---- Configurable registers -------------------------------------------
    // A register format: its kind (vtype) and the document types it covers
    // (Tt_ID, a comma list of ids).
    out << MakeTable("Registers", DbKind::Company)
               .Cols({
                   {"Reg_Id", C::Integer},
                   {"Reg_Title", C::Text, 100},
                   {"vtype", C::Text, 30},
                   {"Tt_ID", C::Text, 255},
                   {"ENT_DATE", C::DateTime},
                   {"ENT_UID", C::Integer},
                   {"OLDREg_ID", C::Integer, 0, 0},
               })
               .Key({"Reg_Id"})
               .Idx({"vtype", "Reg_Title"});

    // The columns of a register: "F" a fixed field, "C" a charge, "O" a
    // document parameter.
    out << MakeTable("Reg_Columns", DbKind::Company)
               .Cols({
                   {"Reg_Id", C::Integer},
                   {"Rc_Index", C::Integer},
                   {"Col_Name", C::Text, 100},
                   {"col_width", C::Integer},
                   {"Col_caption", C::Text, 100},
                   {"COL_TYPE", C::Text, 1},
                   {"Ent_Date", C::DateTime},
               })
               .Key({"Reg_Id", "Rc_Index"});

    // The catalogue of fixed register fields.  Tt_Type '0' offers a field to
    // every kind; '1,3' to sales and sales returns, '2,4' to purchases and
    // purchase returns (the Voucher_Id of vtypes).  51..53 are the GST-era
    // fields that the run-time seeding adds to older databases.
    {
        struct F {
            int id;
            const char* name;
            const char* caption;
            const char* group;
            int width;
        };
        const F fields[] = {
            {1, "sr.no", "Sr.No", "0", 5},
            {2, "document number", "Doc.No", "0", 15},
            {3, "document date", "Date", "0", 12},
            {4, "Quantity", "Quantity", "0", 12},
            {5, "pcs", "Pcs", "0", 10},
            {6, "Document DueDate", "Due Date", "0", 12},
            {7, "Document Mode", "Mode", "0", 8},
            {8, "GrossAmount", "Gross Amount", "0", 14},
            {9, "Paty Name", "Party Name", "0", 30},
            {10, "Party Address", "Address", "0", 30},
            {11, "Place", "Place", "0", 15},
            {12, "SST", "SST No", "0", 15},
            {13, "CST", "CST No", "0", 15},
            {14, "VATTINNO", "VAT TIN", "0", 15},
            {15, "D20B", "D.L.No 20B", "0", 15},
            {16, "D21B", "D.L.No 21B", "0", 15},
            {17, "Area", "Area", "0", 15},
            {18, "SalesMan", "Salesman", "0", 15},
            {19, "Supplier BillNo", "Supp.Bill No", "2,4", 12},
            {20, "customer BillNo", "Cust.Bill No", "1,3", 12},
            {21, "Veh_NO", "Vehicle No", "0", 12},
            {22, "Owner_Name", "Owner Name", "0", 20},
            {23, "Destination", "Destination", "0", 20},
            {24, "Supplier billAmount", "Supp.Bill Amt", "2,4", 14},
            {25, "Customer BillAmount", "Cust.Bill Amt", "1,3", 14},
            {26, "Free", "Free", "0", 10},
            {27, "Value", "Value", "0", 14},
            {28, "NetAmount", "Net Amount", "0", 14},
            {29, "customer billdate", "Cust.Bill Date", "1,3", 12},
            {30, "supplier billdate", "Supp.Bill Date", "2,4", 12},
            {31, "Discount", "Discount", "0", 12},
            {32, "OThers", "Others", "0", 12},
            {33, "Line Wise Discount", "Line Discount", "0", 12},
            {34, "VAT 1 % Amount", "VAT 1% Amount", "0", 14},
            {35, "VAT 4 % Amount", "VAT 4% Amount", "0", 14},
            {36, "VAT 12.5 % Amount", "VAT 12.5% Amount", "0", 14},
            {37, "VAT Special Amount", "VAT Spl. Amount", "0", 14},
            {38, "VAT Exempted Amount", "Exempted Amount", "0", 14},
            {39, "VAT 1 % Tax", "VAT 1% Tax", "0", 12},
            {40, "VAT 4 % Tax", "VAT 4% Tax", "0", 12},
            {41, "VAT 12.5 % Tax", "VAT 12.5% Tax", "0", 12},
            {42, "VAT Special Tax", "VAT Spl. Tax", "0", 12},
            {43, "VAT Total", "VAT Total", "0", 12},
            {44, "MGrossAmount", "Gross + Charges", "0", 14},
            {45, "commodity", "Commodity", "0", 20},
            {51, "GSTIN", "GSTIN", "0", 15},
            {52, "AadharNo", "AadharNo", "0", 15},
            {53, "PANNO", "PANNO", "0", 15},
        };
        std::vector<QVariantList> rows;
        for (const F& f : fields)
            rows.push_back({f.id, QString::fromLatin1(f.name), QString::fromLatin1(f.caption),
                            QString::fromLatin1(f.group), f.width});
        out << MakeTable("Reg_Fixed", DbKind::Company)
                   .Cols({
                       {"Frc_Id", C::Integer},
                       {"Rc_Name", C::Text, 50},
                       {"Rc_Caption", C::Text, 100},
                       {"Tt_Type", C::Text, 10},
                       {"Col_Width", C::Integer},
                   })
                   .Key({"Frc_Id"})
                   .Idx({"Rc_Name"})
                   .Rows({"Frc_Id", "Rc_Name", "Rc_Caption", "Tt_Type", "Col_Width"}, std::move(rows));
    }

    // ---- Item parameters --------------------------------------------------
    // pm_type: 0 text, 1 number, 2 logical, 3 date, 4 time, 5 selection
    // (pm_sel holds the choices).
    out << MakeTable("Param", DbKind::Company)
               .Cols({
                   {"pm_id", C::Integer},
                   {"pm_name", C::Text, 50},
                   {"pm_type", C::Integer},
                   {"pm_sel", C::Text, 255},
                   {"pm_min", C::Text, 50},
                   {"pm_max", C::Text, 50},
                   {"pm_default", C::Text, 100},
                   {"pm_grp", C::Integer},
                   {"Ent_Date", C::DateTime},
               })
               .Key({"pm_id"})
               .Idx({"pm_name"});

    // Values of the parameters of a document line.
    out << MakeTable("Param_Values", DbKind::Company)
               .Cols({
                   {"Doc_id", C::Integer},
                   {"Ln_No", C::Integer},
                   {"pm_id", C::Integer},
                   {"Value", C::Text, 255},
               })
               .Idx({"Doc_id", "Ln_No"})
               .Idx({"pm_id"});

    // The parameters an owner (pm_belongs "I": an item) carries, with its
    // own default.
    out << MakeTable("PM_Set", DbKind::Company)
               .Cols({
                   {"pm_belongs", C::Text, 1},
                   {"pm_belongs_id", C::Integer},
                   {"pm_id", C::Integer},
                   {"pm_default", C::Text, 100},
               })
               .Key({"pm_belongs", "pm_belongs_id", "pm_id"})
               .Idx({"pm_id"});

    // ---- Entry screen set-up per document type -----------------------------
    // Headings of the entry-grid columns (col_id 20001..20024, 101 the
    // salesman label).
    out << MakeTable("Col_Captions", DbKind::Company)
               .Cols({
                   {"tt_id", C::Integer},
                   {"col_id", C::Integer},
                   {"col_cap", C::Text, 50},
               })
               .Key({"tt_id", "col_id"});

    // Captions and widths (per cent) of the three serial-number columns.
    out << MakeTable("Grd_Elect_Caps", DbKind::Company)
               .Cols({
                   {"GrdCol_Ord", C::Integer},
                   {"Grdcol_cap", C::Text, 50},
                   {"GrdCOl_Width", C::Integer},
               })
               .Key({"GrdCol_Ord"})
               .Rows({"GrdCol_Ord", "Grdcol_cap", "GrdCOl_Width"},
                     {{1, QStringLiteral("Serial No"), 40},
                      {2, QStringLiteral("Compressor No"), 30},
                      {3, QStringLiteral("Warranty Date"), 30}});

    // Tab stops of the header fields of a document type's entry screen.
    out << MakeTable("POS_Options", DbKind::Company)
               .Cols({
                   {"Tt_Id", C::Integer},
                   {"Id_name", C::Text, 20},
                   {"Value", C::Integer},
               })
               .Key({"Tt_Id", "Id_name"});

    // Designed document layouts by title (TTYPES.docfrmt); a title without a
    // row prints with Sales1.rpt.
    out << MakeTable("def_layouts", DbKind::Company)
               .Cols({
                   {"Title", C::Text, 100},
                   {"layoutname", C::Text, 100},
               })
               .Idx({"Title"})
               .Rows({"Title", "layoutname"}, {{QStringLiteral("Sales1"), QStringLiteral("Sales1.rpt")}});

    // Digit-to-letter code of purchase rates shown coded; an empty code shows
    // the digit itself, and the company fills in its own letters.
    {
        std::vector<QVariantList> rows;
        for (int digit = 0; digit <= 9; ++digit)
            rows.push_back({digit, QStringLiteral("")});
        out << MakeTable("Num_Encrypt", DbKind::Company)
                   .Cols({
                       {"EncrptNo", C::Integer},
                       {"EncrptCode", C::Text, 10},
                   })
                   .Key({"EncrptNo"})
                   .Rows({"EncrptNo", "EncrptCode"}, std::move(rows));
    }

    // Sections of the GST returns: the eleven of GSTR-1 come with the table
    // (only the list of documents issued is hidden); the GST seeding adds
    // those of GSTR-2 and GSTR-4.
    const QString g1 = QStringLiteral("GSTR-1");
    std::vector<QVariantList> gstr1 = {
        {"B2B", "B2B Supplies", "Details of invoices of Taxable supplies made to other registered taxpayers     ", g1, 1, 0},
        {"B2CL", "B2C Large", "Invoices for Taxable outward supplies to consumers where  a)The place of supply is outside the state where the supplier is registered and  b)The total invoice value is more that Rs 2,50,000", g1, 2, 0},
        {"B2CS", "B2C Small", "Supplies made to consumers and unregistered persons of the following nature  a) Intra-State: any value  b) Inter-State: Invoice value Rs 2.5 lakh or less", g1, 3, 0},
        {"CDNR", "Credit/ Debit Note", "Credit/ Debit Notes/Refund vouchers issued to the registered taxpayers during the tax period. Debit or credit note issued against invoice will be reported here against original invoice, hence fill the details of original invoice also which was furnished in B2B,B2CL section of earlier/current period tax period.", g1, 4, 0},
        {"CDNUR", "Credit/ Debit Note for unregistered Persons", "Credit/ Debit Notes/Refund vouchers issued to the unregistered persons against interstate invoice value is  more than Rs 2.5 lakh.", g1, 5, 0},
        {"EXP", "Export", "Exports supplies including supplies to SEZ/SEZ Developer or deemed exports.", g1, 6, 0},
        {"AT", "Tax liability on advances", "Tax liability arising on account of receipt of consideration  for which  invoices have not been issued in the same tax period.", g1, 7, 0},
        {"ATADJ", "Advance adjustments", "Adjustment of tax liability for tax already paid  on advance receipt of consideration and invoices issued in the current period for the supplies.", g1, 8, 0},
        {"EXEMP", "Nil Rated, Exempted and Non GST supplies", "Details of Nil Rated, Exempted and Non GST Supplies made during the tax period.", g1, 9, 0},
        {"HSN", "HSN Summary", "HSN wise summary of goods /services supplied during the tax period.", g1, 10, 0},
        {"DOCS", "List of Documents issued", "Details of various documents issued by the taxpayer during the tax period.", g1, 11, 1},
    };
    for (QVariantList& r : gstr1)
        for (int i = 0; i < 3; ++i)
            r[i] = r[i].toString();
    out << MakeTable("GSTR_TranTypes", DbKind::Company)
               .Cols({
                   {"GSTRID", C::Counter},
                   {"GSTR_Code", C::Text, 50},
                   {"GSTR_Name", C::Text, 150},
                   {"GSTR_Description", C::Memo},
                   {"GSTR_Type", C::Text, 50},
                   {"GSTR_Ord", C::Integer},
                   {"GSTR_Status", C::Byte},
               })
               .Key({"GSTRID"})
               .Idx({"GSTR_Type", "GSTR_Ord"})
               .Idx({"GSTR_Code"})
               .Rows({"GSTR_Code", "GSTR_Name", "GSTR_Description", "GSTR_Type", "GSTR_Ord", "GSTR_Status"},
                     std::move(gstr1));

    // ---- View modes --------------------------------------------------------
    // Hot keys and mode passwords per task type: -1 the reset key, 0 the
    // change key of entry windows, 1 that of the other windows; the password
    // rows are 0..3.  Key codes are virtual-key codes, ShftCode 1 Shift,
    // 2 Ctrl, 4 Alt.  No password comes with the template: until one is set
    // (stored hashed) no mode change is unlocked.
    out << MakeTable("Taskmode", DbKind::Company)
               .Cols({
                   {"tasktype", C::Integer},
                   {"KeyCode", C::Integer},
                   {"ShftCode", C::Integer},
                   {"Password", C::Text, 255},
               })
               .Idx({"tasktype"})
               .Rows({"tasktype", "KeyCode", "ShftCode", "Password"},
                     {{-1, 123, 3, QVariant()},
                      {0, 122, 2, QVariant()},
                      {1, 122, 2, QVariant()},
                      {2, 0, 0, QVariant()},
                      {3, 0, 0, QVariant()}});

    // Captions of the eleven modes per task type.  The chooser offers
    // "Actual", "Accounting" and "Both" (entry windows, types 0 and 2) or
    // "All" (reports, types 1 and 3).
    {
        const char* modes[] = {"0", "1", "2", "3", "0,1", "1,2,3", "1,2", "1,3", "2,3", "0,1,2", "0,1,2,3"};
        std::vector<QVariantList> rows;
        for (int task = 0; task <= 3; ++task) {
            const bool entry = task == 0 || task == 2;
            const int actual = entry ? 0 : 4, accounting = entry ? 3 : 5, mixed = entry ? 1 : 10;
            for (int tag = 0; tag <= 10; ++tag) {
                QString shrt = QString::fromLatin1(modes[tag]);
                QString cap = shrt;
                int show = 1, ord = 0;
                if (tag == actual) {
                    shrt = QStringLiteral("A"), cap = QStringLiteral("Actual"), ord = 1;
                } else if (tag == accounting) {
                    shrt = QStringLiteral("N"), cap = QStringLiteral("Accounting"), ord = 2;
                } else if (tag == mixed) {
                    shrt = QStringLiteral("B"), cap = entry ? QStringLiteral("Both") : QStringLiteral("All"), ord = 3;
                } else {
                    show = 0;
                }
                rows.push_back({task, tag, shrt, cap, show, ord});
            }
        }
        out << MakeTable("DispOpt", DbKind::Company)
                   .Cols({
                       {"TaskType", C::Integer},
                       {"ModeTag", C::Integer},
                       {"ModeShrt", C::Text, 20},
                       {"ModeCap", C::Text, 50},
                       {"ModeShow", C::Integer},
                       {"ModeOrd", C::Integer},
                   })
                   .Key({"TaskType", "ModeTag"})
                   .Rows({"TaskType", "ModeTag", "ModeShrt", "ModeCap", "ModeShow", "ModeOrd"}, std::move(rows));
    }

    // ---- Other per-company settings ----------------------------------------
    // Saved choices of report option windows: control names and values, each
    // list joined by "|".
    out << MakeTable("defaults", DbKind::Company)
               .Cols({
                   {"Task_id", C::Integer},
                   {"Cntl_NAME", C::Memo},
                   {"Def_Value", C::Memo},
               })
               .Key({"Task_id"});

    // The last day-wise backup of each user (a date-time as text).
    out << MakeTable("Bkp_Users", DbKind::Company)
               .Cols({
                   {"UID", C::Integer},
                   {"Bkp_date", C::Text, 255},
               })
               .Idx({"UID"});

    // Calendar months for the monthly summary: mon_year is rewritten before
    // each run; mon_order puts April first.
    {
        std::vector<QVariantList> rows;
        for (int m = 1; m <= 12; ++m)
            rows.push_back({m, 0, (m + 8) % 12 + 1});
        out << MakeTable("Months", DbKind::Company)
                   .Cols({
                       {"mon_index", C::Byte},
                       {"mon_year", C::Integer},
                       {"mon_order", C::Byte},
                   })
                   .Key({"mon_index"})
                   .Rows({"mon_index", "mon_year", "mon_order"}, std::move(rows));
    }
}

} // namespace schema
