#include "masters/ui/Items_IPD.h"

#include "masters/Charges.h"
#include "masters/EditLock.h"
#include "masters/ItemDelete.h"
#include "masters/ItemBom.h"
#include "masters/ItemDependants.h"
#include "masters/ItemLaterYears.h"
#include "masters/ItemLedgers.h"
#include "masters/ItemFieldRules.h"
#include "masters/ItemList.h"
#include "masters/ItemLoad.h"
#include "masters/ItemSave.h"
#include "masters/ui/FRM_COI.h"
#include "masters/ui/RateCalcWindow.h"
#include "masters/ui/SelectItem_SSF.h"
#include "platform/msg/MsgBox.h"
#include "session/company/CompanyOptions.h"
#include "session/login/LoginOptions.h"
#include "session/login/UserTasks.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"
#include "shared/lists/PickListQuery.h"
#include "shared/lists/ui/SelectAcnt_SSF.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

using namespace masters;

namespace {

const char* const kPrompts[8] = {"Select IGST Input Account", "Select IGST Output Account", "Select CGST Input Account",
                                 "Select CGST Output Account", "Select SGST Input Account", "Select SGST Output Account",
                                 "Select GST Cess A/C",       "Select Addl. GST Cess A/C"};

double Num(const QLineEdit* e) { return mdlGeneral::NullToNum(QVariant(e->text().remove(QLatin1Char(',')))); }
QString Rate(double v) { return itemrates::RateText(v, int(gRateFormat.size())); }
const QString kTitle = QStringLiteral("VJ Vendora+ ");
QString Plain(double v) { return QString::number(v, 'g', 15); }

} // namespace

Items_IPD::LedgerPick& Items_IPD::LedgerPicker()
{
    static LedgerPick fn = [](QWidget* parent, const lists::PickQuery& q, int presetId) {
        SelectAcnt_SSF pick(parent);
        gSelectedId = presetId;
        if (!pick.FillGrid(q))
            return std::make_pair(-1, QString());
        const lists::PickResult r = pick.Pick();
        return r.chosen ? std::make_pair(r.id, r.name) : std::make_pair(-1, QString());
    };
    return fn;
}

std::function<std::pair<int, QString>(QWidget*, db::Connection&)>& Items_IPD::FindPicker()
{
    static std::function<std::pair<int, QString>(QWidget*, db::Connection&)> fn = [](QWidget* parent, db::Connection&) {
        SelectItem_SSF pick(parent);
        pick.StockCol = 0;
        pick.SRateCol = 0;
        pick.PackCol = 1;
        pick.NameOrCode = true;
        gSelectedIcId = 0;
        pick.FillGrid(QStringLiteral("SELECT Item_Grp.IC_ID, Items.Item_Code, Items.Item_Name AS item_name, 0 AS stock, "
                                     "0 AS rate, Item_Grp.Sale_PACK FROM Groups INNER JOIN (Items INNER JOIN Item_Grp ON "
                                     "Items.Item_ID = Item_Grp.ITEM_ID) ON Groups.Grp_Id = Item_Grp.GRP_ID WHERE "
                                     "Items.Item_Name LIKE ?%1 OR Items.Item_Code LIKE ?%1 ORDER BY Items.Item_Name")
                          .arg(lists::kLikeEscape),
                      {QStringLiteral("%%"), QStringLiteral("%%")});
        pick.exec();
        return std::make_pair(int(gSelectedIcId), gSelectedItemName);
    };
    return fn;
}

Items_IPD::Items_IPD(db::ConnectionPtr conn, const QVariantMap& vars, QWidget* parent)
    : QDialog(parent), m_conn(std::move(conn))
{
    Editmode = vars.value(QStringLiteral("Editmode")).toBool();
    Isno = vars.value(QStringLiteral("Isno")).toInt();
    FromList = vars.value(QStringLiteral("FromList")).toBool();
    GrpNo = vars.value(QStringLiteral("GrpNo")).toInt();
    CatNo = vars.value(QStringLiteral("CatNo")).toInt();
    setWindowTitle(QStringLiteral("Single Item Creation"));
    m_rateOpt = itemrates::ReadRateOptions(*m_conn);
    BuildUi();
    ApplyRateCalculatorOptions();
    m_rights = UserTasks::GetTaskRights(gUserId, kItemListTask);
    try {
        Fill();
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbInformation);
    }
}

Items_IPD::~Items_IPD() = default;

bool Items_IPD::HoldsLock() const { return m_lock && m_lock->Held(); }
QPushButton* Items_IPD::Button(int index) const { return Cmd_Butn[index]; }
QPushButton* Items_IPD::TaxButton(int i) const { return m_ledgerButton[i]; }
QLineEdit* Items_IPD::Field(const QString& name) const { return findChild<QLineEdit*>(name); }

void Items_IPD::BuildUi()
{
    auto edit = [this](const char* name, int maxLen = 0) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        if (maxLen)
            e->setMaxLength(maxLen);
        return e;
    };
    auto combo = [this](const char* name, bool editable = false) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(editable);
        return c;
    };
    auto* top = new QVBoxLayout(this);
    LBL_Head = new QLabel(QStringLiteral("New Item"), this);
    QFont hf = LBL_Head->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 3);
    LBL_Head->setFont(hf);
    chkIsPackandFarwardItem = new QCheckBox(QStringLiteral("Is Pack && Forwad Item").replace("&&", "&&"), this);
    auto* head = new QHBoxLayout;
    head->addWidget(LBL_Head, 1);
    head->addWidget(chkIsPackandFarwardItem);
    top->addLayout(head);
    SST_Item = new QTabWidget(this);
    top->addWidget(SST_Item, 1);

    // General.
    auto* gen = new QWidget;
    auto* gl = new QGridLayout(gen);
    Txt_IName = edit("Txt_IName", 50);
    Txt_Code = edit("Txt_Code", 20);
    Txt_Comp = edit("Txt_Comp", 255);
    cmbType = combo("cmbType", true);
    Cmb_Groups = combo("Cmb_Groups");
    cmbCompany = combo("cmbCompany");
    Txt_MRP = edit("Txt_MRP");
    Txt_PTR = edit("Txt_PTR");
    int r = 0;
    gl->addWidget(new QLabel(QStringLiteral("Item Name")), r, 0);
    gl->addWidget(Txt_IName, r, 1, 1, 3);
    gl->addWidget(new QLabel(QStringLiteral("Code")), r, 4);
    gl->addWidget(Txt_Code, r++, 5);
    gl->addWidget(new QLabel(QStringLiteral("Item Description")), r, 0);
    gl->addWidget(Txt_Comp, r, 1, 1, 3);
    auto* lblType = new QLabel(QStringLiteral("Item Type"));
    gl->addWidget(lblType, r, 4);
    gl->addWidget(cmbType, r++, 5);
    gl->addWidget(new QLabel(QStringLiteral("Item Group")), r, 0);
    gl->addWidget(Cmb_Groups, r, 1);
    gl->addWidget(new QLabel(QStringLiteral("Company")), r, 2);
    gl->addWidget(cmbCompany, r++, 3);
    gl->addWidget(new QLabel(QStringLiteral("M.R.P.")), r, 0);
    gl->addWidget(Txt_MRP, r, 1);
    gl->addWidget(new QLabel(QStringLiteral("Dealer Price ")), r, 2);
    gl->addWidget(Txt_PTR, r++, 3);
    const bool trade5 = gTradeType == 5;
    lblType->setVisible(trade5);
    cmbType->setVisible(trade5);

    auto* other = new QGroupBox(QStringLiteral("Item Other Details"));
    auto* ol = new QGridLayout(other);
    Txt_PUR_Pack = edit("Txt_PUR_Pack", 8);
    TXT_SAL_PACK = edit("TXT_SAL_PACK", 8);
    Txt_Prate = edit("Txt_Prate");
    Txt_Margin = edit("Txt_Margin");
    Txt_PPSaleRate = edit("Txt_PPSaleRate");
    Txt_SPPurRate = edit("Txt_SPPurRate");
    Txt_SRate = edit("Txt_SRate");
    txt_Issue_conv = edit("txt_Issue_conv");
    Txt_RptPack = edit("Txt_RptPack", 8);
    txt_Third_Conv = edit("txt_Third_Conv");
    ol->addWidget(new QLabel(QStringLiteral("Purchase Pack")), 0, 0);
    ol->addWidget(Txt_PUR_Pack, 0, 1);
    ol->addWidget(new QLabel(QStringLiteral("Purchase Rate")), 0, 2);
    ol->addWidget(Txt_Prate, 0, 3);
    ol->addWidget(new QLabel(QStringLiteral("Margin %")), 0, 4);
    ol->addWidget(Txt_Margin, 0, 5);
    ol->addWidget(new QLabel(QStringLiteral("Sale Rate")), 0, 6);
    ol->addWidget(Txt_PPSaleRate, 0, 7);
    ol->addWidget(new QLabel(QStringLiteral("Sale Pack")), 1, 0);
    ol->addWidget(TXT_SAL_PACK, 1, 1);
    ol->addWidget(new QLabel(QStringLiteral("Purchase Rate")), 1, 2);
    ol->addWidget(Txt_SPPurRate, 1, 3);
    ol->addWidget(new QLabel(QStringLiteral("Sale Rate")), 1, 6);
    ol->addWidget(Txt_SRate, 1, 7);
    ol->addWidget(new QLabel(QStringLiteral("Purchase Pack = Sale Pack * ")), 2, 0, 1, 2);
    ol->addWidget(txt_Issue_conv, 2, 2);
    auto* lblRpt = new QLabel(QStringLiteral(" Report Pack Title"));
    auto* lblThird = new QLabel(QStringLiteral(" Conversion Value "));
    // The net rate calculators, when the company builds rates up from a
    // gross rate: the rate box then takes what the calculator gives.
    Cmd_PRate = new QPushButton(QStringLiteral("Net"));
    Cmd_SRate = new QPushButton(QStringLiteral("Net"));
    for (QPushButton* b : {Cmd_PRate, Cmd_SRate}) {
        b->setAutoDefault(false);
        b->setMaximumWidth(44);
    }
    Cmd_PRate->setToolTip(QStringLiteral("Net Purchase Rate Calculation"));
    Cmd_SRate->setToolTip(QStringLiteral("Net Sale Rate Calculation"));
    ol->addWidget(Cmd_PRate, 3, 3);
    ol->addWidget(Cmd_SRate, 3, 7);
    connect(Cmd_PRate, &QPushButton::clicked, this, [this] { ShowRateCalculator(true); });
    connect(Cmd_SRate, &QPushButton::clicked, this, [this] { ShowRateCalculator(false); });
    ol->addWidget(lblRpt, 2, 3);
    ol->addWidget(Txt_RptPack, 2, 4);
    ol->addWidget(lblThird, 2, 5);
    ol->addWidget(txt_Third_Conv, 2, 6);
    Opt_RptPack[0] = new QRadioButton(QStringLiteral("Purchase Pack"));
    Opt_RptPack[1] = new QRadioButton(QStringLiteral("Sale Pack"));
    Opt_RptPack[0]->setChecked(true);
    ol->addWidget(new QLabel(QStringLiteral("Report Based On ")), 3, 0);
    ol->addWidget(Opt_RptPack[0], 3, 1, 1, 2);
    ol->addWidget(Opt_RptPack[1], 3, 3, 1, 2);
    const bool third = gThirdPackOn == 1;
    for (QWidget* w : {static_cast<QWidget*>(lblRpt), static_cast<QWidget*>(Txt_RptPack),
                       static_cast<QWidget*>(lblThird), static_cast<QWidget*>(txt_Third_Conv)})
        w->setVisible(third);
    gl->addWidget(other, r++, 0, 1, 6);

    auto* disc = new QGroupBox(QStringLiteral("Discount "));
    auto* dl = new QFormLayout(disc);
    txt_ws_discount = edit("txt_ws_discount");
    txt_rs_discount = edit("txt_rs_discount");
    txt_discount2 = edit("txt_discount2");
    txt_REcd_discount = edit("txt_REcd_discount");
    dl->addRow(QStringLiteral("Whole Sale%"), txt_ws_discount);
    dl->addRow(QStringLiteral("Retail %"), txt_rs_discount);
    dl->addRow(QStringLiteral("Discount 2%"), txt_discount2);
    dl->addRow(QStringLiteral("Recd. Disc%"), txt_REcd_discount);
    txt_discount2->setVisible(gItemDiscount2 != 0);
    dl->labelForField(txt_discount2)->setVisible(gItemDiscount2 != 0);
    auto* stock = new QGroupBox(QStringLiteral("Stock"));
    auto* sl = new QFormLayout(stock);
    txt_min_stock = edit("txt_min_stock");
    txt_max_stock = edit("txt_max_stock");
    sl->addRow(QStringLiteral("Min.Stock"), txt_min_stock);
    sl->addRow(QStringLiteral("Max. Stock"), txt_max_stock);
    auto* misc = new QGroupBox(QStringLiteral("Details"));
    auto* ml = new QFormLayout(misc);
    Txt_ModelNo = edit("Txt_ModelNo");
    Txtsize = edit("Txtsize");
    txtRackno = edit("txtRackno");
    txtMeasure = edit("txtMeasure");
    cmbHSNCODE = combo("cmbHSNCODE", true);
    ml->addRow(QStringLiteral("Model No."), Txt_ModelNo);
    ml->addRow(QStringLiteral("Size"), Txtsize);
    ml->addRow(QStringLiteral("&RackNo."), txtRackno);
    ml->addRow(QStringLiteral("Measure"), txtMeasure);
    ml->addRow(QStringLiteral("HSN Code"), cmbHSNCODE);
    txtMeasure->setVisible(gItemMeasurement != 0);
    ml->labelForField(txtMeasure)->setVisible(gItemMeasurement != 0);
    auto* flags = new QGroupBox(QStringLiteral("Flags"));
    auto* fl = new QVBoxLayout(flags);
    chk_ItemStatus = new QCheckBox(QStringLiteral("Active"));
    chk_ItemStatus->setChecked(true);
    Chk_SrNo = new QCheckBox(gBusinessType == 2 ? QStringLiteral("Thaka Management Yes/No")
                                                : QStringLiteral("Allow Serial Numbers"));
    Chk_SrNo->setToolTip(Chk_SrNo->text());
    Chk_SrNo->setVisible(gBusinessType > 0);
    Chk_Batch = new QCheckBox(QStringLiteral("Allow Batch wise Stock Updation"));
    chkDieselItem = new QCheckBox(QStringLiteral("Diesel Item (Yes/No)"));
    chkDieselItem->setVisible(gTransportOn != 0);
    cmbRateInc_Exclu = combo("cmbRateInc_Exclu");
    cmbRateInc_Exclu->addItems({QStringLiteral("Add"), QStringLiteral("Less")});
    txtRateIncper = edit("txtRateIncper");
    TxtSPLDISC = edit("TxtSPLDISC");
    for (QWidget* w : {static_cast<QWidget*>(chk_ItemStatus), static_cast<QWidget*>(Chk_SrNo),
                       static_cast<QWidget*>(Chk_Batch), static_cast<QWidget*>(chkDieselItem)})
        fl->addWidget(w);
    auto* rateInc = new QHBoxLayout;
    rateInc->addWidget(cmbRateInc_Exclu);
    rateInc->addWidget(new QLabel(QStringLiteral("Percentage")));
    rateInc->addWidget(txtRateIncper);
    auto* lblSpl = new QLabel(QStringLiteral("SPL.Disc(%)"));
    rateInc->addWidget(lblSpl);
    rateInc->addWidget(TxtSPLDISC);
    lblSpl->setVisible(gVarnagiriOn != 0);
    TxtSPLDISC->setVisible(gVarnagiriOn != 0);
    fl->addLayout(rateInc);
    chkIsPackandFarwardItem->setVisible(gItemPackForward != 0);
    auto* row2 = new QHBoxLayout;
    row2->addWidget(disc);
    row2->addWidget(stock);
    row2->addWidget(misc);
    row2->addWidget(flags);
    gl->addLayout(row2, r++, 0, 1, 6);
    SST_Item->addTab(gen, QStringLiteral("  &General"));

    // Accounts, taxes and charges.
    auto* acc = new QWidget;
    auto* al = new QGridLayout(acc);
    FG_ACCOUNTS = new QTableView;
    m_grid = new ItemPostingGrid(this);
    FG_ACCOUNTS->setModel(m_grid);
    for (int c = ItemPostingGrid::AccountNo; c < ItemPostingGrid::ColCount; ++c)
        FG_ACCOUNTS->setColumnHidden(c, true);
    FG_ACCOUNTS->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FG_ACCOUNTS->verticalHeader()->hide();
    al->addWidget(FG_ACCOUNTS, 0, 0, 4, 2);
    cmbchrgset = combo("cmbchrgset");
    al->addWidget(new QLabel(QStringLiteral("ChargeSet ")), 4, 0);
    al->addWidget(cmbchrgset, 4, 1);
    auto* vat = new QGroupBox(QStringLiteral("V.A.T Details"));
    auto* vl = new QGridLayout(vat);
    txt_GSTRATE = edit("txt_GSTRATE");
    vl->addWidget(new QLabel(QStringLiteral("V.A.T Tax Rate (%)")), 0, 0);
    auto* rateRow = new QHBoxLayout;
    rateRow->addWidget(txt_GSTRATE, 1);
    CmdSetVat = new QPushButton(QStringLiteral("...."));
    CmdSetVat->setObjectName(QStringLiteral("CmdSetVat"));
    CmdSetVat->setAutoDefault(false);
    CmdSetVat->setToolTip(QStringLiteral("Set the accounts of this rate"));
    rateRow->addWidget(CmdSetVat);
    vl->addLayout(rateRow, 0, 1);
    txt_GSTRATE->installEventFilter(this);
    for (int i = 0; i < 8; ++i) {
        m_ledgerButton[i] = new QPushButton(QStringLiteral("...."));
        m_ledgerLabel[i] = new QLabel;
        m_ledgerLabel[i]->setFrameShape(QFrame::StyledPanel);
        vl->addWidget(m_ledgerButton[i], 1 + i, 0);
        vl->addWidget(m_ledgerLabel[i], 1 + i, 1);
        connect(m_ledgerButton[i], &QPushButton::clicked, this, [this, i] { PickLedger(i); });
        if (i >= 2 && i < 6) {
            m_ledgerButton[i]->setVisible(gGSTOn != 0);
            m_ledgerLabel[i]->setVisible(gGSTOn != 0);
        }
    }
    txtgstCess = edit("txtgstCess");
    txtgstaddlCess = edit("txtgstaddlCess");
    vl->addWidget(new QLabel(QStringLiteral("Cess%")), 9, 0);
    vl->addWidget(txtgstCess, 9, 1);
    vl->addWidget(new QLabel(QStringLiteral("AddL.Cess Rate")), 10, 0);
    vl->addWidget(txtgstaddlCess, 10, 1);
    al->addWidget(vat, 0, 2, 5, 2);
    cmbuqc = combo("cmbuqc");
    cmbuqc->addItems(UqcCodes());
    Txt_DueDays = edit("Txt_DueDays");
    Txt_Collection = edit("Txt_Collection");
    auto* more = new QFormLayout;
    more->addRow(QStringLiteral("Unit Quality Code (UQC):"), cmbuqc);
    more->addRow(QStringLiteral("Due Days"), Txt_DueDays);
    more->addRow(QStringLiteral("Incentive (in Amount )"), Txt_Collection);
    al->addLayout(more, 5, 0, 1, 2);
    Cmd_Params = new QPushButton(QStringLiteral("&Parameters"));
    CmdBom = new QPushButton(QStringLiteral("B. O. M"));
    auto* pb = new QHBoxLayout;
    pb->addWidget(Cmd_Params);
    pb->addWidget(CmdBom);
    al->addLayout(pb, 5, 2, 1, 2);
    Cmd_Params->setVisible(gItemParamsOn);
    Cmd_Params->setEnabled(registry::HasService(QStringLiteral("frm_Pm_Selection")));
    CmdBom->setVisible(gBomOn == 1);
    CmdBom->setEnabled(registry::HasService(QStringLiteral("Item_BOM")));
    connect(CmdBom, &QPushButton::clicked, this, [this] { CmdBom_Click(); });
    connect(CmdSetVat, &QPushButton::clicked, this, [this] { CmdSetVat_Click(); });
    SST_Item->addTab(acc, QStringLiteral(" A/c &Setup && Charges"));

    auto* spl = new QWidget;
    auto* spll = new QFormLayout(spl);
    for (int i = 0; i < 10; ++i) {
        txtSPLRate1[i] = new QLineEdit(this);
        txtSPLRate1[i]->setObjectName(QStringLiteral("txtSPLRate1_%1").arg(i));
        spll->addRow(QStringLiteral("SPL.Rate%1").arg(i + 1), txtSPLRate1[i]);
    }
    const int splTab = SST_Item->addTab(spl, QStringLiteral("Specia&l"));
    SST_Item->setTabVisible(splTab, gItemSpecialRates != 0);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const char* captions[4] = {"O&K", "&Close", "&Help", "&Another"};
    for (int i : {0, 3}) {
        Cmd_Butn[i] = new QPushButton(QString::fromLatin1(captions[i]));
    }
    Cmd_Butn[1] = new QPushButton(QString::fromLatin1(captions[1]));
    Cmd_Butn[2] = new QPushButton(QString::fromLatin1(captions[2]));
    cmdFind = new QPushButton(QStringLiteral("&Find"));
    for (QPushButton* b : {Cmd_Butn[0], Cmd_Butn[3], cmdFind, Cmd_Butn[1], Cmd_Butn[2]}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
    for (int i = 0; i < 4; ++i)
        connect(Cmd_Butn[i], &QPushButton::clicked, this, [this, i] { Cmd_Butn_Click(i); });
    connect(cmdFind, &QPushButton::clicked, this, [this] { cmdFind_Click(); });

    // Field rules.
    auto buttonsFollow = [this](bool nameChanged) {
        const ItemButtons b = ButtonsAfterChange(Txt_IName->text(), Txt_Code->text(), Editmode, nameChanged);
        Cmd_Butn[0]->setEnabled(b.ok);
        Cmd_Butn[3]->setEnabled(b.another);
    };
    connect(Txt_IName, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString fixed = NameAsTyped(t);
        if (fixed != t)
            Txt_IName->setText(fixed);
    });
    connect(Txt_IName, &QLineEdit::textChanged, this, [this, buttonsFollow] {
        LBL_Head->setText(Txt_IName->text().trimmed());
        buttonsFollow(true);
    });
    connect(Txt_IName, &QLineEdit::editingFinished, this,
            [this] { Txt_Code->setText(CodeFromName(Txt_IName->text(), Txt_Code->text())); });
    connect(Txt_Code, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = Txt_Code->cursorPosition();
        Txt_Code->setText(UpperCode(t));
        Txt_Code->setCursorPosition(pos);
    });
    connect(Txt_Code, &QLineEdit::textChanged, this, [buttonsFollow] { buttonsFollow(false); });
    connect(TXT_SAL_PACK, &QLineEdit::editingFinished, this, [this] {
        const bool editable = ConversionEditable(TXT_SAL_PACK->text(), Txt_PUR_Pack->text());
        txt_Issue_conv->setEnabled(editable);
        if (!editable)
            txt_Issue_conv->setText(QStringLiteral("1"));
    });
    connect(txt_Issue_conv, &QLineEdit::textChanged, this, [this] {
        if (auto rates = RatesForConversion(Num(txt_Issue_conv), Txt_Prate->text(), Txt_PPSaleRate->text())) {
            Txt_SPPurRate->setText(rates->spPurRate);
            Txt_SRate->setText(rates->srate);
        }
    });
    connect(txt_max_stock, &QLineEdit::editingFinished, this, [this] {
        if (txt_max_stock->text().isEmpty())
            return;
        MaxStockValue = Num(txt_max_stock);
        txt_min_stock->setText(MinimumAfterMaximum(txt_min_stock->text(), txt_max_stock->text()));
        txt_max_stock->setText(mdlGeneral::FormatAmount(MaxStockValue, gQtyDecimals));
    });
    connect(txt_min_stock, &QLineEdit::editingFinished, this, [this] {
        if (MaxStockValue > 0 && Num(txt_min_stock) > MaxStockValue)
            txt_min_stock->setText(mdlGeneral::FormatAmount(MaxStockValue, gQtyDecimals));
    });
    connect(txt_GSTRATE, &QLineEdit::textChanged, this, [this] { RateChanged(); });
    connect(txt_GSTRATE, &QLineEdit::editingFinished, this, [this] { TaxRateLeft(); });

    // Rates: the per-sale-pack rates follow the per-purchase-pack ones, the
    // margin and the sale rate follow each other on leaving.
    for (QLineEdit* e : {Txt_Prate, Txt_PPSaleRate, Txt_SPPurRate, Txt_SRate, Txt_MRP, Txt_PTR})
        connect(e, &QLineEdit::textChanged, this, [e] {
            const QString cut = itemrates::CutDecimals(e->text(), itemrates::kRateBoxDecimals);
            if (cut != e->text())
                e->setText(cut);
        });
    for (QLineEdit* e : txtSPLRate1)
        connect(e, &QLineEdit::editingFinished, this, [e] { e->setText(Rate(Num(e))); });
    connect(Txt_Prate, &QLineEdit::textChanged, this, [this] { Calc_SalePackRates(); });
    connect(Txt_PPSaleRate, &QLineEdit::textChanged, this, [this] { Calc_SalePackRates(); });
    for (QLineEdit* e : {Txt_Prate, Txt_SPPurRate, Txt_SRate, Txt_MRP, Txt_PTR})
        connect(e, &QLineEdit::editingFinished, this, [e] { e->setText(Rate(Num(e))); });
    connect(Txt_Margin, &QLineEdit::editingFinished, this, [this] {
        if (auto s = itemrates::SaleRateFromMargin(Num(Txt_Prate), Num(Txt_Margin), Num(Txt_PPSaleRate),
                                                   m_rateOpt.upsalerates))
            Txt_PPSaleRate->setText(*s);
    });
    connect(Txt_PPSaleRate, &QLineEdit::editingFinished, this, [this] {
        Txt_PPSaleRate->setText(Rate(Num(Txt_PPSaleRate)));
        if (auto m = itemrates::MarginFromSaleRate(Num(Txt_Prate), Num(Txt_PPSaleRate), int(gRateFormat.size())))
            Txt_Margin->setText(*m);
    });
    for (QLineEdit* e : {txt_ws_discount, txt_rs_discount})
        connect(e, &QLineEdit::editingFinished, this, [e] {
            if (auto d = itemrates::DiscountOnLeaving(Num(e)))
                e->setText(*d);
        });
    connect(FG_ACCOUNTS, &QTableView::doubleClicked, this, [](const QModelIndex&) {});
}

ItemOptions Items_IPD::Options() const
{
    ItemOptions o;
    o.tradeType = gTradeType;
    o.taxType = gTaxType;
    o.gstOn = gGSTOn != 0;
    o.batchStockOn = gBatchStockOn;
    o.splRatesOn = gItemSpecialRates != 0;
    o.measureOn = gItemMeasurement != 0;
    o.transportOn = gTransportOn != 0;
    o.paramsOn = gItemParamsOn;
    o.bomOn = gBomOn;
    o.qtyDecimals = gQtyDecimals;
    try {
        db::Recordset rs = m_conn->OpenRecordset(QStringLiteral("SELECT Calc_Prate, Calc_Srate FROM Sysprm"));
        if (!rs.Eof()) {
            o.calcPrate = mdlGeneral::NullToNum(rs.Field(0)) != 0;
            o.calcSrate = mdlGeneral::NullToNum(rs.Field(1)) != 0;
        }
    } catch (const db::DbError&) {
    }
    return o;
}

void Items_IPD::Fill()
{
    db::Connection& c = *m_conn;
    for (const ListEntry& e : FillItemTypes(c))
        cmbType->addItem(e.text, e.data);
    cmbType->setCurrentIndex(0);
    Cmd_Butn[0]->setEnabled(false);
    Cmd_Butn[3]->setEnabled(false);
    txt_Issue_conv->setText(QStringLiteral("1.00"));
    if (Editmode && Isno > 0) {
        Cmd_Butn[3]->setEnabled(true);
        Cmd_Butn[3]->setText(QStringLiteral("&Delete"));
        cmdFind->setEnabled(false);
    } else {
        Txt_Code->setText(NextItemCode(c));
    }
    cmbchrgset->addItem(QString(), 0);
    for (const charges::ChargeSet& s : charges::ListSets(c))
        cmbchrgset->addItem(s.name, s.setNo);
    for (const ListEntry& e : ItemGroupsOfKind(c, QStringLiteral("G")))
        Cmb_Groups->addItem(e.text, e.data);
    if (Cmb_Groups->count() > 0)
        Cmb_Groups->setCurrentIndex(std::max(0, Cmb_Groups->findData(GrpNo)));
    cmbCompany->addItem(QString(), 0);
    for (const ListEntry& e : ItemGroupsOfKind(c, QStringLiteral("C")))
        cmbCompany->addItem(e.text, e.data);
    cmbCompany->setCurrentIndex(std::max(0, cmbCompany->findData(CatNo)));
    std::vector<PostingRow> rows = BuildPostingRows(c);
    if (gGSTOn) {
        cmbHSNCODE->addItem(QString());
        cmbHSNCODE->addItems(HsnCodes(c));
    }
    const ItemDefaults d = LoadItemDefaults(c, Editmode && Isno > 0 ? Isno : 0);
    FillTtypeAccounts(c, d.lastIcId, rows, false);
    Txt_PUR_Pack->setText(d.purPack);
    TXT_SAL_PACK->setText(d.salePack);
    cmbuqc->setCurrentIndex(std::max(0, cmbuqc->findText(d.uqc)));
    if (cmbuqc->findText(d.uqc) < 0)
        cmbuqc->setCurrentText(QStringLiteral("NOS-Numbers"));
    if (Editmode) {
        const ItemLoadResult l = LoadItem(c, Isno);
        ApplyLoad(l);
        FillTtypeAccounts(c, Isno, rows, true);
    }
    m_grid->SetRows(std::move(rows));
    txt_GSTRATE->setText(QStringLiteral("0.00"));
    if (d.taxSource) {
        txt_GSTRATE->setText(Rate(d.gstRate));
        SetLedger(0, d.vipId);
        SetLedger(1, d.vopId);
        if (gGSTOn) {
            SetLedger(2, d.cgstInId);
            SetLedger(3, d.cgstOutId);
            SetLedger(4, d.sgstInId);
            SetLedger(5, d.sgstOutId);
        }
    }
    RateChanged();
}

void Items_IPD::SetLedger(int i, int id)
{
    m_ledgerId[i] = id;
    m_ledgerLabel[i]->setText(id > 0 ? AccountName(*m_conn, id)
                                     : QString::fromLatin1(i == 0 && !gGSTOn   ? "Select V.A.T Input Account"
                                                           : i == 1 && !gGSTOn ? "Select V.A.T Output Account"
                                                                               : kPrompts[i]));
}

void Items_IPD::SetLedger(int i, int id, const QString& name)
{
    m_ledgerId[i] = id;
    m_ledgerLabel[i]->setText(name);
}

void Items_IPD::RateChanged()
{
    // A rate of 0 puts the tax ledgers back on their prompts; the cess
    // ledgers stay.
    const bool taxed = Num(txt_GSTRATE) > 0;
    if (!taxed) {
        const char* const prompts[6] = {"Select IGST Input Account", "Select IGST Output Account",
                                        "Select CGST Input Account", "Select CGST Output Account",
                                        "Select SGST Input Account", "Select SGST Output Account"};
        for (int i = 0; i < (gGSTOn ? 6 : 2); ++i)
            SetLedger(i, 0,
                      QString::fromLatin1(gGSTOn ? prompts[i]
                                          : i == 0 ? "Select V.A.T Input Account"
                                                   : "Select V.A.T Output Account"));
    }
    for (int i = 0; i < 6; ++i)
        m_ledgerButton[i]->setEnabled(taxed);
}

void Items_IPD::ApplyTaxLedgers()
{
    const double rate = Num(txt_GSTRATE);
    std::vector<PostingRow>& rows = m_grid->MutableRows();
    const RateLedgers l = gGSTOn ? GstLedgersForRate(*m_conn, rate, rows) : VatLedgersForRate(*m_conn, rate, rows);
    if (!l.error.isEmpty()) {
        MsgBox(QStringLiteral("The tax accounts could not be read: ") + l.error, vbInformation, kTitle);
        return;
    }
    for (const auto& [i, led] : l.rows) {
        rows[i].actId = led.id;
        rows[i].actName = led.name;
    }
    m_grid->Refresh();
    for (int i = 0; i < TaxLabelCount; ++i)
        if (l.labels[i])
            SetLedger(i, l.labels[i]->id, l.labels[i]->name);
}

void Items_IPD::CmdSetVat_Click() { ApplyTaxLedgers(); }

bool Items_IPD::eventFilter(QObject* o, QEvent* e)
{
    if (o == txt_GSTRATE && e->type() == QEvent::FocusIn)
        OldTaxRate = Num(txt_GSTRATE);
    return QDialog::eventFilter(o, e);
}

void Items_IPD::TaxRateLeft()
{
    const double rate = Num(txt_GSTRATE);
    if (rate == OldTaxRate)
        return;
    if (MsgBox(QStringLiteral("Tax(%) was Changed. Do you want to change Tax Accounts?"), vbYesNo + vbQuestion,
               QStringLiteral("Tax Rate Changed")) == vbYes)
        ApplyTaxLedgers();
}

void Items_IPD::PickLedger(int label)
{
    const lists::PickQuery q = TaxLedgerChoices(label, gGSTOn != 0, Num(txt_GSTRATE));
    if (q.select.isEmpty())
        return;
    const auto [id, name] = LedgerPicker()(this, q, m_ledgerId[label]);
    if (id >= 0)
        SetLedger(label, id, name);
}

void Items_IPD::Calc_SalePackRates()
{
    const itemrates::SalePackRates r = itemrates::SalePackFromPurchasePack(
        Num(Txt_Prate), Num(Txt_PPSaleRate), Num(txt_Issue_conv), m_rateOpt.calcSrate, gCurrencyFormat != 0);
    if (r.purRate)
        Txt_SPPurRate->setText(*r.purRate);
    if (r.saleRate)
        Txt_SRate->setText(*r.saleRate);
}

void Items_IPD::CmdBom_Click()
{
    if (Txt_IName->text().trimmed().isEmpty())
        return;
    std::vector<BomLine> lines;
    try {
        lines = m_bom ? *m_bom : (Editmode ? LoadBillLines(*m_conn, Isno) : std::vector<BomLine>{});
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical, kTitle);
        return;
    }
    QVariantList in;
    for (const BomLine& l : lines)
        in << QVariantMap{{QStringLiteral("IcId"), l.icId}, {QStringLiteral("Qty"), l.qty}};
    // A new item's bill goes under the id its save takes.
    const QVariantMap out = registry::Call(QStringLiteral("Item_BOM"), {{QStringLiteral("Parent"), Editmode ? Isno : 0},
                                                                        {QStringLiteral("ItemName"), Txt_IName->text()},
                                                                        {QStringLiteral("Lines"), in}})
                                .toMap();
    if (!out.value(QStringLiteral("Accepted")).toBool()) {
        m_bom.reset(); // Cancel: the stored bill stays as it is
        return;
    }
    std::vector<BomLine> bill;
    for (const QVariant& v : out.value(QStringLiteral("Lines")).toList()) {
        const QVariantMap m = v.toMap();
        bill.push_back({m.value(QStringLiteral("IcId")).toInt(), m.value(QStringLiteral("Qty")).toDouble()});
    }
    m_bom = std::move(bill);
}

void Items_IPD::ApplyLoad(const ItemLoadResult& l)
{
    if (!l.found)
        return;
    const ItemRecord& r = l.rec;
    m_loaded = r;
    sno = l.sno;
    m_params = l.params;
    if (gBomOn == 1)
        m_bom = l.bom;
    else
        m_bom.reset();
    Txt_IName->setText(r.name);
    Txt_Code->setText(r.code);
    Txt_Comp->setText(r.description);
    if (gTradeType == 5)
        cmbType->setCurrentText(r.type);
    if (int i = Cmb_Groups->findData(r.grpId); i >= 0)
        Cmb_Groups->setCurrentIndex(i);
    if (r.catId != 0)
        if (int i = cmbCompany->findData(r.catId); i >= 0)
            cmbCompany->setCurrentIndex(i);
    Txtsize->setText(r.size);
    TXT_SAL_PACK->setText(r.salePack);
    Txt_PUR_Pack->setText(r.purPack);
    Txt_MRP->setText(Rate(r.mrp));
    Txt_PTR->setText(Rate(r.ptr));
    Txt_Prate->setText(Rate(r.prate));
    Txt_SRate->setText(Rate(r.srate));
    txt_min_stock->setText(mdlGeneral::FormatAmount(r.minStock, 2));
    txt_max_stock->setText(mdlGeneral::FormatAmount(r.maxStock, 2));
    Opt_RptPack[r.stockInPurchasePack ? 0 : 1]->setChecked(true);
    txt_Third_Conv->setText(mdlGeneral::FormatAmount(r.thirdConv, gQtyDecimals));
    txt_ws_discount->setText(mdlGeneral::FormatAmount(r.wsDiscount, 2));
    txt_rs_discount->setText(mdlGeneral::FormatAmount(r.rsDiscount, 2));
    if (int i = cmbchrgset->findData(r.chrgSet); i >= 0)
        cmbchrgset->setCurrentIndex(i);
    chk_ItemStatus->setChecked(r.active);
    Chk_SrNo->setChecked(r.serialNos);
    Txt_ModelNo->setText(r.modelNo);
    Txt_Collection->setText(Plain(r.incentive));
    if (gBatchStockOn) {
        Chk_Batch->setChecked(r.batchWise);
        Chk_Batch->setEnabled(!l.hasReceipts);
    }
    Txt_PPSaleRate->setText(Rate(r.ppSaleRate));
    Txt_SPPurRate->setText(Rate(r.spPurRate));
    Txt_RptPack->setText(r.reportPack);
    Txt_DueDays->setText(Plain(r.dueDays));
    if (gItemSpecialRates)
        for (int i = 0; i < 10; ++i)
            txtSPLRate1[i]->setText(Rate(r.splRates[i]));
    txt_REcd_discount->setText(Plain(r.recdDisc));
    if (gItemMeasurement)
        txtMeasure->setText(Plain(r.measure));
    if (gTransportOn)
        chkDieselItem->setChecked(r.diesel);
    if (gGSTOn || gTaxType != 0) {
        txt_GSTRATE->setText(mdlGeneral::FormatAmount(r.gstRate, 2));
        const int ids[8] = {r.vipId, r.vopId, r.cgstInId, r.cgstOutId, r.sgstInId, r.sgstOutId, r.cessActId, r.addlCessActId};
        for (int i = 0; i < (gGSTOn ? 8 : 2); ++i)
            SetLedger(i, ids[i]);
    }
    // The conversion last: the per-sale-pack rates follow the loaded record.
    txt_Issue_conv->setText(mdlGeneral::FormatAmount(r.issueConv, gQtyDecimals));
    if (r.prate > 0 && r.ppSaleRate > 0)
        Txt_Margin->setText(mdlGeneral::FormatAmount((r.ppSaleRate - r.prate) / r.prate * 100, 2, false, false));
    cmbRateInc_Exclu->setCurrentIndex(r.rateIncType);
    txtRateIncper->setText(Plain(r.rateIncPer));
    TxtSPLDISC->setText(Plain(r.splDiscPer));
    chkIsPackandFarwardItem->setChecked(r.packForward);
    txtRackno->setText(r.rackNo);
    txt_discount2->setText(Plain(r.disc2));
    cmbHSNCODE->setCurrentText(r.hsnCode);
    txtgstCess->setText(Plain(r.cess));
    txtgstaddlCess->setText(Plain(r.addlCess));
    if (cmbuqc->findText(r.uqc) >= 0)
        cmbuqc->setCurrentIndex(cmbuqc->findText(r.uqc));
    else
        cmbuqc->setCurrentText(r.uqc);
    if (Editmode)
        Cmd_Butn[3]->setEnabled(true);
}

ItemRecord Items_IPD::Record() const
{
    ItemRecord r = m_loaded;
    r.code = Txt_Code->text();
    r.name = Txt_IName->text();
    r.type = cmbType->currentText();
    r.description = Txt_Comp->text();
    r.grpId = Cmb_Groups->currentIndex() >= 0 ? Cmb_Groups->currentData().toInt() : 0;
    r.catId = cmbCompany->currentIndex() >= 0 ? cmbCompany->currentData().toInt() : 0;
    r.salePack = TXT_SAL_PACK->text();
    r.purPack = Txt_PUR_Pack->text();
    r.mrp = Num(Txt_MRP);
    r.ptr = Num(Txt_PTR);
    r.prate = Num(Txt_Prate);
    r.srate = Num(Txt_SRate);
    r.size = Txtsize->text();
    r.margin = Num(Txt_Margin);
    r.wsDiscount = Num(txt_ws_discount);
    r.rsDiscount = Num(txt_rs_discount);
    r.minStock = Num(txt_min_stock);
    r.maxStock = Num(txt_max_stock);
    r.issueConv = Num(txt_Issue_conv);
    r.stockInPurchasePack = Opt_RptPack[0]->isChecked();
    r.thirdConv = Num(txt_Third_Conv);
    r.chrgSet = cmbchrgset->currentIndex() >= 0 ? cmbchrgset->currentData().toInt() : 0;
    r.active = chk_ItemStatus->isChecked();
    r.modelNo = Txt_ModelNo->text();
    r.serialNos = Chk_SrNo->isChecked();
    r.incentive = Num(Txt_Collection);
    r.batchWise = Chk_Batch->isChecked();
    r.ppSaleRate = Num(Txt_PPSaleRate);
    r.spPurRate = Num(Txt_SPPurRate);
    r.reportPack = Txt_RptPack->text();
    r.dueDays = Num(Txt_DueDays);
    r.gstRate = Num(txt_GSTRATE);
    r.vipId = m_ledgerId[0];
    r.vopId = m_ledgerId[1];
    r.cgstInId = m_ledgerId[2];
    r.cgstOutId = m_ledgerId[3];
    r.sgstInId = m_ledgerId[4];
    r.sgstOutId = m_ledgerId[5];
    r.cessActId = m_ledgerId[6];
    r.addlCessActId = m_ledgerId[7];
    for (int i = 0; i < 10; ++i)
        r.splRates[i] = Num(txtSPLRate1[i]);
    r.recdDisc = Num(txt_REcd_discount);
    r.measure = Num(txtMeasure);
    r.diesel = chkDieselItem->isChecked();
    r.rateIncType = cmbRateInc_Exclu->currentIndex() == 1 ? 1 : 0;
    r.rateIncPer = Num(txtRateIncper);
    r.splDiscPer = Num(TxtSPLDISC);
    r.packForward = chkIsPackandFarwardItem->isChecked();
    r.rackNo = txtRackno->text();
    r.disc2 = Num(txt_discount2);
    r.hsnCode = cmbHSNCODE->currentText();
    r.cess = Num(txtgstCess);
    r.addlCess = Num(txtgstaddlCess);
    r.uqc = cmbuqc->currentText();
    return r;
}

void Items_IPD::Focus(int tab, QWidget* w)
{
    SST_Item->setCurrentIndex(tab);
    if (w && w->isEnabled())
        w->setFocus();
}

bool Items_IPD::Ok()
{
    if (UserTasks::RightsField(m_rights, Editmode ? 2 : 1) != 1) {
        MsgBox(QStringLiteral("You have no rights to ") + (Editmode ? "change" : "create") + " items.", vbInformation);
        return false;
    }
    ItemCheckInput in;
    in.conv = Num(txt_Issue_conv);
    in.name = Txt_IName->text();
    in.code = Txt_Code->text();
    in.purPack = Txt_PUR_Pack->text();
    in.salePack = TXT_SAL_PACK->text();
    in.rate = Num(txt_GSTRATE);
    in.vipId = m_ledgerId[0];
    in.vopId = m_ledgerId[1];
    const ItemCheck ch = CheckItem(in);
    if (!ch.Passed()) {
        MsgBox(ch.message, vbInformation);
        Focus(ch.tab, findChild<QWidget*>(ch.focus));
        return false;
    }
    db::Connection& c = *m_conn;
    const int except = Editmode ? sno : 0;
    // A new item of a company whose open year is not its latest goes into
    // every later year too.
    std::vector<FinYear> years;
    if (!Editmode && gCoreConn) {
        try {
            years = YearsFrom(*gCoreConn, gCompanyId, gFyStart);
        } catch (const db::DbError& e) {
            MsgBox(e.Description(), vbCritical, kTitle);
            return false;
        }
    }
    const bool laterYears = years.size() > 1;
    const YearOpener session = SessionYearOpener(gFyDataLocation);
    const db::ConnectionPtr own = m_conn;
    const YearOpener opener = [session, own](const FinYear& y) {
        return y.fy == gFinYear.toInt() ? own : session(y);
    };
    if (laterYears && m_pendingSno == 0) {
        for (int which = 0; which < 2; ++which) {
            const YearsCheck chk = which == 0 ? ItemNameInYears(years, opener, Txt_IName->text())
                                              : ItemCodeInYears(years, opener, Txt_Code->text());
            if (!chk.failure.isEmpty()) {
                MsgBox(chk.failure, vbCritical, kTitle);
                return false;
            }
            if (chk.found) {
                MsgBox(chk.message, vbInformation, kTitle);
                QLineEdit* box = which == 0 ? Txt_IName : Txt_Code;
                box->selectAll();
                Focus(which == 0 ? 0 : SST_Item->currentIndex(), box);
                return false;
            }
        }
    }
    if (!laterYears && ItemNameExists(c, Txt_IName->text(), except)) {
        MsgBox(QStringLiteral("This Item name is already exist"), vbInformation);
        Txt_IName->selectAll();
        Focus(0, Txt_IName);
        return false;
    }
    if (!laterYears && ItemCodeExists(c, Txt_Code->text(), except)) {
        MsgBox(QStringLiteral("This Item Code is already exist"), vbInformation);
        Txt_Code->selectAll();
        Focus(SST_Item->currentIndex(), Txt_Code);
        return false;
    }
    ItemSaveRequest req;
    req.editing = Editmode;
    req.sno = sno;
    req.isno = Isno;
    req.rec = Record();
    req.posting = m_grid->Rows();
    req.params = m_params;
    req.bom = m_bom;
    req.opt = Options();
    req.loginDate = gLoginDate.isValid() ? gLoginDate : QDate::currentDate();
    req.today = QDate::currentDate();
    req.userId = gUserId;
    ItemSaveResult res;
    if (laterYears) {
        req.sno = m_pendingSno;
        req.isno = m_pendingIsno;
        const YearsSaveResult yr = SaveNewItemInYears(years, opener, req);
        if (!yr.saved) {
            // Years already committed keep the item; the next save completes the rest.
            if (!yr.uncommitted.isEmpty()) {
                m_pendingSno = yr.sno;
                m_pendingIsno = yr.isno;
            }
            MsgBox(yr.message, vbCritical, kTitle);
            return false;
        }
        m_pendingSno = m_pendingIsno = 0;
        if (!yr.leftOut.isEmpty())
            MsgBox(yr.leftOut, vbInformation, kTitle);
        res.saved = true;
        res.sno = yr.sno;
        res.isno = yr.isno;
    } else {
        res = SaveItem(c, req);
    }
    if (!res.saved) {
        MsgBox(res.message, res.message.startsWith(QStringLiteral("Select")) ? vbInformation : vbCritical);
        if (req.rec.grpId <= 0)
            Focus(0, Cmb_Groups);
        return false;
    }
    m_lock.reset(); // the lock goes after the commit
    FillCheck = true;
    if (FromList)
        if (FRM_COI* list = FRM_COI::Shared()) {
            const int grp = req.rec.grpId, cat = req.rec.catId;
            const QString text = ItemListRow(req.rec.name, req.rec.code, req.rec.hsnCode, req.rec.gstRate, req.rec.prate,
                                             req.rec.ppSaleRate, req.rec.mrp, req.rec.ptr, 1, 0);
            list->WriteBackItem(res.isno, !Editmode, grp, cat, text);
            if (!Editmode) {
                int n = 0;
                for (QTreeWidgetItemIterator it(list->Tree()); *it; ++it)
                    ++n;
                list->FocusIndx = n;
            }
        }
    if (Editmode) {
        sno = Isno = 0;
        accept();
        return true;
    }
    if (FindMode) {
        ClearForNextItem();
        cmdFind->setEnabled(true);
    } else if (AnotherItem) {
        ClearForNextItem();
        AnotherItem = false;
    } else {
        accept();
    }
    return true;
}

void Items_IPD::Cmd_Butn_Click(int index)
{
    try {
        switch (index) {
        case 0:
            Ok();
            break;
        case 1:
            if (FindMode && Editmode) {
                Editmode = false;
                m_lock.reset();
                Isno = 0;
                ClearForNextItem();
                cmdFind->setEnabled(true);
                SST_Item->setCurrentIndex(0);
                Cmd_Butn[1]->setText(QStringLiteral("&Close"));
                Cmd_Butn[3]->setText(QStringLiteral("&Another"));
                Txt_IName->setFocus();
            } else {
                reject();
            }
            break;
        case 2:
            registry::Open(QStringLiteral("Help"), {{QStringLiteral("Topic"), QStringLiteral("Items_IPD")}});
            break;
        case 3:
            if (!Editmode) {
                AnotherItem = true;
                FillCheck = false;
                if (Ok() && FillCheck) {
                    Editmode = false;
                    cmdFind->setEnabled(true);
                    SST_Item->setCurrentIndex(0);
                    Txt_Code->setText(NextItemCode(*m_conn));
                    Txt_IName->setFocus();
                }
                AnotherItem = false;
            } else {
                if (UserTasks::RightsField(m_rights, 3) != 1) {
                    MsgBox(QStringLiteral("You have no rights to delete items."), vbInformation);
                    return;
                }
                const ItemDeleteOutcome o = DeleteItem(*m_conn, Isno, true, HoldsLock());
                if (o == ItemDeleteOutcome::Deleted || o == ItemDeleteOutcome::Cancelled) {
                    m_lock.reset();
                    accept();
                } else {
                    // A refused delete keeps the item and its lock while the window shows it.
                    Focus(0, Txt_IName);
                }
            }
            break;
        default:
            break;
        }
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
    }
}

void Items_IPD::cmdFind_Click()
{
    const auto [icId, name] = FindPicker()(this, *m_conn);
    if (icId <= 0)
        return;
    if (MsgBox(QStringLiteral("Do you want modify the Item Details of '") + name + QStringLiteral("'"),
               vbInformation + vbYesNo, QStringLiteral("VJ Vendora+")) != vbYes)
        return;
    auto lock = std::make_unique<EditLock>(ItemLockKey(icId));
    if (!lock->Held()) {
        MsgBox(QStringLiteral("This Item is Modifying by Another user"), vbInformation);
        return;
    }
    m_lock = std::move(lock);
    Editmode = true;
    FindMode = true;
    Isno = icId;
    try {
        ApplyLoad(LoadItem(*m_conn, Isno));
        std::vector<PostingRow> rows = m_grid->Rows();
        FillTtypeAccounts(*m_conn, Isno, rows, true);
        m_grid->SetRows(std::move(rows));
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
    }
    cmdFind->setEnabled(false);
    Cmd_Butn[3]->setText(QStringLiteral("&Delete"));
    Cmd_Butn[3]->setEnabled(true);
    Cmd_Butn[1]->setText(QStringLiteral("&Cancel"));
    Focus(0, Txt_IName);
}

void Items_IPD::ClearForNextItem()
{
    for (QLineEdit* e : {Txt_IName, Txt_Code, Txt_Comp, txtRackno, Txt_Prate, Txt_SRate, txtgstCess})
        e->clear();
    for (QLineEdit* e : {Txt_MRP, Txt_PTR, txt_ws_discount, txt_rs_discount, txt_max_stock, txt_min_stock, Txt_SPPurRate,
                         Txt_PPSaleRate, Txt_Margin})
        e->setText(QStringLiteral("0.00"));
    for (QLineEdit* e : txtSPLRate1)
        e->setText(QStringLiteral("0.00"));
    for (QLineEdit* e : {Txt_Collection, txtMeasure, TxtSPLDISC, txt_discount2, txt_REcd_discount})
        e->setText(QStringLiteral("0"));
    m_ledgerId[6] = m_ledgerId[7] = 0;
    m_ledgerLabel[6]->clear();
    m_ledgerLabel[7]->clear();
    chkDieselItem->setChecked(false);
    chkIsPackandFarwardItem->setChecked(false);
    txt_Issue_conv->setEnabled(true);
    Chk_Batch->setEnabled(true);
    txt_max_stock->clear(); // the maximum stock limit goes with the window's values
    MaxStockValue = 0;
    m_loaded = ItemRecord{};
    m_params.reset();
    m_bom.reset();
    m_pendingSno = m_pendingIsno = 0;
    Editmode = false;
    Isno = 0;
    sno = 0;
}

namespace mastersui {

void RegisterItemMaster()
{
    auto open = [](const QVariantMap& vars) {
        if (!gCompanyConn)
            return;
        Items_IPD w(gCompanyConn, vars, QApplication::activeWindow());
        w.exec();
    };
    registry::RegisterOpener(QStringLiteral("Items_IPD"), [open](const registry::Vars& v) { open(v); });
    FRM_COI::hooks().openItemMaster = open;
}

} // namespace mastersui

void Items_IPD::ApplyRateCalculatorOptions()
{
    // With a calculator on, its rate box takes only what the calculator gives.
    Cmd_PRate->setVisible(m_rateOpt.calcPrate);
    Cmd_SRate->setVisible(m_rateOpt.calcSrate);
    Txt_Prate->setReadOnly(m_rateOpt.calcPrate);
    Txt_SRate->setReadOnly(m_rateOpt.calcSrate);
}

void Items_IPD::ShowRateCalculator(bool purchase)
{
    // The stored build-up goes into the calculator's record; the net rate
    // comes back whichever button closed it, and the build-up is saved with
    // the item.
    ratecalc::BuildUp& b = purchase ? m_loaded.purchase : m_loaded.sale;
    std::unique_ptr<RateCalcWindow> w;
    if (purchase)
        w = std::make_unique<PurchRate_IPMm>(gTaxType, gCurrencyFormat != 0, this);
    else
        w = std::make_unique<SaleRate_IPMm>(gTaxType, this);
    w->SetItemName(Txt_IName->text());
    w->SetBuildUp(b);
    w->exec();
    b = w->BuildUp();
    const QString net = w->NetRateText().remove(QLatin1Char(','));
    (purchase ? Txt_Prate : Txt_SRate)->setText(net);
}
