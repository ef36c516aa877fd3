#pragma once
#include "platform/db/Connection.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Parameter Details": adds one parameter to, or changes the selected one
// of, the type screen's parameter list.  It writes only into that list; the
// type screen stores the list when it saves.  The list's six columns are
// "Parameter Name", "Type", "PrintParam", "Def.Value", "FieldNum",
// "Fieldvalue"; the type code rides on the "Type" cell (Qt::UserRole) and
// the parameter's stable id on the name cell.
class frmparameters : public QDialog {
    Q_OBJECT
public:
    // edmode: change grdobject's current row (filled from it); else append.
    // typeLocked: documents hold values for the parameter, so its value
    // type stays as it is.
    frmparameters(db::Connection& conn, QTableWidget* grdobject, bool edmode, bool typeLocked = false,
                  QWidget* parent = nullptr);

    QLineEdit* txt_param = nullptr;
    QComboBox* cmbtype = nullptr;
    QCheckBox* chk_param = nullptr;
    QLineEdit* Txt_Value = nullptr;
    QComboBox* Cmb_ParamField = nullptr;
    QPushButton* cmdok = nullptr;
    QPushButton* cmdcancel = nullptr;
    QPushButton* cmdhelp = nullptr;

    // "O&K": checks the name, writes the row and closes; a refusal keeps
    // the dialog open and the list unchanged.
    void cmdok_Click();

    static constexpr int kHelpTopic = 402;

private:
    void LoadRow();
    db::Connection& m_conn;
    QTableWidget* m_grd;
    bool m_edit;
};
