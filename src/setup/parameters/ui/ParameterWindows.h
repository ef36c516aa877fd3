#pragma once
#include "platform/db/Connection.h"
#include "setup/parameters/Parameters.h"

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimeEdit;
class QTreeWidget;

// One parameter's definition, new (edmode false) or changed.
class Frm_PM_new : public QDialog {
    Q_OBJECT
public:
    Frm_PM_new(db::ConnectionPtr conn, bool edmode, int Param_id, bool Single_param, QWidget* parent = nullptr);

    bool edmode;
    int Param_id;
    bool Single_param;

    QLineEdit *Txt_Name, *Txt_Sel, *Txt_Rngfrom, *Txt_Rngto, *Txt_Def;
    QComboBox* CMB_Format;
    QRadioButton *Opt_True, *Opt_False;
    QPushButton *cmdok, *cmdcancel, *cmdanother, *cmdhelp;

    void LoadParameter(int id);
    void ClearPage();
    void LineObjects(int List_Index);
    // The definition last saved (id 0: none).
    setup::ParamDef saved;

signals:
    void Saved(const setup::ParamDef& def, bool wasEdit);

private:
    bool SaveParameter();
    db::ConnectionPtr m_conn;
    QLabel *m_selLabel, *m_rangeLabel, *m_toLabel, *m_defLabel;
    QWidget* m_logical;
};

// The list of parameters with New, Edit, Delete, Refresh and Close.
class Param_Ipm : public QWidget {
    Q_OBJECT
public:
    explicit Param_Ipm(db::ConnectionPtr conn, QWidget* parent = nullptr);
    QTableWidget* MSF_params;
    QPushButton *cmdnew, *cmdedit, *cmddelete, *cmdrefresh, *cmdclose, *cmdhelp;
    void FillList();
    void DeleteParameter(int id);
    void SetGrd();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Open(bool edit);
    void SetRow(int row, const setup::ParamDef& d);
    db::ConnectionPtr m_conn;
};

// The parameters an item carries, marked in the list of all parameters.
// O&K keeps the marks for the item master, which saves them with the item
// (setup::SaveItemParameters).
class frm_Pm_Selection : public QDialog {
    Q_OBJECT
public:
    frm_Pm_Selection(db::ConnectionPtr conn, int mIc_id, QWidget* parent = nullptr);
    int mIc_id;
    QTreeWidget* LV;
    QPushButton *cmdok, *cmdcancel, *cmdrefresh, *cmdnew;
    void FillList();
    void MarkItemParameters();
    std::vector<setup::ParamChoice> Choices() const;

private:
    db::ConnectionPtr m_conn;
};

// The values of a line's parameters.  Takes the line's values text and,
// after O&K, hands back the new one; Cancel leaves it as it came.
class FRMPMVALUES : public QDialog {
    Q_OBJECT
public:
    FRMPMVALUES(db::ConnectionPtr conn, int PIc_id, const QString& valuesText, QWidget* parent = nullptr);
    QTableWidget* GRDCUSTOM;
    QPushButton *Cmd_Ok, *Cmd_Cancel;
    QString ItemParamValues() const { return m_text; }
    // The editor over the current row, or null.
    QWidget* CurrentEditor() const { return m_editor; }

    // Shows the window modally; returns the line's text after it.
    static QString Edit(db::ConnectionPtr conn, int icId, const QString& valuesText, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ShowRowEditor(int row);
    void SetValue(int row, const QString& v);
    db::ConnectionPtr m_conn;
    std::vector<setup::ParamValueRow> m_rows;
    QString m_text;
    QWidget* m_editor = nullptr;
    int m_editorRow = -1;
    bool m_ready = false;
};
