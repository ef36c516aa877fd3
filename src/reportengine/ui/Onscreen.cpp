#include "reportengine/ui/Onscreen.h"

#include "platform/msg/MsgBox.h"
#include "reportengine/ClsPreivew.h"
#include "reportengine/ReceiptsRegisterPreview.h"
#include "reportengine/TreeReportRoutes.h"
#include "reportengine/ui/CR_Form.h"
#include "platform/files/Settings.h"
#include "session/company/clsCompany.h"
#include "reportengine/mdlOnscreen.h"
#include "shared/general/SessionState.h"
#include "shared/general/clsGeneral.h"
#include "shared/general/WindowRegistry.h"

#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kDailySales = 51400;
constexpr int kReceiptsRegister = 13230, kPaymentsRegister = 53250;
constexpr int kTagRole = Qt::UserRole + 1;
constexpr int kZoomRole = Qt::UserRole + 2;
constexpr int kKeyRole = Qt::UserRole + 3;
constexpr int kRefreshTries = 2;
} // namespace

Onscreen::Onscreen(QWidget* parent)
    : QWidget(parent)
{
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* top = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    Lbl_Caption = new QLabel(this);
    QFont big = font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    Lbl_Caption->setFont(big);
    head->addWidget(Lbl_Caption, 0, 0, 1, 4);
    for (int i = 0; i < 5; ++i) {
        Lbl_Pcaption[i] = new QLabel(this);
        Lbl_Pvalue[i] = new QLabel(this);
        Lbl_Pcaption[i]->hide();
        Lbl_Pvalue[i]->hide();
        head->addWidget(Lbl_Pcaption[i], 1 + i / 2, (i % 2) * 2);
        head->addWidget(Lbl_Pvalue[i], 1 + i / 2, (i % 2) * 2 + 1);
    }
    top->addLayout(head);
    for (QLabel*& l : Lbl_ColCaption) {
        l = new QLabel(this);
        l->setFont(fixed);
        l->setStyleSheet(QStringLiteral("background:#dfe7f1; font-weight:bold;"));
        top->addWidget(l);
    }
    TV_Accounts = new QTreeWidget(this);
    TV_Accounts->setFont(fixed);
    TV_Accounts->setHeaderHidden(true);
    TV_Accounts->setColumnCount(1);
    TV_Accounts->setIndentation(QFontMetrics(fixed).horizontalAdvance(QLatin1Char(' ')) * 2);
    TV_Accounts->installEventFilter(this);
    top->addWidget(TV_Accounts, 1);
    Lbl_Footer = new QLabel(this);
    Lbl_Footer->setFont(fixed);
    Lbl_Footer->setStyleSheet(QStringLiteral("background:#dfe7f1; font-weight:bold;"));
    top->addWidget(Lbl_Footer);

    auto* band = new QHBoxLayout;
    CmdDeignPreview = new QPushButton(QStringLiteral("&Design Preview"), this);
    band->addWidget(CmdDeignPreview);
    band->addWidget(new QLabel(QStringLiteral("No. of Records. "), this));
    Lbl_Rec_Value = new QLabel(this);
    band->addWidget(Lbl_Rec_Value);
    band->addStretch(1);
    CmdPreview = new QPushButton(QStringLiteral("Pre&view"), this);
    CmdTxtPrint = new QPushButton(QStringLiteral("Te&xt Print"), this);
    CmdRefresh = new QPushButton(QStringLiteral("&Refresh"), this);
    cmdclose = new QPushButton(QStringLiteral("&Close"), this);
    cmdhelp = new QPushButton(QStringLiteral("&Help"), this);
    // From the right: Help, Close, Refresh, Text Print, Preview; a hidden
    // button leaves no gap.
    for (QPushButton* b : {CmdPreview, CmdTxtPrint, CmdRefresh, cmdclose, cmdhelp})
        band->addWidget(b);
    top->addLayout(band);
    CmdDeignPreview->hide();

    connect(TV_Accounts, &QTreeWidget::itemExpanded, this, &Onscreen::Swap);
    connect(TV_Accounts, &QTreeWidget::itemCollapsed, this, &Onscreen::Swap);
    connect(TV_Accounts, &QTreeWidget::itemDoubleClicked, this, [this] { ZoomSelected(); });
    connect(cmdclose, &QPushButton::clicked, this, &QWidget::close);
    connect(CmdTxtPrint, &QPushButton::clicked, this, &Onscreen::TextPrint);
    connect(CmdRefresh, &QPushButton::clicked, this, &Onscreen::Refresh);
    connect(CmdDeignPreview, &QPushButton::clicked, this, &Onscreen::Receipts_Reg_Report);
    connect(CmdPreview, &QPushButton::clicked, this, [this] {
        if (prv) {
            auto copy = prv;
            int show = 1;
            mdlOnscreen::ShowPreview(copy, show);
        }
    });
}

void Onscreen::Load()
{
    if (Obj) {
        const QFontMetrics fm(TV_Accounts->font());
        const int chars = Obj->AvailableChars;
        std::vector<QTreeWidgetItem*> items;
        items.reserve(Obj->Nodes.size());
        TV_Accounts->setUpdatesEnabled(false);
        for (const Cls_Onscreen::Node& n : Obj->Nodes) {
            auto* it = n.parent >= 0 ? new QTreeWidgetItem(items[size_t(n.parent)])
                                     : new QTreeWidgetItem(TV_Accounts);
            it->setText(0, n.text);
            it->setData(0, kTagRole, n.tag);
            it->setData(0, kZoomRole, n.zoomKey);
            it->setData(0, kKeyRole, n.key.mid(1));
            if (n.altBack)
                it->setBackground(0, QColor(0xEC, 0xF5, 0xFF));
            if (n.fore.isValid())
                it->setForeground(0, n.fore);
            items.push_back(it);
        }
        // Expanding swaps texts; the rows start open, showing their own text.
        {
            const QSignalBlocker quiet(TV_Accounts);
            for (QTreeWidgetItem* it : items)
                if (it->childCount() > 0)
                    it->setExpanded(true);
        }
        TV_Accounts->setUpdatesEnabled(true);
        Lbl_ColCaption[0]->setText(Obj->ScrCapLine1);
        Lbl_ColCaption[1]->setText(Obj->ScrCapLine2);
        Lbl_ColCaption[1]->setVisible(Obj->TwoLineCaptions);
        Lbl_Footer->setText(Obj->FooterLine);
        Lbl_Rec_Value->setText(QString::number(Obj->RecordCount));
        File_Name = Obj->File_Name;
        setMinimumWidth(std::min(fm.horizontalAdvance(QString(chars, QLatin1Char('W'))) / 2 + 80, 1200));
        Obj.reset();
    }
    Lbl_Caption->setText(FrmCaption);
    setWindowTitle(FrmCaption);
    if (!HeadOpt.isEmpty()) {
        const QStringList caps = HeadOpt.split(QLatin1Char('|')), vals = HeadOptVal.split(QLatin1Char('|'));
        if (caps.size() == vals.size()) {
            const int shift = caps.size() <= 2 ? 2 : 0;
            for (int i = 0; i < caps.size() && i + shift < 5; ++i) {
                Lbl_Pcaption[i + shift]->setText(caps[i] + QStringLiteral("  "));
                Lbl_Pvalue[i + shift]->setText(QStringLiteral(":  ") + vals[i]);
                Lbl_Pcaption[i + shift]->show();
                Lbl_Pvalue[i + shift]->show();
            }
        }
    }
    const int id = Rptid ? Rptid : (Objparams ? Objparams->Rptid : 0);
    CmdDeignPreview->setVisible(id == kReceiptsRegister || id == kPaymentsRegister);
    CmdRefresh->setVisible(id != kDailySales);
}

void Onscreen::Swap(QTreeWidgetItem* item)
{
    if (!item || item->childCount() == 0)
        return;
    const QString text = item->text(0);
    item->setText(0, item->data(0, kTagRole).toString());
    item->setData(0, kTagRole, text);
}

void Onscreen::ZoomSelected()
{
    QTreeWidgetItem* it = TV_Accounts->currentItem();
    if (!it || it->childCount() > 0 || it->data(0, kZoomRole).toDouble() <= 0 || !Objparams)
        return;
    const treeroutes::ReportRun r = treeroutes::ZoomRun(gCompanyConn.get(), *Objparams, it->data(0, kKeyRole).toString(),
                                                        it->data(0, kZoomRole).toDouble());
    if (!r.message.isEmpty())
        MsgBox(r.message, vbInformation);
    if (r.expandNode)
        it->setExpanded(true);
    if (r.documentId > 0 && gCompanyConn) {
        clsGeneral::OpenDocument(r.documentId, *gCompanyConn);
        return;
    }
    int id = r.reportId;
    QVariantMap args = r.args;
    if (r.askSalesOrExpenses) {
        const int a = MsgBox(QStringLiteral("Which Report would you like to take ? \n\nYes -> for Sales Bills Register \n"
                                            "No --> for Expenditure Detailed Report."),
                             vbYesNoCancel | vbInformation, QStringLiteral("VJ Vendora+ "));
        if (a == vbCancel)
            return;
        if (a == vbNo) {
            id = r.altReportId;
            args = r.altArgs;
        }
    }
    RunRoutine(id, args);
}

bool Onscreen::RunRoutine(int id, const QVariantMap& args)
{
    if (id <= 0 || !registry::HasReportRoutine(id))
        return false;
    if (!treeroutes::MayRun(id, RightCheck)) {
        MsgBox(QStringLiteral("You have no rights to this report"), vbInformation);
        return false;
    }
    try {
        return registry::RunReport(id, args);
    } catch (const std::exception& e) {
        // This window stays as it was.
        MsgBox(QString::fromUtf8(e.what()), vbInformation);
        return false;
    }
}

bool Onscreen::eventFilter(QObject* o, QEvent* e)
{
    if (o == TV_Accounts && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            ZoomSelected();
            return true;
        }
        if (k == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void Onscreen::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(e);
}

void Onscreen::TextPrint()
{
    if (File_Name.isEmpty() || !QFile::exists(File_Name))
        return;
    registry::Print(QStringLiteral("PrintTextFile"), {{QStringLiteral("Path"), File_Name}});
}

void Onscreen::Refresh()
{
    if (!Objparams || Objparams->Rptid == 0)
        return;
    const treeroutes::ReportRun r = treeroutes::RefreshRun(*Objparams);
    if (r.reportId == 0 || !registry::HasReportRoutine(r.reportId))
        return;
    if (!treeroutes::MayRun(r.reportId, RightCheck)) {
        MsgBox(QStringLiteral("You have no rights to this report"), vbInformation);
        return;
    }
    for (int attempt = 1; attempt <= kRefreshTries; ++attempt) {
        try {
            registry::RunReport(r.reportId, r.args);
            // The routine has shown the new report, or its own message when
            // no rows remain: either way this one is done.
            close();
            return;
        } catch (const std::exception& e) {
            MsgBox(QString::fromUtf8(e.what()), vbInformation);
        }
    }
    // Given up: the old window stays.
}

void Onscreen::Receipts_Reg_Report()
{
    if (!prv || !gInfoConn)
        return;
    try {
        const receiptsreg::Preview p = receiptsreg::Build(*gInfoConn, prv->Qry, settings::AssetsFolder(),
                                                          gCompanyName, gCompanyAddress, prv->RptName1);
        if (!p.spec) {
            MsgBox(p.message, vbInformation, QStringLiteral("VJ Vendora+ "));
            return;
        }
        CR_Form* f = CR_Form::DefaultInstance();
        f->GetFrm = true;
        f->ShowReady(*p.spec, prv->RptName1);
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbInformation, QStringLiteral("CmdDeignPreview_Click"));
    }
}
