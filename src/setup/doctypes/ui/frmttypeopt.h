#pragma once
#include "platform/db/Connection.h"
#include "setup/doctypes/TypePickers.h"

#include <QDialog>

class QFrame;
class QListWidget;
class QPushButton;
class QTreeWidget;

// The picker before an entry: mode 0 a stock document type of one direction
// (opens the entry window for it), mode 1 a stock point from one item's stock
// per stock point, mode 2 a stock point from all.  Modes 1 and 2 leave the
// pick in gLineStockPointId: an id, or 0 however the window closes without one.
class frmttypeopt : public QDialog {
    Q_OBJECT
public:
    frmttypeopt(db::ConnectionPtr conn, int Scrn_type, bool inoutward, QWidget* parent = nullptr,
                const std::vector<setup::PointStock>& rs = {}, int Ic_Id = 0);

    QListWidget* lstttypes = nullptr;
    QTreeWidget* ltvStock = nullptr;
    QPushButton *cmdok = nullptr, *cmdcancel = nullptr, *cmd_Help = nullptr;

    void done(int r) override;

private:
    void Ok();
    db::ConnectionPtr m_conn;
    int m_mode;
    bool m_picked = false;
};

// The financial voucher type picker: opens a new voucher of the chosen type.
class frmVouchertypes : public QDialog {
    Q_OBJECT
public:
    explicit frmVouchertypes(db::ConnectionPtr conn, QWidget* parent = nullptr);
    QListWidget* lstttypes = nullptr;
    QPushButton *cmdok = nullptr, *cmdcancel = nullptr, *cmdhelp = nullptr;

private:
    void Ok();
    db::ConnectionPtr m_conn;
    std::vector<setup::TypeEntry> m_types;
};
