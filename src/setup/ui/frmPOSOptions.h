#pragma once
#include "platform/db/Connection.h"

#include <QDialog>
#include <QMap>

class QCheckBox;
class QLabel;
class QPushButton;

// "Tab Options in Transactions": which header fields of the stock document
// entry window the Tab key visits, for one document type.  Tran_Id is set
// (as a property or with SetTranId) before the window is shown.
class frmPOSOptions : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int Tran_Id READ TranId WRITE SetTranId)
public:
    frmPOSOptions(db::Connection& conn, QWidget* parent = nullptr);
    int TranId() const { return m_tranId; }
    void SetTranId(int id);

    QMap<QString, QCheckBox*> boxes; // by field id
    QLabel* lbl_Tran = nullptr;
    QPushButton* cmdok = nullptr;
    QPushButton* cmdcancel = nullptr;

    void cmdok_Click();

private:
    db::Connection& m_conn;
    int m_tranId = 0;
};
