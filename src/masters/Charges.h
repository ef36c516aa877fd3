#pragma once
#include "platform/db/Connection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <stdexcept>

// The charges master: named amounts that documents add or deduct, the
// ordered charge sets that group them, and a charge picked for a document.
namespace charges {

enum ChargeStyle { StylePercentage = 0, StyleQuantity = 1, StyleAmount = 2, StylePcs = 3 };
// Charge types with a meaning of their own here.
constexpr int kTypeDiscount = 4, kTypeProductionCost = 5, kTypeProductionDeduction = 6, kTypeRoundOff = 9,
              kTypeSurcharge = 10;
constexpr int kMaxChargeId = 32767;

// A refusal the user reads (a check, a reference found inside the writing
// transaction).  Nothing was written.
class Refused : public std::runtime_error {
public:
    explicit Refused(const QString& m) : std::runtime_error(m.toStdString()), message(m) {}
    QString message;
};

struct Charge {
    int id = 0;
    QString name;
    int type = 0;
    QString typeName; // empty when the type row is missing
    double rate = 0;
    int style = StylePercentage;
    int gross = 0; // 0 net, 1 gross
    int actId = 0;
    QString actName;
    bool cost = false;
    int postDaybook = 0;
    int higher = 0; // the base charge of a surcharge
    bool roundoff = false;
    int usageType = 0;
};

struct ChargeType {
    int id = 0;
    QString name;
    bool adds = true;
};

// The texts the charge lists show.
QString StyleText(int style);       // "Percentage", "Quantity", "Amount", "Pcs"
QString CalcOnText(int gross);      // "Net", "Gross"
QString RateText(double rate);      // absolute value, two decimals

// Charges of one list (0 charges, 1 production cost types, 2 branches) by
// name, with their type and account names; one query.
QList<Charge> ListCharges(db::Connection& c, int usageType);
// Charge types by name; production cost types (usage 1) offer 5 and 6 only.
QList<ChargeType> ChargeTypes(db::Connection& c, int usageType = 0);
// Every charge of every list by name, for the surcharge base.
QList<Charge> AllCharges(db::Connection& c);

// True when a document line or document, or a charge set, carries the charge.
bool ChargeFound(db::Connection& c, int id);
// True when a document carries the charge (its surcharge base is then fixed).
bool ChargeOnDocument(db::Connection& c, int id);

// What a save asks of the user before it writes.
struct SaveCheck {
    QString message;   // a refusal; empty when the charge may be saved
    QString focus;     // "name", "type" or "rate"
    QString question;  // asked (Yes/No) before saving; empty when none
};
// The checks of a save that need no transaction: name, type, duplicate name
// (over every list; the charge's own row left out when editing), a
// percentage above 100.
SaveCheck CheckCharge(db::Connection& c, const Charge& ch, bool isNew);

struct SaveContext {
    int usageType = 0;
    QDate loginDate;
    int userId = 0;
};
// Writes the charge in one transaction.  A new charge takes the highest id
// plus one under the write lock; past 32767, or when another desktop took
// the name meanwhile, or an edited charge is gone, throws Refused and writes
// nothing.  Returns the id.
int SaveCharge(db::Connection& c, const Charge& ch, bool isNew, const SaveContext& ctx);

// Deletes a charge in one transaction.  Throws Refused with "Data already
// entered for this Charge." when a document, a charge set or another charge
// (as its surcharge base) refers to it.
void DeleteCharge(db::Connection& c, int id);

// ---- Charge sets ---------------------------------------------------------

struct ChargeSet {
    int setNo = 0;
    QString name;
};
// Sets by name.
QList<ChargeSet> ListSets(db::Connection& c);
// The members of a set in their order, with type and account names; members
// whose charge or charge type is gone are left out.
QList<Charge> SetMembers(db::Connection& c, int setNo);
// True when a document type (its item or document charge set, its vehicle
// set, or an item's set for the type), an item or an item group uses the set.
bool SetInUse(db::Connection& c, int setNo);
// Checks, then writes the set and its members (in the given order, Grd_Indx
// from 0) in one transaction; a new set takes the highest number plus one
// under the write lock.  The name is stored trimmed.  Throws Refused with
// the message to show.  Returns the set number.
int SaveSet(db::Connection& c, int setNo, const QString& name, const QList<int>& chargeIds, int userId,
            const QDate& today);
// Deletes the set and its members in one transaction; Refused when in use.
void DeleteSet(db::Connection& c, int setNo);

// ---- Charge selection ----------------------------------------------------

// Charges not yet on the document (ids in notIn), of every list, by name.
QList<Charge> ChargesNotIn(db::Connection& c, const QList<int>& notIn);
// A picked charge as a document charges-grid row.
struct PickedCharge {
    int id = 0;
    QString name;
    double rate = 0;
    bool adds = true; // false for types 4, 6 and 9
    int style = 0;
    int gross = 0;
    int actId = 0;
    int type = 0;
    int postDaybook = 0;
    int higher = 0;
    bool roundoff = false;
    bool IsEmpty() const { return id == 0; }
    // The 14 tab-joined fields of the charges grid; the rate in qtyFormat's
    // decimals.
    QString GridRow(int qtyDecimals) const;
};
PickedCharge Pick(const Charge& ch, int chosenTypeId);

} // namespace charges
