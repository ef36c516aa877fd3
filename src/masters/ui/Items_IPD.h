#pragma once
#include "masters/ItemLoad.h"
#include "masters/ItemPostingGrid.h"
#include "masters/ItemRateRules.h"
#include "masters/ItemRecord.h"
#include "platform/db/Connection.h"
#include "shared/lists/PickListQuery.h"

#include <QDialog>
#include <QVariantMap>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace masters {
class EditLock;
}

// "Single Item Creation": one stock item of the open company, new or edited,
// over the item logic (SaveItem, LoadItem, the field rules and the posting
// grid).  Opened modally with its public variables (FromList, Editmode,
// Isno, GrpNo, CatNo).
class Items_IPD : public QDialog {
    Q_OBJECT
public:
    Items_IPD(db::ConnectionPtr conn, const QVariantMap& vars, QWidget* parent = nullptr);
    ~Items_IPD() override;

    // Public variables.
    int sno = 0;
    int Isno = 0;
    bool Editmode = false;
    bool FromList = false;
    int GrpNo = 0;
    int CatNo = 0;
    bool FillCheck = false;

    // Find's picker: the chosen Ic_Id and name, 0 on Cancel (tests replace it).
    static std::function<std::pair<int, QString>(QWidget*, db::Connection&)>& FindPicker();

    // The tax-ledger picker: the chosen account (id, name), id < 0 on
    // Cancel; the preset id marks the current ledger (tests replace it).
    using LedgerPick = std::function<std::pair<int, QString>(QWidget*, const lists::PickQuery&, int presetId)>;
    static LedgerPick& LedgerPicker();

    void Cmd_Butn_Click(int index);
    void CmdSetVat_Click();      // "....": the ledgers of the rate now in the box
    void PickLedger(int label);  // a tax-ledger button
    void CmdBom_Click();
    void cmdFind_Click();
    bool HoldsLock() const;

    // For the tests.
    QComboBox* TypeBox() const { return cmbType; }
    QComboBox* UqcBox() const { return cmbuqc; }
    QLineEdit* RateBox() const { return txt_GSTRATE; }
    QPushButton* Button(int index) const;
    QPushButton* FindButton() const { return cmdFind; }
    QPushButton* TaxButton(int i) const;
    QLineEdit* Field(const QString& name) const;
    masters::ItemPostingGrid* Grid() const { return m_grid; }
    QTabWidget* Tabs() const { return SST_Item; }
    QLabel* LedgerLabel(int i) const { return m_ledgerLabel[i]; }
    int LedgerId(int i) const { return m_ledgerId[i]; }
    const std::optional<std::vector<masters::BomLine>>& BillRecord() const { return m_bom; }

    // Opens the purchase (or sale) rate calculator on the item's build-up;
    // its net rate goes into the rate box, its build-up is saved with the item.
    void ShowRateCalculator(bool purchase);
    QPushButton* RateCalculatorButton(bool purchase) const { return purchase ? Cmd_PRate : Cmd_SRate; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void BuildUi();
    void Fill();
    void ApplyLoad(const masters::ItemLoadResult&);
    masters::ItemRecord Record() const;
    masters::ItemOptions Options() const;
    bool Ok();
    void ClearForNextItem();
    void RateChanged();
    void SetLedger(int i, int id);
    void SetLedger(int i, int id, const QString& name);
    void ApplyTaxLedgers();
    void TaxRateLeft();
    void Calc_SalePackRates();
    void Focus(int tab, QWidget* w);

    db::ConnectionPtr m_conn;
    QString m_rights;
    bool FindMode = false;
    double OldTaxRate = 0;
    itemrates::RateOptions m_rateOpt;
    int m_pendingSno = 0, m_pendingIsno = 0; // a new item whose later years are still to be completed
    bool AnotherItem = false;
    double MaxStockValue = 0;
    std::unique_ptr<masters::EditLock> m_lock;
    std::optional<std::vector<masters::ItemParamRow>> m_params;
    std::optional<std::vector<masters::BomLine>> m_bom;
    masters::ItemRecord m_loaded; // what the last load gave (build-ups and flags the window does not show)

    QLabel* LBL_Head = nullptr;
    QTabWidget* SST_Item = nullptr;
    QLineEdit *Txt_IName, *Txt_Code, *Txt_Comp, *Txt_MRP, *Txt_PTR, *Txt_PUR_Pack, *TXT_SAL_PACK, *Txt_Prate,
        *Txt_Margin, *Txt_PPSaleRate, *Txt_SPPurRate, *Txt_SRate, *txt_Issue_conv, *Txt_RptPack, *txt_Third_Conv,
        *txt_ws_discount, *txt_rs_discount, *txt_discount2, *txt_REcd_discount, *txt_min_stock, *txt_max_stock,
        *Txt_ModelNo, *Txtsize, *txtRackno, *txtMeasure, *txtRateIncper, *TxtSPLDISC, *txt_GSTRATE, *txtgstCess,
        *txtgstaddlCess, *Txt_DueDays, *Txt_Collection;
    QLineEdit* txtSPLRate1[10];
    QComboBox *cmbType, *Cmb_Groups, *cmbCompany, *cmbHSNCODE, *cmbRateInc_Exclu, *cmbchrgset, *cmbuqc;
    QCheckBox *chk_ItemStatus, *Chk_SrNo, *Chk_Batch, *chkDieselItem, *chkIsPackandFarwardItem;
    QRadioButton* Opt_RptPack[2];
    QLabel* m_ledgerLabel[8];
    int m_ledgerId[8] = {};
    QPushButton* m_ledgerButton[8];
    QPushButton *Cmd_Butn[4], *cmdFind, *Cmd_Params, *CmdBom, *CmdSetVat;
    QPushButton *Cmd_PRate = nullptr, *Cmd_SRate = nullptr; // the net rate calculators
    void ApplyRateCalculatorOptions();
    QTableView* FG_ACCOUNTS = nullptr;
    masters::ItemPostingGrid* m_grid = nullptr;
};

namespace mastersui {
// The item window under "Items_IPD" and as the list of items' item master.
void RegisterItemMaster();
} // namespace mastersui
