#include "setup/PreferencesRules.h"
#include "masters/AccountKinds.h"
#include "platform/db/Recordset.h"

namespace prefs {

namespace {
struct Help {
    int tab;
    const char* control;
    const char* text;
};

// The help text of every control that has one, by tab.
const Help kHelp[] = {
        {0, "OPT_CREDIT(1)", "Billing will be restricted automatically if the Credit Limit of the Customer exceeds"},
        {0, "OPT_CREDIT(0)", "Reminds Whenever the Credit Limit of the Customer was Croosed over"},
        {0, "chk_value_edit", "Allows to enter the total Amount of the item in case of Rate per Unit was not know exactly.  Ex: Rate per Unit=Amount/Quantity "},
        {0, "Chk_neg_Balance", "Reminds Whenever the Cash Balance Lesser than ZERO"},
        {0, "chk_neg_stcok", "Reminds Whenever the Stock Position Lesser than ZERO"},
        {0, "chk_apm_inv", ""},
        {0, "Chk_ResDaybook", "Check for Restriction for post on sundays (Scheduled Transactions)"},
        {0, "Option1", "Reminds the User regarding the Schedule Transactions, if any to be posted"},
        {0, "Option2", "Doesn't Remind the User regarding the Schedule Transactions even though there are Schedule Transaction to be posted."},
        {0, "Option3", "Posts the Schedule Transaction directly, with out Remind the User"},
        {1, "ChkDuplicate_SupBillno", "Check Duplicate Suppplier Bill No In Purchase entry."},
        {1, "Chk_DisStructure", "Check here for Enable Automatic Discount Structure for Selected Customer on Selected Product"},
        {1, "Chk_Batch", "Check for Enable Batch or LotNo wise Stock Updation Ex: Chemicals Trade and Pharmaceticals Trades "},
        {1, "CmbEquation", "Choose the Desired Equation for Quantity Column. Ex: Qutantity= Pcs x Size"},
        {1, "chkcurrency", "Currency Values in the entire Program will be converted to Indian Currency Format(Rs.)"},
        {1, "Chk_RptOutput", "If you want an Invoice, Report or any output to the Printer rather than going to Edit Mode first and then to the Printer"},
        {1, "OPT_COLS(0)", "The No.of Columns will be allowed to 80 while Printing "},
        {1, "OPT_COLS(1)", "The No.of Columns will be restricted to 40 while Printing"},
        {1, "Chk_CompInfo", "Restricts to Print the Company Information in all DA_Veri"},
        {1, "Chk_Ipm", "Allows to describe the unique information of an Item. Ex: If Item is TV, Parameters of TV are: Size, Screen Type, Model No, Manufacturer etc.,"},
        {1, "Chk_billtobill", "Allows to adjust the credit amounts of the customer - Bill wise"},
        {1, "Chk_Prate", "Gives the exact Purchase Rate of an item which includes all charges"},
        {1, "chk_srate", "Gives the exact Sale Rate of an item which allows to get the Item wise Margin exactly."},
        {1, "Txt_Rate", "Interest will be calculated in Stock DA_Veri @ the rate given here"},
        {2, "Chk_PreviousDiscount", "Check here for Getting Just Recent Discount Amount in Sale Bill. Discount Will Pick up Based On Party and Item. If You use this Option Discount Structure will be Disabled Automatically"},
        {2, "Txt_Series", "Enter The Sale Bill Series for Getting Automatic Sale Bill Amount and Party details in Receipts Entry"},
        {2, "Chk_AvgRate", "Check here for Displays Average Purchase Rate in Sale Invoice Entry"},
        {2, "Chk_ModelNo", "Model No column will be provided in the New Item entry, Which will be a handy for the Items like Home Appliances etc"},
        {2, "Cmb_CD", "Choose the Calculation System for Cash Discount which effects in the Bill"},
        {2, "Cmb_DefaultMode", "Choose the Default Account Pick Up Option which effects in the Bill"},
        {2, "Chk_suppliers", "Displays the Suppliers List Only while the Inward Transactions are on the way. Which facilitates to complete the transaction quickly."},
        {2, "chk_customers", "Displays the Cusotmers List Only while the Outward Transactions are on the way. Which facilitates to complete the transaction quickly."},
        {2, "Chk_Sman", "Restricts the Change of Salesman to a Particular customer"},
        {2, "chk_ItemCode", "Arranges the Item List according to Item Code"},
        {2, "Chk_lineChrgAccount", "Post the Item Wise Charges to their Corresponding Accounts"},
        {2, "Chk_Visitdate", "Displays the Next Visit Date of the Salesman to the Customer Place / Area"},
        {2, "Txt_Decimals", "Allows Specified No. of Decimals for Quantity in Inventory Transactions. Min = 0 and Max = 3 Decimals"},
        {3, "Chk_LockUserbackdate", "Lock User Back Date Data Entry"},
        {3, "Chk_BOM", "Allows to implement the Bill Of Material System in the transactions."},
        {3, "Cmb_TaxType", "Select Appropriate Tax type for Your Business. (Exempted User Or V.A.T Applicable User Or T.O.T Applicble User"},
        {3, "Chk_DispRates", "Check for Display Multiple Rates in Invoice Entry for each Item ( Ex:- Sale Rate , M.R.P, Delar Price etc.,)"},
        {3, "chk_StockMethod", "Check for Gets Closing Stock Value from Inventory to Profit and Loss A/c and Trading A/c, then can You Select Gross or Net Closing Stock Value "},
        {3, "Chk_SaleRate", "Check Here for Restrict Sale Rate in Invoice Entry to Normal Users"},
        {3, "Chk_SrNo", "Assign the Serial No for the Item according the Quantity Given"},
        {3, "Chk_SplitAmount", "Allows to Create Installments for the Credit Sales by the customers"},
        {3, "Chk_UpdateRates", "Updates the Previous Purchase Rate with the New Purchase Rate for the specific Item"},
        {3, "Chk_ShowStock", "Displays the Current Stock Position in the Invoice. Which enables to know the status of the Stock after each entry made in invoice. "},
        {3, "Chk_Runbal", "Displays the Running Balace value in the Invoice. Which enables to know the status of the balance after each entry in the invoice. "},
        {3, "chk_ClosingDaybook", "Restrict all users from viewing Day Book information"},
        {3, "Chk_DispOpStock", "Opening Stock Details will be available for all the Users along with Administrator"},
        {3, "Chk_FreeColumn", "Doesn't allow the Quantity in the Free Column to take effect in the stock."},
        {3, "Chk_Size", "Size Column will be provided at the time of Bill to specify the Items exactly"},
        {4, "txtstat", "Enter the Status or Designation of Submitter"},
        {4, "txtcto", "Enter the Name of CTO or ACTO Ex: CTO,Hyderabad or ACTO,Hyderabad"},
        {4, "txtpname", "Enter the Name of Submitter"},
        {4, "txtmgr", "Enter Manager's Name"},
        {4, "txtsof", "Enter Submiter's  Fathers's Name"},
        {5, "Cmb_Business", "Select Method of Stock Value Calculation"},
        {5, "Chk_Orders", "Check here for Enable Purchase Orders , Sale Orders Entry and get DA_Veri"},
        {5, "Chk_DCManangement", "Check here for Enable Purchase DC , Sale DC and Pickup in Invoices "},
        {5, "Chk_LRManagement", "Check here for Enable Lorry Receipts Entry and get DA_Veri"},
        {5, "Chk_VanIssues", "Check here for Maintain Van wise Delivery Challans and Sale Invoices "},
        {5, "Chk_Branches", "Check here for Entry Mulitiple Branches Transactions and Get Branch wise DA_Veri"},
        {5, "Chk_StockPoint", "Check here for Maintain Multiple Stock Points and their Stock Entries and Stock Point wise Stock Report"},
        {5, "cmb_val", "Select Method of Stock Value Calculation"},
        {5, "chk_third", "Shows Third Pack Conversion"},
        {5, "Txt_ReportPack", "Enter Caption for Report Pack Coumn Displays this Caption for Slected Report Pack wise Analysis DA_Veri.                                        Ex:- Litres or Kgs or Tonnes etc.,"},
        {5, "chk_SubAccounts", "Check For Enable T.C Handling or Sub Accounts Concept"},
        {5, "Txt_Size", "Enter Caption for Size coumn Displays this Caption for Slected Size wise Analysis DA_Veri.                                        Ex:- Size or Color or Model Or Pattern or Radius etc.,"},
        {5, "Chk_SpIncentive", "Enable Special incentive Structure and Other DA_Veri with Multple Ranges of Sales and Incentives "},
};
} // namespace

QuickInfoText QuickInfo(const QString& control)
{
    for (const Help& h : kHelp)
        if (control == QLatin1String(h.control))
            return {true, h.tab, QString::fromLatin1(h.text)};
    return {};
}

QStringList QuickInfoControls()
{
    QStringList out;
    for (const Help& h : kHelp)
        out << QString::fromLatin1(h.control);
    return out;
}

QString TabCaption(const QString& tabCaption)
{
    return QStringLiteral("Company Default Preferences of ") + tabCaption.mid(2) + QStringLiteral(" Tab");
}

QString TabFocusControl(int tab)
{
    static const char* const targets[] = {"", "Txt_Rate", "Chk_suppliers", "Chk_DispOpStock", "txtcto", "Chk_SpIncentive"};
    return tab > 0 && tab < 6 ? QString::fromLatin1(targets[tab]) : QString();
}

QString MailUserName(const QString& address, const QString& current)
{
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    return at < 0 ? current : address.left(at);
}

lists::PickQuery DefaultGroupPickQuery()
{
    // The columns of the account lists, over groups instead of ledgers.
    lists::PickQuery q = masters::FindAccountsQuery(QString());
    q.where = QStringLiteral("Accmst.Act_Cat = 'G' AND Accmst.Act_MG IN ('A', 'L')");
    q.params.clear();
    return q;
}

BarcodeTemplates LoadBarcodeTemplates(db::Connection& conn)
{
    BarcodeTemplates out;
    try {
        conn.ForEachRow(QStringLiteral("SELECT BarCodeID, BarCodeTitle FROM BarCodeMaster ORDER BY BarCodeID"), {},
                        [&](const db::Row& r) { out.rows.push_back({int(r.GetInt64(0)), r.GetString(1)}); });
    } catch (const std::exception& e) {
        out.ok = false;
        out.error = QString::fromUtf8(e.what());
    }
    return out;
}

} // namespace prefs
