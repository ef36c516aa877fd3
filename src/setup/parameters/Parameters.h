#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// Item parameters: their definitions (param), the set each item carries
// with its own defaults (pm_set), and the text that carries a line's values
// ("id,value,id,value,").  The windows Param_Ipm, Frm_PM_new,
// frm_Pm_Selection and FRMPMVALUES are views over these.
namespace setup {

// pm_type codes, in the order of the type lists.
enum ParamType { PmText = 0, PmNumber = 1, PmLogical = 2, PmDate = 3, PmTime = 4, PmSelection = 5 };
QString ParamTypeName(int type); // any other code reads "Selection"
QStringList ParamTypeNames();

struct ParamDef {
    int id = 0;
    QString name;
    int type = PmText;
    QString sel, min, max, def;
};

struct ParamResult {
    bool ok = false;
    QString message;
    int id = 0;
};

// Every parameter in name order.
std::vector<ParamDef> ListParameters(db::Connection& conn);
// One parameter; id 0 when there is none.
ParamDef LoadParameter(db::Connection& conn, int id);
// A parameter with values on document lines keeps its type.
bool IsTypeLocked(db::Connection& conn, int id);

// A new parameter (def.id 0: highest + 1, under the write lock) or the
// changed one.  Refuses an empty name, another parameter's name, and a type
// change of a parameter whose values stand on document lines.  Ent_Date is
// the entry date of a new parameter.
ParamResult SaveParameter(db::Connection& conn, const ParamDef& def, const QDate& entDate);
// Refuses a parameter used by an item or a document line.
ParamResult DeleteParameter(db::Connection& conn, int id);

// The choices of frm_Pm_Selection: every parameter, those of the item
// checked with the item's own default.
struct ParamChoice {
    int id = 0;
    QString name;
    int type = 0;
    QString def;
    bool checked = false;
};
std::vector<ParamChoice> ItemParameterChoices(db::Connection& conn, int icId);
// Replaces the item's pm_set rows by the checked choices (the item master's save).
void SaveItemParameters(db::Connection& conn, int icId, const std::vector<ParamChoice>& choices);

// One row of the values window.
struct ParamValueRow {
    int id = 0;
    QString name;
    int type = 0;
    QString value;     // the value cell
    QString generalDef; // param.pm_default
    QString sel, min, max;
};
// The item's parameters with its defaults, then the values of the text over them.
std::vector<ParamValueRow> ParameterValueRows(db::Connection& conn, int icId, const QString& valuesText);
// "id,value," for every row, in order.
QString JoinParameterValues(const std::vector<ParamValueRow>& rows);
// Empty when the value can travel in the text; else the message (a comma).
QString ParameterValueProblem(const QString& value);
// A number as the values text holds it: "." as the decimal point, whatever
// the locale, and no group separators.
QString ParameterNumberText(double v);

} // namespace setup
