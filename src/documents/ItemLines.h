#pragma once
#include "documents/StockDocument.h"
#include "platform/db/Connection.h"
#include <QHash>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// The item side of a new document line: the item list of an entry window,
// the rate, discount, charge set and stock of an item placed on a line, and
// the fill that writes them into the line.
namespace documents {

// ---- the item list ---------------------------------------------------------

// Rate types of parties (AccAdr.Act_Rate) and document types (TTYPES.Type_Rate):
// 0 purchase rate, 1 sale rate (of the type's pack), 2 MRP, 3 dealer price,
// 4 purchase gross rate, 5 sales gross rate, 6..15 special rates 1..10; any
// other value is 1.
enum { kRateTypeCount = 16 };

// One item in one pack (an Item_Grp row) with what a line takes from it.
struct ItemListRow {
    int icId = 0, itemId = 0, grpId = 0, catId = 0;
    QString code, name, size, grpName, pack, salePack, purPack, rackNo, modelNo, hsnCode, description;
    int itemSet = 0, groupSet = 0;              // Item_Grp.Chrg_Set, Groups.Chrg_Set
    double grpWsDiscount = 0, grpRsDiscount = 0, itmWsDiscount = 0, itmRsDiscount = 0;
    double rate = 0, mrp = 0, thirdConv = 0, pRate = 0, issueConv = 0, measure = 0, disc2Per = 0;
    double psTax = 0, igst = 0, cgst = 0, sgst = 0, cess = 0, addlCess = 0;
    int vipId = 0, vopId = 0, cgstInputId = 0, cgstOutputId = 0, sgstInputId = 0, sgstOutputId = 0;
    int cessActId = 0, addlCessActId = 0;
    double spPurRate = 0, ppSaleRate = 0, sgRate = 0, sLess = 0, recdDisc = 0, rateIncExclPer = 0;
    QString sLessType;
    int rateIncExclType = 0;                    // 0 "Add", else "Less"
    int tradeType = 0;                          // Groups.Trdtype
    int packForward = 0, batchUpdation = 0, itmSrNo = 0;
    std::array<double, kRateTypeCount> rateByType{}; // purchase-pack sale rate at 1
    double srate = 0;                           // Item_Grp.Srate (sale pack)

    // The rate column a rate type reads; rate type 1 is the sale rate of
    // the document type's pack (`typePack` 0: sale pack).
    double RateOfType(int rateType, int typePack) const;
};

struct ItemListOptions {
    bool purchasePack = false; // the list's Pack column: Pur_PACK, else Sale_PACK
    QString groups;            // comma list of group ids; empty: all groups
    int itemStatus = 0;        // -1: every status
    bool codeOrder = false;    // ordered by code, else by name
    bool sizeMode = false;     // first column Items.Item_ID instead of Item_Grp.IC_ID
    QString typed;             // only names or codes holding this text
};

// The statement of the item list (text and bound values), as the item pick
// list takes it: its last two parameters are the name and code patterns,
// "%" + typed text + "%" ("%%" without text); a row matches either.
struct ItemListStatement {
    QString sql;
    QVariantList params;
};
ItemListStatement ItemListSql(db::Connection& c, const ItemListOptions& o);

// The whole list (one read).
std::vector<ItemListRow> LoadItemList(db::Connection& c, const ItemListOptions& o);
// The items whose code is exactly `code` (any status, any group), by name.
std::vector<ItemListRow> FindItemsByCode(db::Connection& c, const QString& code, bool purchasePack);

// ---- discount structures ---------------------------------------------------

struct DiscountStructureRow {
    int actId = 0, grpId = 0, icId = 0;
    double ws = 0, rs = 0;
};
// A party's agreed discounts, read once per window (Reload after the
// structure window saved).
class DiscountStructures {
public:
    void Load(db::Connection& c);
    void Set(std::vector<DiscountStructureRow> rows) { m_rows = std::move(rows); }
    // The first row of the party for the item, else its group, else its
    // category, else the party's general row; without one the item's own
    // discount, else its group's.  Wholesale types read the wholesale values.
    double Find(int party, const ItemListRow& item, bool wholesale) const;

private:
    std::vector<DiscountStructureRow> m_rows;
};

// ---- rate of a new line ----------------------------------------------------

// An "Add" or "Less" percentage on a sale rate, rounded to 2 decimals (ties
// to even); `lessDivides`: "Less" takes the tax out (rate / (100 + per) x 100).
double RateWithIncExcl(double rate, int type, double per, bool lessDivides);

// The party's discount on its newest (not cancelled) sales line of the item;
// cash sales count by their cash-party record.  0 without party or item.
double GetLastSaleDiscount(db::Connection& c, int partyId, int icId);

// What the window reads once per document type, besides DocSettings.
struct LineFillSettings {
    int typeRate = 0;              // TTYPES.Type_Rate
    bool lessDivides = false;      // RateInc_Exclu_LessType_Takes_DiffCalc_Sales
    bool sizeColumnOne = false;    // Opt_Fld5 = 1
    bool qtyDefaultOneOff = false; // QtyDefault_One_Off
    int tradeType = 0;             // TradeType
    int barcodeId = 0;             // BarcodeID
    bool itemParamsOn = false;     // Item_Params
    bool viewModesOn = false;
    QString defSaleType;           // Sale_Types text of sale type 0
};
LineFillSettings LoadLineFillSettings(db::Connection& c, int ttId);

// The rate type of a party (AccAdr.Act_Rate); 0 without a row.
int PartyRateType(db::Connection& c, int partyId);

struct LineRate {
    double rate = 0;
    std::optional<double> discPct; // column 22 when the rules give one
    std::optional<double> maxDiscPct;
};
struct RateInputs {
    int partyId = 0;     // 0: none
    bool creditCard = false;
    int partyRateType = 0; // AccAdr.Act_Rate of the party
};
// Rate and opening discount of an item placed on a new line.
LineRate GetLineRate(db::Connection& c, const DocSettings& s, const LineFillSettings& f,
                     const DiscountStructures& ds, const RateInputs& in, const ItemListRow& item);

// ---- charge sets -----------------------------------------------------------

// The set of an item in a type: its type-and-item row, its own set, the
// type's item set, its group's set; 0 on kinds without line charges.
int GetItemChargeSet(db::Connection& c, const DocSettings& s, const ItemListRow& item);
// The same choice from values already read: the type-and-item row's set,
// the item's own, the type's item set, the group's.
int ItemChargeSetOf(const DocSettings& s, int typeItemSet, int itemSet, int groupSet);
// The set's charges in set order from the settings' charge masters; rates
// only when asked.
LineChargeList GetLineChargeSet(const DocSettings& s, int setNo, bool withRates);
// Its text form: set number, then per charge id, rate, 0, account,
// 1 adds / -1 deducts, surcharge-of, round-off; plain numbers.
QString LineChargeSetText(const DocSettings& s, int setNo, bool withRates);

// ---- stock -----------------------------------------------------------------

struct StockQuery {
    QString modeText;        // the window's mode ("0" counts series 0 and 1)
    bool viewModesOn = false;
    int spId = 0;            // > 0: only lines of this stock point
};
// Received minus issued in sale units, over not cancelled documents (one
// query).  Each sum rounded to `qtyDecimals`.
double GetItemStock(db::Connection& c, int icId, const StockQuery& q, int qtyDecimals);
// The same for several items in one query, by item (an item without lines
// is left out: its stock is 0).
QHash<int, double> GetItemsStock(db::Connection& c, const QList<int>& icIds, const StockQuery& q, int qtyDecimals);
// A stock in the line's pack: sale units unless `packType` is non-zero, then
// purchase packs (0 when the conversion is 0).
double StockInLinePack(double stock, double packType, double issueConv);

} // namespace documents
