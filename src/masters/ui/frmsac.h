#pragma once
#include "masters/AccountSave.h"
#include "platform/db/Connection.h"

#include <QDialog>
#include <QVariantMap>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTreeWidget;

namespace masters {
class OpeningRows;
}

// "Single Account Creation": creates and edits a ledger account or an
// account group with its kind, group, opening balance (one amount or bill by
// bill), address, budget and photo; finds and deletes accounts.  A thin view
// over masters::LoadAccount / SaveAccount / DeleteFoundAccount.  Shown
// modally; the opener sets the public variables, then calls SetUp.
class frmsac : public QDialog {
    Q_OBJECT
public:
    explicit frmsac(db::ConnectionPtr conn, QWidget* parent = nullptr);
    ~frmsac() override;

    // The opener's variables.
    bool m_ed = false;     // an existing account or group (AccNo) is edited
    bool m_accflg = true;  // a ledger account; false: a group
    int AccNo = 0;
    QString m_nactype;
    int m_branchId = 0;
    bool FromOnscr = false; // opened from the list of accounts
    int SelectGroup = 0;
    int FocusAccount = 0;
    int LOCK_ID = 0;
    int sMode = 3;
    int m_tradeType = 0;    // the company's trade type (5: openings by document)

    // Takes the variables of a QVariantMap (the list of accounts' hook).
    void SetVariables(const QVariantMap& v);
    // The window's set-up, once the variables are set.
    void SetUp();

    // After a save from the list of accounts: the saved node, for the list
    // to refill itself.
    struct SavedNode {
        QString key;       // "A" or "G" + id
        QString parentKey; // "G" + parent id
        QString line;      // name, code, town, amount
        int branch = 0;
        int focus = 0;
    };
    std::function<void(const SavedNode&)> onSaved;

    // Opens the window modally with the opener's public variables; from the
    // list of accounts (FromOnscr) the list is refreshed after a save.
    static void OpenWithVariables(db::ConnectionPtr conn, const QVariantMap& vars, QWidget* parent = nullptr);
    // The main menu's "Accounts": a new customer, in the lowest branch.
    static void OpenFromMenu(db::ConnectionPtr conn, QWidget* parent = nullptr);

    void Ok_Click();
    void New_Click();    // "&Another" / "&Delete"
    void Cancel_Click(); // "&Close" / "&Cancel"
    void Find_Click();
    // Opens the account id as Find does, once it has been picked.
    void OpenFound(int accNo);
    void ChoosePhoto(const QString& file);

    // Controls, for the tests.
    QLineEdit *txtname, *TXT_CODE, *txtsubacc, *TXTOBAL;
    QComboBox *CmbAct_Type, *cmbsgn, *cmb_ControlAccount, *cmbtt, *cmbtype, *cmbArea, *cmb_Rate, *cmbgsttype,
        *TXT_STATE;
    QCheckBox *CHK_OPBAL, *CHk_billtobill;
    QTreeWidget* acctree2;
    QTabWidget* SSTab1;
    QTableView* grd_opbal;
    QTableWidget* BDG1;
    QPushButton *cmdnew, *cmdok, *cmdcancel, *cmdhelp, *CmdFind, *CmdPhoto;
    QLineEdit *Txt_Person, *Txt_Add_Line1, *Txt_Add_Line2, *Txt_Town, *Txt_District, *txt_pin, *txt_Ph1, *txt_cell,
        *txt_email, *txtGSTIN, *txtd20b, *txt_crLimit, *txt_CrDays, *Txt_Dues, *Txt_Transport;
    QLineEdit *text3, *text4, *txtccd, *txtadtax, *txtsch;
    QRadioButton* Optmode[3];
    QLabel* Photo;
    masters::OpeningRows* Rows() const { return m_rows; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void BuildControls();
    void ApplyAccountType(const QString& kind);
    void FillGroupTree(const QString& kind);
    void FillAccountTypes(const QString& kind);
    void FillControlAccounts();
    void ShowAccount(const masters::AccountLoadResult& r);
    void ClearForm();
    void TotalOpeningRows();
    void ReleaseLock();
    masters::AccountForm ReadForm() const;
    bool CanRun(int right) const;
    void ToNewAccount();

    db::ConnectionPtr m_conn;
    masters::OpeningRows* m_rows;
    bool m_closeAfterSave = true;
    bool m_foundByFind = false;
    QString m_oldName;
    int m_recHigher = 0;
    QString m_photoFile;
    QString m_chosenPhoto;
    QString m_photoFolder;
    masters::AccountForm m_loaded; // address fields the window does not show
    QGroupBox *Frame1, *Frame6;
    QLabel *lbltt, *lbl_controlAccount, *Lbl_ActType;
};
