#include "reportengine/ui/ReportEngineWindows.h"

#include "reportengine/mdlOnscreen.h"
#include "reportengine/ui/CR_Form.h"
#include "reportengine/ui/Col_Settings.h"
#include "reportengine/ui/frmRegSetup.h"
#include "shared/general/mdlGeneral.h"
#include <QApplication>
#include "reportengine/ui/Onscreen.h"
#include "reportengine/ui/RptLedger.h"
#include "reportengine/ClsDataBase.h"
#include "platform/msg/MsgBox.h"
#include "session/company/clsCompany.h"
#include "shared/general/SessionState.h"
#include <QGuiApplication>
#include <QScreen>
#include "shared/general/WindowRegistry.h"
#include "shared/general/ui/MdiChildren.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace reportengineui {

namespace {
// A report window in the main window's work area (on its own without one).
void ShowChild(QWidget* w, bool maximised)
{
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (QMdiArea* area = mdlGeneral::MainMdiArea()) {
        QMdiSubWindow* sub = area->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        maximised ? sub->showMaximized() : sub->show();
    } else {
        maximised ? w->showMaximized() : w->show();
    }
}
} // namespace

void RegisterWindows()
{
    mdlOnscreen::RegisterTreeViewer([](const mdlOnscreen::TreeWindowArgs& a) {
        auto e = std::make_unique<Cls_Onscreen>();
        e->Rptid = a.reportId;
        e->RptCaption = a.caption;
        e->ZoomFound = a.zoomFound;
        e->m_compName = a.compName.isEmpty() ? gCompanyName : a.compName;
        e->m_CompAddr = a.compAddr.isEmpty() ? gCompanyAddress : a.compAddr;
        if (a.rows)
            e->RstData = *static_cast<const reports::DataSet*>(a.rows);
        if (a.lists) {
            const auto& l = *static_cast<const ColumnLists*>(a.lists);
            e->strColSize = l.strColSize, e->strNumCols = l.strNumCols, e->strTotals = l.strTotals;
            e->strCaption = l.strCaption, e->strFields = l.strFields, e->strColAlign = l.strColAlign;
            e->strFormates = l.strFormates, e->strcoldecimals = l.strcoldecimals;
            e->strcolvisible = l.strcolvisible, e->strSuppressZero = l.strSuppressZero;
        }
        if (a.prv)
            e->HeadOpt = a.prv->HeadOpt, e->HeadOptVal = a.prv->HeadOptVal;
        const QScreen* scr = QGuiApplication::primaryScreen();
        e->AvailableChars = Cls_Onscreen::AvailableCharsFor(15000, scr ? scr->geometry().width() : 1024);
        try {
            if (gCoreConn)
                e->GetDatabase(*gCoreConn);
        } catch (const std::exception&) {
            e->Emphasis = false; // an old layout database: plain text
        }
        auto* w = new Onscreen;
        w->HeadOpt = e->HeadOpt;
        w->HeadOptVal = e->HeadOptVal;
        try {
            if (!e->LoadValues())
                MsgBox(QStringLiteral("The text copy of this report could not be written"), vbInformation);
        } catch (const std::exception& ex) {
            MsgBox(QString::fromUtf8(ex.what()), vbInformation);
        }
        w->Obj = std::move(e);
        w->prv = a.prv;
        w->Objparams = a.params;
        w->FrmCaption = a.caption;
        w->Load();
        ShowChild(w, true);
    });

    // Send Mail of the report windows opens the mail window once that
    // registers; until then the button stays off.
    CR_Form::SetSendMail([](QWidget*, const QString& message, const QString& attachment) {
        registry::Open(QStringLiteral("frmSendMail"),
                       {{QStringLiteral("Message"), message}, {QStringLiteral("Attachment"), attachment}});
    }, [] { return registry::IsRegistered(QStringLiteral("frmSendMail")); });

    mdlOnscreen::RegisterViewers(
        [](std::shared_ptr<ClsPreivew> def) {
            auto* f = new CR_Form;
            f->Cls_Prv = std::move(def);
            ShowChild(f, false);
        },
        [](const mdlOnscreen::LedgerWindowArgs& a) {
            auto* w = new RptLedger;
            w->objLdg = a.ledger;
            w->McompanyName = a.companyName;
            w->Objparams = a.params;
            w->RefreshVisible = a.refreshVisible && registry::HasReportRoutine(a.params ? a.params->Rptid : 0);
            w->FrmCaption = a.caption;
            ShowChild(w, true);
            w->Load();
        });
    // The columns of a designed layout (mRpt_ID), on the core database.
    registry::RegisterOpener(QStringLiteral("Col_Settings"), [](const registry::Vars& v) {
        if (!gCoreConn)
            return;
        Col_Settings f(*gCoreConn, v.value(QStringLiteral("mRpt_ID")).toInt(), colsettings::MaySave(gUserId),
                       QApplication::activeWindow());
        f.exec();
    });
    // A user register: new (edmode false) or the register Reg_Id; the
    // opener's edit lock LOCK_ID is released when the window closes.
    registry::RegisterOpener(QStringLiteral("frmRegSetup"), [](const registry::Vars& v) {
        const int regId = v.value(QStringLiteral("Reg_Id")).toInt();
        const int lock = v.value(QStringLiteral("LOCK_ID")).toInt();
        struct Release {
            int id, lock;
            ~Release()
            {
                if (lock > 0)
                    mdlGeneral::ReleaseEditLock(QStringLiteral("RG%1").arg(id), lock);
            }
        } release{regId, lock};
        if (!gCompanyConn)
            return;
        frmRegSetup f(*gCompanyConn, v.value(QStringLiteral("vtype")).toString(),
                      v.value(QStringLiteral("edmode")).toBool() ? regId : 0,
                      v.value(QStringLiteral("RegisterType")).toString(), QApplication::activeWindow());
        f.exec();
    });
}

} // namespace reportengineui
