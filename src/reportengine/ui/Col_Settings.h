#pragma once
#include "reportengine/ColSettings.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Column Settings For ": the columns of one designed report layout.  Users
// without the layout designer's right see the settings read-only.
class Col_Settings : public QDialog {
    Q_OBJECT
public:
    Col_Settings(db::Connection& core, int reportId, bool maySave, QWidget* parent = nullptr);

    QTreeWidget* LV = nullptr;
    QLabel *Lbl_First = nullptr, *Lbl_Totwidth = nullptr;
    QLineEdit *Txt_Position = nullptr, *Txt_Width = nullptr, *Txt_decimals = nullptr;
    QLineEdit *Txt_PgWidth = nullptr, *Txt_Title = nullptr;
    QComboBox *Cmb_Align = nullptr, *Cmb_Font = nullptr, *Cmb_Totals = nullptr;
    QPushButton *Cmd_OK = nullptr, *Cmd_Cancel = nullptr;

    const colsettings::Layout& Layout() const { return m_layout; }
    void Save();

private:
    void ShowEntry();
    colsettings::Entry* Current();
    void Edited(const std::function<void(colsettings::Entry&)>& fn);
    bool PositionOk();

    db::Connection& m_core;
    colsettings::Layout m_layout;
    bool m_showing = false;
};
