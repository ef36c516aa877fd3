#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QList>
#include <QString>
#include <array>

// The one writer of the chart of accounts: accounts and groups (Accmst),
// their address (AccAdr), tax rates (Tax_Rates), monthly budget (accbdg), the
// sale types (SALE_TYPES) and the opening rows of the day book and the sub
// book.  Every member writes through the connection it is given and runs in
// the caller's transaction, or in one of its own when there is none; a
// failure throws db::DbError and leaves nothing half written.  Names are
// stored as typed.
namespace masters {

// What the writer needs of the session.
struct CoaContext {
    QDate fyStart;            // first day of the financial year
    bool viewModesOn = false; // rows carry their series class
    int userId = 1;
    QDate today = QDate::currentDate();
};

// One Accmst row as the account window saves it.
struct AccountRecord {
    int id = 0;
    QString name;
    QString type;
    QString mainGroup; // "A", "L", "I", "E"
    int higher = 0;    // the group it belongs to
    QString code;
    QString cat = QStringLiteral("A"); // "A" account, "G" group
    QString tradeType;
    int controlAcc = 0;
    bool opSplit = false;
    int subType = 0;
    int billMode = 0;
    double chqAmt = 0;
    double ctPer = 0;
    int salesmanId = 0;
};

// One AccAdr row (d21b is kept by the writer, not given by callers).
struct AccountAddress {
    QString Person, Add_Line1, Add_Line2, Act_Town, Act_District, Act_state, Act_PinNo, Act_Ph1, Act_Ph2, Act_STD,
        Act_Cell, Act_email, Act_cstno, Act_sstno;
    double Act_credit = 0;
    int Act_CrDays = 0;
    int area_id = 0;
    QString Act_Transport;
    int Act_Mode = 0;
    QString Act_VAT_TINNO, Act_Photo;
    int Act_RATE = 0;
    QString ship_Person, ship_Add_Line1, ship_Add_Line2, ship_Act_Town, ship_Act_District, ship_Act_state,
        ship_Act_PinNo, ship_Act_Ph1, ship_Act_Ph2, ship_Act_STD, ship_Act_Cell, ship_Act_Email, d20b, AADHARNO,
        GSTIN;
    int GstTaxType = 0;
    int Act_DuesControlDays = 0;
    QString Ship_Act_GSTIN, Ship_Act_AadharNo, Ship_Act_PANNO;
};

// One opening row of an account: a bill, or the single amount.
struct OpeningLine {
    QDate date;
    QString series;
    int tno = 0;
    QString extn;
    double amount = 0;
    QString sign = QStringLiteral("Dr"); // "Dr" or "Cr"; the first letter counts
};

// One row written by AddRecDaybook.
struct OpeningRow {
    QString book = QStringLiteral("daybook"); // "daybook" or "TCBOOK"
    qint64 srNo = 0;
    int accNo = 0;
    QDate trDate;
    double amount = 0; // its absolute value is written
    QString type;      // "D" or "C"
    int docType = 0;   // series class, written when view modes are on
    int branch = 0;
    bool withBillNo = false;
    QString series;
    int tno = 0;
    QString extn;
};

class Cls_COA {
public:
    explicit Cls_COA(CoaContext ctx) : m_ctx(std::move(ctx)) {}

    // Writes an account or group.  editMode 0: a new row (the id must be
    // free); otherwise the existing row (it must exist).  A new node is
    // placed under its group, an edited one again when it moved between two
    // groups.
    bool Add_Accmst(db::Connection& conn, const AccountRecord& a, int editMode);
    // One SALE_TYPES row; throws when it cannot be added.
    bool Add_Sale_Types(db::Connection& conn, int saleType, const QString& saleText, double rate, int freeActId,
                        int signType, int gst, int inputOutput);
    // Gives the node the level and index of a member of targetGroup and the
    // place right after the group's whole subtree; every later node moves one
    // place up.  Under the chart's write lock.
    void UpdateRecOrder(db::Connection& conn, int actId, int srcGroup, int targetGroup);
    // Replaces the address row (d21b survives).
    void Add_AccAdr(db::Connection& conn, int actId, const AccountAddress& a);
    void Add_TaxRates(db::Connection& conn, int actId, double cst, double sst, const QString& commodity,
                      double addTaxRate, double surCharge);
    // Replaces the twelve budget months; values[0] is the year's first month.
    void Add_AccBdg(db::Connection& conn, int actId, const std::array<double, 12>& values);

    // Replaces the opening rows of an account (the sub book for a sub
    // account) and rebuilds the rows that follow from them: the control
    // accounts' day-book openings and account 5's.  branch > 0: only that
    // branch's rows; 0: every branch.  Ids come from the counters DAYBOOK and
    // TCBOOK, reserved before the transaction opens (a failure leaves a gap).
    // conn must be the open company's connection (the counters live there).
    void UpdateOpeningBalance(db::Connection& conn, int actId, const QList<OpeningLine>& lines, int branch, int sMode,
                              bool subAccount);
    // The same in two halves, for a caller that writes more in one
    // transaction of its own: the ids are reserved first (no transaction may
    // be open), then the rows are written inside the caller's transaction.
    struct OpeningIds {
        QStringList names;
        QList<int> counts;
        QList<qint64> first;
    };
    OpeningIds ReserveOpeningIds(db::Connection& conn, int lineCount, int branch, int sMode, bool subAccount);
    void UpdateOpeningBalance(db::Connection& conn, int actId, const QList<OpeningLine>& lines, int branch, int sMode,
                              bool subAccount, const OpeningIds& ids);
    // Writes one opening row (Doc_ID -1).
    void AddRecDaybook(db::Connection& conn, const OpeningRow& r);

    const CoaContext& Context() const { return m_ctx; }

private:
    QVariantList RowValues(const OpeningRow& r) const;
    QString ControlGroupsSql(int branch, int sMode) const;
    CoaContext m_ctx;
};

// The context of the open session (gFyStart, gViewModesOn, gUserId, today).
CoaContext SessionCoaContext();

// The chart's write lock key (every placement takes it).
inline const QString kChartLock = QStringLiteral("ACCMST.order");

} // namespace masters
