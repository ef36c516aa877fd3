#include "masters/ui/frmchset.h"

#include "platform/msg/MsgBox.h"
#include "session/login/UserTasks.h"
#include "shared/controls/ui/KeyFilters.h"
#include "shared/general/SessionState.h"
#include "shared/general/DbHelpers.h"
#include "shared/general/ui/FormStyle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kChargeSetsTask = 219;

QListWidgetItem* Entry(const QString& text, int id)
{
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, id);
    return item;
}
int IdOf(const QListWidgetItem* item) { return item ? item->data(Qt::UserRole).toInt() : 0; }
} // namespace

frmchset::frmchset(db::Connection& conn, QWidget* parent) : QWidget(parent), m_conn(conn)
{
    setWindowTitle(QStringLiteral("Setup Charge Sets"));
    lstset = new QListWidget(this);
    connect(lstset, &QListWidget::currentRowChanged, this, [this] { ShowSet(); });
    connect(lstset, &QListWidget::itemDoubleClicked, this, [this] {
        if (cmdedit->isEnabled())
            cmdEdit_Click();
    });
    grd = new QTableWidget(0, 6, this);
    grd->setHorizontalHeaderLabels({QStringLiteral("Charge"), QStringLiteral("Type"), QStringLiteral("Rate"),
                                    QStringLiteral("Style"), QStringLiteral("Calcu. On"), QStringLiteral("Account")});
    grd->setColumnHidden(5, true);
    grd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grd->setSelectionBehavior(QAbstractItemView::SelectRows);
    grd->verticalHeader()->hide();
    grd->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grd->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    Frame1 = new QWidget(this);
    auto* bar = new QHBoxLayout(Frame1);
    bar->setContentsMargins(0, 0, 0, 0);
    auto button = [&](QLayout* lay, const QString& text, auto slot) {
        auto* b = new QPushButton(text, this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        lay->addWidget(b);
        return b;
    };
    cmdnew = button(bar, QStringLiteral("&New"), [this] { cmdnew_Click(); });
    cmdedit = button(bar, QStringLiteral("&Edit"), [this] { cmdEdit_Click(); });
    cmddel = button(bar, QStringLiteral("&Delete"), [this] { cmdDel_Click(); });
    button(bar, QStringLiteral("&Refresh"), [this] { LoadSetLists(); });
    button(bar, QStringLiteral("&Close"), [this] { close(); });
    button(bar, QStringLiteral("&Help"), [] {})->setEnabled(false);

    Picture1 = new QWidget(this);
    auto* pg = new QGridLayout(Picture1);
    txtset = new QLineEdit(Picture1);
    txtset->setMaxLength(30);
    Stnd_Varables::AttachNameFilter(txtset, true, true, false);
    lstnsel = new QListWidget(Picture1);
    lstnsel->setSortingEnabled(true);
    lstsel = new QListWidget(Picture1);
    connect(lstnsel, &QListWidget::itemDoubleClicked, this, [this] { Command4_Click(1); });
    connect(lstsel, &QListWidget::itemDoubleClicked, this, [this] { Command4_Click(2); });
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    const QStringList arrows = {QStringLiteral(">>"), QStringLiteral(">"), QStringLiteral("<"), QStringLiteral("<<")};
    for (int i = 0; i < arrows.size(); ++i)
        Command4 << button(moves, arrows[i], [this, i] { Command4_Click(i); });
    moves->addStretch();
    auto* okBar = new QHBoxLayout;
    okBar->addStretch();
    cmdok = button(okBar, QStringLiteral("O&K"), [this] { CmdOK_Click(); });
    cmdcancel = button(okBar, QStringLiteral("&Cancel"), [this] { CmdCancel_Click(); });
    cmdok->setDefault(true);
    pg->addWidget(new QLabel(QStringLiteral("Charge Set Name"), Picture1), 0, 0);
    pg->addWidget(txtset, 0, 1, 1, 2);
    pg->addWidget(new QLabel(QStringLiteral("Available Charges"), Picture1), 1, 0);
    pg->addWidget(new QLabel(QStringLiteral("Selected Charges"), Picture1), 1, 2);
    pg->addWidget(lstnsel, 2, 0);
    pg->addLayout(moves, 2, 1);
    pg->addWidget(lstsel, 2, 2);
    pg->addLayout(okBar, 3, 0, 1, 3);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Charge Sets and Details"), this));
    auto* top = new QHBoxLayout;
    top->addWidget(lstset, 1);
    top->addWidget(grd, 3);
    left->addLayout(top, 1);
    left->addWidget(Frame1);
    left->addWidget(Picture1, 1);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(left);
    mdlGeneral::SetFormStyle(this);
    LoadSetLists();
    Picture1->hide();
    ApplyRights();
    resize(820, 560);
}

void frmchset::ApplyRights()
{
    cmdnew->setEnabled(UserTasks::HasRight(kChargeSetsTask, UserTasks::New));
    cmdedit->setEnabled(UserTasks::HasRight(kChargeSetsTask, UserTasks::Edit));
    cmddel->setEnabled(UserTasks::HasRight(kChargeSetsTask, UserTasks::Delete));
}

void frmchset::LoadSetLists()
{
    if (Picture1->isVisible())
        return; // a refresh never changes the set being edited
    try {
        {
            const QSignalBlocker b(lstset);
            lstset->clear();
            for (const charges::ChargeSet& s : charges::ListSets(m_conn))
                lstset->addItem(Entry(s.name, s.setNo));
        }
        lstnsel->clear();
        for (const charges::Charge& c : charges::AllCharges(m_conn))
            lstnsel->addItem(Entry(c.name, c.id));
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbExclamation);
    }
    if (lstset->count())
        lstset->setCurrentRow(0);
    else
        ShowSet();
}

void frmchset::ShowSet()
{
    grd->setRowCount(0);
    m_members.clear();
    const QListWidgetItem* cur = lstset->currentItem();
    if (!cur)
        return;
    try {
        m_members = charges::SetMembers(m_conn, IdOf(cur));
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbExclamation);
        return;
    }
    grd->setRowCount(static_cast<int>(m_members.size()));
    for (int r = 0; r < m_members.size(); ++r) {
        const charges::Charge& c = m_members[r];
        const QStringList cells = {c.name, c.typeName, charges::RateText(c.rate),
                                   c.style == 0 ? QStringLiteral("Percentage")
                                   : c.style == 1 ? QStringLiteral("Quantity")
                                                  : QStringLiteral("Amount"),
                                   charges::CalcOnText(c.gross), c.actName};
        for (int col = 0; col < cells.size(); ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            if (col == 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setData(Qt::UserRole, c.id);
            grd->setItem(r, col, item);
        }
    }
}

void frmchset::InsertSelected(const QString& name, int id)
{
    const int at = lstsel->currentRow() < 0 ? 0 : lstsel->currentRow() + 1;
    lstsel->insertItem(at, Entry(name, id));
    lstsel->setCurrentRow(at);
}

void frmchset::ReturnToAvailable(int row)
{
    QListWidgetItem* item = lstsel->takeItem(row);
    if (!item)
        return;
    lstnsel->addItem(item);
    lstnsel->setCurrentItem(item);
}

void frmchset::Command4_Click(int index)
{
    switch (index) {
    case 0:
        while (lstnsel->count()) {
            QListWidgetItem* item = lstnsel->takeItem(0);
            InsertSelected(item->text(), IdOf(item));
            delete item;
        }
        break;
    case 1: {
        const int row = lstnsel->currentRow();
        if (row < 0)
            return;
        QListWidgetItem* item = lstnsel->takeItem(row);
        InsertSelected(item->text(), IdOf(item));
        delete item;
        if (lstnsel->count())
            lstnsel->setCurrentRow(std::min(row, lstnsel->count() - 1));
        break;
    }
    case 2:
        if (lstsel->currentRow() >= 0)
            ReturnToAvailable(lstsel->currentRow());
        break;
    case 3:
        while (lstsel->count())
            ReturnToAvailable(0);
        if (lstnsel->count() > 1 && lstnsel->currentRow() < 0)
            lstnsel->setCurrentRow(0);
        break;
    default:
        return;
    }
    // The next ">" appends at the end unless the user picks a place.
    if (lstsel->count())
        lstsel->setCurrentRow(lstsel->count() - 1);
    EnableMoveButtons();
}

void frmchset::EnableMoveButtons()
{
    Command4[0]->setEnabled(lstnsel->count() > 0);
    Command4[1]->setEnabled(lstnsel->count() > 0);
    Command4[2]->setEnabled(lstsel->count() > 0);
    Command4[3]->setEnabled(lstsel->count() > 0);
}

void frmchset::SetEditing(bool editing)
{
    lstset->setEnabled(!editing);
    grd->setEnabled(!editing);
    Frame1->setEnabled(!editing);
    Picture1->setVisible(editing);
}

void frmchset::cmdnew_Click()
{
    if (!UserTasks::HasRight(kChargeSetsTask, UserTasks::New))
        return;
    m_editedSet = 0;
    txtset->clear();
    SetEditing(true);
    EnableMoveButtons();
    if (lstnsel->count())
        lstnsel->setCurrentRow(0);
    txtset->setFocus();
}

void frmchset::cmdEdit_Click()
{
    const QListWidgetItem* cur = lstset->currentItem();
    if (!cur || !UserTasks::HasRight(kChargeSetsTask, UserTasks::Edit))
        return;
    m_editedSet = IdOf(cur);
    txtset->setText(cur->text());
    lstsel->setCurrentRow(-1);
    for (const charges::Charge& c : m_members) {
        for (int i = 0; i < lstnsel->count(); ++i) {
            if (IdOf(lstnsel->item(i)) == c.id) {
                lstnsel->setCurrentRow(i);
                Command4_Click(1);
                break;
            }
        }
    }
    SetEditing(true);
    EnableMoveButtons();
    if (lstnsel->count())
        lstnsel->setCurrentRow(0);
    if (lstsel->count())
        lstsel->setCurrentRow(0);
    txtset->setFocus();
}

bool frmchset::CmdOK_Click()
{
    QList<int> ids;
    for (int i = 0; i < lstsel->count(); ++i)
        ids << IdOf(lstsel->item(i));
    int setNo = 0;
    try {
        setNo = charges::SaveSet(m_conn, m_editedSet, txtset->text(), ids, gUserId, mdlGeneral::GetServerDate().date());
    } catch (const charges::Refused& e) {
        MsgBox(e.message, vbInformation);
        if (!e.message.startsWith(QLatin1String("No charge")))
            txtset->setFocus();
        return false;
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbExclamation);
        return false;
    }
    const QString name = txtset->text().trimmed();
    if (m_editedSet > 0) {
        lstset->currentItem()->setText(name);
    } else {
        lstset->addItem(Entry(name, setNo));
        lstset->setCurrentRow(lstset->count() - 1);
    }
    CmdCancel_Click();
    ShowSet();
    return true;
}

void frmchset::CmdCancel_Click()
{
    Command4_Click(3);
    lstsel->clear();
    SetEditing(false);
    m_editedSet = 0;
}

void frmchset::cmdDel_Click()
{
    QListWidgetItem* cur = lstset->currentItem();
    if (!cur || !UserTasks::HasRight(kChargeSetsTask, UserTasks::Delete))
        return;
    const int setNo = IdOf(cur);
    try {
        if (charges::SetInUse(m_conn, setNo)) {
            MsgBox(QStringLiteral("This charge set already tagged to transaction type"), vbInformation);
            return;
        }
        if (MsgBox(QStringLiteral("Are you saure you want to delete the selected charge set?"),
                   vbYesNo | vbQuestion | vbDefaultButton2) != vbYes)
            return;
        charges::DeleteSet(m_conn, setNo);
    } catch (const charges::Refused& e) {
        MsgBox(e.message, vbInformation);
        return;
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbExclamation);
        return;
    }
    const int row = lstset->currentRow();
    delete lstset->takeItem(row);
    if (lstset->count())
        lstset->setCurrentRow(std::min(row, lstset->count() - 1));
    else
        ShowSet();
}

void frmchset::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5) {
        LoadSetLists();
        return;
    }
    QWidget::keyPressEvent(e);
}
