#include "masters/ui/frmch.h"

#include "platform/msg/MsgBox.h"
#include "session/login/UserTasks.h"
#include "shared/controls/ui/NTBox.h"
#include "shared/general/SessionState.h"
#include "shared/controls/ui/KeyFilters.h"
#include "shared/general/ui/FormStyle.h"
#include "shared/lists/ui/SelectAcnt_SSF.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {
constexpr int kChargesTask = 218;
enum Col { ColId, ColName, ColType, ColRate, ColStyle, ColCalcOn, ColAccount, ColCount };
} // namespace

frmch::frmch(db::Connection& conn, int usageType, QWidget* parent)
    : QWidget(parent), mUsage_Type(usageType), m_conn(conn)
{
    setWindowTitle(QStringLiteral("Charges Creation"));
    Lbl_Head = new QLabel(QStringLiteral("Charges"), this);
    QFont hf = Lbl_Head->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 3);
    Lbl_Head->setFont(hf);

    chgrd = new QTableWidget(0, ColCount, this);
    chgrd->setHorizontalHeaderLabels({QString(), QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("Rate"),
                                      QStringLiteral("Style"), QStringLiteral("Calc. On"), QStringLiteral("Account")});
    chgrd->setColumnHidden(ColId, true);
    chgrd->setSelectionBehavior(QAbstractItemView::SelectRows);
    chgrd->setSelectionMode(QAbstractItemView::SingleSelection);
    chgrd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    chgrd->verticalHeader()->hide();
    QFont bold = chgrd->horizontalHeader()->font();
    bold.setBold(true);
    chgrd->horizontalHeader()->setFont(bold);
    chgrd->setWordWrap(false);
    chgrd->horizontalHeader()->setStretchLastSection(true);
    connect(chgrd, &QTableWidget::itemSelectionChanged, this, [this] {
        ShowCharge();
        ApplyRights();
    });
    connect(chgrd, &QTableWidget::cellDoubleClicked, this, [this] {
        if (cmdacc[1]->isEnabled())
            cmdacc_Click(1);
    });

    auto* bar = new QHBoxLayout;
    const QStringList captions = {QStringLiteral("&New"),     QStringLiteral("&Edit"),  QStringLiteral("&Delete"),
                                  QStringLiteral("&Refresh"), QStringLiteral("&Close"), QStringLiteral("&Help")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdacc_Click(i); });
        bar->addWidget(b);
        cmdacc << b;
    }
    cmdacc[5]->setEnabled(false); // no help viewer yet

    fra_Det = new QGroupBox(this);
    auto* g = new QGridLayout(fra_Det);
    txtname = new QLineEdit(fra_Det);
    txtname->setMaxLength(30);
    Stnd_Varables::AttachNameFilter(txtname, true, true, false);
    connect(txtname, &QLineEdit::textChanged, this,
            [this](const QString& t) { cmdok->setEnabled(!t.trimmed().isEmpty()); });
    chrg_type = new QComboBox(fra_Det);
    connect(chrg_type, &QComboBox::currentIndexChanged, this, [this] { TypeChanged(); });
    chrg_style = new QComboBox(fra_Det);
    const QStringList styles = {QStringLiteral("Percentage"), QStringLiteral("Quantity"), QStringLiteral("Amount"),
                                QStringLiteral("Pcs")};
    for (int i = 0; i < styles.size(); ++i)
        chrg_style->addItem(styles[i], i);
    connect(chrg_style, &QComboBox::currentIndexChanged, this, [this] { StyleChanged(); });
    chrg_gross = new QComboBox(fra_Det);
    chrg_gross->addItems({QStringLiteral("Net"), QStringLiteral("Gross")});
    Cmb_Higher = new QComboBox(fra_Det);
    lbl_higher = new QLabel(QStringLiteral("Sur-Charge &On"), fra_Det);
    lbl_higher->setBuddy(Cmb_Higher);
    txtrate = new NTBox(fra_Det);
    txtrate->SetText(QStringLiteral("0.00"));
    TxtAccount = new QLineEdit(fra_Det);
    TxtAccount->setReadOnly(true);
    TxtAccount->setToolTip(QStringLiteral("Double Click Here for Select Account "));
    TxtAccount->installEventFilter(this);
    CmdFind = new QPushButton(QStringLiteral("&F"), fra_Det);
    CmdFind->setAutoDefault(false);
    CmdFind->setMaximumWidth(32);
    connect(CmdFind, &QPushButton::clicked, this, [this] { PickAccount(); });
    CHK_POSTDAYBOOK = new QCheckBox(QStringLiteral("&Update Cash Account"), fra_Det);
    chk_Cost = new QCheckBox(QStringLiteral("&Include in Margin Calculation"), fra_Det);
    chk_roundoff = new QCheckBox(QStringLiteral("Roundoff charge amount"), fra_Det);
    cmdok = new QPushButton(QStringLiteral("O&K"), fra_Det);
    cmdcancel = new QPushButton(QStringLiteral("&Cancel"), fra_Det);
    auto* help = new QPushButton(QStringLiteral("&Help"), fra_Det);
    help->setEnabled(false);
    connect(cmdok, &QPushButton::clicked, this, [this] { cmdok_Click(); });
    connect(cmdcancel, &QPushButton::clicked, this, [this] { cmdcancel_Click(); });

    const bool cost = mUsage_Type == 1 || mUsage_Type == 2;
    auto label = [&](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, fra_Det);
        l->setBuddy(buddy);
        return l;
    };
    int row = 0;
    g->addWidget(label(mUsage_Type == 1   ? QStringLiteral("Production Cost Type")
                       : mUsage_Type == 2 ? QStringLiteral("Branche Name")
                                          : QStringLiteral("Charge &Name"),
                       txtname),
                 row, 0);
    g->addWidget(txtname, row++, 1, 1, 2);
    g->addWidget(label(cost ? QStringLiteral("Cost Type") : QStringLiteral("Charge &Type"), chrg_type), row, 0);
    g->addWidget(chrg_type, row++, 1, 1, 2);
    g->addWidget(lbl_higher, row, 0);
    g->addWidget(Cmb_Higher, row++, 1, 1, 2);
    g->addWidget(label(cost ? QStringLiteral("Cost Style") : QStringLiteral("&Style"), chrg_style), row, 0);
    g->addWidget(chrg_style, row++, 1, 1, 2);
    g->addWidget(label(cost ? QStringLiteral("Cost Rate") : QStringLiteral("&Rate"), txtrate), row, 0);
    g->addWidget(txtrate, row++, 1);
    g->addWidget(label(QStringLiteral("Calculate &On "), chrg_gross), row, 0);
    g->addWidget(chrg_gross, row++, 1);
    g->addWidget(label(QStringLiteral("&Account"), TxtAccount), row, 0);
    g->addWidget(TxtAccount, row, 1);
    g->addWidget(CmdFind, row++, 2);
    g->addWidget(CHK_POSTDAYBOOK, row++, 1, 1, 2);
    g->addWidget(chk_Cost, row++, 1, 1, 2);
    g->addWidget(chk_roundoff, row++, 1, 1, 2);
    g->setRowStretch(row++, 1);
    auto* okBar = new QHBoxLayout;
    okBar->addStretch();
    okBar->addWidget(cmdok);
    okBar->addWidget(cmdcancel);
    okBar->addWidget(help);
    g->addLayout(okBar, row, 0, 1, 3);
    CHK_POSTDAYBOOK->setVisible(!cost);
    chk_Cost->setVisible(!cost);
    if (mUsage_Type == 1) {
        Lbl_Head->setText(QStringLiteral("Production Cost Types"));
    } else if (mUsage_Type == 2) {
        Lbl_Head->setText(QStringLiteral("Branches Creation"));
    }

    auto* left = new QVBoxLayout;
    left->addWidget(Lbl_Head);
    left->addWidget(chgrd, 1);
    left->addLayout(bar);
    auto* lay = new QHBoxLayout(this);
    lay->addLayout(left, 1);
    lay->addWidget(fra_Det, 1);

    mdlGeneral::SetFormStyle(this);
    FillChargesGrid();
    FillChrgTypes();
    FillChargesCombo();
    ClearDetails(true);
    SetBrowsing(true);
    cmdok->setEnabled(false);
    resize(980, 520);
}

int frmch::CurrentDataRow() const
{
    const int r = chgrd->currentRow();
    return r >= 0 && r < m_rows.size() ? r : -1;
}

void frmch::FillChargesGrid()
{
    try {
        m_rows = charges::ListCharges(m_conn, mUsage_Type);
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbExclamation);
        return;
    }
    const QSignalBlocker block(chgrd);
    chgrd->setRowCount(0);
    chgrd->setRowCount(static_cast<int>(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        const charges::Charge& c = m_rows[r];
        const QStringList cells = {QString::number(c.id), c.name, c.typeName, charges::RateText(c.rate),
                                   charges::StyleText(c.style), charges::CalcOnText(c.gross), c.actName};
        for (int col = 0; col < cells.size(); ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            if (col == ColRate)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            chgrd->setItem(r, col, item);
        }
    }
    if (!m_rows.isEmpty())
        chgrd->selectRow(0);
    ApplyRights();
}

void frmch::FillChrgTypes()
{
    const QSignalBlocker block(chrg_type);
    chrg_type->clear();
    for (const charges::ChargeType& t : charges::ChargeTypes(m_conn, mUsage_Type))
        chrg_type->addItem(t.name, t.id);
    chrg_type->setCurrentIndex(chrg_type->count() ? 0 : -1);
    TypeChanged();
}

void frmch::FillChargesCombo()
{
    Cmb_Higher->clear();
    Cmb_Higher->addItem(QString(), 0);
    for (const charges::Charge& c : charges::AllCharges(m_conn))
        Cmb_Higher->addItem(c.name, c.id);
}

void frmch::TypeChanged()
{
    const bool sur = chrg_type->currentData().toInt() == charges::kTypeSurcharge;
    lbl_higher->setVisible(sur);
    Cmb_Higher->setVisible(sur);
}

void frmch::StyleChanged()
{
    txtrate->SetMaxval(999999.99);
    if (chrg_style->currentIndex() != charges::StylePercentage) {
        chrg_gross->setEnabled(false);
        return;
    }
    chrg_gross->setEnabled(true);
    txtrate->SetMaxval(99.99);
    if (txtrate->Value() > 99.99)
        txtrate->SetText(QStringLiteral("0"));
}

void frmch::ShowCharge()
{
    const int r = CurrentDataRow();
    if (r < 0)
        return;
    const charges::Charge& c = m_rows[r];
    m_chargeId = c.id;
    txtname->setText(c.name);
    chrg_type->setCurrentIndex(chrg_type->findText(c.typeName));
    chrg_style->setCurrentIndex(std::clamp(c.style, 0, 3));
    txtrate->SetText(charges::RateText(c.rate));
    chrg_gross->setCurrentIndex(c.gross == 0 ? 0 : 1);
    TxtAccount->setText(c.actName);
    m_accountId = c.actId;
    chk_Cost->setChecked(c.cost);
    CHK_POSTDAYBOOK->setChecked(c.postDaybook != 0);
    chk_roundoff->setChecked(c.roundoff);
    const bool used = charges::ChargeFound(m_conn, c.id);
    for (QWidget* w : std::initializer_list<QWidget*>{chrg_type, chrg_style, chrg_gross, chk_Cost})
        w->setEnabled(!used);
    if (chrg_style->currentIndex() != charges::StylePercentage)
        chrg_gross->setEnabled(false);
    const int hi = Cmb_Higher->findData(c.higher);
    if (hi >= 0)
        Cmb_Higher->setCurrentIndex(hi);
    Cmb_Higher->setEnabled(!charges::ChargeOnDocument(m_conn, c.id) || m_isNew);
}

void frmch::ClearDetails(bool enable)
{
    txtname->clear();
    txtrate->SetText(QStringLiteral("0.00"));
    TxtAccount->clear();
    m_accountId = 0;
    chrg_gross->setCurrentIndex(0);
    chrg_style->setCurrentIndex(0);
    chrg_type->setCurrentIndex(chrg_type->count() ? 0 : -1);
    StyleChanged();
    TypeChanged();
    for (QWidget* w : std::initializer_list<QWidget*>{chrg_type, chrg_gross, chrg_style, TxtAccount, chk_Cost})
        w->setEnabled(enable);
}

void frmch::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Name 40 %, type, rate, style and calculate-on 10 % each, account 20 %.
    const int w = chgrd->viewport()->width();
    const int widths[] = {0, w * 40 / 100, w / 10, w / 10, w / 10, w / 10};
    for (int c = ColName; c < ColAccount; ++c)
        chgrd->setColumnWidth(c, widths[c]);
}

void frmch::SetBrowsing(bool browsing)
{
    if (browsing) {
        fra_Det->setTitle(QStringLiteral("Charge Details"));
        setWindowTitle(QStringLiteral("Charges Creation"));
    }
    fra_Det->setEnabled(!browsing);
    chgrd->setEnabled(browsing);
    for (QPushButton* b : cmdacc)
        b->setEnabled(browsing);
    cmdacc[5]->setEnabled(false);
    if (browsing)
        ApplyRights();
}

void frmch::ApplyRights()
{
    const bool browsing = chgrd->isEnabled();
    cmdacc[0]->setEnabled(browsing && UserTasks::HasRight(kChargesTask, UserTasks::New));
    cmdacc[1]->setEnabled(browsing && CurrentDataRow() >= 0 && UserTasks::HasRight(kChargesTask, UserTasks::Edit));
    cmdacc[2]->setEnabled(browsing && CurrentDataRow() >= 0 && UserTasks::HasRight(kChargesTask, UserTasks::Delete));
}

void frmch::SelectRow(int dataRow)
{
    if (dataRow >= 0 && dataRow < m_rows.size())
        chgrd->selectRow(dataRow);
}

void frmch::cmdacc_Click(int index)
{
    switch (index) {
    case 0:
        if (!UserTasks::HasRight(kChargesTask, UserTasks::New))
            return;
        m_isNew = true;
        ClearDetails(true);
        setWindowTitle(QStringLiteral(" New Charge "));
        fra_Det->setTitle(QStringLiteral(" New Charge"));
        CHK_POSTDAYBOOK->setChecked(false);
        chk_roundoff->setChecked(false);
        SetBrowsing(false);
        Cmb_Higher->setEnabled(true);
        txtname->setFocus();
        break;
    case 1:
        if (!UserTasks::HasRight(kChargesTask, UserTasks::Edit) || CurrentDataRow() < 0)
            return;
        m_isNew = false;
        ShowCharge();
        SetBrowsing(false);
        setWindowTitle(QStringLiteral("Edit  : Charge  (") + txtname->text() + QStringLiteral(")"));
        fra_Det->setTitle(windowTitle());
        txtname->setFocus();
        txtname->selectAll();
        break;
    case 2:
        delch();
        ClearDetails(false);
        break;
    case 3:
        FillChargesGrid();
        if (chgrd->isEnabled())
            chgrd->setFocus();
        break;
    case 4:
        close();
        break;
    default:
        break;
    }
}

void frmch::delch()
{
    const int r = CurrentDataRow();
    if (r < 0 || !UserTasks::HasRight(kChargesTask, UserTasks::Delete))
        return;
    const int id = m_rows[r].id;
    if (charges::ChargeFound(m_conn, id)) {
        MsgBox(QStringLiteral("Data already entered for this Charge."), vbInformation);
        return;
    }
    if (MsgBox(QStringLiteral("Are You Sure you want to delete this charge?"), vbYesNo | vbQuestion | vbDefaultButton2) !=
        vbYes)
        return;
    try {
        charges::DeleteCharge(m_conn, id);
    } catch (const charges::Refused& e) {
        MsgBox(e.message, vbInformation);
        return;
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbExclamation);
        return;
    }
    FillChargesGrid();
    SelectRow(std::min(r, static_cast<int>(m_rows.size()) - 1));
}

charges::Charge frmch::PanelCharge() const
{
    charges::Charge c;
    c.id = m_chargeId;
    c.name = txtname->text();
    c.type = chrg_type->currentIndex() >= 0 ? chrg_type->currentData().toInt() : 0;
    c.rate = txtrate->Value();
    c.style = chrg_style->currentData().toInt();
    c.gross = chrg_gross->currentIndex();
    c.actId = m_accountId;
    c.cost = chk_Cost->isChecked();
    c.postDaybook = CHK_POSTDAYBOOK->isChecked() ? 1 : 0;
    c.higher = Cmb_Higher->currentData().toInt();
    c.roundoff = chk_roundoff->isChecked();
    return c;
}

bool frmch::cmdok_Click()
{
    const charges::Charge c = PanelCharge();
    const charges::SaveCheck check = charges::CheckCharge(m_conn, c, m_isNew);
    auto focus = [&] {
        if (check.focus == QLatin1String("name"))
            txtname->setFocus();
        else if (check.focus == QLatin1String("type"))
            chrg_type->setFocus();
        else if (check.focus == QLatin1String("rate")) {
            txtrate->setFocus();
            txtrate->SetSelStart(0);
            txtrate->SetSelLength(static_cast<int>(txtrate->Text().size()));
        }
    };
    if (!check.message.isEmpty()) {
        MsgBox(check.message, vbInformation);
        focus();
        return false;
    }
    if (!check.question.isEmpty() &&
        MsgBox(check.question, vbYesNo | vbQuestion | vbDefaultButton2) != vbYes) {
        focus();
        return false;
    }
    int id = 0;
    try {
        id = charges::SaveCharge(m_conn, c, m_isNew, {mUsage_Type, gLoginDate, gUserId});
    } catch (const charges::Refused& e) {
        MsgBox(e.message, vbInformation);
        txtname->setFocus();
        return false;
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbExclamation);
        return false;
    }
    ClearDetails(true);
    FillChargesGrid();
    FillChargesCombo();
    SetBrowsing(true);
    for (int r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].id == id)
            SelectRow(r);
    chgrd->setFocus();
    return true;
}

void frmch::cmdcancel_Click()
{
    ClearDetails(true);
    SetBrowsing(true);
    ShowCharge();
}

void frmch::PickAccount()
{
    gSelectedId = m_accountId;
    SelectAcnt_SSF pick(this);
    pick.WithBal = false;
    lists::PickQuery q;
    q.select = QStringLiteral(
        "SELECT Accmst.Act_Id, Accmst.Act_Code, Accmst.Act_Name AS Name, AccAdr.Act_Town, ' ' AS Balance, "
        "AccAdr.Person, AccAdr.Add_Line1, AccAdr.Add_Line2, AccAdr.Act_District, AccAdr.act_CstNo, AccAdr.act_SstNo, "
        "AccAdr.d20b, AccAdr.d21b, Accmst.act_Credit, Accmst.Act_CrDays "
        "FROM Accmst LEFT JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id");
    q.where = QStringLiteral("Accmst.Act_Cat = 'A'");
    q.orderBy = QStringLiteral("Act_Name");
    if (!pick.FillGrid(q))
        return;
    if (pick.exec() == QDialog::Accepted && gSelectedId > 0) {
        m_accountId = gSelectedId;
        TxtAccount->setText(gSelectedName);
    }
}

bool frmch::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == TxtAccount && e->type() == QEvent::MouseButtonDblClick && TxtAccount->isEnabled()) {
        PickAccount();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void frmch::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5 && chgrd->isEnabled()) {
        cmdacc_Click(3);
        return;
    }
    QWidget::keyPressEvent(e);
}
