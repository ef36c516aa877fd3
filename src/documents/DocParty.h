#pragma once
#include "documents/StockDocument.h"
#include "platform/db/Connection.h"
#include "shared/lists/PickListQuery.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The party of a stock document: picking it, loading an account into the
// header, the payment-mode rules, the balance and credit limit, and the
// reset for the next document.  The entry window only shows the results.
namespace documents {

// Session values the party services read (the window copies them).
struct PartyOptions {
    bool viewModesOn = false;   // gViewModesOn
    QString sMode;              // the document's view mode "0".."3"
    bool subBookOn = false;     // gSubBookOn
    bool currencyFormat = true; // gCurrencyFormat: Indian grouping of the balance
    QString companyState;       // gCompanyState
    bool edited = false;        // an existing document is open
};

// A message a service asks the window to show.
struct PartyMessage {
    QString text;
    QString title; // empty: the application's title
};

// ---- picking ---------------------------------------------------------------

// The party list of the type: accounts of the party types, banks, branches
// and credit-card accounts, with their town and VAT TIN.
lists::PickQuery PartyAccountQuery(const DocSettings& s);
// The pick list's record filter for a payment mode: only banks in Credit
// Card mode, no banks otherwise.
void PartyModeFilter(int mode, QString& filter, QVariantList& params);
// The GST registration and (Sales) VAT warnings for a picked account.
std::vector<PartyMessage> PartyPickMessages(db::Connection& c, const DocSettings& s, int actId);

// ---- loading ---------------------------------------------------------------

struct LoadPartyResult {
    bool found = false;
    // Payment modes: -1 unchanged, 0 hidden, 1 shown; the mode to select (-1 unchanged).
    std::array<int, 4> modeVisible{-1, -1, -1, -1};
    int selectMode = -1;
    QString transport;          // the account's usual transport
    bool areaFound = false;     // Sales-side types: the area's salesman and visit date
    int salesmanId = 0;
    QDate visitDate;
    bool tinColoured = false;   // the party has a VAT TIN
    std::vector<PartyMessage> errors; // steps that failed; the load went on
};

// Copies account actId into the header; the payment mode it selects is
// also written to the header.  states: the state list's entries.
LoadPartyResult LoadParty(db::Connection& c, StockDocument& doc, int actId, const PartyOptions& o,
                          const QStringList& states);

// The state shown after setting `state` on a list holding `states` that
// showed `current`: an entry of the list, else the previous one, else the
// company's state.
QString SetStatename(const QString& state, const QString& current, const QStringList& states,
                     const QString& companyState);

// "0891" and "9876" -> "9876 (0891)"; an empty or zero STD code adds nothing.
QString PhoneWithStd(const QString& phone, const QString& std);

// Cuts the link to a picked account when a party box is typed into in Cash
// mode (never while a party is being loaded).  True when cut.
bool ClearPartyAccount(StockDocument& doc);

// ---- balance ---------------------------------------------------------------

struct PartyBalance {
    bool accountRow = false;
    double creditLimit = 0;
    int crDays = 0;
    int duesControlDays = 0;
    double balance = 0; // debit-positive, up to and including asOn
};

// One read of the account's limits and one balance query (account 6: the
// cash in hand).  Throws db::DbError.
PartyBalance ReadPartyBalance(db::Connection& c, int actId, const QDate& docDate, const PartyOptions& o);

// Reads the balance and applies it to the header: credit limit, dues days,
// credit days (not in Cash mode) and, on a new document, the due date.
// Nothing for an id below 1.  Throws db::DbError.
void ShowPartyBalance(db::Connection& c, StockDocument& doc, int actId, const PartyOptions& o);

// "1,50,000.00 ": Indian grouping always.
QString CreditLimitText(double limit);
// "2,500.00 Cr ": grouping by the currency option; zero shows as Cr.
QString BalanceText(double balance, bool indianGrouping);

// ---- payment mode ----------------------------------------------------------

struct ModeSwitch {
    bool openPicker = false;        // no party yet: pick one
    bool showCashBalance = false;   // Cash: the cash account's balance
    bool partyFieldsEnabled = true;
    bool phoneLocked = false;
    bool ledgerButtons = true;      // ledger and outstanding shown
    bool cardTab = false;
    bool dueDateVisible = false;
    int installments = -1;          // -1 left as it is, 0 hidden, 1 shown
    bool partyButtonTabStop = true;
};

// The payment mode was chosen (by the user or by code).  typedName: the
// type keeps typed party details in every mode.  Clears a typed cash
// party's details when a non-cash mode has no account.
ModeSwitch OnModeChanged(StockDocument& doc, int mode, bool typedName, bool installmentsOption);

// ---- next document ---------------------------------------------------------

// Resets the document for the next one, keeping the date, series, payment
// mode, salesman, stock point and branch; `rows` empty numbered rows.
void ClearForNewDoc(StockDocument& doc, int rows);

} // namespace documents
