#pragma once
#include "platform/db/Connection.h"
#include "vouchers/BillToBill.h"
#include <QDialog>

class NTBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "Bill - Bill Adjustments": the open amount of one day-book row spread
// over the open bills on the other side of its account, oldest first.  A
// thin view over vouchers::BillToBill.
class frm_BillToBill : public QDialog {
    Q_OBJECT
public:
    explicit frm_BillToBill(db::Connection& conn, QWidget* parent = nullptr);

    // Sr_no, old_srno, DeleteData and the view-mode set.
    void Load(qint64 srNo, qint64 oldSrNo, int deleteData, const QString& modeText);
    // Makes bill row (1-based) current, with the amount box on it.
    void GoToBill(int row);
    void cmdSave_Click();
    bool Saved() const { return m_saved; }
    const vouchers::BillToBill& Model() const { return m_model; }

    QLabel *lblAccName = nullptr, *lblDocDate = nullptr, *lblDocNo = nullptr, *lblOutstanding = nullptr,
           *lblAdjusted = nullptr, *Lbl_ToBeAdjusted = nullptr;
    QTableWidget* grdOutStand = nullptr;
    NTBox* txt_Amt = nullptr;
    QPushButton *cmdSave = nullptr, *cmdClose = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FillGrid();
    void EnterCell(int row);
    void BoxChanged();
    void BoxKeyDown(int& key, int& shift);
    void RefreshTotals();

    db::Connection& m_conn;
    vouchers::BillToBill m_model;
    qint64 m_srNo = 0, m_oldSrNo = 0;
    int m_deleteData = 0;
    QString m_mode;
    int m_current = -1;  // 0-based bill of the box
    bool m_filling = false;
    bool m_activated = false;
    bool m_saved = false;
};
