#pragma once
#include "masters/GroupsMaster.h"
#include "session/mainwindow/ActiveChildCommands.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;

// "Product/Item Manufactures ": the trees of item groups and of companies,
// brands or manufacturers, the details of the chosen node, and New, Edit,
// Delete over them (masters::SaveGroup, masters::DeleteGroup).  One shared
// instance, an MDI child answering the main window's list commands.  An
// edit holds the node's edit lock until OK, Cancel or the window closes.
class Groups_IPM : public QWidget, public ActiveChildCommands {
    Q_OBJECT
public:
    explicit Groups_IPM(db::ConnectionPtr conn, QWidget* parent = nullptr);
    ~Groups_IPM() override;

    static Groups_IPM* ShowShared(QMdiArea* area, db::ConnectionPtr conn);

    void FillTree(bool groupView);
    bool ChildCommand(const QString& name, const QVariantList& args) override;

    void New_Click();
    void Edit_Click();
    void Delete_Click();
    void Refresh_Click();
    void Ok_Click();
    void Cancel_Click();

    bool Editing() const { return m_entering; }
    bool SelectId(int id);
    int SelectedId() const;

    QTreeWidget* TV_Groups = nullptr;
    QRadioButton* Opt_Group = nullptr;
    QRadioButton* Opt_Company = nullptr;
    QLabel* Lbl_Head = nullptr;
    QLabel* Lbl_Title = nullptr;
    QLineEdit* Txt_Name = nullptr;
    QLineEdit* Txt_Type = nullptr;
    QComboBox* Cmb_Group = nullptr;
    QComboBox* Cmb_ChargeSet = nullptr;
    QLineEdit* Txt_RSDiscount = nullptr;
    QLineEdit* Txt_WSDiscount = nullptr;
    QRadioButton* Opt_TrdFirst = nullptr;
    QRadioButton* Opt_TrdSecond = nullptr;
    QLineEdit* Txt_StrdPack = nullptr;
    QLineEdit* TxtPrintOrder = nullptr;
    QRadioButton* Opt_Direct = nullptr;
    QRadioButton* Opt_Sub = nullptr;
    QLineEdit* Txt_Address = nullptr;
    QLineEdit* Txt_Rep = nullptr;
    QLineEdit* Txt_AM = nullptr;
    QLineEdit* Txt_Phone = nullptr;
    QPushButton *Cmd_New, *Cmd_Edit, *Cmd_Delete, *Cmd_Refresh, *Cmd_Close, *Cmd_Help, *Cmd_OK, *Cmd_Cancel;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool GroupView() const;
    void ShowNode();
    void SwitchView();
    void SetEntering(bool on);
    void FillParents(int editingId);
    void ReleaseLock();
    void ApplyRights();
    void Focus(masters::GroupField f);

    db::ConnectionPtr m_conn;
    QString m_rights;
    bool m_entering = false;
    int m_editId = 0; // 0: a new node
    int m_lockHandle = 0;
    QWidget* m_companyFields = nullptr;
    QWidget* m_groupFields = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_underLabel = nullptr;
};
