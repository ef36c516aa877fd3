#pragma once
#include <QDate>
#include <QString>
#include <memory>

// The choices one report run was made with.  The report routine fills it
// and hands it to the report window with the rows; the window keeps it for
// Refresh, zoom and Change Selection, and an option window reopened by
// Change Selection works on the same record (it is shared, never copied:
// hold it through ClsRptParamsPtr).  Rptid is the report id, which is also
// the id of the report's layout (ddp_page.DD_ID); 0 means nothing to re-run.
//
// Each report family uses its own subset of the slots; writers and readers
// of one report id agree on the roles.  m_Szcond and the other condition
// slots hold only conditions the program builds (mdl012::GetModeFilter,
// checked id lists), never text the user typed.
struct ClsRptParams {
    int Rptid = 0;
    int m_branchId = 0;
    int m_spid = 0;              // stock point or register id (32-bit)
    QDate m_FromDate;
    QDate m_ToDate;
    int M_Packtype = 0;          // pack type, report type or format number
    QString M_IcIds;             // comma list of item or account ids
    QString M_GrpIds;            // comma list of group, account, type ... ids
    QString m_Szcond;            // a condition built by the program
    bool m_GroupOrCompany = false;
    int M_StockOption = 0;
    int M_StockType = 0;
    bool M_ClstkWithPurRate = false;
    double Amount = 0;
    int M_SmId = 0;              // salesman, account, group, book (32-bit)
    double Rate1 = 0, Rate2 = 0, Rate3 = 0;
    QString M_Smode;             // the user's view-mode string, e.g. "0,1"
    bool M_WithTown = false;
    bool M_WithRanges = false;
    bool m_withStd = false;
    bool M_DocDatebase = false;
    bool M_Receivables = false;
    int M_AgeFrom = 0;
    int M_Ageto = 0;
    bool M_SmallPage = false;
    bool M_BilltoBillAdj = false;
    bool M_SuppBillNo = false;
    bool M_RptOrder = false;
    QString M_StrAreaName;
    bool M_daywisetotals = false;
    bool M_DisplayOutstandingOnly = false;
    bool M_ChngCRColor = false;
    int M_rptTType = 0;
    bool M_Donotshowzerobalact = false;
    QString M_GrpOrCat;          // 55000: "G" a group's, "C" a category's summary

    // Set by an option window reopened through Change Selection when it has
    // produced the new report (the old window then closes).
    bool ReportDone = false;
};

using ClsRptParamsPtr = std::shared_ptr<ClsRptParams>;

#include <QMetaType>
Q_DECLARE_METATYPE(ClsRptParamsPtr)
