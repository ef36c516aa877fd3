#pragma once
#include "platform/db/Connection.h"
#include "setup/TTypeRecord.h"
#include "setup/Tran_TypesLists.h"
#include "shared/lists/TreeRows.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;

// "Document Type": one document type of a kind, new or edited.  A view over
// ttypes::TTypeRecord; the browser opens it modally and owns the edit lock
// it hands over (released when the window closes).
class Tran_Types : public QDialog {
    Q_OBJECT
public:
    Tran_Types(db::ConnectionPtr conn, const QString& kind, bool edmode, int ttId, int lockId, QWidget* parent = nullptr);
    ~Tran_Types() override;
    // False when the stored type could not be loaded (reported already).
    bool Opened() const { return m_opened; }
    int TtId() const { return m_rec.ttId; }

    QTabWidget* SSt_TType = nullptr;
    QLineEdit* txtttname = nullptr;
    QLineEdit* Txt_short = nullptr;
    QComboBox* cmbseries = nullptr;
    QLineEdit* txtseries = nullptr;
    QButtonGroup* oprecepits = nullptr;
    QButtonGroup* Opt_Main = nullptr;
    QButtonGroup* Opt_Rate = nullptr;
    QButtonGroup* optpack = nullptr;
    QButtonGroup* OPt_Tax = nullptr;
    QButtonGroup* Optw = nullptr;
    QButtonGroup* saltype = nullptr;
    QButtonGroup* OPt_Print = nullptr;
    QButtonGroup* OPt_PrnType = nullptr;
    QLabel* LblRate = nullptr;
    QComboBox* cmbStockpoint = nullptr;
    QComboBox* Cmb_UpdateDaybook = nullptr;
    QComboBox* cmb_Rate = nullptr;
    QComboBox* Cmb_DefAcnt = nullptr;
    QCheckBox* Chk_VATRAte = nullptr;
    QCheckBox* Chk_ServiceBill = nullptr;
    QCheckBox* Chk_CashAccounts = nullptr;
    QComboBox* Cmbichrg = nullptr;
    QComboBox* Cmbvchrg = nullptr;
    QComboBox* CmbTtype = nullptr;
    QWidget* Fra_VatCharges = nullptr;
    QButtonGroup* OptCharges = nullptr;
    QButtonGroup* Roundoff = nullptr;
    QLineEdit* Txt_Round = nullptr;
    QComboBox* cmbTransSet = nullptr;
    QCheckBox* ChkSrateBox_PRate_MarginEntry = nullptr;
    QPushButton* cmdfnd = nullptr;
    QLabel* Lbl_Accont = nullptr;
    QTableWidget* grd = nullptr;
    QPushButton* cmdParamNew = nullptr;
    QPushButton* cmdParamEdit = nullptr;
    QPushButton* cmdParamDelete = nullptr;
    QComboBox* cmb_Form21 = nullptr;
    QTreeWidget* TvGroups = nullptr;
    QComboBox* cmbSMSTemp = nullptr;
    QWidget* Fra_AccBill = nullptr;
    QComboBox* Cmb_EstFormat = nullptr;
    QComboBox* cmb_EstPrint = nullptr;
    QLineEdit* Txt_EstCopies = nullptr;
    QCheckBox* chkPrintHSNwise_TaxSum = nullptr;
    QLineEdit* TXTTITLE = nullptr;
    QLineEdit* txtfnote1[4] = {};
    QComboBox* Cmb_BLFormat = nullptr;
    QComboBox* cmb_BLPrint = nullptr;
    QComboBox* cmbdoctypes = nullptr;
    QLineEdit* Txt_BLCopies = nullptr;
    QCheckBox* Chk_AskFormat = nullptr;
    QCheckBox* ChkActive = nullptr;
    QComboBox* Cmb_ItemDescription = nullptr;
    QTreeWidget* LstCols = nullptr;
    QPushButton* cmdok = nullptr;
    QPushButton* cmdcancel = nullptr;
    // The controls locked while documents of the type exist.
    QList<QWidget*> InUseLocked() const;

    void cmdok_Click();
    void ParamNew();
    void ParamEdit();
    void ParamDelete();
    // "&Find Account": the account every item of a new type posts to.
    void cmdfnd_Click();
    // The name of the saved type (for the browser's node).
    QString SavedName() const { return m_rec.name; }
    // The ids of the ticked item groups, in tree order.
    QStringList TickedGroupIds() const;

private:
    void Build();
    void Show(const ttypes::TTypeRecord& r);
    ttypes::TTypeRecord Collect() const;
    QWidget* m_fraMain = nullptr;
    QWidget* m_fraTax = nullptr;
    QWidget* m_fraSale = nullptr;
    QWidget* m_fraBilling = nullptr;
    QWidget* m_fraPack = nullptr;
    int m_accountId = 0;
    bool m_ticking = false;
    QList<lists::NodeRow> m_groupRows;

    db::ConnectionPtr m_conn;
    QString m_kind;
    bool m_edit;
    int m_lockId;
    bool m_opened = true;
    bool m_inUse = false;
    ttypes::TTypeRecord m_rec;
    ttypes::KindOptions m_opt;
    ttypes::KindSetup m_setup;
    ttypes::ScreenLists m_lists;
};
