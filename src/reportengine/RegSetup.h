#pragma once
#include "platform/db/Connection.h"

#include <QDate>
#include <QList>
#include <QString>

// User registers: a named report format of one register family (vtype)
// over chosen document types, with its columns in print order.  Rows in
// Registers and Reg_Columns of the company database.
namespace regsetup {

struct Column {
    QString name;
    int width = 15;
    QString type = QStringLiteral("F"); // F fixed field, C charge, O document parameter
    bool operator==(const Column& o) const { return name == o.name && width == o.width && type == o.type; }
};

struct DocType {
    int id = 0;
    QString name;
};

struct Definition {
    int regId = 0;           // > 0: the register being edited
    QString vtype;           // family, e.g. "Sales"
    QString title;
    QList<int> typeIds;      // chosen document types, in list order
    QList<Column> columns;   // chosen columns, in print order
};

// The document types a family offers.  "Transfer Outward" and "Transfer
// Inward" pick the transfer types by direction.
QList<DocType> DocTypes(db::Connection& conn, const QString& registerType);

// The fixed fields a family offers, in catalogue order: group '0' and the
// family's group from vtypes (1 and 3 share "1,3", 2 and 4 "2,4").
QList<Column> FixedFields(db::Connection& conn, const QString& vtype);

// The charges of the types' charge sets ("C") and the types' document
// parameters ("O"), each 15 wide.
QList<Column> ChargesAndParameters(db::Connection& conn, const QList<int>& typeIds);

// A stored register: its family, title, types and columns.
Definition LoadRegister(db::Connection& conn, int regId);

struct SaveResult {
    bool ok = false;
    int regId = 0;
    QString message; // why the save was refused
    int tab = -1;    // the tab the window goes to (0 general, 1 columns)
};

// Checks, then writes the register in one transaction: a new register
// takes a new id (reserved after the checks), an edit keeps its id, its
// entry date and user.  Nothing is written when a check refuses.
SaveResult Save(db::Connection& conn, const Definition& d, const QDate& entryDate, int userId);

} // namespace regsetup
