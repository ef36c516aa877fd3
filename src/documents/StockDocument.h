#pragma once
#include "documents/DocSettings.h"
#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <array>
#include <memory>
#include <vector>

// The headless stock document: header, settings, flags, lines, document
// charge rows and side records.  The entry window, save, load and the
// dialogs read and write this model, never a widget.
namespace documents {

// The item line's columns, numbered as the entry grid has always numbered
// them (saving, loading and posting address them by these numbers).
namespace linecol {
enum : int {
    SNo = 0, Code = 1, ItemName = 2, Unit = 3, HsnCode = 4, TradeType = 5, SaleType = 6, Oth1 = 7,
    Size = 8, Pieces = 9, Oth4 = 10, Batch = 11, EstQty = 12, EstFree = 13, Qty = 14, Free = 15,
    SerialFrom = 16, SerialTo = 17, Rate = 18, Mrp = 19, SaleRatePrice = 20, Amount = 21, DiscPct = 22,
    Discount = 23, GstRate = 24, TaxRate = 25, TaxAmt = 26, CgstRate = 27, CgstAmt = 28, SgstRate = 29,
    SgstAmt = 30, CessRate = 31, CessAmt = 32, AddlCessRate = 33, AddlCessAmt = 34, CashDiscPct = 35,
    Oth8 = 36, NetAmount = 37, NetValue = 38, SaleTypeId = 39, IssueConv = 40, StockPointId = 41,
    Unused42 = 42, ChargeList = 43, RecdId = 44, Stock = 45, CheckedQty = 46, AccountId = 47,
    SpreadNet = 48, NetBeforeCharges = 49, ChargeSetId = 50, GroupSetId = 51, Analysis = 52,
    ReservedQty = 53, AdjustedQty = 54, PRate = 55, SRate = 56, DiscStruct1 = 57, DiscStruct2 = 58,
    SgRate = 59, SLess = 60, SLessType = 61, ThirdConv = 62, TradeTypeCode = 63, ItemParams = 64,
    SerialList = 65, ChallanLineId = 66, LoadedItemId = 67, BatchType = 68, BatchQty = 69, BatchFree = 70,
    IndentId = 71, OrderId = 72, PackType = 73, Description = 74, PieceList = 75, LengthList = 76,
    TaxAccountId = 77, Taxable = 78, RateType = 79, Num1 = 80, Num2 = 81, Num3 = 82, Num4 = 83, Num5 = 84,
    DelvId = 85, PntId = 86, ItemDueDays = 87,
    PGRate = 88, PLBExcise = 89, PLBExcType = 90, PDRate = 91, PDType = 92, PExcise = 93, PEType = 94,
    PCTax = 95, PCType = 96, PSTax = 97, PSType = 98, PAdd = 99, PLess = 100, PDiff = 101, PAddType = 102,
    PLessType = 103,
    GrossRate = 104, EntryPurRate = 105, EntryPurMarPer = 106, Measure = 107, VehPrevReading = 108,
    VehKms = 109, VehCurReading = 110, Disc1 = 111, Disc1Amt = 112, Disc2 = 113, Disc2Amt = 114,
    Disc3 = 115, Disc3Amt = 116, QtyDisc = 117, QtyDiscAmt = 118, PackForwardItem = 119,
    MobileOrderLineId = 120, EditQtyFreeTotal = 121, SgstActId = 122, SgstTaxId = 123, CessActId = 124,
    AddlCessActId = 125,
    Count = 126
};
} // namespace linecol

// Rows of fields: the serial numbers (each serial, compressor number,
// warranty), pieces and lengths, item parameters and analysis values of a
// line.  Held as fields; the text form is only a codec, so a field holding
// "," or "|" is kept as it is while the document is open.
using FieldRows = QList<QStringList>;
// "a,b,c|d,e,f|": every row followed by "|".
QString EncodeFieldRows(const FieldRows& rows);
// A row without its closing "|" is kept too.
FieldRows DecodeFieldRows(const QString& text);

// Analysis values: one row per parameter, {apm_id, value}.  Their text form
// is the pairs in a row, "3,1500,7,200" (the document's and column 52's).
QString EncodeAnalysis(const FieldRows& pairs);
// A trailing id without its value is dropped.
FieldRows DecodeAnalysis(const QString& text);

// One charge of a line's charge list.
struct LineCharge {
    int chargeId = 0;
    double rate = 0;
    double value = 0;      // never negative; the operation gives its sign
    int accountId = 0;
    int operation = 1;     // 1 adds, anything else deducts
    int surchargeOf = 0;
    int roundOff = 0;      // 1: rounded to a whole number
};

// A line's charges: the set they came from and one entry per charge.
struct LineChargeList {
    int setNo = 0;
    std::vector<LineCharge> items;
    bool IsEmpty() const { return setNo == 0 && items.empty(); }
};
// "3,5,2.00,12.40,105,1,0,0,...": the set number, then seven fields a charge.
QString EncodeChargeList(const LineChargeList& list);
// Text that does not start with a set number gives an empty list.
LineChargeList DecodeChargeList(const QString& text);

// One item line.  Cells hold values (numbers as doubles, texts as QString,
// the lists of the list columns as FieldRows); the charge list lives in
// `charges` and is shown as its text in column 43.
struct DocLine {
    int itemId = 0;       // 0: no item on the row
    bool hidden = false;  // a removed line stays, hidden
    double itemPsTax = 0; // the item's tax rate (Item_grp.pstax), for "VAT ON" charges
    std::array<QVariant, linecol::Count> cell;
    LineChargeList charges;

    double Num(int col) const;
    QString Text(int col) const;
    void Set(int col, double v) { cell[col] = v; }
};

// The item lines.  Grid row r (1, 2, ...) is line r; the Qt model row is
// r - 1, the caption row being the header.  No limit on the number of rows.
class DocLines : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DocLines(QObject* parent = nullptr);
    void SetSettings(std::shared_ptr<const DocSettings> s) { m_settings = std::move(s); }

    // Rows of the grid, the caption row counted (as the grid's Rows).
    int Rows() const { return static_cast<int>(m_lines.size()) + 1; }
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    DocLine& Line(int row) { return m_lines.at(row - 1); }
    const DocLine& Line(int row) const { return m_lines.at(row - 1); }
    double Num(int row, int col) const { return Line(row).Num(col); }

    // Adds an empty row at the end; returns its grid row.
    int AddRow();
    // Inserts an empty row before grid row `row`.
    void InsertRow(int row);
    // Hides a line: it keeps its row and values, and no line loop counts it.
    void RemoveLine(int row);
    void Clear();
    // Views follow a change made by a service.
    void RowChanged(int row);
    void AllRowsChanged();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The text a cell shows.
    QString DisplayText(int row, int col) const;
    // The default caption of a column ("Code", "Item Name", ...).
    static QString Caption(int col);

private:
    std::vector<DocLine> m_lines;
    std::shared_ptr<const DocSettings> m_settings;
};

// The document charges grid's columns.
namespace chargecol {
enum : int {
    ChargeId = 0, Name = 1, Rate = 2, Value = 3, Adds = 4, Style = 5, Gross = 6, AccountId = 7, Sign = 8,
    Running = 9, TypeId = 10, PostDaybook = 11, SurchargeOf = 12, RoundFlag = 13, Count = 14
};
}

// One document charge row.
struct ChargeRow {
    int chargeId = 0;
    QString name;
    double rate = 0;
    double value = 0;
    bool valueBlank = true;   // not computed yet
    bool adds = true;         // "True": the charge adds to the bill
    int style = 0;
    int gross = 0;
    int accountId = 0;
    QString sign = QStringLiteral(" ");
    double running = 0;
    bool runningBlank = true; // a blank running total reads as 0
    int typeId = 0;
    int postDaybook = 0;
    int surchargeOf = 0;
    int roundFlag = 0;

    int Sign() const { return adds ? 1 : -1; }
    // Any column as a number, as the sums and look-ups read it.
    double Num(int col) const;
    static ChargeRow FromDef(const ChargeDef& d);
};

// The document charge rows; grid row r is Qt row r - 1.
class DocCharges : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DocCharges(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    int Rows() const { return static_cast<int>(m_rows.size()) + 1; }
    int Count() const { return static_cast<int>(m_rows.size()); }
    ChargeRow& Row(int row) { return m_rows.at(row - 1); }
    const ChargeRow& Row(int row) const { return m_rows.at(row - 1); }
    int Add(const ChargeRow& r);
    void Remove(int row);
    void Clear();
    void AllRowsChanged();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

private:
    std::vector<ChargeRow> m_rows;
};

// The party details of the header: an account's, or a cash party's as typed.
struct PartyFields {
    QString code, name, address, town, cst, sst, tin, phone, cell, aadhar, pan, gstin, state;
    int gstType = 2; // 0 Registered, 1 Composition, 2 Un-Registered, 3 Others
};

struct DocHeader {
    int docId = 0;
    QString series;
    int tno = 0;
    QDate date, dueDate;
    int partyId = 0;
    int mode = 0;        // 0 cash, 1 credit, 2 sub account, 3 credit card
    int spId = 1;
    int salesmanId = 0;
    QString narration;
    double received = 0; // the amount the customer hands over
    // Number, party and balance (see DocNumber.h and DocParty.h).
    QString extn;
    int branchId = 0;
    PartyFields party;
    bool partyLoading = false;  // a picked party is being loaded
    int creditDays = 0;         // from the document date to the due date
    double partyCTPer = 0;
    bool balanceShown = false;  // the values below belong to a party
    double creditLimit = 0;
    double balance = 0;         // debit-positive
    int duesControlDays = 0;
    QString supBillNo;
};

struct DocFlags {
    bool mGridReady = false;    // the view's guard while it fills the grid
    bool DocChanged = false;
    bool mGSTApplies = false;
    bool mLineTax = false;
    bool HasDocCharges = false;
    int RoundOffRow = 0;
    bool inclusive = false;     // rates include tax
    bool pcsTimesRate = false;  // the "PCS X Rate" box
    bool piecesShown = false;   // the pieces column is visible
    bool MovingLeft = false;
    bool BarcodeAdvanced = false;
    bool ComboListOpen = false;
    int mPartySrNo = 0;
};

// One parameter the document type declares (TType_Prm) with the value the
// document gives it.
struct DocParam {
    int pid = 0;
    QString name;
    int type = 0;         // 1: starts from the default value
    int paramValue = 0;
    QString defValue;
    QString value;
    QString Initial() const { return type == 1 ? defValue : QString(); }
};

// One installment of a credit sale.
struct Installment {
    QDate date, dueDate;
    double amount = 0;
};

// The card a Credit Card document was paid with.  The number is kept as
// stored; a window shows it through MaskedCardNumber.
struct CardDetails {
    QString holder, bank, number;
    bool IsEmpty() const { return holder.isEmpty() && bank.isEmpty() && number.isEmpty(); }
};
// Every character but the last four as "X".
QString MaskedCardNumber(const QString& number);

// One tax summary bucket.
struct TaxBucket {
    QString caption;
    double taxable = 0;
    double tax = 0;  // the tax, or the CGST on a CGST + SGST type
    double sgst = 0;
};

// What CalcDocTotals gives: the result and every total the screen shows.
struct DocTotals {
    double docTotal = 0;
    double pieces = 0, qty = 0, free = 0, discount = 0, tax = 0, cgst = 0, sgst = 0, lineNet = 0;
    double linesGross = 0;
    double purchaseValue = 0;
    std::array<TaxBucket, 6> buckets;
    QString taxTitle;     // "CGST Tax Amt" / "IGST Tax Amt"; empty on a VAT screen
    bool sgstShown = false;
};

// Transport charges of a line, kept for the save.
struct TransportCharge {
    int row = 0;
    int chargeId = 0;
    double rate = 0;
    double value = 0;
};

class StockDocument {
public:
    explicit StockDocument(std::shared_ptr<const DocSettings> settings);

    const DocSettings& S() const { return *m_settings; }
    std::shared_ptr<const DocSettings> Settings() const { return m_settings; }

    DocHeader header;
    DocFlags flags;
    DocLines lines;
    DocCharges charges;
    std::vector<TransportCharge> transportCharges;
    // Side records: the document's own analysis values, its parameters,
    // installments and card.  They belong to this document only.
    FieldRows analysis;
    std::vector<DocParam> params;
    std::vector<Installment> installments;
    CardDetails card;
    DocTotals totals;          // as the last computation left them
    double netAmount = 0;      // the document net amount shown
    double ItemNetValue = 0;   // a line's value after charges, last computed
    double netRate = 0;        // the current line's net rate

    // Sets up the round-off row after charge rows were loaded or changed.
    void UpdateRoundOffRow();
    // Empties the side records (the parameters go back to their defaults).
    void ClearSideRecords();

private:
    std::shared_ptr<const DocSettings> m_settings;
};

} // namespace documents

