#include "masters/ui/SelectItem_SSF.h"

#include "session/company/CompanyOptions.h"
#include "session/login/LoginOptions.h"
#include "shared/general/SessionHooks.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"
#include "shared/general/WindowRegistry.h"
#include "shared/lists/ui/PickListModel.h"
#include "shared/lists/ui/PickListView.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using mdlGeneral::NullToNum;

namespace {
// The window's client area in twips, as designed.
constexpr int kWidthTwips = 8580;
constexpr int kHeightTwips = 6225;
const QString kHeader = QStringLiteral("|<Code|<Item Name||>Stock|<Pack|<RackNo|||||||||>SRate|>MRP|>Stock ");
const QString kLoadHeader = QStringLiteral("Item_Id|Code|Name       |Group| Stock|Pack|||||||||>SRate|>MRP|>Stock");

using picklistview::TwipsPerPixel;

bool SizesOn()
{
    return gSizeColumnOn.trimmed() == QLatin1String("1");
}
} // namespace

SelectItem_SSF::SelectItem_SSF(QWidget* parent)
    : PickListDialog(parent, QStringLiteral("SelectItem_SSF"), QStringLiteral("Select Item"),
                     QStringLiteral("Total No. Of Records : "))
{
    Command2 = m_okButton;
    Command1 = m_cancelButton;
    auto* label1 = new QLabel(QStringLiteral("C&ode"), this);
    auto* label2 = new QLabel(QStringLiteral("&Name"), this);
    Txt_Code->setMaxLength(50);
    Txt_Name->setMaxLength(40);
    label1->setBuddy(Txt_Code);
    label2->setBuddy(Txt_Name);
    QFont bold = Lbl_Records->font();
    bold.setBold(true);
    Lbl_Records->setFont(bold);
    Lbl_Records->setStyleSheet(QStringLiteral("color: #C00000;"));

    FG_List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* row1 = new QHBoxLayout;
    row1->addWidget(label1);
    row1->addWidget(Txt_Code, 3);
    row1->addSpacing(12);
    row1->addWidget(Lbl_Records, 4);
    auto* row2 = new QHBoxLayout;
    row2->addWidget(label2);
    row2->addWidget(Txt_Name, 1);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setStyleSheet(QStringLiteral("#Frame1 { background: #C4BAFA; }"));
    auto* buttons = new QHBoxLayout(frame);
    buttons->setContentsMargins(6, 4, 6, 4);
    buttons->addStretch(1);
    for (QPushButton* b : {Command2, Command1, Cmd_Refresh, Cmd_Help})
        buttons->addWidget(b);
    buttons->addStretch(0);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 6, 0, 0);
    v->setSpacing(4);
    auto* boxes = new QVBoxLayout;
    boxes->setContentsMargins(6, 0, 6, 0);
    boxes->addLayout(row1);
    boxes->addLayout(row2);
    v->addLayout(boxes);
    v->addWidget(FG_List, 1);
    v->addWidget(frame);

    const double tpp = TwipsPerPixel(this);
    setFixedSize(int(kWidthTwips / tpp), int(kHeightTwips / tpp));

    connect(Txt_Code, &QLineEdit::textChanged, this, [this] { TextTyped(Txt_Code); });
    connect(Txt_Name, &QLineEdit::textChanged, this, [this] { TextTyped(Txt_Name); });
    connect(FG_List, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (!i.isValid())
            return;
        RowToBoxes(i.row());
        SetCurrent(i.row(), true);
    });
    connect(FG_List, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            ChooseRow();
    });
    connect(FG_List->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& cur) {
                if (FG_List->hasFocus() && cur.isValid())
                    RowToBoxes(cur.row());
            });
    connect(Command2, &QPushButton::clicked, this, &SelectItem_SSF::ChooseRow);
    connect(Command1, &QPushButton::clicked, this, &SelectItem_SSF::Cancel);
    connect(Cmd_Refresh, &QPushButton::clicked, this, &SelectItem_SSF::Refresh);
    // The Help button has no action.

    picklistview::WatchKeys(this, Txt_Code, Txt_Name);
    setStyleSheet(styleSheet() + QStringLiteral(" SelectItem_SSF { background: #DEE4FE; }"));

    m_model->SetHeader(kLoadHeader);
    try {
        if (gCompanyConn)
            NameOrCode = gCompanyConn->Scalar(QStringLiteral("SELECT Item_codeOrder FROM Sysprm")).toInt() != 0;
    } catch (const db::DbError&) {
    }
}

SelectItem_SSF::~SelectItem_SSF() = default;

// ----------------------------------------------------------------- fill

void SelectItem_SSF::FillGrid(const QString& sql, const QVariantList& params)
{
    m_sql = sql;
    m_params = params;
    Run({sql, params});
}

void SelectItem_SSF::Run(const lists::Statement& st)
{
    if (!gCompanyConn)
        return;
    m_busy = true;
    try {
        db::Recordset rs = gCompanyConn->OpenRecordset(st.sql, st.params);
        m_model->Load(rs);
    } catch (const db::DbError&) {
        m_model->Clear(); // a failing fill shows an empty list
    }
    m_model->SetHeader(kHeader);
    BuildIndexes();
    CallResize();
    const int rows = m_model->rowCount();
    if (gSelectedIcId != 0) {
        for (int r = 0; r < rows; ++r) {
            bool ok = false;
            const double id = m_model->Value(r, 0).toDouble(&ok);
            if (ok && qint64(id) == gSelectedIcId) {
                SetCurrent(r, true, true);
                WriteBox(Txt_Code, m_model->Text(r, 1));
                WriteBox(Txt_Name, m_model->Text(r, 2));
                break;
            }
        }
    } else if (rows > 0) {
        SetCurrent(0, true);
    }
    Lbl_Records->setText(QStringLiteral("Total No. Of Records : %1").arg(rows));
    m_busy = false;
}

void SelectItem_SSF::BuildIndexes()
{
    QStringList codes, names;
    const int rows = m_model->rowCount();
    codes.reserve(rows);
    names.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        codes << m_model->Text(r, 1);
        names << m_model->Text(r, 2);
    }
    m_codes.Build(codes);
    m_names.Build(names);
}

void SelectItem_SSF::Filternames(const QString& text, int box)
{
    if (text.isEmpty())
        gSelectedIcId = 0; // the preselection is dropped
    Run(masters::ItemRequery(m_sql, m_params, text));
    (box == 1 ? Txt_Name : Txt_Code)->setFocus();
}

void SelectItem_SSF::Refresh()
{
    Run({m_sql, m_params});
    Txt_Name->setFocus();
}

// ------------------------------------------------------------ selection

void SelectItem_SSF::SetCurrent(int row, bool select, bool toTop)
{
    picklistview::SetCurrent(FG_List, row, 1, select, toTop);
}

void SelectItem_SSF::RowToBoxes(int row)
{
    WriteBox(Txt_Code, m_model->Text(row, 1));
    WriteBox(Txt_Name, m_model->Text(row, 2));
}

void SelectItem_SSF::WriteBox(QLineEdit* box, const QString& text)
{
    const bool was = m_busy;
    m_busy = true; // the dialog's own write starts no search
    box->setText(text);
    m_busy = was;
}

// --------------------------------------------------------------- typing

void SelectItem_SSF::TextTyped(QLineEdit* box)
{
    if (m_busy)
        return;
    if (sessionhooks::ItemSearchByCode() != 0)
        Filternames(box->text(), box == Txt_Code ? 0 : 1);
    else
        Jump(box);
}

void SelectItem_SSF::Jump(QLineEdit* box)
{
    const bool fromCode = box == Txt_Code;
    const masters::JumpIndex& index = fromCode ? m_codes : m_names;
    const QString typed = box->text();
    const int r = index.Find(typed);
    if (r < 0)
        return; // nothing matches: the current row stays
    SetCurrent(r, true, true);
    WriteBox(fromCode ? Txt_Name : Txt_Code, index.IsWhole(r, typed) ? m_model->Text(r, fromCode ? 2 : 1) : QString());
}

// ------------------------------------------------------- choose, cancel

void SelectItem_SSF::ChooseRow()
{
    const int r = CurrentRow();
    if (r < 0 || m_model->Text(r, 0).isEmpty() || !CurrentRowSelected())
        return;
    qint64 id = qint64(mdlGeneral::Round(NullToNum(m_model->Value(r, 0)), 0));
    if (SizesOn() && InvoiceEntry && gCompanyConn) {
        try {
            id = masters::FirstIcIdOfItem(*gCompanyConn, id);
        } catch (const db::DbError&) {
            id = 0;
        }
    }
    gSelectedIcId = int(id);
    gSelectedItemCode = m_model->Text(r, 1);
    gSelectedItemName = m_model->Text(r, 2);
    if (!SizesOn() && m_model->columnCount() > 9) {
        gGrpWsDiscount = NullToNum(m_model->Value(r, 9));
        gGrpRsDiscount = NullToNum(m_model->Value(r, 10));
        gItmWsDiscount = NullToNum(m_model->Value(r, 11));
        gItmRsDiscount = NullToNum(m_model->Value(r, 12));
    }
    m_choice = {id, gSelectedItemCode, gSelectedItemName};
    Close(QDialog::Accepted);
}

void SelectItem_SSF::Cancel()
{
    gSelectedIcId = 0;
    gSelectedItemCode.clear();
    gSelectedItemName.clear();
    m_choice = {};
    Close(QDialog::Rejected);
}

void SelectItem_SSF::reject()
{
    Cancel(); // Esc and the close box
}

void SelectItem_SSF::Close(int result)
{
    if (!FrmHide)
        m_model->Clear();
    QDialog::done(result);
}

// --------------------------------------------------------------- layout

void SelectItem_SSF::CallResize()
{
    const double tpp = TwipsPerPixel(this);
    const int rows = m_model->rowCount();
    const bool lastVisible = rows == 0 || FG_List->rowViewportPosition(rows - 1) >= 0
        && FG_List->rowViewportPosition(rows - 1) + FG_List->rowHeight(rows - 1) <= FG_List->viewport()->height();
    const int U = int(width() * tpp) - (lastVisible ? 75 : 320);
    const QList<int> widths = masters::ItemPickColumnWidths(U, StockCol, PackCol, SRateCol, gItemListRackNo,
                                                            m_model->columnCount());
    picklistview::ApplyColumnWidths(FG_List, widths, tpp);
}

void SelectItem_SSF::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    CallResize();
}

void SelectItem_SSF::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    if (!visible)
        return;
    bool codeFirst = false;
    try {
        if (gCompanyConn)
            codeFirst = gCompanyConn->Scalar(QStringLiteral("SELECT Item_codeOrder FROM Sysprm")).toInt() != 0;
    } catch (const db::DbError&) {
    }
    picklistview::FocusBox(codeFirst ? Txt_Code : Txt_Name);
    CallResize();
}

// ----------------------------------------------------------------- keys

bool SelectItem_SSF::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (watched == Command1 || watched == Cmd_Refresh || watched == Cmd_Help)
                break; // the focused button takes Enter
            ChooseRow();
            return true;
        case Qt::Key_Escape:
            Cancel();
            return true;
        case Qt::Key_F5:
            Refresh();
            return true;
        case Qt::Key_F2:
        case Qt::Key_F3: {
            // Sorts by code (F2) or name (F3); the current row stays chosen.
            const int r = CurrentRow();
            const QString id = r >= 0 ? m_model->Text(r, 0) : QString();
            m_model->SortBy(k->key() == Qt::Key_F2 ? 1 : 2);
            BuildIndexes();
            int at = 0;
            for (int i = 0; i < m_model->rowCount() && !id.isEmpty(); ++i)
                if (m_model->Text(i, 0) == id) {
                    at = i;
                    break;
                }
            SetCurrent(at, true);
            return true;
        }
        case Qt::Key_Down:
            if (watched == Txt_Code || watched == Txt_Name) {
                FG_List->setFocus(Qt::OtherFocusReason);
                return true;
            }
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::FocusIn) {
        if (watched == Txt_Code || watched == Txt_Name) {
            auto* box = static_cast<QLineEdit*>(watched);
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        } else if (watched == FG_List && CurrentRow() >= 0) {
            SetCurrent(CurrentRow(), true);
        }
    }
    return QDialog::eventFilter(watched, event);
}

namespace masters {
void RegisterItemPickList()
{
    registry::RegisterFactory(kItemPickListName, [](QWidget* parent) { return new SelectItem_SSF(parent); });
}
} // namespace masters
