#include "reportengine/ui/CR_Form.h"
#include "platform/msg/MsgBox.h"
#include "platform/reports/ReportExport.h"
#include "platform/reports/ui/ReportViewer.h"
#include "reportengine/ReportExportNames.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
CR_Form::SendMailFn& MailFn()
{
    static CR_Form::SendMailFn fn;
    return fn;
}
std::function<bool()>& MailAvailable()
{
    static std::function<bool()> fn;
    return fn;
}
} // namespace

void CR_Form::SetSendMail(SendMailFn fn, std::function<bool()> available)
{
    MailFn() = std::move(fn);
    MailAvailable() = std::move(available);
}
bool CR_Form::SendMailAvailable() { return bool(MailFn()) && (!MailAvailable() || MailAvailable()()); }

CR_Form::CR_Form(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(tr("Sample Report - 1"));
    CRV = new reports::ReportViewer(this);
    CRV->setObjectName("CRV");
    // Opens at 95 %; a zoom the user picks then holds.
    CRV->SetZoom(95);

    Fra_Command = new QFrame(this);
    Fra_Command->setObjectName("Fra_Command");
    Fra_Command->setFrameShape(QFrame::StyledPanel);
    auto make = [this](QPushButton*& b, const char* name, const QString& caption, void (CR_Form::*slot)()) {
        b = new QPushButton(caption, Fra_Command);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
    };
    make(CmdExportRpT, "CmdExportRpT", tr("Export Report"), &CR_Form::CmdExportRpT_Click);
    make(cmdSendmail, "cmdSendmail", tr("Send &Mail"), &CR_Form::cmdSendmail_Click);
    make(CmdPrint, "CmdPrint", tr("&Print"), &CR_Form::CmdPrint_Click);
    make(CmdRefresh, "CmdRefresh", tr("&Refresh"), &CR_Form::CmdRefresh_Click);
    make(cmdhelp, "cmdhelp", tr("&Help"), &CR_Form::cmdhelp_Click);
    cmdclose = new QPushButton(tr("&Close"), Fra_Command);
    cmdclose->setObjectName("cmdclose");
    connect(cmdclose, &QPushButton::clicked, this, &QWidget::close);
    cmdSendmail->setEnabled(false);

    // Export Report and Send Mail on the left; Print, Refresh, Close, Help
    // right-aligned.
    auto* row = new QHBoxLayout(Fra_Command);
    row->setContentsMargins(6, 4, 6, 4);
    row->addWidget(CmdExportRpT);
    row->addWidget(cmdSendmail);
    row->addStretch(1);
    row->addWidget(CmdPrint);
    row->addWidget(CmdRefresh);
    row->addWidget(cmdclose);
    row->addWidget(cmdhelp);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(CRV, 1);
    v->addWidget(Fra_Command);
    resize(1000, 720);
}

CR_Form::~CR_Form() = default;

bool CR_Form::ShowReady(const reports::ReportSpec& spec, const QString& caption)
{
    setWindowTitle(caption);
    GetFrm = true;
    ShownReport.reset();
    const bool ok = CRV->SetReport(spec);
    ShownReport = CRV->document();
    return ok;
}

bool CR_Form::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(e);
}

void CR_Form::Form_Activate()
{
    if (!GetFrm) {
        if (!Cls_Prv)
            Cls_Prv = std::make_shared<ClsPreivew>();
        setWindowTitle(Cls_Prv->RptName1);
        // Set first: a build that shows a message re-activates the window.
        GetFrm = true;
        if (const auto spec = Cls_Prv->GetViewReport())
            CRV->SetReport(*spec);
    }
    if (!ShownReport)
        ShownReport = CRV->document();
    cmdSendmail->setEnabled(SendMailAvailable());
}

QString CR_Form::ReportFileName() const { return reportexport::FileName(windowTitle(), ReportFileSuffix()); }
QString CR_Form::PdfFileName() const { return reportexport::FileName(windowTitle(), QStringLiteral("pdf")); }

void CR_Form::CmdExportRpT_Click()
{
    if (!ShownReport)
        return;
    const QString path = ReportFileName();
    const QString err = CRV->ExportTo(path);
    if (!err.isEmpty())
        MsgBox(err, vbInformation, ReportExportTitle());
}

void CR_Form::cmdSendmail_Click()
{
    if (!SendMailAvailable())
        return;
    QString attachment;
    if (ShownReport) {
        attachment = PdfFileName();
        const QString err = reports::ExportPdf(*ShownReport, attachment);
        if (!err.isEmpty()) {
            // Without the file there is nothing to mail.
            MsgBox(err, vbInformation, QStringLiteral("ExportReportToPDF"));
            return;
        }
    }
    MailFn()(this, windowTitle(), attachment);
}

void CR_Form::CmdRefresh_Click()
{
    if (CRV->IsBusy())
        return;
    CRV->Refresh();
    ShownReport = CRV->document();
}

void CR_Form::CmdPrint_Click() { CRV->PrintWithDialog(); }

void CR_Form::cmdhelp_Click()
{
    QWidget* target = QApplication::activeWindow() ? QApplication::activeWindow() : this;
    QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
    QApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier));
}

void CR_Form::closeEvent(QCloseEvent* e)
{
    GetFrm = false;
    Cls_Prv.reset();
    ShownReport.reset();
    QWidget::closeEvent(e);
}

namespace {
template <class W>
W* Default(QPointer<W>& p)
{
    if (!p) {
        p = new W;
        p->setAttribute(Qt::WA_DeleteOnClose);
    }
    return p;
}
} // namespace

CR_Form* CR_Form::DefaultInstance()
{
    static QPointer<CR_Form> p;
    return Default(p);
}

CR_FORM1* CR_FORM1::DefaultInstance()
{
    static QPointer<CR_FORM1> p;
    return Default(p);
}
