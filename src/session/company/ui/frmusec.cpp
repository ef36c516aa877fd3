#include "session/company/ui/frmusec.h"
#include "platform/msg/MsgBox.h"
#include "session/company/clsCompany.h"
#include "shared/general/ui/FormStyle.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmusec::frmusec(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmusec"));
    setWindowTitle(kOpenCaption);
    mdlGeneral::SetFormStyle(this);

    Frame1 = new QGroupBox(this);
    List1 = new QListWidget(Frame1);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumSize(300, 180);
    auto* listBox = new QVBoxLayout(Frame1);
    listBox->addWidget(List1);

    Frame2 = new QGroupBox(this);
    cmdok = new QPushButton(QStringLiteral("O&K"), Frame2);
    cmdok->setObjectName(QStringLiteral("cmdok"));
    cmdok->setDefault(true);
    CmdCancel = new QPushButton(QStringLiteral("&Cancel"), Frame2);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    auto* buttons = new QHBoxLayout(Frame2);
    buttons->addStretch(1);
    buttons->addWidget(cmdok);
    buttons->addWidget(CmdCancel);

    auto* all = new QVBoxLayout(this);
    all->addWidget(Frame1, 1);
    all->addWidget(Frame2);

    connect(cmdok, &QPushButton::clicked, this, &frmusec::cmdok_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmusec::cmdok_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    Fill();
}

void frmusec::Fill()
{
    if (!gCoreConn)
        return;
    const db::Dialect d = gCoreConn->dialect();
    const QString cm = db::Ident(QStringLiteral("[company master]"), d);
    const QString um = db::Ident(QStringLiteral("[user master]"), d);
    const QString cu = db::Ident(QStringLiteral("[company users]"), d);
    try {
        db::Recordset rs = gCoreConn->OpenRecordset(
            QStringLiteral("SELECT DISTINCT %1.Companyname, %1.deactive FROM %1 INNER JOIN (%2 INNER JOIN %3 ON %2.uid = %3.uid) "
                           "ON %1.cid = %3.cid WHERE %2.uname = ? ORDER BY %1.Companyname")
                .arg(cm, um, cu),
            {gUserName});
        for (; !rs.Eof(); rs.MoveNext())
            if (mdlGeneral::NullToNum(rs.Field(QStringLiteral("deactive"))) == 0)
                List1->addItem(mdlGeneral::NullToStr(rs.Field(QStringLiteral("Companyname"))));
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
    }
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void frmusec::cmdok_Click()
{
    const QString name = List1->currentItem() ? List1->currentItem()->text() : QString();
    if (name.isEmpty())
        return;
    if (windowTitle() != kDeleteCaption) {
        accept(); // the chooser goes before any message of the open
        try {
            opened = company::Usecomp(name);
        } catch (const db::DbError& e) {
            MsgBox(e.Description(), vbCritical);
        }
        return;
    }
    deleted = deleteCompany && deleteCompany(name);
    if (deleted)
        accept();
}

bool frmusec::OpenCompany(QWidget* parent)
{
    if (!gCoreConn)
        return false;
    try {
        const QString cm = db::Ident(QStringLiteral("[company master]"), gCoreConn->dialect());
        if (gCoreConn->Scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(cm)).toInt() == 0) {
            MsgBox(QStringLiteral("Companies not Found!"));
            return false;
        }
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
        return false;
    }
    frmusec f(parent);
    f.exec();
    return f.opened;
}
