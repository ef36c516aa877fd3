#pragma once
#include "masters/Cls_COA.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The bill-wise opening rows of an account as the account window edits
// them: a table of text cells under the fixed column numbers 0 (Sno) to 6
// (Sign).  The counted rows are the unbroken run of rows from the first one
// down that carry series, number, amount, sign and date; only they are
// totalled and saved.
namespace masters {

class OpeningRows : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Col { Sno = 0, Series = 1, No = 2, Ext = 3, Date = 4, Amount = 5, Sign = 6, ColCount = 7 };
    static constexpr int kDefaultRows = 150;

    explicit OpeningRows(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Cells by 0-based data row (row 0 holds Sno 1).
    QString Cell(int row, int col) const;
    void SetCell(int row, int col, const QString& text);

    // Empties every row and sets the row count back to the default.
    void Clear();
    // The stored rows in order; the table grows to hold all of them.
    void Load(const QList<OpeningLine>& lines);

    bool IsComplete(int row) const; // amount, sign and date
    bool IsStarted(int row) const;  // date, ext or series, or an amount above 0
    bool IsCounted(int row) const;  // complete with series and a number
    int CountRows() const;

    struct Total {
        double net = 0;       // debits minus credits
        QString amountText;   // "500.00"
        QString sign;         // "Dr" for 0 or more, else "Cr"
    };
    Total Totals() const;

    struct Check {
        bool ok = true;
        int row = 0; // 1-based Sno of the offending row
        QString message;
    };
    // Every started row must lie in the counted run; no two counted rows
    // share series, number and extension (exact case).
    Check Validate() const;

    // Inserts an empty row before or after row; the count grows by one.
    void InsertRow(int row, bool before);
    // Removes row and appends an empty one: the count stays.
    void DeleteRow(int row);

    // The counted rows as the writer takes them.
    QList<OpeningLine> Lines() const;

    // Amount text as stored in a cell ("1,500.00", "" for none).
    static QString AmountText(double amount);
    static double CellNumber(const QString& text);
    static QString DateText(const QDate& d);
    static QDate CellDate(const QString& text);

private:
    QList<QStringList> m_rows; // six texts each, columns 1..6
};

} // namespace masters
