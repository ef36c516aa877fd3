#pragma once
#include "platform/db/Connection.h"
#include "setup/stockpoints/StockPoints.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The stock point master, or (Vanstk) the van master: a list of names with
// New, Edit and Delete; during entry the name box lies over the list and
// Delete and Close read "O&K" and "&Cancel".
class frmstockpoints : public QDialog {
    Q_OBJECT
public:
    frmstockpoints(db::ConnectionPtr conn, bool Vanstk, QWidget* parent = nullptr);

    QComboBox* cmbstockpoints = nullptr;
    QLineEdit* txtstockpoints = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton *cmdnew = nullptr, *cmdedit = nullptr, *cmddel = nullptr, *cmdhelp = nullptr, *cmdclose = nullptr;

    void FillList();

private:
    void StartEntry(bool edit);
    void EndEntry();
    void Save();
    void Delete();
    void ApplyRights();
    bool InEntry() const;

    db::ConnectionPtr m_conn;
    setup::PointKind m_kind;
    bool m_edit = false;
    int m_editId = 0;
    QString m_rights;
};
