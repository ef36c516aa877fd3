#pragma once
#include "masters/ItemRecord.h"
#include "platform/db/Connection.h"

#include <QAbstractTableModel>

// The item's posting account and charge set per document type of the four
// kinds "Purchase", "Purchase Return", "Sales" and "Sales Return": a heading
// row per kind followed by its types in ascending Tt_Id.  The window shows
// this model; the item's save writes it (Ttype_Acnt).
namespace masters {

// The document types of the four kinds with their headings, accounts empty.
std::vector<PostingRow> BuildPostingRows(db::Connection& conn);

// Copies the item's stored rows into the grid.  Editing clears every
// account first (the charge sets stay); a stored row whose account is 0 or
// missing changes nothing.
void FillTtypeAccounts(db::Connection& conn, int icId, std::vector<PostingRow>& rows, bool editing);

// Inside the caller's transaction: replaces the item's rows of the grid's
// document types by the grid (a type without an account is written with
// Act_ID 0).  Rows of other types (challans and the like) stay.
void WriteTtypeAccounts(db::Connection& conn, int icId, const std::vector<PostingRow>& rows, const QDate& entDate,
                        int userId);

// The accounts the grid offers: the ledgers of main group E, I, A or L and
// the customers and suppliers, by name.
struct AccountChoice {
    int id = 0;
    QString name;
};
std::vector<AccountChoice> PostingAccounts(db::Connection& conn);

class ItemPostingGrid : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Col { TransactionName, AccountName, AccountNo, ChargeSet, SetNo, VouchType, FirstOrSecond, ColCount };

    explicit ItemPostingGrid(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    void SetRows(std::vector<PostingRow> rows);
    const std::vector<PostingRow>& Rows() const { return m_rows; }
    std::vector<PostingRow>& MutableRows() { return m_rows; }
    void Refresh();
    // Sets the account (or charge set) of a type row; headings refuse.
    bool SetAccount(int row, int actId, const QString& name);
    bool SetChargeSet(int row, int setNo, const QString& name);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<PostingRow> m_rows;
};

} // namespace masters
