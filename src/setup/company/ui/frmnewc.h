#pragma once
#include "platform/db/Connection.h"
#include "setup/company/CompanyWriter.h"
#include "setup/company/Templates.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// The new company wizard (MODIC false) and the open company's details
// (MODIC true): page 1 name and address, page 2 registrations, data
// location, business type and the first year; Finish hands the values to
// the company writer.
class frmnewc : public QDialog {
    Q_OBJECT
public:
    frmnewc(db::ConnectionPtr core, bool MODIC, QWidget* parent = nullptr);

    static QStringList States();

    QLineEdit *txtname, *txtsname, *txtadd1, *txtadd2, *txttown, *txtdist, *txtpin, *txtph1, *txtph2, *txteid;
    QComboBox* TXT_STATE;
    QLineEdit *txtcst, *txtsst, *txtdl20b, *txtGSTIN, *txtPanNO, *TXTAAdharNo, *Txt_DataLocation;
    QComboBox *cmbgsttype, *Combo1;
    QDateEdit *stdate, *enddt;
    QPushButton *cmdback, *cmdnext, *cmdcancel, *cmdhelp, *cmdbrowse;
    QLabel* heading;
    QStackedWidget* pages;

    // The completion window after a new company; returns loginnow.  Null:
    // frmmessage, shown modally (tests put a script here).
    static std::function<bool(const QString& name, const QDate& start, const QDate& end, const QString& cid)>&
    completion();
    // The log-on window after "&Logon Now".  Null: frmLogin, shown modally.
    static std::function<void()>& logon();
    bool loginnow = false;

    // The company writer's result of the last Finish.
    setup::CompanyResult lastResult;

private:
    void Next();
    void Back();
    void Finish();
    void Load();
    setup::CompanyDetails Details() const;

    db::ConnectionPtr m_core;
    bool m_modic;
    QString m_loadedName;
    std::vector<setup::TemplateRow> m_templates;
};
