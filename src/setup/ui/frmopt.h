#pragma once
#include "platform/db/Connection.h"
#include "setup/DefaultAccounts.h"
#include "setup/OptionsRecord.h"

#include <QDialog>
#include <QHash>

class QTabWidget;
class QDateEdit;
class QGroupBox;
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
    int VisibleTabs() const;
    // The record as the window shows it.
    prefs::OptionsRecord Record() const;
    bool Save();

protected:
    void reject() override;

private:
    void Build();
    void Show(const prefs::OptionsRecord& r);
    QWidget* Control(const prefs::Field& f);

    db::ConnectionPtr m_company, m_core;
    prefs::LedgerByTag m_ledgerByTag;
    prefs::OptionsRecord m_loaded;
    QString m_sizeColumnOn; // as the window found it
    QHash<QString, QWidget*> m_controls;
};
