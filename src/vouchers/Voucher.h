#pragma once
#include <QAbstractTableModel>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// The headless voucher (receipt, payment, journal, debit and credit note):
// its type's settings, header and lines.  The entry window, the save, the
// posting and the loader read and write this model, never a widget.
namespace vouchers {

// Fixed line columns, numbered as the line grid has always numbered them
// (the same number in every layout).
namespace vcol {
enum : int {
    SNo = 0, BillNo = 1, Sign = 9, RefSeries = 10, RefNo = 11, RefExtn = 12,
    ChqType = 13, ChqDate = 14, DepositDate = 15, ChqNo = 16, BankName = 17, BankPlace = 18, Status = 19,
    HrDate = 20, SrNo = 21, AdjId = 22, AllowMinusVals = 23, ImportCollectionId = 24,
};
}

// The seven line fields whose columns move with the type's Vformat.
struct LineColumns {
    int narration = 8, code = 2, account = 3, town = 4, amount = 5, discount = 6, netAmount = 7;
    // vformat other than 0: narration first.
    static LineColumns ForFormat(int vformat);
};

// The voucher's type (TTYPES) as the entry screen reads it at opening.
struct VoucherType {
    int tid = 0;
    QString docType;        // "R", "P", "J", "DN", "CN"
    int trmode = 0;         // 1: bank
    int dbsave = 0;         // 1: the sub book TCBOOK
    int lineWiseAccount = 0;// the discount account (>= 1), or none
    int seriesType = 1;
    QString series;
    QString ztseries;       // the series of view mode "0"
    int vformat = 0;
    bool exists = false;

    bool IsJournal() const { return docType == QLatin1String("J"); }
    bool IsReceiptOrPayment() const { return docType == QLatin1String("R") || docType == QLatin1String("P"); }
    // The bank layouts of receipts and payments carry 25 columns.
    bool BankLayout() const { return IsReceiptOrPayment() && (vformat != 0 || trmode != 0); }
    // The analysis column (the last one).
    int AnalysisColumn() const { return BankLayout() ? 27 : 26; }
    int ColumnCount() const { return AnalysisColumn() + 1; }
    LineColumns Columns() const { return LineColumns::ForFormat(vformat); }
};

// One line: the account (0: none), hidden (height 0) and the cell texts.
struct VoucherLine {
    int accountId = 0;
    bool hidden = false;
    QStringList cells;
};

// The formatted footer labels.
struct VoucherTotals {
    QString gross, discount, net;
};

struct VoucherHeader {
    int docId = 0;
    bool edmode = false;
    QString series;         // the series box
    QString seriesTag;      // the loaded voucher's series
    QString number;         // the number box, as typed
    int loadedTno = 0;
    QString extn;
    int mode = 0;           // trmode, or the loaded voucher's Mode
    QDate date;
    int branchId = -1;      // -1: no branch selected
    int salesmanId = 0;
    QString viewMode = QStringLiteral("1");
    int accountId = 0;      // header account (6: cash)
    QString accountName;
    QString narration;
    double chqAmt = 0;
    QString chqAmtText;
};

class Voucher : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit Voucher(const VoucherType& type, QObject* parent = nullptr);

    const VoucherType& Type() const { return m_type; }
    const LineColumns& Cols() const { return m_cols; }
    VoucherHeader header;
    // Line discounts for this voucher: receipts and payments whose type has
    // a discount account.
    bool lineDiscountOn = false;
    // Document parameter values, one per parameter in order (row 0 is
    // parameter 1).
    QStringList paramValues;

    // Grid rows, the heading row counted; line r is grid row r.
    int Rows() const { return int(m_lines.size()) + 1; }
    void SetRows(int rows);
    VoucherLine& Line(int row) { return m_lines.at(size_t(row - 1)); }
    const VoucherLine& Line(int row) const { return m_lines.at(size_t(row - 1)); }
    QString Text(int row, int col) const;
    double Num(int row, int col) const;
    void SetText(int row, int col, const QString& text);
    // A line filled in one go (tests, the mobile import): account, amounts.
    void SetLine(int row, int accountId, double net, double discount = 0, const QString& narration = {});

    // Row commands.  Insert: before (true) or after the current row; no
    // insert on the heading row.  Delete: removes the current line and
    // appends an empty one, so the row count stays.
    void InsertRow(int current, bool before);
    void DeleteRow(int current);

    // Ready for the next voucher: lines, narration, extension, parameter
    // values and the cheque amount cleared; series, date, header account and
    // branch kept; salesman back to none.
    void ClearEntry();

    // A line with an account and a net amount other than 0.
    bool IsLineFilled(int row) const;
    // n such that lines 1..n are filled and line n+1 is not.
    int GetLastLineRow() const;
    // changed 0: net := gross - discount; 1: gross := net + discount.
    void CalcLineNet(int row, int changed, bool currencyFormat);
    // Gross, discount and net totals of a receipt, payment or note.
    VoucherTotals CalcVoucherTotal() const;
    // The footer after a delete: all three blank for zero.
    VoucherTotals DeleteTotals() const;
    // Debit, credit and difference of a journal.
    VoucherTotals ShowVoucherTotal(bool currencyFormat) const;
    // Plain sums over the counted lines.
    struct Sums { double gross = 0, discount = 0, net = 0, debit = 0, credit = 0; };
    Sums LineSums() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    VoucherLine EmptyLine() const;
    VoucherType m_type;
    LineColumns m_cols;
    std::vector<VoucherLine> m_lines;
};

} // namespace vouchers
