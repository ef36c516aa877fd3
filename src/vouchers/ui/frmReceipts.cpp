#include "vouchers/ui/frmReceipts.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"
#include "vouchers/VoucherEntry.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
        if (!r.message.isEmpty())
            MsgBox(r.message, vbInformation, kTitle);
        return r.filled;
    };
    m_nav->totals = [this] { ShowTotals(); };
    m_nav->chequeDetails = [this](int row) {
        // The cheque details dialog, when its library has registered it.
        if (!registry::HasService(QStringLiteral("frmBankDet")))
            return;
        QVariantMap a{{QStringLiteral("Mode"), m_v->Type().dbsave},
                      {QStringLiteral("Rec_Pay"), m_v->Type().docType == QLatin1String("R")},
                      {QStringLiteral("BillDate"), m_v->header.date}};
        for (int c = vcol::ChqType; c <= vcol::HrDate; ++c)
            a.insert(QString::number(c), m_v->Text(row, c));
        const QVariantMap out = registry::Call(QStringLiteral("frmBankDet"), a).toMap();
        for (int c = vcol::ChqType; c <= vcol::HrDate; ++c)
            if (out.contains(QString::number(c)))
                m_v->SetText(row, c, out.value(QString::number(c)).toString());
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
    m_account->setFrameShape(QFrame::StyledPanel);
    m_balance = new QLabel(this);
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
    head->addWidget(m_account, 1, 1);
    head->addWidget(m_balance, 1, 2, 1, 2);
    head->addWidget(new QLabel(QStringLiteral("Narration"), this), 2, 0);
    head->addWidget(m_narration, 2, 1, 1, 3);
    head->setColumnStretch(1, 1);
    top->addLayout(head);
    if (t.IsJournal()) {
        m_accCaption->hide();
        m_account->hide();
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

    auto* foot = new QHBoxLayout;
    m_help = new QLabel(this);
    m_gross = new QLabel(this);
    m_discount = new QLabel(this);
    m_net = new QLabel(this);
    foot->addWidget(m_help, 1);
    for (QLabel* l : {m_gross, m_discount, m_net}) {
        l->setMinimumWidth(110);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        foot->addWidget(l);
    }
    if (!m_v->lineDiscountOn && !t.IsJournal()) {
        m_gross->hide();
        m_discount->hide();
    }
    top->addLayout(foot);
    auto* buttons = new QHBoxLayout;
    m_save = new QPushButton(QStringLiteral("&Save"), this);
    m_savePrint = new QPushButton(QStringLiteral("Save && &Print"), this);
    m_close = new QPushButton(QStringLiteral("&Close"), this);
    buttons->addStretch();
    for (QPushButton* b : {m_save, m_savePrint, m_close})
        buttons->addWidget(b);
    top->addLayout(buttons);
    connect(m_save, &QPushButton::clicked, this, [this] { Save(false); });
    connect(m_savePrint, &QPushButton::clicked, this, [this] { Save(true); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // The buttons follow the right the save checks again.
    const bool right = m_ctx.hasRight ? m_ctx.hasRight(m_o.edmode) : true;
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
    ShowTotals();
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
    if (o == m_editor && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (HandleKey(k))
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
        if (m_nav->Key(key, caret)) {
            ShowEditor();
            return true;
        }
        return key == NavKey::Enter || key == NavKey::ShiftEnter || key == NavKey::Up || key == NavKey::Down;
    }
    return QWidget::eventFilter(o, e);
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
