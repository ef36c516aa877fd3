#include "session/gst/GstSeeding.h"

#include "platform/msg/MsgBox.h"
#include "session/gst/GstBlock.h"
#include "session/gst/GstDocumentTypes.h"
#include "session/gst/GstLayoutCatalogue.h"
#include "session/gst/GstSaleTypes.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

int gGSTOn = 0;
QDate gGSTApplyDate = QDate(1899, 12, 30);

namespace gst {

void ResetGSTState()
{
    gGSTOn = 0;
    gGSTApplyDate = QDate(1899, 12, 30);
}

bool GSTApplies(double gstOption, const QDate& applyDate, const QDate& loginDate)
{
    if (gstOption == 0 || !applyDate.isValid() || applyDate.year() < 2017)
        return false;
    return loginDate.isValid() && loginDate >= applyDate;
}

bool LoadGSTApplyDate()
{
    if (!gCoreConn)
        return false;
    try {
        const QDate d = db::Recordset::DateOf(gCoreConn->Scalar(QStringLiteral("SELECT GSTApplyDate FROM Sysprm")));
        if (!d.isValid())
            return false;
        gGSTApplyDate = d;
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

bool SwitchGST(const QDate& loginDate)
{
    double option = 0;
    if (gCompanyConn) {
        try {
            option = mdlGeneral::NullToNum(gCompanyConn->Scalar(QStringLiteral("SELECT GST FROM Sysprm")));
        } catch (const db::DbError&) {
            option = 0; // the settings loader passes over what it cannot read
        }
    }
    gGSTOn = GSTApplies(option, gGSTApplyDate, loginDate) ? 1 : 0;
    return gGSTOn != 0;
}

bool SeedIfDue(const QDate& loginDate)
{
    LoadGSTApplyDate();
    if (!SwitchGST(loginDate))
        return false;
    if (gEdition != 2)
        RunSeeding();
    return true;
}

void RunSeeding()
{
    using Step = void (*)();
    const Step steps[] = {
        [] { Insert_GST_Sale_Types(); },
        [] { Insert_GSTAccounts_From_Sale_Types(); },
        [] { Insert_GST_DDP_Obj_NewFields(); },
        [] { GST_Insert_NewTtypes(); },
        [] { Insert_New_DDP_Cols_NewRows(); },
        [] { Update_UnRegisted_isGSTINEmpty(); },
        [] { OfferDocsSection(); },
        [] { Insert_GSTR2_Rows(); },
        [] { Insert_GSTR4_Rows(); },
    };
    for (Step s : steps)
        if (gGSTOn != 0)
            s();
}

bool Insert_GST_Sale_Types() { return RunRoutine(QStringLiteral("Insert_GST_Sale_Types"), {SaleTypesBlock()}); }

bool Insert_GSTAccounts_From_Sale_Types()
{
    return RunRoutine(QStringLiteral("Insert_GSTAccounts_From_Sale_Types"), {LedgersBlock()});
}

bool Insert_GST_DDP_Obj_NewFields()
{
    return RunRoutine(QStringLiteral("Insert_GST_DDP_Obj_NewFields"), LayoutFieldBlocks());
}

bool GST_Insert_NewTtypes() { return RunRoutine(QStringLiteral("GST_Insert_NewTtypes"), {DocumentTypesBlock()}); }

bool Insert_New_DDP_Cols_NewRows()
{
    return RunRoutine(QStringLiteral("Insert_New_DDP_Cols_NewRows"), LayoutColumnBlocks());
}

bool Update_UnRegisted_isGSTINEmpty()
{
    try {
        if (!gCompanyConn)
            throw db::DbError(QStringLiteral("No company is open."));
        db::Connection& c = *gCompanyConn;
        // Only rows that change are written; a party with a GSTIN keeps its type.
        const QString noGstin = QStringLiteral("(%1.GSTIN IS NULL OR TRIM(%1.GSTIN) = '') "
                                               "AND (%1.GSTTaxType IS NULL OR %1.GSTTaxType <> 2)");
        db::Transaction tr(c);
        c.Execute(QStringLiteral("UPDATE AccAdr SET GSTTaxType = 2 WHERE ") + noGstin.arg(QStringLiteral("AccAdr"))
                  + QStringLiteral(" AND EXISTS (SELECT 1 FROM Accmst m WHERE m.Act_Id = AccAdr.Act_id)"));
        c.Execute(QStringLiteral("UPDATE NAME_TRAN SET GSTTaxType = 2 WHERE ") + noGstin.arg(QStringLiteral("NAME_TRAN"))
                  + QStringLiteral(" AND EXISTS (SELECT 1 FROM Doc_Header h WHERE h.Doc_Id = NAME_TRAN.Doc_Id)"));
        tr.Commit();
        return true;
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbInformation, QStringLiteral("Update_UnRegisted_isGSTINEmpty"));
        return false;
    }
}

void OfferDocsSection()
{
    if (gCompanyConn)
        gCompanyConn->ExecuteIgnoringErrors(
            QStringLiteral("UPDATE GSTR_TranTypes SET GSTR_Status = 0 WHERE GSTR_Code = 'DOCS' "
                           "AND (GSTR_Status IS NULL OR GSTR_Status <> 0)"));
}

bool Insert_GSTR2_Rows()
{
    return RunRoutine(QStringLiteral("Insert_GSTR2_Rows"), {ReturnSectionsBlock(QStringLiteral("GSTR-2"))});
}

bool Insert_GSTR4_Rows()
{
    return RunRoutine(QStringLiteral("Insert_GSTR4_Rows"), {ReturnSectionsBlock(QStringLiteral("GSTR-4"))});
}

} // namespace gst
