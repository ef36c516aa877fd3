#pragma once
#include "masters/Charges.h"

#include <QWidget>

class NTBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Charges Creation": the list of charges beside the panel that creates and
// edits one.  The same window keeps the production cost types (usage 1) and
// the branches (usage 2).  A thin view over charges::.
class frmch : public QWidget {
    Q_OBJECT
public:
    explicit frmch(db::Connection& conn, int usageType = 0, QWidget* parent = nullptr);

    int mUsage_Type = 0;
    bool ChargeFound(int id) { return charges::ChargeFound(m_conn, id); }
    void delch();
    void FillChargesGrid();
    void FillChrgTypes();
    void FillChargesCombo();
    // The buttons: 0 New, 1 Edit, 2 Delete, 3 Refresh, 4 Close, 5 Help.
    void cmdacc_Click(int index);
    // O&K: true when the charge was saved.
    bool cmdok_Click();
    void cmdcancel_Click();
    void SelectRow(int dataRow);

    QTableWidget* chgrd = nullptr;
    QGroupBox* fra_Det = nullptr;
    QLineEdit* txtname = nullptr;
    QComboBox* chrg_type = nullptr;
    QComboBox* chrg_style = nullptr;
    QComboBox* chrg_gross = nullptr;
    QComboBox* Cmb_Higher = nullptr;
    QLabel* lbl_higher = nullptr;
    NTBox* txtrate = nullptr;
    QLineEdit* TxtAccount = nullptr;
    QPushButton* CmdFind = nullptr;
    QCheckBox* CHK_POSTDAYBOOK = nullptr;
    QCheckBox* chk_Cost = nullptr;
    QCheckBox* chk_roundoff = nullptr;
    QPushButton* cmdok = nullptr;
    QPushButton* cmdcancel = nullptr;
    QList<QPushButton*> cmdacc;
    QLabel* Lbl_Head = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ShowCharge();
    void ClearDetails(bool enable);
    void StyleChanged();
    void TypeChanged();
    void PickAccount();
    void SetBrowsing(bool browsing);
    void ApplyRights();
    int CurrentDataRow() const;
    charges::Charge PanelCharge() const;

    db::Connection& m_conn;
    QList<charges::Charge> m_rows;
    bool m_isNew = false;
    int m_chargeId = 0;
    int m_accountId = 0;
};
