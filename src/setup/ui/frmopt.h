#pragma once
#include "platform/db/Connection.h"
#include "setup/DefaultAccounts.h"
#include "setup/OptionsRecord.h"

#include <QDialog>
#include <QHash>

class QTabWidget;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Company Default Preferences": every option of the company on eight tabs,
// built from the options table; O&K saves and applies them at once.
class frmopt : public QDialog {
public:
    frmopt(db::ConnectionPtr company, db::ConnectionPtr core, prefs::LedgerByTag ledgerByTag = {},
           QWidget* parent = nullptr);

    QTabWidget* SSTab1 = nullptr;
    QGroupBox* fraGST = nullptr;
    QDateEdit* dtpgstapplydate = nullptr;
    QPushButton* Command1 = nullptr; // O&K
    QPushButton* Command2 = nullptr; // &Cancel
    QPushButton* cmddefitemacts = nullptr;
    QPushButton* CmdDefSunCtrAct = nullptr; // "A": the default Sundry Creditors group
    QPushButton* CmdDefSunDtrAct = nullptr; // "A": the default Sundry Debtors group
    QLineEdit* txtSunCtrAct = nullptr;      // the group's name; property "Tag" its id
    QLineEdit* txtSunDtrAct = nullptr;
    // The Quick Info line of tabs 0..5.
    QLabel* Lbl_Reminders(int tab) const { return m_reminders.value(tab); }
    int VisibleTabs() const;
    // The record as the window shows it.
    prefs::OptionsRecord Record() const;
    bool Save();

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void Show(const prefs::OptionsRecord& r);
    QWidget* Control(const prefs::Field& f);
    QWidget* GroupPickRow(QLineEdit* box, QPushButton*& button, const QString& tip);
    void PickGroup(QLineEdit* box);
    void WireRules();
    void TabSwitched(int tab);
    void WriteQuickInfo(const QString& control);
    void FillBarcodes();

    db::ConnectionPtr m_company, m_core;
    prefs::LedgerByTag m_ledgerByTag;
    prefs::OptionsRecord m_loaded;
    QString m_sizeColumnOn; // as the window found it
    QHash<QString, QWidget*> m_controls;
    QList<QLabel*> m_reminders;
};
