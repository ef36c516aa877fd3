#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class PickListModel;

// What the modal pick lists ("Select Account", "Select Item") share: the
// dialog's frame, the code and name boxes, the grid over its model, the
// count of records and the four buttons, and the current row.  Each list
// lays its controls out, names its OK and Cancel buttons and fills the grid.
class PickListDialog : public QDialog {
    Q_OBJECT
public:
    ~PickListDialog() override;

    // The controls, for callers that preset a filter text and for tests.
    QLineEdit* Txt_Code = nullptr;
    QLineEdit* Txt_Name = nullptr;
    QTableView* FG_List = nullptr;
    QLabel* Lbl_Records = nullptr;
    QPushButton* Cmd_Refresh = nullptr;
    QPushButton* Cmd_Help = nullptr;

    PickListModel* Model() const { return m_model; }
    // The current data row (0-based), or -1.
    int CurrentRow() const;
    // Whether the current row carries the whole-row selection that Enter chooses.
    bool CurrentRowSelected() const;

protected:
    // Makes the controls.
    PickListDialog(QWidget* parent, const QString& objectName, const QString& title, const QString& recordsText);

    PickListModel* m_model = nullptr;
    // The OK and Cancel buttons, which each list names its own way.
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
