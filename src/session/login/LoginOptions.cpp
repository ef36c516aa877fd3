#include "session/login/LoginOptions.h"
#include "session/company/clsCompany.h"
#include "session/login/LoginSession.h"
#include "shared/general/SessionState.h"
#include "shared/general/SessionHooks.h"

int gTouchPanel = 0;
int gShowVatRateChangeMenu = -1;
int gSuppressMinusSalePrint = 0;
int gCheckDupSupBillNo = 0;
int gOpBalDrCrColumns = 0;
int gCheckDupSupBillNoPerSupplier = 0;
int gCardModeUsesNameTran = 0;
int gActNameInOrders = 0;
int gPrintPartyOutstanding = 0;
int gPrintPartyCode = 0;
int gPrintCopiesOn = 0;
QString gCopyCaption1;
QString gCopyCaption2;
QString gCopyCaption3;
QString gCopyCaption4;
QString gCopyCaption5;
int gDiscAmtMrpLessRate = 0;
int gCashBookContras = 0;
int gLockUserBackDate = 0;
int gLedgerDesignedReport = 0;
int gTransportOn = 0;
int gDayBookByDateAndName = 0;
int gSegmentFieldsOn = 0;
int gPrintUserName = 0;
int gNetSaleRateBox = 0;
int gActNameInDCs = 0;
int gPrintOutstandingExclBill = 0;
int gPcsRateCheckBox = 0;
int gStopBillNegStock = 0;
QString gEmailAddr;
QString gEmailPassword;
QString gEmailServer;
QString gEmailPort;
int gEmailSSL = 0;
int gModeKeyAdminOnly = 0;
QString gSmsDomain;
QString gSmsSenderId;
QString gSmsUser;
QString gSmsPassword;
int gLineChargePostOff = 0;
int gPrintBillPrinted = 0;
int gCheckMaxDiscount = 0;
int gCheckSalesSeries = 0;
int gChequeAmountOn = 0;
int gItemSearchByCode = 0;
int gItemSpecialRates = 0;
int gDayWiseBackupMenu = 0;
int gAutoCompleteOn = 0;
int gItemMeasurement = 0;
int gLabelHideRsCaption = 0;
int gVehRemindDays[5] = {0, 0, 0, 0, 0};
int gDefaultDebtorsActId = 0;
int gDefaultCreditorsActId = 0;
int gAmtLessRateAsDisc = 0;
int gQtyDefaultOneOff = 0;
int gMultiDiscountOn = 0;
int gCheckListDesigned = 0;
int gChequeReminderOn = 0;
QString gVat5Commodity;
QString gVat145Commodity;
int gInclusiveLessDiffCalc = 0;
int gPrintInvNo = 0;
int gItemListClosingStock = 0;
int gVarnagiriOn = 0;
int gPlumberOn = 0;
int gLabelNumberFormatOff = 0;
int gItemPackForward = 0;
int gRecOutstandingDesigned = 0;
int gMobileAppOn = 0;
int gPrintAadharPan = 0;
int gImeiListInIssues = 0;
int gItemDiscount2 = 0;
int gPrintSalesExempt = 0;
int gGSTFlag = 0;
int gPrintCompanyTown = 0;
int gPrintPartyAddress = 0;
int gPrintContactPerson = 0;
int gPrintShipment = 0;
int gSerialToEdit = 0;
int gNoImeiQty = 0;
int gAmtEquationType = 0;
int gPrintAreaName = 0;
int gNoDocAuditCopy = 0;
int gItemListRackNo = 0;
int gCheckDuesOn = 0;
int gPrintWaybill = 0;
int gDelvDateOutward = 0;
int gRegisterReportFormat = 0;
int gPrintPartyState = 0;
int gPrintDelvDateAdvance = 0;
int gBillDelConfirm = 0;

namespace login {

bool GstApplies(int gstFlag, const QDate& applyDate, const QDate& loginDate)
{
    if (gstFlag <= 0 || !applyDate.isValid() || applyDate.year() < 2017 || !loginDate.isValid())
        return false;
    return loginDate >= applyDate;
}

void BindSession()
{
    static const bool registered = [] {
        for (const options::Option& o : LoginOptionRows())
            options::Register(o);
        return true;
    }();
    Q_UNUSED(registered);
    sessionhooks::itemSearchByCode = [] { return gItemSearchByCode; };
}

QList<options::Option> LoginOptionRows()
{
    using options::Int;
    using options::Kind;
    using options::Option;
    using options::Text;
    const auto Flag = [](const char* column, int& g) { return Int(QLatin1String(column), g); };
    const auto Days = [](const char* column, int i) {
        return Option{QLatin1String(column), Kind::Int16, 0, [i](const QVariant& v) { gVehRemindDays[i] = v.toInt(); }};
    };

    QList<Option> t;
    t << Flag("TouchPanel", gTouchPanel)
      // The menu switch: a missing column leaves the entry as the window has it.
      << Option{QStringLiteral("ShowVatRateChangeMenu"), Kind::Byte, -1,
                [](const QVariant& v) { gShowVatRateChangeMenu = v.toInt(); }}
      << Flag("SurpressMinusVals_SalePrint", gSuppressMinusSalePrint)
      << Flag("CheckDuplte_Supbillno", gCheckDupSupBillNo)
      << Flag("ShowOPbalDRCr", gOpBalDrCrColumns)
      << Flag("CheckDuplte_Supbillno_SupWise", gCheckDupSupBillNoPerSupplier)
      << Flag("CreditCardMode_Use_NameTranTable", gCardModeUsesNameTran)
      << Flag("ActnameEntry_In_Orders", gActNameInOrders)
      << Flag("PrintParty_OutStand_VORU", gPrintPartyOutstanding)
      << Flag("PrintParty_Code_VORU", gPrintPartyCode)
      << Flag("Apply_PrintCopy_VORU", gPrintCopiesOn)
      << Text(QStringLiteral("PrintCOPY_CAP1_VORU"), gCopyCaption1)
      << Text(QStringLiteral("PrintCOPY_CAP2_VORU"), gCopyCaption2)
      << Text(QStringLiteral("PrintCOPY_CAP3_VORU"), gCopyCaption3)
      << Text(QStringLiteral("PrintCOPY_CAP4_VORU"), gCopyCaption4)
      << Text(QStringLiteral("PrintCOPY_CAP5_VORU"), gCopyCaption5)
      << Flag("SetDiscAmt_MRP_Minus_SRate", gDiscAmtMrpLessRate)
      << Flag("ChkshowCashBank_Contras", gCashBookContras)
      << Flag("Lock_User_BackDate", gLockUserBackDate)
      << Flag("ShowActLdg_DeSignCrystalRpt", gLedgerDesignedReport)
      << Flag("Veh_Transport", gTransportOn)
      << Flag("daybookOrdby_DateandActName", gDayBookByDateAndName)
      << Flag("Ls_Disel_Opt", gSegmentFieldsOn)
      << Flag("PrintUsername_VORU", gPrintUserName)
      << Flag("Show_NetSaleRateBox_Sales", gNetSaleRateBox)
      << Flag("ActnameEntry_In_DCs", gActNameInDCs)
      << Flag("PrintParty_OutStand_NotThisBill_VORU", gPrintOutstandingExclBill)
      << Flag("ShowPCSXRate_Invoice", gPcsRateCheckBox)
      // Rates have at least 2 decimals unless the company says otherwise.
      << Int(QStringLiteral("RateDecimals"), gRateDecimals, Kind::Byte, 2, [](int v) { return v == 0 ? 2 : v; })
      << Flag("UPdateMaximum_From_Join", gUpdateMaxFromJoin)
      << Flag("StopBillNegStock", gStopBillNegStock)
      << Text(QStringLiteral("EmailAddr"), gEmailAddr)
      << Text(QStringLiteral("EmailPwd"), gEmailPassword)
      << Text(QStringLiteral("EmailMailServer"), gEmailServer)
      << Text(QStringLiteral("EmailPortNO"), gEmailPort)
      << Flag("EmailEnableSSL", gEmailSSL)
      << Flag("DisableZeroActForUsers", gModeKeyAdminOnly)
      << Text(QStringLiteral("SMS_DomianName"), gSmsDomain)
      << Text(QStringLiteral("SMS_SenderID"), gSmsSenderId)
      << Text(QStringLiteral("SMS_Username"), gSmsUser)
      << Text(QStringLiteral("SMS_Password"), gSmsPassword)
      << Flag("LineWiseChrgsActPost_Off", gLineChargePostOff)
      << Flag("BillPrinted_VORU", gPrintBillPrinted)
      << Flag("ChkMaxDisc_In_Sale", gCheckMaxDiscount)
      << Flag("CheckVTypeSeries_Sales", gCheckSalesSeries)
      << Flag("ShowChqAMT", gChequeAmountOn)
      << Flag("ItemSearch_NameOrCode", gItemSearchByCode)
      << Flag("ShowSPLRate_ItemCreate", gItemSpecialRates)
      << Flag("ShowDayWiseBKP", gDayWiseBackupMenu)
      << Flag("ShowAutoComplete_Item_Act", gAutoCompleteOn)
      << Flag("ShowMeasure_Items", gItemMeasurement)
      << Flag("HideBlabel_RS_Cap", gLabelHideRsCaption)
      << Days("VEH_Insur_RemindDays", 0)
      << Days("VEH_FC_RemindDays", 1)
      << Days("VEH_GPNo_RemindDays", 2)
      << Days("VEH_NPNo_RemindDays", 3)
      << Days("VEH_RoadTax_RemindDays", 4)
      << Int(QStringLiteral("Def_SunDtrAct_ID"), gDefaultDebtorsActId, Kind::Int32)
      << Int(QStringLiteral("Def_SunctrAct_ID"), gDefaultCreditorsActId, Kind::Int32)
      << Flag("Amt_Minus_Rate_As_Disc", gAmtLessRateAsDisc)
      << Flag("QtyDefault_One_Off", gQtyDefaultOneOff)
      << Flag("EnableMultiDisc_Sales", gMultiDiscountOn)
      << Flag("ActChklist_Designreport", gCheckListDesigned)
      << Flag("ShowChqRemainder", gChequeReminderOn)
      << Text(QStringLiteral("VAT5Per_Commodityname"), gVat5Commodity)
      << Text(QStringLiteral("VAT145Per_Commodityname"), gVat145Commodity)
      << Flag("RateInc_Exclu_LessType_Takes_DiffCalc_Sales", gInclusiveLessDiffCalc)
      << Flag("InvNo_VORU", gPrintInvNo)
      << Flag("showClsstk_Trans_ItemsList", gItemListClosingStock)
      << Flag("Varnagiri_Opt", gVarnagiriOn)
      << Flag("ShowPlumberInv", gPlumberOn)
      << Flag("OffBlabel_NumerFormat", gLabelNumberFormatOff)
      << Flag("Show_PackAndForward_Items", gItemPackForward)
      << Flag("RecOutstnd_Designreport", gRecOutstandingDesigned)
      << Flag("ShowMOBAPP", gMobileAppOn)
      << Flag("ShowAADHARNO_VORU", gPrintAadharPan)
      << Flag("ShowIMENo_MetrialIssues", gImeiListInIssues)
      << Flag("showDisc2_Items", gItemDiscount2)
      << Flag("Salesexempt_VORU", gPrintSalesExempt)
      // The stored flag, and whether GST applies to this login: the login date
      // is on or after the apply date of the installation.
      << Option{QStringLiteral("GST"), Kind::Byte, 0,
                [](const QVariant& v) {
                    gGSTFlag = v.toInt();
                    gGSTOn = gEdition != 2 && GstApplies(gGSTFlag, gGSTApplyDate, gLoginDate) ? 1 : 0;
                }}
      << Flag("ShowCompanyTownOtherFields_VORU", gPrintCompanyTown)
      << Flag("ShowPartyTownOtherFilelds_VORU", gPrintPartyAddress)
      << Flag("PrintContactPerson_VORU", gPrintContactPerson)
      << Flag("PrintPartyShipment_OtherFilelds_VORU", gPrintShipment)
      << Flag("SrNoTo_Edit", gSerialToEdit)
      << Flag("DoNotGet_IMENO_QTY", gNoImeiQty)
      << Int(QStringLiteral("AmtColumnEquationType"), gAmtEquationType)
      << Flag("PrintArea_name_VORU", gPrintAreaName)
      << Flag("DonotSave_DeletedBills", gNoDocAuditCopy)
      << Flag("ShowRackNo_ItemSearchList", gItemListRackNo)
      << Flag("CheckDuesControl", gCheckDuesOn)
      << Flag("ShowWaybillNo_Date_VORU", gPrintWaybill)
      << Int(QStringLiteral("PCSDecimals"), gPcsDecimals, Kind::Byte, 2)
      << Flag("ShowDelvDate_Outward", gDelvDateOutward)
      << Int(QStringLiteral("MaintainScrnReport_Format"), gRegisterReportFormat)
      << Flag("PrintParty_StateCode_name", gPrintPartyState)
      << Flag("PrintDelvDate_AdvAmt", gPrintDelvDateAdvance)
      << Flag("BillDel_Msg", gBillDelConfirm);
    return t;
}

void Get_SysPrms(bool companyOpen)
{
    // Without a company nothing was read: every option keeps its value.
    if (gEdition == 2 || !companyOpen)
        return;
    if (gShowVatRateChangeMenu >= 0 && gLoginUi.setVatRateChangeMenu)
        gLoginUi.setVatRateChangeMenu(gShowVatRateChangeMenu != 0);
    if (gTransportOn > 0 && gLoginUi.showVehicleReminders)
        gLoginUi.showVehicleReminders();
    if (gGSTOn > 0 && gAfterLoginHook)
        gAfterLoginHook();
}

} // namespace login
