#pragma once
#include "platform/db/Connection.h"
#include "shared/lists/PickListQuery.h"
#include <QChar>
#include <QString>
#include <QStringList>

// What the account window decides by the kind of an account (Accmst.Act_Type):
// the kinds offered, the groups an account of a kind may sit under, its
// default sign and the tabs it shows; and the typing rules of the name and
// code boxes.  No widgets here.
namespace masters {

// The thirteen kinds in the order of the full list.
const QStringList& AccountKinds();

// The kinds offered for an edited account that already has postings.
QStringList RelatedKinds(const QString& kind, int tradeType);

// The kinds the kind combo offers: every kind for a new account or one
// without postings, else the related ones.
QStringList OfferedKinds(db::Connection& conn, int accNo, bool editing, const QString& kind, int tradeType);

// True when the account has a day-book row with a positive amount (opening
// rows count).
bool AccountHasPostings(db::Connection& conn, int accNo);

// The customer block: Customer, Customer-Supplier, Supplier, Goldsmith.
bool IsPartyKind(const QString& kind);
// Kinds whose address row is written by the save.
bool HasAddressRow(const QString& kind);
bool IsTradingKind(const QString& kind); // Profit & Loss, Trading

struct KindLayout {
    QStringList groupLetters;  // Act_MG of the groups offered
    int defaultGroup = 1;
    QString sign = QStringLiteral("Dr");
    bool addressTab = false;
    bool budgetTab = false;
    QString budgetCaption;     // "Budget" or "Target"
    bool specialTab = false;
    bool customerBlock = false;
    bool creditDetails = false; // Frame4
    bool openingLocked = false; // accounts 5 and 7
    int rateIndex = -1;         // default rate type entry, -1 untouched
};

// The layout of a kind.  accNo and editing matter for the system accounts
// (ids 8 and below show no address; 5 and 7 keep their opening).  A new
// group is offered the groups of all four letters with group 1 by default.
KindLayout LayoutOf(const QString& kind, bool account, bool editing, int accNo);

// One group of the tree offered to an account or group.
struct GroupNode {
    int id = 0;
    QString name;
    int higher = 0;
    int level = 0;
};

// The groups offered, in Rec_order; groups 1 to 4 never for an account.  When
// a group is edited (editedGroup > 0) it and every group below it are left
// out.
QList<GroupNode> OfferedGroups(db::Connection& conn, const QStringList& letters, bool account, int editedGroup);

// Act_Type of a row; empty when there is none.
QString AccountKindOf(db::Connection& conn, int accNo);

// The lowest division number (0 when there is none).
int LowestBranch(db::Connection& conn);

// The code proposed for a new account: "A" + (highest Act_Id + 10001).
QString NextAccountCode(db::Connection& conn);

// The name box: what a typed character becomes at position pos of text, or a
// null QChar when it is dropped.
QChar NameKey(const QString& text, int pos, QChar ch);
// The code box, likewise.
QChar CodeKey(const QString& text, int pos, QChar ch);
// Types text key by key into an empty box under the rule.
QString TypeInto(QChar (*rule)(const QString&, int, QChar), const QString& keys);

// Kinds whose Act_TT is the grouping type of the Special Options tab (the
// box shown for them); the others take the trade type.
bool TakesGroupingType(const QString& kind);

// One entry of a list box: its id (item data) and text.
struct Choice {
    int id = 0;
    QString text;
};
// Ledger accounts that may control accountNo: above 8, not Profit & Loss,
// Trading, Cash or Bank, not the account itself.
QList<Choice> ControlAccountChoices(db::Connection& conn, int accNo);
QList<Choice> AreaChoices(db::Connection& conn);
// Sale types 11 and up.
QList<Choice> SaleTypeChoices(db::Connection& conn);
// The distinct non-empty grouping types (Act_TT) of the accounts of a kind.
QStringList GroupingTypes(db::Connection& conn, const QString& kind);
// The Find list: the ledger accounts of a kind with their address columns.
lists::PickQuery FindAccountsQuery(const QString& kind);

} // namespace masters
