#include "reportengine/ui/prvfrm.h"

#include "platform/msg/MsgBox.h"
#include "platform/reports/ui/ReportViewer.h"
#include "shared/general/ui/FormStyle.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

prvfrm::prvfrm(QWidget* parent) : QWidget(parent)
{
    m_viewer = new reports::ReportViewer(this);
    CmdCancel = new QPushButton(QStringLiteral("&Close"), this);
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    auto* bar = new QHBoxLayout;
    bar->addStretch();
    bar->addWidget(CmdCancel);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_viewer, 1);
    lay->addLayout(bar);
    mdlGeneral::SetFormStyle(this);
    resize(900, 700);
}

bool prvfrm::Run(const reports::ReportSpec& spec) { return m_viewer->SetReport(spec); }

void prvfrm::CmdCancel_Click()
{
    if (MsgBox(QStringLiteral("Do You want Close the Report? "), vbYesNo | vbInformation | vbDefaultButton2) == vbYes)
        close();
}

void prvfrm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        CmdCancel_Click();
        return;
    }
    QWidget::keyPressEvent(e);
}
