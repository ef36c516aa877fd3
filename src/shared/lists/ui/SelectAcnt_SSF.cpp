#include "shared/lists/ui/SelectAcnt_SSF.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/SessionHooks.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"
#include "shared/lists/ui/PickListModel.h"
#include "shared/lists/ui/PickListView.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using mdlGeneral::NullToNum;
using mdlGeneral::NullToStr;

namespace {
// The window's client area in twips (1/1440 inch); TwipsPerPixel turns it
// into pixels for the screen in use.
constexpr int kWidthTwips = 6645;
constexpr int kHeightTwips = 5265;

using picklistview::TwipsPerPixel;
} // namespace

SelectAcnt_SSF::SelectAcnt_SSF(QWidget* parent)
    : PickListDialog(parent, QStringLiteral("SelectAcnt_SSF"), QStringLiteral("Select Account"),
                     QStringLiteral("Accounts : "))
{
    Cmd_OK = m_okButton;
    Cmd_Cancel = m_cancelButton;
    Label1 = new QLabel(QStringLiteral("Code"), this);
    Label2 = new QLabel(QStringLiteral("Name"), this);
    Label1->setBuddy(Txt_Code);
    Label2->setBuddy(Txt_Name);

    FG_List->setAlternatingRowColors(true);
    FG_List->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    LblPhone = new QLabel(QStringLiteral("."), this);
    lblarea = new QLabel(QStringLiteral("."), this);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addWidget(Txt_Code, 1);
    top->addSpacing(8);
    top->addWidget(Label2);
    top->addWidget(Txt_Name, 3);
    auto* details = new QHBoxLayout;
    details->addWidget(lblarea, 1);
    details->addWidget(Lbl_Records);
    Lbl_Records->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Cmd_Help);
    buttons->addWidget(Cmd_Refresh);
    buttons->addStretch(1);
    buttons->addWidget(Cmd_OK);
    buttons->addWidget(Cmd_Cancel);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(4);
    v->addLayout(top);
    v->addWidget(FG_List, 1);
    v->addWidget(LblPhone);
    v->addLayout(details);
    v->addWidget(line);
    v->addLayout(buttons);

    const double tpp = TwipsPerPixel(this);
    setFixedSize(int(kWidthTwips / tpp), int(kHeightTwips / tpp));

    connect(Txt_Code, &QLineEdit::textChanged, this, [this] { TextTyped(Txt_Code); });
    connect(Txt_Name, &QLineEdit::textChanged, this, [this] { TextTyped(Txt_Name); });
    connect(FG_List, &QTableView::clicked, this, &SelectAcnt_SSF::RowClicked);
    connect(FG_List, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            ChooseRow();
    });
    connect(FG_List->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { Account_ContactDetails(); });
    connect(Cmd_OK, &QPushButton::clicked, this, &SelectAcnt_SSF::ChooseRow);
    connect(Cmd_Cancel, &QPushButton::clicked, this, &SelectAcnt_SSF::Cancel);
    connect(Cmd_Refresh, &QPushButton::clicked, this, &SelectAcnt_SSF::Refresh);
    // HELP: Cmd_Help opens the context help of the window once the help viewer exists.

    // The window sees every key before its controls do (Enter, Esc, F5, Down).
    picklistview::WatchKeys(this, Txt_Code, Txt_Name);

    m_model->SetHeader(lists::PickListHeader(0, false));
    Account_ContactDetails();
}

SelectAcnt_SSF::~SelectAcnt_SSF() = default;

// ----------------------------------------------------------------- fill

bool SelectAcnt_SSF::FillGrid(const lists::PickQuery& query)
{
    m_source = query;
    m_haveSource = true;
    m_searchByCode = sessionhooks::ItemSearchByCode();
    if (!Loaded)
        setWindowTitle(lists::PickListCaption(SearchType));
    return Refill(QString());
}

bool SelectAcnt_SSF::Refill(const QString& typed)
{
    if (!m_haveSource || !gCompanyConn)
        return false;
    lists::Statement st;
    db::Recordset rs;
    try {
        if (SearchType == 0)
            st = lists::AccountListStatement(m_source, typed, Filterstring, lists::AccCodeOrder(*gCompanyConn),
                                            FilterParams);
        else
            st = {m_source.Sql(), m_source.params};
        rs = gCompanyConn->OpenRecordset(st.sql, st.params);
    } catch (const db::DbError& e) {
        MsgBox(QStringLiteral("The list cannot be read: ") + e.Description(), vbExclamation);
        return false;
    }
    m_model->Load(rs);
    const int rows = m_model->rowCount();
    ApplyKind(true);
    LayoutColumns(); // before the current row is set: it goes to a column that shows

    bool preselected = false;
    if (gSelectedId != 0 && !Loaded) {
        for (int r = 0; r < rows; ++r) {
            bool ok = false;
            const double id = m_model->Value(r, 0).toDouble(&ok);
            if (ok && id == gSelectedId) {
                SetCurrent(r, true, true);
                WriteBox(Txt_Code, m_model->Text(r, 1));
                WriteBox(Txt_Name, m_model->Text(r, 2));
                preselected = true;
                break;
            }
        }
        if (!preselected && rows > 0)
            SetCurrent(0, false); // current, but Enter chooses nothing until the user moves
    } else if (rows > 0) {
        SetCurrent(0, true);
    }
    Loaded = true;
    Lbl_Records->setText(QStringLiteral("Total No. Of Records : %1").arg(rows));
    Account_ContactDetails();
    return true;
}

void SelectAcnt_SSF::ApplyKind(bool afterFill)
{
    m_model->SetHeader(lists::PickListHeader(SearchType, afterFill));
    if (afterFill && SearchType == 5) {
        Txt_Code->hide();
        Label1->setText(QString());
        Label2->setText(QStringLiteral("Serial No."));
    }
}

void SelectAcnt_SSF::Filternames(const QString& cond, int codeOrName)
{
    Refill(cond);
    LayoutColumns();
    (codeOrName == 1 ? Txt_Name : Txt_Code)->setFocus();
}

void SelectAcnt_SSF::Refresh()
{
    Refill(QString());
}

// ------------------------------------------------------------ selection

void SelectAcnt_SSF::SetCurrent(int row, bool select, bool toTop)
{
    int col = 0;
    while (col + 1 < m_model->columnCount() && FG_List->isColumnHidden(col))
        ++col;
    picklistview::SetCurrent(FG_List, row, col, select, toTop);
}

void SelectAcnt_SSF::SelectCurrent()
{
    const int r = CurrentRow();
    if (r >= 0)
        FG_List->selectionModel()->select(m_model->index(r, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void SelectAcnt_SSF::RowClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int r = index.row();
    WriteBox(Txt_Code, m_model->Text(r, 1));
    WriteBox(Txt_Name, m_model->Text(r, SearchType == 5 ? 1 : 2));
    SetCurrent(r, true);
    Account_ContactDetails();
}

void SelectAcnt_SSF::WriteBox(QLineEdit* box, const QString& text)
{
    m_writing = true;
    box->setText(text);
    m_writing = false;
}

// --------------------------------------------------------------- typing

void SelectAcnt_SSF::TextTyped(QLineEdit* box)
{
    if (m_writing)
        return; // the list itself wrote the text
    const bool contained =
        m_searchByCode != 0 && (box == Txt_Code || (Loaded && myRptID != 15001));
    if (contained)
        Filternames(box->text(), box == Txt_Code ? 0 : 1);
    else
        PrefixSearch(box);
}

void SelectAcnt_SSF::PrefixSearch(QLineEdit* box)
{
    const bool fromCode = box == Txt_Code;
    const int col = fromCode ? 1 : 2;
    const int otherCol = fromCode ? 2 : 1;
    QLineEdit* other = fromCode ? Txt_Name : Txt_Code;
    const QString typed = box->text().trimmed().toUpper();
    const int rows = m_model->rowCount();
    for (int r = 0; r < rows; ++r) {
        const QString v = m_model->Text(r, col).trimmed().toUpper();
        if (v.left(typed.size()) != typed)
            continue;
        SetCurrent(r, true, true);
        WriteBox(other, v == typed ? m_model->Text(r, otherCol) : QString());
        SelectCurrent();
        return;
    }
    if (!fromCode)
        SelectCurrent();
}

// ------------------------------------------------------- choose, cancel

void SelectAcnt_SSF::ChooseRow()
{
    const int r = CurrentRow();
    if (r < 0 || m_model->Text(r, 0).isEmpty() || !CurrentRowSelected())
        return;
    m_rowChosen = true;
    m_result.chosen = true;
    m_result.id = SearchType == 5 ? 0 : int(mdlGeneral::Round(NullToNum(m_model->Value(r, 0)), 0));
    m_result.code = m_model->Text(r, 1);
    m_result.name = m_model->Text(r, SearchType == 5 ? 1 : 2);
    gSelectedId = m_result.id;
    gSelectedCode = m_result.code;
    gSelectedName = m_result.name;
    if (FormHide)
        done(QDialog::Accepted);
    else
        Unload(QDialog::Accepted);
}

lists::PickResult SelectAcnt_SSF::Pick()
{
    m_result = {};
    exec();
    return m_result;
}

void SelectAcnt_SSF::Cancel()
{
    m_rowChosen = false;
    m_result = {};
    if (FormHide)
        done(QDialog::Rejected);
    else
        Unload(QDialog::Rejected);
}

void SelectAcnt_SSF::reject() { Cancel(); }

void SelectAcnt_SSF::Unload(int result)
{
    if (!m_rowChosen)
        gSelectedId = 0;
    m_model->Clear();
    m_rowChosen = false;
    // The next use starts as a new window would.
    SearchType = 0;
    AccountOnly = WithBal = Acttinno = FormHide = Loaded = false;
    Filterstring.clear();
    FilterParams.clear();
    myRptID = 0;
    m_haveSource = false;
    QDialog::done(result);
}

// -------------------------------------------------------------- details

void SelectAcnt_SSF::Account_ContactDetails()
{
    if (SearchType > 0 || !gCompanyConn)
        return;
    const int r = CurrentRow();
    qint64 id = r >= 0 ? qint64(NullToNum(m_model->Value(r, 0))) : 0;
    if (id <= 0)
        id = gSelectedId;
    try {
        const lists::ContactLines c = lists::AccountContactDetails(*gCompanyConn, id);
        if (c.found) {
            LblPhone->setText(c.phone);
            lblarea->setText(c.area);
        }
    } catch (const db::DbError&) {
        // the details are a help, not part of the choice
    }
}

// --------------------------------------------------------------- layout

void SelectAcnt_SSF::LayoutColumns()
{
    const double tpp = TwipsPerPixel(this);
    const int W = int(FG_List->width() * tpp);
    const QList<int> widths =
        lists::PickListColumnWidths(W, SearchType, AccountOnly, WithBal, Acttinno, m_model->columnCount());
    picklistview::ApplyColumnWidths(FG_List, widths, tpp);
}

void SelectAcnt_SSF::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    LayoutColumns();
}

void SelectAcnt_SSF::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    if (!visible)
        return;
    // Focus to the box of the company's account order, the caret after its
    // text (after the dialog has given its first control the focus).
    int order = 0;
    try {
        if (gCompanyConn)
            order = lists::AccCodeOrder(*gCompanyConn);
    } catch (const db::DbError&) {
    }
    picklistview::FocusBox((order != 0 && !Txt_Code->isHidden()) ? Txt_Code : Txt_Name);
    LayoutColumns();
}

// ----------------------------------------------------------------- keys

bool SelectAcnt_SSF::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ChooseRow();
            return true;
        case Qt::Key_Escape:
            Cancel();
            return true;
        case Qt::Key_F5:
            Refresh();
            return true;
        case Qt::Key_Down:
            if (watched == Txt_Code) {
                FG_List->setFocus(Qt::OtherFocusReason);
                SelectCurrent();
                return true;
            }
            if (watched == Txt_Name) {
                FG_List->setFocus(Qt::OtherFocusReason);
                return true;
            }
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::FocusIn) {
        auto* f = static_cast<QFocusEvent*>(event);
        const bool byKey = f->reason() == Qt::TabFocusReason || f->reason() == Qt::BacktabFocusReason ||
                           f->reason() == Qt::ShortcutFocusReason;
        if ((watched == Txt_Code || watched == Txt_Name) && byKey) {
            auto* box = static_cast<QLineEdit*>(watched);
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        } else if (watched == FG_List) {
            SelectCurrent();
        }
    } else if (event->type() == QEvent::FocusOut && watched == FG_List) {
        // Leaving the list keeps the row chosen only when the boxes name it
        // (or when the user is on the way to OK).
        const int r = CurrentRow();
        const bool named = r >= 0 && (Txt_Code->text() == m_model->Text(r, 1) || Txt_Name->text() == m_model->Text(r, 2));
        if (!named && QApplication::focusWidget() != Cmd_OK && !Cmd_OK->underMouse())
            FG_List->selectionModel()->clearSelection();
    }
    return QDialog::eventFilter(watched, event);
}
