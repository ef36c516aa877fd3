#include "vouchers/ui/frmReceipts.h"
#include "platform/msg/MsgBox.h"
#include "session/login/mdl012.h"
#include "shared/lists/ui/SelectAcnt_SSF.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"
#include "vouchers/VoucherEntry.h"

#include <QCloseEvent>
#include <QDoubleValidator>
#include <QStyledItemDelegate>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace vouchers;

namespace {
const QString kTitle = QStringLiteral("VJ Vendora+ ");

// The grid's view of the voucher: the layout's captions and the amount
// columns right-aligned.
class GridView : public QIdentityProxyModel {
public:
    GridView(QStringList heads, QList<int> amounts, QObject* parent)
        : QIdentityProxyModel(parent), m_heads(std::move(heads)), m_amounts(std::move(amounts))
    {
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole)
            return m_heads.value(section);
        if (o == Qt::Horizontal && role == Qt::TextAlignmentRole)
            return int((m_amounts.contains(section) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        return QIdentityProxyModel::headerData(section, o, role);
    }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (role == Qt::TextAlignmentRole && m_amounts.contains(i.column()))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QIdentityProxyModel::data(i, role);
    }

private:
    QStringList m_heads;
    QList<int> m_amounts;
};
// The editors of the document parameters: a plain number for a number
// (grouping comes back when it is left), a date picker for a date, at most
// 255 characters of text; a logical is its check box.
class ParamDelegate : public QStyledItemDelegate {
public:
    ParamDelegate(std::function<int(int row)> kindOf, QObject* parent)
        : QStyledItemDelegate(parent), m_kindOf(std::move(kindOf))
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const int kind = m_kindOf(i.row());
        if (kind == 2)
            return nullptr;
        if (kind >= 3) {
            auto* d = new QDateEdit(parent);
            d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
            d->setCalendarPopup(true);
            return d;
        }
        auto* e = new QLineEdit(parent);
        if (kind == 0) {
            e->setValidator(new QDoubleValidator(0, 999999999.99, 2, e));
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        } else {
            e->setMaxLength(255);
        }
        (void)o;
        return e;
    }
    void setEditorData(QWidget* editor, const QModelIndex& i) const override
    {
        const QString text = i.data().toString();
        if (auto* d = qobject_cast<QDateEdit*>(editor)) {
            const QDate at = CellDate(text);
            d->setDate(at.isValid() ? at : QDate::currentDate());
        } else if (auto* e = qobject_cast<QLineEdit*>(editor)) {
            e->setText(m_kindOf(i.row()) == 0 ? QString::number(ParamNumberValue(text), 'g', 15) : text);
        }
    }
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override
    {
        if (auto* d = qobject_cast<QDateEdit*>(editor))
            m->setData(i, ParamDateText(d->date()));
        else if (auto* e = qobject_cast<QLineEdit*>(editor))
            m->setData(i, e->text());
    }

private:
    std::function<int(int)> m_kindOf;
};
} // namespace

frmReceipts::frmReceipts(const Opening& o, db::Connection& conn, QWidget* parent)
    : QWidget(parent), m_o(o), m_conn(conn)
{
    setObjectName(QStringLiteral("frmReceipts"));
    setAttribute(Qt::WA_DeleteOnClose);
}

frmReceipts::~frmReceipts()
{
    // The opener's edit lock goes with the window.
    if (m_o.LockData != 0 || m_o.Doc_id != 0)
        mdlGeneral::ReleaseEditLock(QStringLiteral("DH'%1").arg(m_o.Doc_id), m_o.LockData);
}

bool frmReceipts::Load()
{
    m_ctx.userId = gUserId;
    m_ctx.loginDate = gLoginDate.isValid() ? gLoginDate : QDate::currentDate();
    m_ctx.viewModesOn = gViewModesOn;
    m_ctx.currencyFormat = gCurrencyFormat;
    ReadVoucherOptions(m_conn, m_ctx);
    if (m_o.hasRight)
        m_ctx.hasRight = m_o.hasRight;
    m_hotKeys = std::make_unique<ModeHotKeys>(m_ctx.viewModesOn, [](int& key, int& shift, const QString& mode) {
        return mdl012::CheckModeHotKey(key, shift, mode, true, 1, true);
    });
    if (m_o.edmode) {
        const QVariant tid =
            m_conn.Scalar(QStringLiteral("SELECT TT_ID FROM Doc_Header WHERE Doc_Id = ?"), {m_o.Doc_id});
        if (tid.isNull()) {
            MsgBox(QStringLiteral("The voucher is no longer there."), vbInformation, kTitle);
            return false;
        }
        m_o.Tid = tid.toInt();
    }
    VoucherType type = LoadVoucherType(m_conn, m_o.Tid, m_o.DocType);
    if (!type.exists) {
        MsgBox(QStringLiteral("The voucher type is no longer there."), vbInformation, kTitle);
        return false;
    }
    m_salestype = m_conn.Scalar(QStringLiteral("SELECT Salestype FROM TTYPES WHERE TT_ID = ?"), {type.tid}).toInt();
    if (m_o.edmode) {
        m_v = vouchers::LoadVoucher(m_conn, m_ctx, type, m_o.Doc_id);
        if (!m_v)
            return false;
    } else {
        m_v = std::make_unique<Voucher>(type);
        const HeaderAccount h = DefaultHeaderAccount(m_conn, type);
        m_v->header.accountId = h.id;
        m_v->header.accountName = h.name;
        m_v->header.series = type.series;
        m_v->header.date = m_ctx.loginDate;
    }
    const bool billNoOn =
        !m_conn.Scalar(QStringLiteral("SELECT Opt_Fld35 FROM Sysprm")).toString().trimmed().isEmpty();
    m_widths = BaseColumnWidths(*m_v, billNoOn);
    m_paramDefs = LoadDocParameters(m_conn, type.tid);
    while (m_v->paramValues.size() < int(m_paramDefs.size()))
        m_v->paramValues << QString();
    NewNavigator();
    BuildUi();
    if (!m_o.edmode)
        NewNumber();
    Bind();
    ShowEditor();
    return true;
}

void frmReceipts::NewNavigator()
{
    m_nav = std::make_unique<LineNavigator>(*m_v, m_widths, m_ctx.currencyFormat);
    m_nav->resolveCode = [this](int row, const QString& code) {
        const LineAccountResult r = ResolveLineAccount(m_conn, *m_v, row, code, m_salestype);
        if (!r.message.isEmpty()) {
            MsgBox(r.message, vbInformation, kTitle);
            m_refused = true; // the box is emptied; no list
            m_nav->SetEditorText(QString());
        }
        if (r.filled)
            ShowLineBalance(m_v->Line(row).accountId);
        return r.filled;
    };
    m_nav->accountList = [this](int row) {
        if (m_refused)
            return;
        m_pendingList = row;
        m_pendingFromCode = m_nav->Col() == m_v->Cols().code;
    };
    m_nav->totals = [this] { ShowTotals(); };
    m_nav->chequeDetails = [this](int row) {
        // The cheque details dialog, when its library has registered it.
        if (!registry::HasService(QStringLiteral("frmBankDet")))
            return;
        ReadHeader();
        TakeCheque(*m_v, row, registry::Call(QStringLiteral("frmBankDet"), ChequeArgs(*m_v, row)).toMap());
    };
}

void frmReceipts::BuildUi()
{
    const VoucherType& t = m_v->Type();
    QString name = m_o.doc_name;
    if (m_o.edmode)
        name = QStringLiteral("Edit - ") + name;
    setWindowTitle(name);
    auto* top = new QVBoxLayout(this);
    m_title = new QLabel(name, this);
    QFont f = m_title->font();
    f.setPointSize(f.pointSize() + 3);
    f.setBold(true);
    m_title->setFont(f);
    top->addWidget(m_title);

    auto* head = new QGridLayout;
    m_series = new QLineEdit(this);
    m_number = new QLineEdit(this);
    m_ext = new QLineEdit(this);
    m_series->setMaximumWidth(80);
    m_number->setMaximumWidth(100);
    m_ext->setMaximumWidth(50);
    m_date = new QDateEdit(this);
    m_date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_date->setCalendarPopup(true);
    if (m_v->Type().seriesType != 1)
        m_series->setReadOnly(true);
    m_accCaption = new QLabel(this);
    if (t.docType == QLatin1String("DN"))
        m_accCaption->setText(QStringLiteral("Debit Account"));
    else if (t.docType == QLatin1String("CN"))
        m_accCaption->setText(QStringLiteral("Credit Account"));
    else
        m_accCaption->setText(t.trmode == 1 ? QStringLiteral("Bank Account") : QStringLiteral("Cash Account"));
    m_account = new QLabel(this);
    m_account->setObjectName(QStringLiteral("TxtAccount"));
    m_account->setFrameShape(QFrame::StyledPanel);
    m_cmdAccount = new QPushButton(QStringLiteral("..."), this);
    m_cmdAccount->setObjectName(QStringLiteral("CmdAccount"));
    m_cmdAccount->setMaximumWidth(30);
    m_cmdAccount->setFocusPolicy(Qt::NoFocus);
    connect(m_cmdAccount, &QPushButton::clicked, this, &frmReceipts::PickHeaderAccount);
    m_balance = new QLabel(this);
    m_balance->setObjectName(QStringLiteral("lblbalance"));
    m_narration = new QLineEdit(this);
    m_narration->setMaxLength(249);
    head->addWidget(new QLabel(QStringLiteral("Voucher No."), this), 0, 0);
    auto* no = new QHBoxLayout;
    no->addWidget(m_series);
    no->addWidget(m_number);
    no->addWidget(m_ext);
    no->addStretch();
    head->addLayout(no, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("Date"), this), 0, 2);
    head->addWidget(m_date, 0, 3);
    head->addWidget(m_accCaption, 1, 0);
    auto* acc = new QHBoxLayout;
    acc->addWidget(m_account, 1);
    acc->addWidget(m_cmdAccount);
    head->addLayout(acc, 1, 1);
    head->addWidget(m_balance, 1, 2, 1, 2);
    head->addWidget(new QLabel(QStringLiteral("Narration"), this), 2, 0);
    head->addWidget(m_narration, 2, 1, 1, 3);
    head->setColumnStretch(1, 1);
    BuildParameters();
    auto* headRow = new QHBoxLayout;
    headRow->addLayout(head, 1);
    headRow->addWidget(m_params);
    top->addLayout(headRow);
    if (t.IsJournal()) {
        m_accCaption->hide();
        m_account->hide();
        m_cmdAccount->hide();
        m_balance->hide();
    }

    m_grid = new QTableView(this);
    const LineColumns& lc = m_v->Cols();
    auto* view = new GridView(LayoutHeaders(t), {lc.amount, lc.discount, lc.netAmount}, m_grid);
    view->setSourceModel(m_v.get());
    m_grid->setModel(view);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->verticalHeader()->setDefaultSectionSize(24);
    m_grid->verticalHeader()->hide();
    for (int c = 0; c < t.ColumnCount(); ++c) {
        m_grid->setColumnHidden(c, m_widths[size_t(c)] == 0);
        m_grid->setColumnWidth(c, m_widths[size_t(c)] / 15);
    }
    m_grid->horizontalHeader()->setSectionResizeMode(m_v->Cols().narration, QHeaderView::Stretch);
    top->addWidget(m_grid, 1);
    m_editor = new QLineEdit(m_grid->viewport());
    m_editor->setFrame(false);
    m_editor->installEventFilter(this);
    connect(m_editor, &QLineEdit::textEdited, this, [this](const QString& s) {
        m_nav->SetEditorText(s);
        m_dirty = true;
        if (m_nav->Editor().text != s)
            m_editor->setText(m_nav->Editor().text); // refused
    });
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex& i) {
        m_nav->MoveTo(i.row() + 1, i.column()); // proxy rows are the model's
        ShowEditor();
    });

    // The totals stand under their columns (PlaceTotals).
    m_foot = new QWidget(this);
    m_foot->setFixedHeight(24);
    m_help = new QLabel(m_foot);
    m_gross = new QLabel(m_foot);
    m_discount = new QLabel(m_foot);
    m_net = new QLabel(m_foot);
    m_net->setObjectName(QStringLiteral("lbltotal"));
    for (QLabel* l : {m_gross, m_discount, m_net}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont bf = l->font();
        bf.setBold(true);
        l->setFont(bf);
    }
    if (!m_v->lineDiscountOn && !t.IsJournal()) {
        m_gross->hide();
        m_discount->hide();
    }
    top->addWidget(m_foot);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, &frmReceipts::PlaceTotals);
    connect(m_grid->horizontalHeader(), &QHeaderView::geometriesChanged, this, &frmReceipts::PlaceTotals);
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &frmReceipts::PlaceTotals);
    auto* lineBal = new QHBoxLayout;
    lineBal->addWidget(new QLabel(QStringLiteral("Account Balance"), this));
    m_lineBalance = new QLabel(this);
    m_lineBalance->setObjectName(QStringLiteral("LblAccbal"));
    m_lineBalance->setMinimumWidth(160);
    lineBal->addWidget(m_lineBalance);
    lineBal->addStretch();
    top->addLayout(lineBal);
    auto* buttons = new QHBoxLayout;
    m_save = new QPushButton(QStringLiteral("&Save"), this);
    m_savePrint = new QPushButton(QStringLiteral("Save && &Print"), this);
    m_close = new QPushButton(QStringLiteral("&Close"), this);
    m_cmdNarration = new QPushButton(QStringLiteral("&Narrations (F4)"), this);
    m_cmdNarration->setFocusPolicy(Qt::NoFocus);
    // The standard narration list comes with its own library.
    m_cmdNarration->setEnabled(registry::HasService(QStringLiteral("frmselnartion")));
    connect(m_cmdNarration, &QPushButton::clicked, this, [this] { OpenNarrationList(m_nav->Row()); });
    buttons->addWidget(m_cmdNarration);
    buttons->addStretch();
    for (QPushButton* b : {m_save, m_savePrint, m_close})
        buttons->addWidget(b);
    top->addLayout(buttons);
    connect(m_save, &QPushButton::clicked, this, [this] { Save(false); });
    connect(m_savePrint, &QPushButton::clicked, this, [this] { Save(true); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // The buttons follow the right the save checks again.
    const bool right = HasVoucherRight(m_ctx, m_o.edmode);
    m_save->setVisible(right && !m_o.ReadOnlyDocument);
    m_savePrint->setVisible(right && !m_o.ReadOnlyDocument);

    connect(m_ext, &QLineEdit::textEdited, this, [this](const QString& s) {
        QString out;
        for (QChar ch : s)
            if (auto k = ExtensionKey(ch); k && *k != QLatin1Char('\b'))
                out += *k;
        if (out != s)
            m_ext->setText(out);
    });
    connect(m_date, &QDateEdit::dateChanged, this, [this] { ShowHeaderBalance(); });
    connect(m_series, &QLineEdit::editingFinished, this, [this] {
        if (m_series->text().trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Voucher Series should not be empty.."), vbCritical, kTitle);
            m_series->setFocus();
        }
        m_number->setText(QString::number(SeriesBoxNumber(m_conn, *m_v, m_series->text())));
    });
}

void frmReceipts::Bind()
{
    const VoucherHeader& h = m_v->header;
    m_series->setText(h.series);
    m_number->setText(h.number);
    m_ext->setText(h.extn);
    m_date->setDate(h.date.isValid() ? h.date : QDate::currentDate());
    m_account->setText(h.accountName);
    m_narration->setText(h.narration);
    m_fillingParams = true;
    for (int r = 0; r < int(m_paramDefs.size()); ++r) {
        QTableWidgetItem* it = m_params->item(r, 1);
        const QString value = m_v->paramValues.value(r);
        if (m_paramDefs[size_t(r)].kind == 2)
            it->setCheckState(value == QLatin1String("True") ? Qt::Checked : Qt::Unchecked);
        it->setText(value);
    }
    m_fillingParams = false;
    ShowTotals();
    ShowHeaderBalance();
}

void frmReceipts::ReadHeader()
{
    VoucherHeader& h = m_v->header;
    h.series = m_series->text();
    h.number = m_number->text();
    h.extn = m_ext->text();
    h.date = m_date->date();
    h.narration = m_narration->text();
}

void frmReceipts::NewNumber()
{
    const NumberProposal p = GetNextVoucherNo(m_conn, *m_v, QString(), true);
    if (p.changed) {
        m_v->header.series = p.series;
        m_v->header.number = QString::number(p.number);
    }
}

QString frmReceipts::NumberText() const { return m_number->text(); }

void frmReceipts::ShowTotals()
{
    const VoucherTotals t =
        m_v->Type().IsJournal() ? m_v->ShowVoucherTotal(m_ctx.currencyFormat) : m_v->CalcVoucherTotal();
    m_gross->setText(t.gross);
    m_discount->setText(t.discount);
    m_net->setText(t.net);
}

void frmReceipts::ShowEditor()
{
    const CellEditor& e = m_nav->Editor();
    m_help->setText(e.help);
    if (e.kind == EditorKind::None) {
        m_editor->hide();
        return;
    }
    const QModelIndex i = m_grid->model()->index(m_nav->Row() - 1, m_nav->Col());
    m_grid->setCurrentIndex(i);
    m_grid->scrollTo(i);
    m_editor->setGeometry(m_grid->visualRect(i));
    m_editor->setReadOnly(e.locked);
    m_editor->setMaxLength(e.maxLength > 0 ? e.maxLength : 32767);
    m_editor->setAlignment(e.kind == EditorKind::Line ? Qt::AlignLeft : Qt::AlignRight);
    m_editor->setText(e.text);
    m_editor->selectAll();
    m_editor->show();
    m_editor->setFocus();
}

bool frmReceipts::HandleKey(QKeyEvent* e)
{
    const QString mode = m_v->header.viewMode;
    const QString now =
        m_hotKeys->Key(mdl012::KeyCodeOf(e->key()), mdl012::ShiftCodeOf(int(e->modifiers())), mode);
    if (now != mode) {
        m_v->header.viewMode = now;
        if (now == QLatin1String("0") && !m_o.edmode) {
            // The separate series numbers on its own.
            const NumberProposal p = GetNextVoucherNo(m_conn, *m_v, m_v->Type().ztseries, false);
            if (p.changed) {
                m_series->setText(p.series);
                m_number->setText(QString::number(p.number));
            }
        }
        ShowHeaderBalance();
        return true;
    }
    switch (e->key()) {
    case Qt::Key_F3:
        if (m_save->isVisible() && m_save->isEnabled())
            Save(false);
        return true;
    case Qt::Key_F10:
        if (m_savePrint->isVisible() && m_savePrint->isEnabled())
            Save(true);
        return true;
    case Qt::Key_F9:
        ChildCommand(childcmd::DeleteRow, {});
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return false;
    }
}

bool frmReceipts::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_editor && e->type() == QEvent::MouseButtonDblClick) {
        // A double-click opens the list of the column: accounts, narrations.
        const LineColumns& c = m_v->Cols();
        m_nav->SetEditorText(m_editor->text());
        if (m_nav->Col() == c.account)
            OpenAccountList(m_nav->Row(), false);
        else if (m_nav->Col() == c.narration)
            OpenNarrationList(m_nav->Row());
        return m_nav->Col() == c.account || m_nav->Col() == c.narration;
    }
    if (o == m_editor && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (HandleKey(k) || EditorKey(k))
            return true;
        NavKey key;
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            key = (k->modifiers() & Qt::ShiftModifier) ? NavKey::ShiftEnter : NavKey::Enter;
            break;
        case Qt::Key_Left: key = NavKey::Left; break;
        case Qt::Key_Right: key = NavKey::Right; break;
        case Qt::Key_Up: key = NavKey::Up; break;
        case Qt::Key_Down: key = NavKey::Down; break;
        default: return false;
        }
        const int caret = m_editor->hasSelectedText() && key == NavKey::Right ? int(m_editor->text().size())
                          : m_editor->hasSelectedText()                       ? 0
                                                                              : m_editor->cursorPosition();
        m_refused = false;
        const bool moved = m_nav->Key(key, caret);
        if (m_refused) {
            m_refused = false;
            m_editor->clear();
        }
        if (moved)
            ShowEditor();
        RunPendingList();
        if (moved)
            return true;
        return key == NavKey::Enter || key == NavKey::ShiftEnter || key == NavKey::Up || key == NavKey::Down;
    }
    return QWidget::eventFilter(o, e);
}

bool frmReceipts::EditorKey(QKeyEvent* e)
{
    const LineColumns& c = m_v->Cols();
    const int col = m_nav->Col();
    const int row = m_nav->Row();
    const EditorKind kind = m_nav->Editor().kind;
    switch (e->key()) {
    case Qt::Key_F2:
        if (kind == EditorKind::Line && (col == c.code || col == c.account)) {
            m_nav->SetEditorText(m_editor->text());
            OpenAccountList(row, col == c.code);
            return true;
        }
        return false;
    case Qt::Key_F4:
        if (kind == EditorKind::Line && col == c.narration) {
            m_nav->SetEditorText(m_editor->text());
            OpenNarrationList(row);
            return true;
        }
        return false;
    case Qt::Key_F5:
        if (kind == EditorKind::Amount) {
            OpenAnalysis(row);
            return true;
        }
        return false;
    default:
        break;
    }
    // A character in the account column of a line without an account opens
    // the list (the box is locked there).
    if (kind == EditorKind::Line && col == c.account && m_v->Line(row).accountId <= 0 && !e->text().isEmpty() &&
        e->text().at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        OpenAccountList(row, false);
        return true;
    }
    return false;
}

void frmReceipts::RunPendingList()
{
    if (m_pendingList <= 0)
        return;
    const int row = m_pendingList;
    m_pendingList = 0;
    OpenAccountList(row, m_pendingFromCode);
}

QString frmReceipts::Modes() const { return m_ctx.viewModesOn ? m_v->header.viewMode : QString(); }

void frmReceipts::OpenAccountList(int row, bool fromCode)
{
    const int header = m_v->header.accountId;
    try {
        if (!m_lineList || m_lineListFor != header) {
            auto list = std::make_unique<SelectAcnt_SSF>(this);
            list->FormHide = true;
            list->WithBal = true;
            list->AccountOnly = false;
            list->Acttinno = true;
            if (!list->FillGrid(LineAccountListQuery(m_conn, m_v->Type(), header, m_salestype, Modes())))
                return;
            m_lineList = std::move(list);
            m_lineListFor = header;
        }
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbInformation, kTitle);
        return;
    }
    gSelectedId = m_v->Line(row).accountId;
    const QString preset = m_nav->Row() == row ? m_nav->Editor().text : QString();
    (fromCode ? m_lineList->Txt_Code : m_lineList->Txt_Name)->setText(preset);
    const lists::PickResult r = m_lineList->Pick();
    const bool filled = ApplyLinePick(m_conn, *m_v, row, r);
    ShowLineBalance(m_v->Line(row).accountId);
    if (filled) {
        m_dirty = true;
        m_nav->Refresh();
        m_nav->MoveTo(row, m_v->Cols().amount);
    }
    ShowEditor();
}

void frmReceipts::OpenNarrationList(int row)
{
    // The standard narration list: the narration in, the chosen one (and
    // the account it belongs to) back; empty when cancelled.
    if (!registry::HasService(QStringLiteral("frmselnartion")))
        return;
    const QVariantMap out =
        registry::Call(QStringLiteral("frmselnartion"),
                       {{QStringLiteral("NarrationText"), m_v->Text(row, m_v->Cols().narration)},
                        {QStringLiteral("Current"), m_nav->Row() == row ? m_nav->Editor().text : QString()}})
            .toMap();
    lists::PickResult acc;
    acc.id = out.value(QStringLiteral("SelectedId")).toInt();
    acc.chosen = acc.id > 0;
    acc.code = out.value(QStringLiteral("SelectedCode")).toString();
    acc.name = out.value(QStringLiteral("SelectedName")).toString();
    if (m_nav->Row() == row)
        m_nav->CommitEditor();
    if (ApplyNarrationPick(m_conn, *m_v, row, m_salestype, out.value(QStringLiteral("NarrationText")).toString(), acc))
        m_dirty = true;
    m_nav->MoveTo(row, m_v->Cols().narration);
    ShowEditor();
}

void frmReceipts::PickHeaderAccount()
{
    SelectAcnt_SSF list(this);
    list.AccountOnly = false;
    list.FormHide = true;
    gSelectedId = std::max(0, m_v->header.accountId);
    try {
        if (!list.FillGrid(HeaderAccountListQuery(*m_v)))
            return;
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbInformation, kTitle);
        return;
    }
    // A cancelled pick leaves the header account as it was.
    if (!ApplyHeaderPick(*m_v, list.Pick()))
        return;
    m_account->setText(m_v->header.accountName);
    m_dirty = true;
    ShowHeaderBalance();
    ShowEditor();
}

void frmReceipts::OpenAnalysis(int row)
{
    const int acc = m_v->Line(row).accountId;
    if (acc < 2 || !registry::HasService(QStringLiteral("frmapmvalues")))
        return;
    const int at = m_nav->Col();
    m_nav->CommitEditor();
    const int col = m_v->Type().AnalysisColumn();
    const QVariant out = registry::Call(QStringLiteral("frmapmvalues"),
                                        {{QStringLiteral("AccNo"), acc},
                                         {QStringLiteral("AccName"), m_v->Text(row, m_v->Cols().account)},
                                         {QStringLiteral("Amount"), m_v->Num(row, m_v->Cols().amount)},
                                         {QStringLiteral("Values"), m_v->Text(row, col)}});
    if (out.isValid() && out.toString() != m_v->Text(row, col)) {
        m_v->SetText(row, col, out.toString());
        m_dirty = true;
    }
    m_nav->MoveTo(row, at);
    ShowEditor();
}

void frmReceipts::ShowHeaderBalance()
{
    if (m_v->Type().IsJournal() || m_v->header.accountId <= 0) {
        m_balance->clear();
        return;
    }
    try {
        const Balance b = FormatBalance(
            HeaderAccountBalance(m_conn, m_v->header.accountId, m_date->date(), Modes()), m_ctx.currencyFormat);
        m_balance->setText(b.text + QLatin1Char(' ') + b.side);
    } catch (const db::DbError& e) {
        m_balance->setText(QStringLiteral("0.00"));
        MsgBox(e.Description(), vbInformation, QStringLiteral("GetAccountBal"));
    }
}

void frmReceipts::ShowLineBalance(int accountId)
{
    if (accountId <= 0) {
        m_lineBalance->clear();
        return;
    }
    try {
        m_lineBalance->setText(LineBalanceText(
            LineAccountBalance(m_conn, accountId, m_date->date(), Modes(), 0), m_ctx.currencyFormat));
    } catch (const db::DbError& e) {
        m_lineBalance->setText(QStringLiteral("0.00"));
        MsgBox(e.Description(), vbInformation, QStringLiteral("GetAccountBal"));
    }
}

void frmReceipts::BuildParameters()
{
    m_params = new QTableWidget(int(m_paramDefs.size()), 2, this);
    m_params->setObjectName(QStringLiteral("grdparam"));
    m_params->horizontalHeader()->hide();
    m_params->verticalHeader()->hide();
    m_params->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_params->setColumnWidth(0, 120);
    m_params->setFixedWidth(300);
    m_params->setMaximumHeight(110);
    for (int r = 0; r < int(m_paramDefs.size()); ++r) {
        auto* name = new QTableWidgetItem(m_paramDefs[size_t(r)].name);
        name->setFlags(Qt::ItemIsEnabled);
        m_params->setItem(r, 0, name);
        auto* value = new QTableWidgetItem;
        if (m_paramDefs[size_t(r)].kind == 2) {
            value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            value->setCheckState(Qt::Unchecked);
        }
        if (m_paramDefs[size_t(r)].kind == 0)
            value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_params->setItem(r, 1, value);
    }
    m_params->setItemDelegateForColumn(
        1, new ParamDelegate([this](int row) { return m_paramDefs[size_t(row)].kind; }, m_params));
    m_params->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_params->setVisible(!m_paramDefs.empty());
    connect(m_params, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (!m_fillingParams && it->column() == 1)
            ParameterEdited(it->row());
    });
}

void frmReceipts::ParameterEdited(int row)
{
    QTableWidgetItem* it = m_params->item(row, 1);
    QString text;
    switch (m_paramDefs[size_t(row)].kind) {
    case 0: text = ParamNumberText(ParamNumberValue(it->text()), m_ctx.currencyFormat); break;
    case 1: text = it->text().left(255); break;
    case 2: text = ParamLogicalText(it->checkState() == Qt::Checked); break;
    default: text = ParamDateText(CellDate(it->text())); break;
    }
    m_fillingParams = true;
    it->setText(text);
    m_fillingParams = false;
    m_v->paramValues[row] = text;
    m_dirty = true;
}

void frmReceipts::PlaceTotals()
{
    if (!m_foot)
        return;
    const LineColumns& c = m_v->Cols();
    const int left = m_grid->viewport()->mapTo(this, QPoint(0, 0)).x() - m_foot->x();
    int helpRight = m_foot->width();
    auto place = [&](QLabel* l, int col) {
        if (l->isHidden() && l != m_net)
            return;
        if (m_grid->isColumnHidden(col)) {
            l->setGeometry(0, 0, 0, 0);
            return;
        }
        const int x = left + m_grid->columnViewportPosition(col);
        l->setGeometry(x, 0, m_grid->columnWidth(col) - 4, m_foot->height());
        helpRight = std::min(helpRight, x);
    };
    if (m_v->Type().IsJournal()) {
        place(m_gross, c.amount);
        place(m_discount, c.discount);
        place(m_net, c.netAmount);
    } else {
        if (!m_gross->isHidden()) {
            place(m_gross, c.amount);
            place(m_discount, c.discount);
        }
        place(m_net, c.netAmount);
    }
    m_help->setGeometry(0, 0, std::max(0, helpRight - 8), m_foot->height());
}

void frmReceipts::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    PlaceTotals();
}

void frmReceipts::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    PlaceTotals();
}

void frmReceipts::keyPressEvent(QKeyEvent* e)
{
    if (!HandleKey(e))
        QWidget::keyPressEvent(e);
}

bool frmReceipts::Save(bool print)
{
    m_nav->CommitEditor();
    ReadHeader();
    const VoucherSaveResult r =
        SaveVoucher(m_conn, m_ctx, *m_v, print ? SaveCommand::SaveAndPrint : SaveCommand::Save);
    if (!r.saved) {
        m_nav->MoveTo(std::max(1, r.row), 1);
        ShowEditor();
        return false;
    }
    m_dirty = false;
    if (registry::HasService(QStringLiteral("GetBilltoBillAdj")))
        registry::Call(QStringLiteral("GetBilltoBillAdj"), {{QStringLiteral("DocId"), r.docId}});
    if (print) {
        if (registry::HasService(QStringLiteral("Previewvouchers")))
            registry::Call(QStringLiteral("Previewvouchers"), {{QStringLiteral("DocId"), r.docId}});
        else
            MsgBox(QStringLiteral("The voucher is saved. Printing of vouchers is not available yet."),
                        vbInformation, kTitle);
    }
    if (m_o.edmode) {
        close();
        return true;
    }
    m_v->ClearEntry();
    NewNumber();
    Bind();
    NewNavigator();
    ShowEditor();
    return true;
}

bool frmReceipts::ChildCommand(const QString& name, const QVariantList& args)
{
    if (name == childcmd::InsertRow) {
        m_nav->CommitEditor();
        m_v->InsertRow(m_nav->Row(), args.value(0).toBool());
        m_nav->MoveTo(m_nav->Row(), 1);
    } else if (name == childcmd::DeleteRow) {
        m_nav->CommitEditor();
        m_v->DeleteRow(m_nav->Row());
        ShowTotals();
        m_nav->MoveTo(std::min(m_nav->Row(), m_v->GetLastLineRow() + 1), 1);
    } else {
        return false;
    }
    m_dirty = true;
    ShowEditor();
    return true;
}

void frmReceipts::closeEvent(QCloseEvent* e)
{
    if (m_dirty && m_v && m_v->GetLastLineRow() > 0 &&
        MsgBox(QStringLiteral("Close the voucher without saving it?"), vbYesNo | vbQuestion,
                    kTitle) != vbYes) {
        e->ignore();
        return;
    }
    e->accept();
}
