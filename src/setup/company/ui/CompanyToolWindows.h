#pragma once
#include "platform/db/Connection.h"

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

// Saves the open company's year (cinuse) or the latest year of a company
// picked from the list as a template.
class frmsat : public QDialog {
    Q_OBJECT
public:
    frmsat(db::ConnectionPtr core, db::ConnectionPtr company, bool cinuse, QWidget* parent = nullptr);
    QLineEdit* Text1;
    QListWidget* List1;
    QLabel* Label2;
    QPushButton *cmdok, *cmdcancel, *Command1;

private:
    void Ok();
    db::ConnectionPtr m_core, m_company;
    bool m_cinuse;
};

// Deletes the oldest or the latest financial year of a company.
class frmdelfy : public QDialog {
    Q_OBJECT
public:
    explicit frmdelfy(db::ConnectionPtr core, QWidget* parent = nullptr);
    QListWidget* List1;
    QTableWidget* lstfy;
    QRadioButton *optlat, *optold;
    QPushButton *cmdok, *cmdcancel, *cmdhlp;
    void SetGrd();
    bool HasCompanies() const;

private:
    void Ok();
    db::ConnectionPtr m_core;
};

// Closes the open year's day book up to a date.
class FrmCloseDaybook : public QDialog {
    Q_OBJECT
public:
    explicit FrmCloseDaybook(db::ConnectionPtr core, QWidget* parent = nullptr);
    QDateEdit* DtClose;
    QPushButton *cmdOk, *cmdcancel;

private:
    void Ok();
    db::ConnectionPtr m_core;
};
