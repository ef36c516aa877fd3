#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace db {
class Connection;
}
class document;

// The field-value catalogue of printed stock documents: every code a layout
// object can carry, for every document kind, answered from the rows the
// print queries read and the document's context.

// One row as field code to value.  Line columns without a code of their own
// use the negative keys of LineKey.
using FieldRow = std::map<int, QVariant>;

namespace LineKey {
enum : int {
    TrdType = -1,  // trade type (stock kinds), 0 elsewhere
    BlValue = -2,  // the line's bill value
    NValue = -3,   // net value of the line
    DelvId = -4,   // record id of the line row
    VatGross = -5, // net value less tax
    // Raw columns the derived line codes are computed from; where one is
    // absent the code column of the same meaning stands in.
    BillQty = -10,   // the bill quantity (209 can hold the estimate one)
    DisValue = -11,  // the bill discount value (214 likewise)
    RateType = -12,  // 0 tax on top of the value, other values tax inside
    ItemCd = -13,    // item cash discount percent
    LineMrp = -14,   // the line's own MRP
    ThirdConv = -15, // third unit per billed unit
    PackFwd = -16,   // packing-and-forwarding line when above 0
    NetVal = -17,    // the line's stored net value (Bl_NetVal)
    IcId = -18,      // the line's item (ic_id)
    FldNum1 = -19,   // the line's first number field (stock kinds)
    ItmSrNo = -41,     // the item's serial-number setting (stock kinds)
};
}

// Kinds of document the printer knows, by where their lines are kept.
enum DocumentKind {
    kDocPurchase = 1,      // Stock_Recd (purchases, inward transfers, opening stock)
    kDocSalesReturn = 2,   // Stock_Recd
    kDocSale = 4,          // Stock_Delv (sales, purchase returns, outward transfers and challans)
    kDocChallanRecd = 5,   // Dc_Recd
    kDocPurchaseOrder = 9, // Ord_Recd (also the purchase order of the stock indent)
    kDocSaleOrder = 10,    // Ord_Delv
    kDocVanRecd = 11,      // Van_Recd under VAN_HEADER
    kDocVanDelv = 12,      // Van_Delv under VAN_HEADER
};

// A document-level charge (DOCCHDET on line 0 with its CHARGES row).
struct DocumentCharge {
    QString name;
    double rate = 0;
    double amount = 0;
    int style = 0; // 0 percentage, 1 quantity, other values an amount
    int type = 0;  // charge type id
};

// The rows of one document, as the print queries read them.
struct DocumentFieldRows {
    bool hasCompany = false;
    FieldRow company; // codes 1..16, 80, 81, 84 (15 holds dl20b)
    bool hasHeader = false;
    FieldRow header; // 101..110, 179, 180, 72, 262..264, 537..539, 6777, 6888, the cash party's 52..85, 253..261
    bool hasParty = false;
    FieldRow party; // 51..67, 73, 75, 82, 83, 85, 253..261 of the party account
    FieldRow params; // 111..119, 157, 425..433
    std::vector<FieldRow> lines;                  // in line order
    std::vector<QStringList> extraLines;          // per line: serial numbers or parameters
    std::vector<std::vector<double>> lineCharges; // per line: its charges summed per charge
    std::vector<double> lineType3Rates;           // per line: the rate of its type-3 charge (0 none)
    std::vector<QString> lineMeasures;            // per line: its piece measures ("3 X 1,4.5 X 2")
    std::vector<double> lineChargeSums;           // the document's line charges summed per charge
    std::vector<DocumentCharge> charges;          // document-level charges in entry order
    // The document's charges of types 4, 9 and 11 summed, its line charges
    // included (11 as a positive amount).
    double chargeType4 = 0, chargeType9 = 0, chargeType11 = 0;
};

struct DocumentFieldContext {
    int docKind = kDocSale;
    qint64 docId = 0;
    QDate docDate;
    int docMode = 1;      // header Mode: 0 cash, 1 credit, 2 sub account, 3 card
    qint64 actId = 0;     // header Act_ID (stock point of a transfer)
    qint64 partyId = 0;   // 0: no party (cash party of the header)
    bool partyInSecondBook = false; // the party's postings are in TcBook (its Act_CA is not 0)
    double docAmount = 0; // Bill_Amt (Est_Amt for the estimate figures)
    int firstItemId = 0;  // ic_id of line 1
    QString subCaption;   // the layout's Sub_Caption
    QString modeText;     // view mode whose series the balances count (mdl012)
    bool gstOn = false;
    bool freeAsFlag = false;
    bool hideZeroChargeNames = false; // Sysprm.ChrgNamesEmpty_ValueZero
};

// Plain decimal text of a number: at most 7 decimals, no trailing zeros,
// no grouping ("1234.5", "0", "-12.25").
QString PlainNumber(double v);

// Company add1, add2, town and pin in one line: "A,B,T - P".
QString CompanyAddressLine(const QString& add1, const QString& add2, const QString& town, const QString& pin);

// The party's balance on its posting book up to and including the date:
// debits (D, P) less credits, of the series the view mode shows; the
// document's own rows left out when excludeDocId is not 0.  The book is
// TcBook for a party of the second book, else DayBook.
double PartyBalance(db::Connection& conn, qint64 partyId, const QDate& upTo, qint64 excludeDocId,
                    const QString& modeText, bool secondBook = false);

// Fills the line codes a kind's query leaves out that follow from the
// line's other columns (value after discount, taxable value, net rate,
// scheme and item discounts, MRP saving ...).  Codes present stay.
void CompleteLineCodes(int docKind, FieldRow& line);

// GST slabs that print their own totals; a line at another rate enters none.
inline constexpr std::array<double, 5> kGstSlabs{3, 5, 12, 18, 28};

class DocumentFields {
public:
    // core: the users table (code 6666); may be null, the code then prints empty.
    DocumentFields(db::Connection& company, db::Connection* core, DocumentFieldRows rows, DocumentFieldContext ctx);

    // Running totals, charge totals and the extra-line cursor start again.
    void StartCopy();

    // The page driver starts printing a detail line: the running totals take
    // it in (once; asking for a line's values adds it as well).
    void StartLine(int line) { AddLine(line); }

    // Page number and count of the page being printed.
    void SetPage(int pageNo, int pageCount);

    // The value of a code; line is the detail line (from 0) or -1 for header
    // and footer objects.  colSup 1 asks for the labelled forms (153, 262)
    // laid out in labelWidth + width columns.  Unknown codes, and codes whose
    // column is Null or absent, give the empty text (numbers 0).
    QString Value(int code, int line = -1, int colSup = 0, int labelWidth = 0, int width = 0);

    // The adapter the page driver calls.
    QString FieldValue(const document& doc, int code, int line);

    const DocumentFieldRows& Rows() const { return m_rows; }

private:
    struct Running {
        int printed = 0; // lines added in this copy
        double qty = 0, free = 0, third = 0, discount = 0, cashDiscount = 0, value = 0, valueTrd1 = 0,
               valueOther = 0, net = 0, netPrinted = 0, freeValue = 0, othCol3 = 0, tax = 0, schemeDiscount = 0,
               itemDiscount = 0, taxable = 0, mrpSaving = 0, lineCharges = 0, valueWithCharges = 0;
        // VAT slabs: 1, 5 (4 and 5), 14.5 (12.5 and 14.5), other rates; exempt.
        std::array<double, 4> vatTax{}, vatGross{};
        double vatExempt = 0;
        std::array<double, 2> vatDiscount{}, vatNet{}; // slabs 5 and 14.5
        std::array<double, 5> gstGross{}, gstCgst{}, gstSgst{}, gstTax{};
        // Charges of this copy; a type-10 charge enters its sum once.
        double firstCharge = 0, type10 = 0, chargeRunning = 0;
        std::array<bool, 9> type10Counted{};
    };

    QString DocumentValue(int code, int colSup, int labelWidth, int width);
    std::optional<QString> CompanyPartyHeaderValue(int code);
    std::optional<QString> LineValue(int code, int line);
    std::optional<QString> TotalValue(int code, int colSup, int labelWidth, int width);
    std::optional<QString> ChargeValue(int code);
    std::optional<QString> LookupValue(int code);
    QString Lookup(const QString& sql, const QVariantList& params, db::Connection* conn = nullptr);
    QString FirstLineValue(int code);
    void AddLine(int line);
    double Balance(bool beforeDocument);

    db::Connection& m_conn;
    db::Connection* m_core;
    DocumentFieldRows m_rows;
    DocumentFieldContext m_ctx;
    int m_pageNo = 1, m_pageCount = 1;
    Running m_run;
    std::optional<double> m_balanceBefore, m_balanceUpTo;
    // Party address split at its line breaks by code 54.
    QString m_address;
    QStringList m_addressParts;
    // Extra lines handed out by code 405 for the line last asked.
    int m_extraLine = -1, m_nextExtra = 0;
    // Values looked up once per document, by code.
    std::map<int, QString> m_lookups;
};

// Company options the catalogue reads once per document.
bool HideZeroChargeNames(db::Connection& company);
