#pragma once
#include "masters/Charges.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class QTableWidget;

// "Charge Selection": one more charge for a document, from the charges not
// yet on it.  The choice comes back from Selected() (empty on Cancel) and,
// for callers of the classic kind, as the charges-grid row in gSelectedName.
class frmchsel : public QDialog {
    Q_OBJECT
public:
    // charges: the ids already on the document.
    frmchsel(db::Connection& conn, const QList<int>& onDocument, int qtyDecimals, QWidget* parent = nullptr);

    // The picked charge; empty when the dialog was not closed with O&K.
    const charges::PickedCharge& Selected() const { return m_picked; }
    void FillChargeGrid();
    void Refresh();

    QListWidget* lstchrgType = nullptr;
    QTableWidget* grdCharge = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    db::Connection& m_conn;
    QList<int> m_onDocument;
    int m_qtyDecimals = 2;
    QList<charges::Charge> m_snapshot;
    QList<charges::Charge> m_shown;
    charges::PickedCharge m_picked;
};
