#include "reportengine/ui/RptLedger.h"

#include "platform/msg/MsgBox.h"
#include "session/company/CompanyOptions.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/clsGeneral.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int kNoRefreshReport = 55314;
constexpr int kRefreshTries = 3;
constexpr double kTwipsPerPixel = 15.0;

QPushButton* Button(const QString& text, QWidget* parent, const QString& tip = {})
{
    auto* b = new QPushButton(text, parent);
    b->setToolTip(tip);
    return b;
}

QTableView* Grid(QWidget* parent, QAbstractItemModel* model)
{
    auto* g = new QTableView(parent);
    g->setModel(model);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    g->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    g->setWordWrap(false);
    return g;
}

int Px(int twips) { return int(std::lround(twips / kTwipsPerPixel)); }

} // namespace

RptLedger::RptLedger(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Ledger "));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(222, 228, 254));
    setPalette(pal);
    setFont(QFont(QStringLiteral("Arial"), 8));

    Lbl_Cmp = new QLabel(this);
    Lbl_Cmp->setAlignment(Qt::AlignCenter);
    Lbl_Cmp->setFont(QFont(QStringLiteral("Arial Narrow"), 14, QFont::Bold));
    Lbl_Caption = new QLabel(this);
    Lbl_Caption->setAlignment(Qt::AlignCenter);
    Lbl_Caption->setFont(QFont(QStringLiteral("Verdana"), 11));

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(1);
    v->addWidget(Lbl_Cmp);
    v->addWidget(Lbl_Caption);
    // Placeholders until Load binds the grids to the ledger's models.
    Msh_Options = Msh_COlHeading = msh_Detail = Msh_Totals = nullptr;
    Vs = new QScrollBar(Qt::Vertical, this);
    Vs->setRange(0, 32767);
    Cmd_Home = Button(QStringLiteral("\u25B2\u25B2"), this, QStringLiteral("Go to Home"));
    Cmd_Previous = Button(QStringLiteral("\u25B2"), this, QStringLiteral("Previous Page"));
    Cmd_Next = Button(QStringLiteral("\u25BC"), this, QStringLiteral("Next Page"));
    Cmd_End = Button(QStringLiteral("\u25BC\u25BC"), this, QStringLiteral("End of the Report"));
    for (QPushButton* b : {Cmd_Home, Cmd_Previous, Cmd_Next, Cmd_End}) {
        b->setFixedWidth(22);
        b->setFocusPolicy(Qt::NoFocus);
    }
    CmdPreview = Button(QStringLiteral("Pre&view"), this);
    CmdTxtPrint = Button(QStringLiteral("Te&xt Print"), this);
    CmdRefresh = Button(QStringLiteral("&Refresh"), this);
    cmdclose = Button(QStringLiteral("&Close"), this);
    cmdhelp = Button(QStringLiteral("&Help"), this);
    Lbl_Rec_Value = new QLabel(this);
    Lbl_Find = new QLabel(QStringLiteral("Press Ctrl+F to Find Data"), this);

    connect(Cmd_Home, &QPushButton::clicked, this, &RptLedger::Home);
    connect(Cmd_Previous, &QPushButton::clicked, this, &RptLedger::Previous);
    connect(Cmd_Next, &QPushButton::clicked, this, &RptLedger::Next);
    connect(Cmd_End, &QPushButton::clicked, this, &RptLedger::End);
    connect(Vs, &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_loaded || value < 0 || !msh_Detail)
            return;
        SetTopRow(value);
        msh_Detail->setFocus();
    });
    connect(CmdPreview, &QPushButton::clicked, this, &RptLedger::PreviewClicked);
    connect(CmdTxtPrint, &QPushButton::clicked, this, &RptLedger::TextPrintClicked);
    connect(CmdRefresh, &QPushButton::clicked, this, &RptLedger::RefreshReport);
    connect(cmdclose, &QPushButton::clicked, this, &RptLedger::CloseClicked);
    connect(cmdhelp, &QPushButton::clicked, this, &RptLedger::Helpclicked);
}

RptLedger::~RptLedger() = default;

void RptLedger::Load()
{
    if (!objLdg)
        objLdg = std::make_shared<ClsLedger>();
    if (!Objparams)
        Objparams = std::make_shared<ClsRptParams>();
    auto* v = static_cast<QVBoxLayout*>(layout());
    Msh_Options = Grid(this, &objLdg->GrdOpt);
    Msh_COlHeading = Grid(this, &objLdg->GrdCaption);
    msh_Detail = Grid(this, &objLdg->grd);
    Msh_Totals = Grid(this, &objLdg->GrdTot);
    QPalette optPal = Msh_Options->palette();
    optPal.setColor(QPalette::Base, palette().color(QPalette::Window));
    Msh_Options->setPalette(optPal);
    Msh_Options->setFrameShape(QFrame::NoFrame);
    Msh_Options->setShowGrid(false);
    Msh_Options->setFocusPolicy(Qt::NoFocus);
    Msh_COlHeading->setFocusPolicy(Qt::NoFocus);
    Msh_Totals->setFocusPolicy(Qt::NoFocus);
    for (QTableView* g : {Msh_Options, Msh_COlHeading})
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff), g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msh_Detail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msh_Detail->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Msh_Totals->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msh_Detail->installEventFilter(this);
    msh_Detail->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(msh_Detail, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { ShowPopup(msh_Detail->viewport()->mapToGlobal(p)); });
    connect(msh_Detail, &QTableView::doubleClicked, this, [this] { GetZooming(); });
    // The heading, detail and totals grids scroll sideways together.
    auto follow = [](QTableView* from, QTableView* to) {
        QObject::connect(from->horizontalScrollBar(), &QScrollBar::valueChanged, to->horizontalScrollBar(),
                         &QScrollBar::setValue);
    };
    follow(Msh_Totals, msh_Detail);
    follow(Msh_Totals, Msh_COlHeading);
    follow(msh_Detail, Msh_COlHeading);
    follow(msh_Detail, Msh_Totals);

    v->addWidget(Msh_Options);
    auto* grids = new QVBoxLayout;
    grids->setSpacing(0);
    grids->addWidget(Msh_COlHeading);
    grids->addWidget(msh_Detail, 1);
    grids->addWidget(Msh_Totals);
    auto* strip = new QVBoxLayout;
    strip->setSpacing(0);
    strip->addWidget(Cmd_Home);
    strip->addWidget(Cmd_Previous);
    strip->addWidget(Vs, 1);
    strip->addWidget(Cmd_Next);
    strip->addWidget(Cmd_End);
    auto* body = new QHBoxLayout;
    body->setSpacing(2);
    body->addLayout(grids, 1);
    body->addLayout(strip);
    v->addLayout(body, 1);
    auto* cmds = new QHBoxLayout;
    cmds->addWidget(new QLabel(QStringLiteral("No. of Records"), this));
    cmds->addWidget(Lbl_Rec_Value);
    cmds->addSpacing(12);
    cmds->addWidget(Lbl_Find);
    cmds->addStretch(1);
    for (QPushButton* b : {CmdPreview, CmdTxtPrint, CmdRefresh, cmdclose, cmdhelp}) {
        b->setFixedWidth(Px(1185));
        cmds->addWidget(b);
    }
    v->addLayout(cmds);

    // the detail grid's width: the window less the paging strip and the grid's scroll bar
    objLdg->ScreenWidthTwips = int((std::max(width(), 800) - 64) * kTwipsPerPixel);
    objLdg->LoadValues();
    objLdg->SetCaption();
    SizeGrids();
    Lbl_Rec_Value->setText(objLdg->RecordCountText);
    Lbl_Cmp->setText(McompanyName.isEmpty() ? gCompanyName : McompanyName);
    Lbl_Caption->setText(FrmCaption);
    setWindowTitle(FrmCaption);
    if (Objparams->Rptid == kNoRefreshReport)
        RefreshVisible = false;
    CmdRefresh->setVisible(RefreshVisible);
    if (objLdg->grd.RowCount() > 0)
        msh_Detail->setCurrentIndex(objLdg->grd.index(0, std::min(1, objLdg->grd.ColCount() - 1)));
    msh_Detail->setFocus();
    m_loaded = true;
}

void RptLedger::SizeGrids()
{
    const int rowPx = Px(285);
    for (QTableView* g : {Msh_COlHeading, msh_Detail, Msh_Totals, Msh_Options})
        g->verticalHeader()->setDefaultSectionSize(g == Msh_Totals ? Px(300) : rowPx);
    for (int c = 0; c < objLdg->grd.ColCount(); ++c) {
        const int w = Px(objLdg->grd.widths.value(c));
        for (QTableView* g : {Msh_COlHeading, msh_Detail, Msh_Totals}) {
            g->setColumnWidth(c, w);
            g->setColumnHidden(c, w == 0);
        }
    }
    // Headings merged: a one-line heading fills its column's rows.
    Msh_COlHeading->clearSpans();
    const LedgerGrid& cap = objLdg->GrdCaption;
    for (int c = 0; c < cap.ColCount(); ++c) {
        int r = 0;
        while (r < cap.RowCount()) {
            int e = r + 1;
            while (e < cap.RowCount() && cap.Text(e, c) == cap.Text(r, c))
                ++e;
            if (e - r > 1)
                Msh_COlHeading->setSpan(r, c, e - r, 1);
            r = e;
        }
    }
    Msh_COlHeading->setFixedHeight(std::max(1, cap.RowCount()) * rowPx + 2);
    const int e = objLdg->GrdTot.tag == QLatin1String("1") ? Px(300) : 0;
    Msh_Totals->setHorizontalScrollBarPolicy(e ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Msh_Totals->setFixedHeight(Px(300) + e + 2);
    Msh_Totals->setVisible(objLdg->GrdTot.visible);
    Msh_Options->setVisible(true); // the options band keeps its room, also empty
    Msh_Options->setFixedHeight(Px(600));
    const int q = std::max(1, (width() - 30) / 4);
    for (int c = 0; c < 4; ++c)
        Msh_Options->setColumnWidth(c, q);
    // group heading rows show as one banner across the row
    msh_Detail->clearSpans();
    for (int r = 0; r < objLdg->grd.RowCount(); ++r)
        if (objLdg->grd.At(r).heading && objLdg->grd.ColCount() > 1)
            msh_Detail->setSpan(r, 0, 1, objLdg->grd.ColCount() - 1);
}

int RptLedger::TopRow() const
{
    return msh_Detail ? msh_Detail->verticalScrollBar()->value() : 0;
}

void RptLedger::SetTopRow(int row)
{
    if (!msh_Detail)
        return;
    msh_Detail->verticalScrollBar()->setValue(std::clamp(row, 0, std::max(0, objLdg->grd.RowCount() - 1)));
}

int RptLedger::PageRows() const
{
    if (!msh_Detail)
        return 1;
    const int h = msh_Detail->verticalHeader()->defaultSectionSize();
    return std::max(1, int(std::nearbyint(double(msh_Detail->viewport()->height()) / std::max(1, h))));
}

void RptLedger::Home() { SetTopRow(0); }

void RptLedger::Previous()
{
    if (TopRow() > PageRows())
        SetTopRow(TopRow() - PageRows());
}

void RptLedger::Next()
{
    if (TopRow() < objLdg->grd.RowCount() - PageRows())
        SetTopRow(TopRow() + PageRows());
}

void RptLedger::End()
{
    if (objLdg->grd.RowCount() > PageRows())
        SetTopRow(objLdg->grd.RowCount() - 1);
}

bool RptLedger::Zooms(int id)
{
    static const QList<int> ids{2500, 3000, 3100, 3200, 13206, 13207, 13208, 13234, 13262, 13265, 13266, 13268, 54400};
    return ids.contains(id);
}

void RptLedger::GetZooming()
{
    if (!msh_Detail || !Zooms(Objparams->Rptid) || !objLdg->Rpt_Cnn)
        return;
    const int r = msh_Detail->currentIndex().row();
    if (r < 0 || r >= objLdg->grd.RowCount())
        return;
    const qint64 id = objLdg->grd.At(r).rowData;
    if (id > 0)
        clsGeneral::OpenDocument(int(id), *objLdg->Rpt_Cnn);
}

void RptLedger::PreviewClicked()
{
    objLdg->mRptType111 = QString::number(Objparams->M_Packtype);
    objLdg->RptTYpe = Objparams->M_Packtype;
    objLdg->Receivable = Objparams->M_Receivables;
    objLdg->showtype = 1;
    objLdg->LPreview();
}

void RptLedger::TextPrintClicked()
{
    m_textPrinting = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = objLdg->TPrint();
    QApplication::restoreOverrideCursor();
    if (written && QFileInfo::exists(objLdg->File_Name))
        registry::Print(QStringLiteral("PrintTextFile"),
                        {{QStringLiteral("Path"), objLdg->File_Name},
                         {QStringLiteral("ToPrinter"), gReportToPrinter},
                         {QStringLiteral("PrinterName"), QString()}});
    m_textPrinting = false;
}

void RptLedger::ChangeselectionClicked()
{
    const int id = Objparams->Rptid;
    if (id != 2500 && id != 13234)
        return;
    Objparams->ReportDone = false;
    registry::OpenReportOptions(id, {{QStringLiteral("RptParams"), QVariant::fromValue(Objparams)},
                                     {QStringLiteral("RptTYpe"), 0}});
    if (Objparams->ReportDone)
        close();
}

void RptLedger::RefreshReport()
{
    if (!Objparams || Objparams->Rptid == 0 || !registry::HasReportRoutine(Objparams->Rptid))
        return;
    for (int attempt = 1; attempt <= kRefreshTries; ++attempt) {
        try {
            registry::RunReport(Objparams->Rptid, {{QStringLiteral("Objparams"), QVariant::fromValue(Objparams)},
                                                   {QStringLiteral("optscreen"), 0}});
            close();
            return;
        } catch (const std::exception& e) {
            MsgBox(QString::fromUtf8(e.what()), vbInformation);
        }
    }
    // Given up: the window stays.
}

void RptLedger::CloseClicked() { close(); }

void RptLedger::ShowPopup(const QPoint& global)
{
    QMenu m(this);
    m.addAction(QStringLiteral("&Prevew"), this, &RptLedger::PreviewClicked);
    m.addAction(QStringLiteral("Text Print"), this, &RptLedger::TextPrintClicked);
    m.addAction(QStringLiteral("Zooming -F7"), this, &RptLedger::GetZooming);
    QAction* change = m.addAction(QStringLiteral("Change Selection"), this, &RptLedger::ChangeselectionClicked);
    change->setVisible(Objparams->Rptid == 2500 || Objparams->Rptid == 13234);
    m.addSeparator();
    m.addAction(QStringLiteral("Refresh -F5"), this, &RptLedger::RefreshReport);
    m.addSeparator();
    m.addAction(QStringLiteral("Close"), this, &RptLedger::CloseClicked);
    m.addAction(QStringLiteral("Help"), this, &RptLedger::Helpclicked);
    m.exec(global);
}

bool RptLedger::ChildCommand(const QString& name, const QVariantList&)
{
    const std::pair<const QString*, void (RptLedger::*)()> commands[] = {
        {&childcmd::PreviewClicked, &RptLedger::PreviewClicked},
        {&childcmd::TextPrintClicked, &RptLedger::TextPrintClicked},
        {&childcmd::ZoomClicked, &RptLedger::ZoomClicked},
        {&childcmd::ChangeselectionClicked, &RptLedger::ChangeselectionClicked},
        {&childcmd::RefreshClicked, &RptLedger::RefreshClicked},
        {&childcmd::CloseClicked, &RptLedger::CloseClicked},
        {&childcmd::Helpclicked, &RptLedger::Helpclicked},
    };
    for (const auto& [cmd, fn] : commands)
        if (name == *cmd) {
            (this->*fn)();
            return true;
        }
    return false;
}

void RptLedger::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        GetZooming();
        return;
    case Qt::Key_F5:
        if (CmdRefresh->isVisible())
            CmdRefresh->click();
        return;
    case Qt::Key_F:
        if (e->modifiers() == Qt::ControlModifier) {
            registry::Open(QStringLiteral("frmQikoSearch"), {{QStringLiteral("F_RptLedger"),
                                                             QVariant::fromValue(static_cast<QObject*>(this))}});
            return;
        }
        break;
    case Qt::Key_P:
        if (e->modifiers() == Qt::AltModifier) { Previous(); return; }
        break;
    case Qt::Key_Q:
        if (e->modifiers() == Qt::AltModifier) { Next(); return; }
        break;
    case Qt::Key_Menu:
        if (msh_Detail) {
            const QRect cell = msh_Detail->visualRect(msh_Detail->currentIndex());
            ShowPopup(msh_Detail->viewport()->mapToGlobal(cell.topLeft()));
        }
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(e);
}

bool RptLedger::eventFilter(QObject* o, QEvent* e)
{
    // The window sees the keys before the detail grid.
    if (o == msh_Detail && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int key = k->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F5 || key == Qt::Key_Menu ||
            (key == Qt::Key_F && k->modifiers() == Qt::ControlModifier) ||
            ((key == Qt::Key_P || key == Qt::Key_Q) && k->modifiers() == Qt::AltModifier)) {
            keyPressEvent(k);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void RptLedger::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
}
