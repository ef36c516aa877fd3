#pragma once
#include "reportengine/RegSetup.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;

// "Register Setup": creates or edits a user register of one family.
class frmRegSetup : public QDialog {
    Q_OBJECT
public:
    // regId > 0 edits that register; registerType picks the document types
    // offered (the family's own name when empty).
    frmRegSetup(db::Connection& conn, const QString& vtype, int regId, const QString& registerType = {},
                QWidget* parent = nullptr);

    QLabel* Label3 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QListWidget* LstTtypes = nullptr;
    QCheckBox* Check1 = nullptr;
    QLineEdit* txtdoctitle = nullptr;
    QListWidget *lstAll = nullptr, *lstReport = nullptr;
    QPushButton* cmdnav[4] = {};
    QTableWidget* GrdPreview = nullptr;
    QPushButton *cmdhelp = nullptr, *CmdCancel = nullptr, *CmdOK = nullptr;

    int SavedId = 0; // the register written by the last save

    void Move(int nav);
    void Save();

private:
    void TabChanged(int tab);
    regsetup::Definition Current() const;

    db::Connection& m_conn;
    QString m_vtype;
    int m_regId = 0;
    bool m_extrasLoaded = false;
};
