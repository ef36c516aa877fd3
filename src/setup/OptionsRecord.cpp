#include "setup/OptionsRecord.h"
#include "platform/db/Dialect.h"
#include "setup/VatCommodities.h"
#include "shared/general/mdlGeneral.h"

#include <cmath>

namespace prefs {

namespace {

using K = FieldKind;

Field F(const char* column, K kind, int tab, const char* control, const char* caption, QVariant def = {})
{
    if (!def.isValid())
        def = (kind == K::Text || kind == K::Secret || kind == K::Caption) ? QVariant(QString()) : QVariant(0);
    return Field{column, kind, tab, control, caption, {}, def};
}
Field Tick(const char* column, int tab, const char* control, const char* caption)
{
    return F(column, K::Flag, tab, control, caption);
}
Field Signed(const char* column, int tab, const char* control, const char* caption)
{
    return F(column, K::SignedFlag, tab, control, caption);
}
Field List(const char* column, int tab, const char* control, const char* caption, QStringList entries, int def = 0)
{
    return Field{column, K::Choice, tab, control, caption, std::move(entries), def};
}
Field Buttons(const char* column, int tab, const char* control, const char* caption, QStringList buttons,
              K kind = K::Choice)
{
    return Field{column, kind, tab, control, caption, std::move(buttons), 0, true};
}

std::vector<Field> Build()
{
    const QStringList general = {QStringLiteral("General")};
    return {
        Buttons("stid", 0, "Option", "Scheduled Transaction",
                {"Give Message if there are scheduled transactions", "Don't Give any Message ",
                 "Directly Post Scheduled Transactions"},
                K::LastChoice),
        Signed("CurrencyFormat", 1, "chkcurrency", "Indian Currency Format"),
        Signed("Neg_stock", 0, "chk_neg_stcok", "Reminder For Negative Stock"),
        Signed("neg_balance", 0, "Chk_neg_Balance", "Reminder For Negative Cash Balance"),
        Buttons("Credit_limit", 0, "OPT_CREDIT", "Credit Limit ",
                {"Reminder for Credit Limit (Over Flow)", "Don't Bill if Credit Limit (Over Flow)"}, K::LastChoice),
        Signed("apm_inv", 0, "chk_apm_inv", "Analysis Parameters in Inventory Transactions"),
        Signed("Value_Edit", 0, "chk_value_edit", "Value Column Modification in Inventory Transactions"),
        F("Interest_Rate", K::Number, 1, "Txt_Rate", "Interest Rate For Stock Reports ", 0.0),
        F("Inv_Dest", K::Whole, -1, "", ""),
        Signed("Calc_Prate", 1, "Chk_Prate", "Net Purchase Rate Calculation System"),
        Signed("Calc_Srate", 1, "chk_srate", "Net Sale Rate Calculation System "),
        Signed("only_supp", 2, "Chk_suppliers", "Display Only Suppliers List in Inwards"),
        Signed("only_cust", 2, "chk_customers", "Display Only Customers List in Outwards"),
        Tick("BillToBIll", 1, "Chk_billtobill", "Bill to Bill Adjustment System "),
        Tick("PrnView", 1, "Chk_RptOutput", "Send Report Directly to printer instead of Edit Mode"),
        Tick("Acc_CodeOrder", 2, "Chk_ActCode", "Display Accounts in  code Order In selection List"),
        Tick("SalesMan_Change", 2, "Chk_Sman", "Restrict Salesman Selection Corresponding Account Name"),
        Tick("Item_codeOrder", 2, "chk_ItemCode", "Display Items in  code Order from selection List"),
        Signed("linechrgAccount", 2, "Chk_lineChrgAccount", "Post Line wise Charges  to their Corresponding Account"),
        Signed("Item_Params", 1, "Chk_Ipm", "Item Wise Parameters System"),
        Signed("Disp_OpStock", 3, "Chk_DispOpStock", "Display Opening Stock Transaction in Inwards to All Users"),
        Signed("CloseDayBook", 3, "chk_ClosingDaybook", "Do You want Close Daybook Option"),
        Signed("Comp_Details", 1, "Chk_CompInfo", "Don't Print Company information  in All Reports"),
        Field{"PrnCols", K::Columns, 1, "OPT_COLS", "No. Of Columns for Printing", {"80 Columns", "132 Columns"}, 80, true},
        Tick("Visit_Date", 2, "Chk_Visitdate", "Display Visit Date Column"),
        Signed("RBalInv", 3, "Chk_Runbal", "Show Running Balance Column in Invoice Entry"),
        Signed("Show_Stock", 3, "Chk_ShowStock", "Show Current Stock Position in Invoice Entry"),
        List("BillMode", 2, "Cmb_DefaultMode", "Pickup Default Mode From ", {"Transaction Type", "Account Setup"}),
        Signed("UpdateRates", 3, "Chk_UpdateRates", "Update Recent Purchase Rates Automatic to Items"),
        Signed("UpSaleRates", 3, "Chk_UPSaleRate", "Update Recent Sale Rate Calculation"),
        Signed("Opt_Fld1", 3, "Chk_SplitAmount", "Installments Creation for Credit Sale Invoices "),
        List("Opt_Fld2", 3, "Cmb_TaxType", "Select Tax Type for Your Business",
             {"Exempted or General", "VAT : Applicable", "TOT : Applicable"}),
        Tick("Opt_Fld3", 3, "Chk_SrNo", "Automatic Item wise Serial Number generation System"),
        Tick("opt_Fld5", 3, "Chk_Size", "Size Column at the time of Bill Entry"),
        Tick("opt_Fld6", 3, "Chk_FreeColumn", "Behave Free Column as Flag"),
        Tick("opt_Fld7", 2, "Chk_ModelNo", " Model No. Column for Items"),
        List("OPt_Fld8", 5, "Cmb_Business", "Select Business Type", {"General", "Electronics", "Textiles", "Cotton & Oil Mills"}),
        List("Opt_Fld9", 2, "Cmb_CD", "C.D. Calculation System in Bill", {"In %", "Per Pcs"}),
        List("OPt_Fld10", 1, "CmbEquation", "Quantity Column Equation",
             {"General", "Size X Pcs", "Pcs X 3rd Conversion Value", "Size X Pcs X Measure"}),
        Tick("Opt_Fld11", 3, "Chk_SaleRate", "Sale Rate Restriction for Other Users"),
        F("opt_fld12", K::Whole, 2, "Txt_Decimals", "No of Decimals for Quantity"),
        Tick("opt_fld13", 3, "chk_StockMethod", "Get Automatic Stock Value to P && L and Trading A/c  "),
        Buttons("opt_fld14", 3, "OPt_Method", "Stock Calculation", {"Gross", "Net"}, K::LastChoice),
        Tick("opt_Fld15", 0, "Chk_ResDaybook", "Don't Post on Sundays"),
        Tick("opt_fld16", 2, "Chk_AvgRate", "Display Average Purchase Rate in Sale Invoice Entry"),
        Tick("opt_Fld17", 1, "Chk_Batch", "Enable Control for Batch wise Stock Updation"),
        Tick("opt_fld18", 1, "Chk_QualityCode", "Enable Quality Code in Sale Invoice"),
        Tick("Opt_Fld19", 3, "Chk_DispRates", "Display Multiple Rates in  Invoice Entry"),
        Tick("opt_fld20", 5, "Chk_SpIncentive", "Enable Special Incentive Strure and Other Incentive Reports"),
        F("Opt_fld21", K::Caption, 5, "Txt_Size", "Enter Caption for Size Column", QStringLiteral("Size")),
        F("Opt_fld22", K::Caption, 5, "Txt_ReportPack", "Enter Caption for Report Pack", QStringLiteral("LTRS")),
        Tick("Opt_fld23", 5, "chk_SubAccounts", "Implement Sub A/c ( T.C ) Concept"),
        Tick("opt_fld24", 5, "chk_third", "Do You Want Third Pack Conversion"),
        List("OPT_FLD25", 5, "cmb_val", "Stock Valuation Method", {"FIFO", "LIFO", "Weighted Average", "Standard Cost Rate"}, 2),
        Tick("opt_fld26", 3, "Chk_BOM", "Enable Bill of Material System"),
        Tick("OPT_FLD27", 5, "Chk_Branches", "Enable Branch wise Transactions ?"),
        Tick("OPT_FLD28", 5, "Chk_StockPoint", "Enable Multiple Stock Points or Gowdowns ?"),
        Tick("opt_fld29", 5, "Chk_VanIssues", "Enable Van Issues and Van Sales ?"),
        Tick("opt_fld30", 1, "Chk_DisStructure", "Do You Implement Automatic Discount Structure System ?"),
        Tick("opt_fld31", 5, "Chk_Orders", "Enable Purchase Orders and Sale Orders ?"),
        Tick("opt_fld32", 5, "Chk_DCManangement", "Enable Delivery Challans Management ?"),
        Tick("opt_fld33", 5, "Chk_LRManagement", "Enable Lorry Receipts Transactions ?"),
        Tick("OPT_FLD34", 5, "chk_Indent", "Enable Implement Stock Indents"),
        F("opt_fld35", K::Text, 2, "Txt_Series", "Default sale Bill Series"),
        Tick("Opt_Fld36", 2, "Chk_PreviousDiscount", "Get Automatic Previous Or Recent Discount for Sales Bills "),
        Tick("Opt_fld37", 3, "Chk_Archeive", "Do you want Archeive Data"),
        Buttons("opt_Fld40", 1, "Fra_DisStructure", "", {"Group wise ", "Company / Brand wise"}, K::LastChoice),
        Tick("Opt_Fld41", 1, "Chk_Charges", "Doc Charges"),
        F("BarcodeID", K::Whole, 5, "Cmb_barcode", "Select  Barcode type"),
        Buttons("opt_fld42", 3, "OPt_Rate", "Rate Calculation", {"Qty", "Pcs"}, K::LastChoice),
        Tick("Lock_User_BackDate", 3, "Chk_LockUserbackdate", "Lock User Back Date"),
        List("Auto_PriceHis", 5, "CmbBatchHis_Auto", "Select  Batch History type", {"None", "Show", "Show and PickUp Batch/Rates also"}),
        Tick("ItemSearch_NameOrCode", 1, "ChkItemSearchNameCode", "Item Search by Name/Code"),
        Tick("ItemDueDays", 1, "ChkItemDuedays", "Show Item Due Days Entry"),
        Tick("PcsXIssConv", 3, "CHKPcsXIssconv", "Enable Qty=Pcs X IssConv"),
        Tick("CheckDuplte_Supbillno", 1, "ChkDuplicate_SupBillno", "Check Duplicate Supp.BillNo"),
        Tick("ShowOPbalDRCr", 3, "ChkShowOPbalDRCr", "Show Opening Balance in Debit/Credit Columns Also In Ledger"),
        List("CalcTaxInclu_Sales", 2, "Cmb_CalcTaxInclu_Sales", "Sales Net Value Calc.",
             {"0 - Default", "1 - Tax Inclusive Calc. In Sales when Inclusive Selection",
              "2 - Tax Inclusive Calc. In Sales when Inclusive Selection of Discount"}),
        Tick("CheckDuplte_Supbillno_SupWise", 1, "Chk_DuplicateSuppBillNo_SupWise", "Check Duplicate Supplier Bill No - Each Supplier"),
        Tick("CreditCardMode_Use_NameTranTable", 2, "Chk_CreditCardMode_Use_NameTranTable", "Credit -Card Bill Mode Use Name_Tran Table."),
        Tick("ActnameEntry_In_Orders", 2, "ChkActNameentry_orders", "Account Name entry in Orders"),
        Buttons("DiscAmtCalcon", 3, "OPt_DiscAmtCalcon", "Disc.Amt Calculation", {"Disc%", "Qty"}, K::LastChoice),
        F("pcsCaption", K::Caption, 5, "txt_PCS", "Enter Caption for PCS Column", QStringLiteral("PCS")),
        Tick("ShowStk_SPWise_StkLabel", 0, "ChkShowStk_SPWise_StkLabel", "Show Stock Point Wise Stock in Stock Label in Inventory"),
        Tick("ShowAvgRate_SPWise_AvgRateLabel", 0, "ChkShowAvgRate_SPWise_AvgRateLabel", "Show Stock Point Wise Avg.Rate in Avg.Rate Label in Inventory"),
        Tick("ChkshowCashBank_Contras", 6, "ChkshowCashBank_Contras", "Show Cash/Bank Contras in Cashbook/Bank Book"),
        Tick("ShowActLdg_DeSignCrystalRpt", 6, "chkShowActLdg_DeSignCrystalRpt", "Show Account Ledger Crystal Design Time report"),
        Tick("BillDel_Msg", 6, "chkBillDel_Msg", "Ask Bill Delete Cofirmation message."),
        Tick("daybookOrdby_DateandActName", 6, "ChkdaybookOrdby_DateandActName", "Daybook Order by Date,Account Name"),
        Tick("ActnameEntry_In_DCs", 2, "ChkActnameEntry_In_DCs", "Account Name entry in  Delivery Challans"),
        Field{"Ratedecimals", K::Decimals, 6, "CmbRateDecimals", "Rate Decimals:", {"2", "3", "4", "5", "6", "7"}, 2},
        Tick("StopBillNegStock", 0, "ChkStopBillNegStock", "Stop Billing when Negative stock."),
        F("EmailAddr", K::Text, 7, "txtFromMailAddr", "From E-Mail Address"),
        F("EmailUID", K::Text, 7, "txtUsername", "User Name"),
        F("EmailPwd", K::Secret, 7, "txtPassword", "Password"),
        Field{"EmailMailServer", K::Text, 7, "cmbMailServer", "Mail Server", {"smtp.gmail.com", "smtp.mail.yahoo.com"}, QString()},
        Field{"EmailPortNO", K::Caption, 7, "cmbPortno", "Port No.", {"25", "587"}, QStringLiteral("25")},
        Tick("EmailEnableSSL", 7, "chkEnableSSL", "Enable Secured Socket Layer(SSL)"),
        F("SMS_DomianName", K::Text, 6, "txtSMSDomainame", "Domain Name"),
        F("SMS_SenderID", K::Text, 6, "txtSMSSenderID", "Sender ID"),
        F("SMS_Username", K::Text, 6, "txtSMSUsername", "User name"),
        F("SMS_Password", K::Secret, 6, "txtSMSPWD", "Password"),
        Tick("ChkMaxDisc_In_Sale", 6, "ChkMaxDisc_In_Sale", "Check Max.Discount in Sales Invoice."),
        Tick("CheckVTypeSeries_Sales", 6, "CheckVTypeSeries_Sales", "Check Sales wise series in Sales Inovice"),
        Tick("ShowSPLRate_ItemCreate", 6, "ChkShowSPLRate_ItemCreate", "Show Special Rates in Item Creation"),
        Tick("ShowAutoComplete_Item_Act", 6, "chkAutoComplete_Item_Act", "Show Auto completion in Item name and Account name entry."),
        Tick("ShowMeasure_Items", 6, "chkShowMeasure_Items", "Show Measurment entry in Item creation"),
        F("Def_SunDtrAct_ID", K::Whole, 6, "txtSunDtrAct", "Default Sundry Debtors"),
        F("Def_SunCtrAct_ID", K::Whole, 6, "txtSunCtrAct", "Default Sundry Creditors"),
        List("SMS_Vendor", 6, "cmbSMSVenderID", "SMS Vender ID", {"0", "1", "2"}),
        Tick("ActChklist_Designreport", 6, "chkActChklist_Dignreport", "Show Account check List design report"),
        Tick("ShowChqRemainder", 6, "ChkShowChqRemainder", "Show Bank Deposits Cheques Remainder"),
        Field{"VAT5Per_Commodityname", K::Text, 7, "cmbVAT5Commodity", "VAT 5% Commodity:", VatCommodities(), QString()},
        Field{"VAT145Per_Commodityname", K::Text, 7, "cmbVAT145Commodity", "VAT 14.5% Commodity:", VatCommodities(), QString()},
        Tick("RateInc_Exclu_LessType_Takes_DiffCalc_Sales", 7, "ChkRateInc_Exclu_LessType_Takes_DiffCalc_Sales", "Rate Inclusive/Exclusive Less Type Takes Different Calculation in Sales"),
        Tick("showClsstk_Trans_ItemsList", 6, "ChkshowClsstk_Trans_ItemsList", "Show Cls.Stk in Transactions in ItemsList"),
        Tick("ShowPlumberInv", 6, "ChkShowPlumberInv", "Show Plumber selection in Inventory"),
        Tick("Show_PackAndForward_Items", 7, "chkShow_PackAndForward_Items", "Show Packing && Forward in Items Creation"),
        Tick("ShowAADHARNO_VORU", 7, "chkShowAADHARNO_VORU", "Show AADHAR No. && PAN No. in Crystal Reports Printing"),
        Tick("ShowIMENo_MetrialIssues", 7, "ChkShowIMENo_MetrialIssues", "Show IME.No List in Meterial Issues."),
        Tick("showDisc2_Items", 7, "chkshowDisc2_Items", "Show Discount 2 Entry in Items Creation"),
        Tick("Salesexempt_VORU", 7, "ChkSalesexempt_VORU", "Show Sales Exempt in Crystal Printing"),
        Tick("GST", 7, "ChkGST", "GST"),
        Tick("ShowCompanyTownOtherFields_VORU", 7, "chkShowCompanyTownOtherFilelds_VORU", "Show Compnay Town && Other Fileds in Crystal Reports"),
        Tick("ShowPartyTownOtherFilelds_VORU", 7, "chkShowPartyTownOtherFilelds_VORU", "Show Party Addr1,Addr2,Town && Other Fileds in Crystal Reports"),
        Tick("PrintArea_name_VORU", 6, "chkPrintArea_name_VORU", "Print Area name Crystal Reports"),
        Tick("PrintParty_OutStand_VORU", 6, "chkPrintParty_OutStand_VORU", "Print Party OutStanding Crystal Reports"),
        Tick("PrintParty_Code_VORU", 6, "chkPrintParty_Code_VORU", "Print Party Code Crystal Reports"),
        Tick("Apply_PrintCopy_VORU", 6, "chkApply_PrintCopy_VORU", "Print No.of Copies Crystal Reports"),
        Tick("PrintParty_OutStand_NotThisBill_VORU", 6, "chkPrintParty_OutStand_NotThisBill_VORU", "Print Party Outstanding not this bill Crystal Reports"),
        Tick("CheckDuesControl", 0, "Chk_CheckDuesControl", "Check Dues Control"),
        Tick("RecOutstnd_Designreport", 7, "chkRecOutstnd_Designreport", "Show Receivable Outstand Area wise Crystal Design Time report"),
        Tick("EnableMultiDisc_Sales", 7, "chkEnableMultiDisc_Sales", "Enable Mutiple Distcounts Entry"),
        Tick("PrintContactPerson_VORU", 6, "chkContactPerson_VORU", "Print Contact Person in Crystal Reports"),
        Tick("PrintPartyShipment_OtherFilelds_VORU", 6, "chkPartyShipment_OtherFilelds_VORU", "Print Party Shipment Details Crystal Reports"),
        Tick("TouchPanel", 6, "chkTouchPanel", "Show Touch Panel"),
        Tick("SrNoTo_Edit", 3, "Chk_SrNoTo_Edit", "Edit 'SerialNo To' and Set Difference Between 'Seriial From' and 'SeiralNo To' as 'PCS' Column"),
        Tick("DoNotGet_IMENO_QTY", 7, "chkDoNotGet_IMENO_QTY", "Do Not Get IMENO Quantity"),
        List("AmtColumnEquationType", 1, "CmbAmtEquation", "Amount Column Equation", {"General", "PCS X Quanity X Rate", "PCS X Size X Quanity X Rate"}),
        Tick("ShowWaybillNo_Date_VORU", 7, "chkShowWaybillNo_Date_VORU", "Show Supplier/Way Bill No && Date in Crystal Printing"),
        Field{"PCSDecimals", K::Decimals, 6, "CmbPCSDecimals", "PCS Decimals:", {"2", "3", "4"}, 2},
        Tick("ShowDelvDate_Outward", 7, "ChkShowDelvDate_Outward", "Show Delivery Date in Outward Entry  (Others Tab)"),
        List("MaintainScrnReport_Format", 7, "CmbMaintainScrnReport_Format", "Maintain Screen Report Format", {"0- Default", "1- Format-1"}),
        Tick("PrintParty_StateCode_name", 6, "chkPrintParty_StateCode_name", "Print Party State Code,Name in Crystal Reports"),
        Tick("PrintDelvDate_AdvAmt", 6, "chkPrintDelvDate_AdvAmt", "Print Delv.Date,Advance Amt in Crystal Reports"),
    };
}

} // namespace

const std::vector<Field>& Fields()
{
    static const std::vector<Field> all = Build();
    return all;
}

const Field* FindField(const QString& column)
{
    for (const Field& f : Fields())
        if (column.compare(QLatin1String(f.column), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

QVariant ReadValue(const Field& f, const QVariant& raw)
{
    const bool blank = !raw.isValid() || raw.isNull() || (raw.typeId() == QMetaType::QString && raw.toString().trimmed().isEmpty());
    switch (f.kind) {
    case K::Text:
    case K::Secret:
        return mdlGeneral::NullToStr(raw);
    case K::Caption:
        return blank ? f.def : QVariant(mdlGeneral::NullToStr(raw));
    default:
        break;
    }
    if (blank)
        return f.def;
    const double d = mdlGeneral::NullToNum(raw);
    const int n = int(std::lround(d));
    const int count = int(f.choices.size());
    switch (f.kind) {
    case K::Flag:
        return n;
    case K::SignedFlag:
        return std::abs(n);
    case K::Choice:
        return (n >= 0 && n < count) ? n : f.def.toInt();
    case K::LastChoice:
        return n <= 0 ? 0 : std::min(n, count - 1);
    case K::Columns:
        return n > 80 ? 132 : 80;
    case K::Decimals:
        return n <= 0 ? 2 : n;
    case K::Number:
        return d;
    default:
        return n;
    }
}

QVariant WriteValue(const Field& f, const QVariant& v)
{
    switch (f.kind) {
    case K::Flag:
    case K::SignedFlag:
        return v.toInt() != 0 ? 1 : 0;
    case K::Choice:
    case K::LastChoice: {
        const int n = v.toInt();
        return (n >= 0 && n < int(f.choices.size())) ? n : f.def.toInt();
    }
    case K::Columns:
        return v.toInt() > 80 ? 132 : 80;
    case K::Decimals:
        return v.toInt() <= 0 ? 2 : v.toInt();
    case K::Number:
        return v.toDouble();
    case K::Whole:
        return v.toInt();
    default:
        return v.toString();
    }
}

OptionsRecord Defaults()
{
    OptionsRecord r;
    for (const Field& f : Fields())
        r.values.insert(QLatin1String(f.column), ReadValue(f, QVariant()));
    return r;
}

OptionsRecord LoadOptions(db::Connection& conn)
{
    OptionsRecord r = Defaults();
    db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT * FROM Sysprm") + db::sql::Limit(1));
    if (!rs.Eof()) {
        r.hasRow = true;
        for (const Field& f : Fields()) {
            const QString c = QLatin1String(f.column);
            if (rs.HasField(c))
                r.values.insert(c, ReadValue(f, rs.Field(c)));
        }
        if (rs.HasField(QStringLiteral("Opt_Fld38")))
            r.archiveFrom = mdlGeneral::NullToStr(rs.Field(QStringLiteral("Opt_Fld38")));
    }
    db::Recordset os = conn.OpenRecordset(QStringLiteral("SELECT ctoname, manager, sof, Status, persname FROM optset") + db::sql::Limit(1));
    if (!os.Eof()) {
        auto s = [&](int i) { return mdlGeneral::NullToStr(os.Field(i)); };
        r.statutory = {s(0), s(1), s(2), s(3), s(4)};
    }
    return r;
}

Locks LoadLocks(db::Connection& conn, const QDate& fyEnd, const QString& archiveFrom)
{
    Locks l;
    auto any = [&](const char* sql) { return conn.Scalar(QLatin1String(sql)).toLongLong() > 0; };
    l.branch = any("SELECT COUNT(*) FROM daybook WHERE div_no > 0");
    l.batch = any("SELECT COUNT(batch) FROM stock_recd WHERE batch <> ''");
    l.size = any("SELECT COUNT(itm_size) FROM item_grp WHERE itm_size <> ''");
    l.gst = fyEnd.year() <= 2017 || any("SELECT COUNT(*) FROM Stock_Recd WHERE COALESCE(cgst_taxAmt, 0) > 0")
         || any("SELECT COUNT(*) FROM Stock_delv WHERE COALESCE(cgst_taxAmt, 0) > 0");
    // The range is a date text: any text set means a range is set.
    l.archive = archiveFrom.trimmed().isEmpty();
    return l;
}

bool SeesAdminTabs(int userId, const QString& userType)
{
    return userId == 1 || userType.compare(QLatin1String("ADMIN"), Qt::CaseInsensitive) == 0;
}

QString AccountName(db::Connection& conn, int actId)
{
    if (actId <= 0)
        return {};
    return mdlGeneral::NullToStr(conn.Scalar(QStringLiteral("SELECT Act_Name FROM Accmst WHERE Act_Id = ?"), {actId}));
}

} // namespace prefs
