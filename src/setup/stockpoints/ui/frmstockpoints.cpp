#include "setup/stockpoints/ui/frmstockpoints.h"
#include "platform/msg/MsgBox.h"
#include "session/login/UserTasks.h"
#include "shared/controls/ui/KeyFilters.h"
#include "shared/general/SessionState.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace setup;

frmstockpoints::frmstockpoints(db::ConnectionPtr conn, bool Vanstk, QWidget* parent)
    : QDialog(parent), m_conn(std::move(conn)), m_kind(Vanstk ? PointKind::Van : PointKind::StockPoint)
{
    const PointTexts& tx = TextsOf(m_kind);
    setWindowTitle(tx.caption);
    setAttribute(Qt::WA_DeleteOnClose, false);
    Label1 = new QLabel(tx.label);
    cmbstockpoints = new QComboBox;
    txtstockpoints = new QLineEdit;
    txtstockpoints->setMaxLength(20);
    Stnd_Varables::AttachNameFilter(txtstockpoints);
    // A name does not begin with a digit.
    connect(txtstockpoints, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!t.isEmpty() && t.at(0).isDigit())
            txtstockpoints->setText(t.mid(1));
    });
    auto* field = new QStackedLayout;
    field->addWidget(cmbstockpoints);
    field->addWidget(txtstockpoints);
    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addLayout(field, 1);
    cmdnew = new QPushButton(QStringLiteral("&New"));
    cmdedit = new QPushButton(QStringLiteral("&Edit"));
    cmddel = new QPushButton(QStringLiteral("&Delete"));
    cmdhelp = new QPushButton(QStringLiteral("&Help"));
    cmdclose = new QPushButton(QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdnew, cmdedit, cmddel, cmdhelp, cmdclose})
        buttons->addWidget(b);
    auto* top = new QVBoxLayout(this);
    top->addLayout(row);
    top->addStretch(1);
    top->addLayout(buttons);
    cmbstockpoints->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    txtstockpoints->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    resize(460, 100);

    connect(cmdnew, &QPushButton::clicked, this, [this] { StartEntry(false); });
    connect(cmdedit, &QPushButton::clicked, this, [this] {
        if (cmbstockpoints->currentIndex() >= 0)
            StartEntry(true);
    });
    connect(cmddel, &QPushButton::clicked, this, [this] { InEntry() ? Save() : Delete(); });
    connect(cmdclose, &QPushButton::clicked, this, [this] {
        if (InEntry())
            EndEntry();
        else
            reject();
    });
    connect(cmbstockpoints, &QComboBox::currentIndexChanged, this, [this] { ApplyRights(); });

    FillList();
    m_rights = UserTasks::GetTaskRights(gUserId, tx.taskId);
    ApplyRights();
}

bool frmstockpoints::InEntry() const
{
    return !txtstockpoints->isHidden();
}

void frmstockpoints::FillList()
{
    cmbstockpoints->clear();
    try {
        for (const PointEntry& e : ListPoints(*m_conn, m_kind))
            cmbstockpoints->addItem(e.name, e.id);
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
    }
    if (cmbstockpoints->count() > 0)
        cmbstockpoints->setCurrentIndex(0);
}

void frmstockpoints::ApplyRights()
{
    if (InEntry())
        return;
    const bool any = cmbstockpoints->currentIndex() >= 0;
    const int id = cmbstockpoints->currentData().toInt();
    cmdnew->setEnabled(UserTasks::RightsField(m_rights, 1) == 1);
    cmdedit->setEnabled(any && UserTasks::RightsField(m_rights, 2) == 1);
    cmddel->setEnabled(any && !IsProtected(m_kind, id) && UserTasks::RightsField(m_rights, 3) == 1);
}

void frmstockpoints::StartEntry(bool edit)
{
    m_edit = edit;
    m_editId = edit ? cmbstockpoints->currentData().toInt() : 0;
    txtstockpoints->setText(edit ? cmbstockpoints->currentText() : QString());
    cmbstockpoints->hide();
    txtstockpoints->show();
    cmdnew->hide();
    cmdedit->hide();
    cmddel->setText(QStringLiteral("O&K"));
    cmddel->setEnabled(true);
    cmdclose->setText(QStringLiteral("&Cancel"));
    txtstockpoints->setFocus();
    txtstockpoints->selectAll();
}

void frmstockpoints::EndEntry()
{
    txtstockpoints->hide();
    cmbstockpoints->show();
    cmdnew->show();
    cmdedit->show();
    cmddel->setText(QStringLiteral("&Delete"));
    cmdclose->setText(QStringLiteral("&Close"));
    cmdnew->setFocus();
    if (cmbstockpoints->currentIndex() < 0 && cmbstockpoints->count() > 0)
        cmbstockpoints->setCurrentIndex(0);
    ApplyRights();
}

void frmstockpoints::Save()
{
    const QString name = txtstockpoints->text();
    const PointResult r = SavePoint(*m_conn, m_kind, m_edit ? m_editId : 0, name, gLoginDate, gUserId);
    if (!r.ok) {
        MsgBox(r.message, vbInformation);
        txtstockpoints->setFocus();
        return;
    }
    if (m_edit)
        FillList();
    else
        cmbstockpoints->addItem(name, r.id);
    m_rights = UserTasks::GetTaskRights(gUserId, TextsOf(m_kind).taskId);
    EndEntry();
}

void frmstockpoints::Delete()
{
    if (cmbstockpoints->currentIndex() < 0)
        return;
    const int id = cmbstockpoints->currentData().toInt();
    const QString name = cmbstockpoints->currentText();
    if (IsProtected(m_kind, id))
        return;
    if (MsgBox(QStringLiteral("Do You want to delete '") + name + TextsOf(m_kind).deleteEnd,
               vbYesNo + vbDefaultButton2 + vbInformation)
        != vbYes)
        return;
    const PointResult r = DeletePoint(*m_conn, m_kind, id);
    if (!r.ok) {
        MsgBox(r.message, vbInformation);
        return;
    }
    cmbstockpoints->removeItem(cmbstockpoints->currentIndex());
    if (cmbstockpoints->count() > 0)
        cmbstockpoints->setCurrentIndex(0);
    cmdnew->setFocus();
    m_rights = UserTasks::GetTaskRights(gUserId, TextsOf(m_kind).taskId);
    ApplyRights();
}
