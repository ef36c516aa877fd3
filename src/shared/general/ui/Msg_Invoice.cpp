#include "shared/general/ui/Msg_Invoice.h"
#include "shared/general/ui/FormStyle.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
QPointer<Msg_Invoice> g_wait;
}

Msg_Invoice::Msg_Invoice() : QWidget(nullptr, Qt::Dialog)
{
    setObjectName(QStringLiteral("Msg_Invoice"));
    setWindowTitle(QStringLiteral("Details Are Checking..."));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(Picture1);
    auto* lay = new QVBoxLayout(Picture1);
    lay->setContentsMargins(12, 10, 12, 10);
    Label1 = new QLabel(QStringLiteral("Details Are Checking ..."), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    PbBar = new QProgressBar(Picture1);
    PbBar->setObjectName(QStringLiteral("PbBar"));
    PbBar->setTextVisible(false);
    Label2 = new QLabel(Picture1);
    Label2->setObjectName(QStringLiteral("Label2"));
    lay->addWidget(Label1);
    lay->addWidget(PbBar);
    lay->addWidget(Label2);
    mdlGeneral::SetFormStyle(this);
    resize(360, 110);
}

Msg_Invoice* Msg_Invoice::Instance()
{
    if (!g_wait)
        g_wait = new Msg_Invoice;
    return g_wait;
}

bool Msg_Invoice::IsLoaded() { return !g_wait.isNull(); }

void Msg_Invoice::Unload()
{
    delete g_wait.data();
    g_wait.clear();
}
