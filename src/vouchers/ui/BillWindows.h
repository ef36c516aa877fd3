#pragma once
#include "platform/db/Connection.h"
#include "vouchers/AnalysisValues.h"
#include "vouchers/BillToBill.h"
#include "vouchers/ClsChqDet.h"
#include <QDialog>

class NTBox;
class QDateEdit;
class QKeyEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Adjustment of Unadjusted Debits - Credits": one bill-wise party's open
// debits and credits; a row opens the bill-to-bill window, "All" clears the
// party's adjustments.
class frmAdjBills : public QDialog {
    Q_OBJECT
public:
    explicit frmAdjBills(db::Connection& conn, QWidget* parent = nullptr);
    void SetAccount(int actId, const QString& name);
    void FillOutStandGrids();
    void Cmd_Acnt_Click();
    void CmdAll_Click();
    // Adjusts the current row of the debit (false) or credit (true) grid.
    void AdjustRow(bool credit);

    QString sMode = QStringLiteral("1,2,3");
    int actId = 0;
    QLabel* lblAccName = nullptr;
    QTableWidget *grdOutStandDebit = nullptr, *grdOutStandCredit = nullptr;
    QPushButton *Cmd_Acnt = nullptr, *CmdAll = nullptr, *cmdRefresh = nullptr, *cmdClose = nullptr;

protected:
    // The view-mode hot keys change sMode and refill.
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;

private:
    void Fill(QTableWidget* g, const std::vector<vouchers::OpenRow>& rows);
    db::Connection& m_conn;
};

// "Cheque / DD Details": a view over vouchers::ChequeForm.
class frmBankDet : public QDialog {
    Q_OBJECT
public:
    frmBankDet(db::Connection& conn, const vouchers::ClsChqDet& in, const QDate& loginDate, QWidget* parent = nullptr);
    void cmdok_Click();
    vouchers::ClsChqDet Result() const { return m_result; }
    vouchers::ChequeForm form;

    QRadioButton *OPt_Chq = nullptr, *OPt_DD = nullptr;
    QRadioButton* Opt_Status[5] = {};
    QGroupBox *fra_Status = nullptr, *fra_Deposit = nullptr;
    QLineEdit *TxtChqNo = nullptr, *TxtBank = nullptr, *TxtPlace = nullptr;
    QDateEdit *DtpChqDate = nullptr, *DtpDepositDate = nullptr, *DtpHonDate = nullptr;
    QLabel *lblBillNo = nullptr, *lblBillDate = nullptr, *lblParty = nullptr;
    QPushButton *cmdok = nullptr, *cmdcancel = nullptr;

private:
    void Show();
    void Take();
    db::Connection& m_conn;
    vouchers::ClsChqDet m_result;
    bool m_showing = false;
};

// "Analysis Parameter Values": the line amount split over the parameters
// open to the line's account.
class frmapmvalues : public QDialog {
    Q_OBJECT
public:
    frmapmvalues(db::Connection& conn, int accNo, const QString& accName, double amount, const QString& values,
                 QWidget* parent = nullptr);
    void Command1_Click();
    QString Values() const { return m_values; }

    QTableWidget* grdvalues = nullptr;
    QLabel *lblacname = nullptr, *Lbl_Amount = nullptr, *lblsubtotal = nullptr, *LblDiff = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;

private:
    QList<vouchers::AnalysisPair> Pairs() const;
    void Totals();
    double m_amount = 0;
    QString m_values;
    QList<vouchers::AnalysisParameter> m_params;
};

namespace vouchersui {
// Registers frm_BillToBill, frmAdjBills, frmBankDet, frmapmvalues and the
// services GetBilltoBillAdj and GetAccountsRs.
void RegisterWindows();
// The shared account picker over the party accounts; the chosen id (0 when
// closed without a choice, with gSelectedName left empty).
int GetAccountsRs(db::Connection& conn, bool billWiseOnly, QWidget* parent = nullptr);
} // namespace vouchersui
