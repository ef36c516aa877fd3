#include "documents/StockLoad.h"
#include "documents/DocCalc.h"
#include "documents/DocParty.h"
#include "documents/ItemLines.h"
#include "documents/StockSideRecords.h"
#include "platform/db/Connection.h"
#include "shared/general/mdlGeneral.h"

namespace documents {

using namespace linecol;

namespace {

bool KindIs(const DocSettings& s, const char* kind)
{
    return s.vouchType.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0;
}

QString Text(db::Recordset& rs, int i) { return rs.Field(i).isNull() ? QString() : rs.Field(i).toString(); }
double Num(db::Recordset& rs, int i) { return rs.Field(i).isNull() ? 0.0 : rs.Field(i).toDouble(); }

// A stored date as it was stored: no clamping to the pickers' range.
QDate DateOf(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.canConvert<QDateTime>() && v.toDateTime().isValid())
        return v.toDateTime().date();
    const QString s = v.toString();
    return QDate::fromString(s.left(10), Qt::ISODate);
}

// The header and its party.  False when the document is not stored.
bool ReadHeader(db::Connection& c, StockDocument& doc, int docId)
{
    const bool sales = doc.S().IsSales();
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT Doc_Date, Doc_DueDate, TSeries, TNo, TExtn, Act_ID, SP_ID, Mode, Exclusive, Narration, "
                       "Supp_Billno, Branch_Id, Salesman_Id, Bill_Amt, %1 FROM Doc_Header WHERE Doc_Id = ?")
            .arg(sales ? QStringLiteral("Dc_Amt") : QStringLiteral("0")),
        {docId});
    if (rs.Eof())
        return false;
    DocHeader& h = doc.header;
    h.docId = docId;
    h.date = DateOf(rs.Field(0));
    h.dueDate = DateOf(rs.Field(1));
    h.series = Text(rs, 2);
    h.tno = rs.Field(3).toInt();
    h.extn = Text(rs, 4);
    const int actId = rs.Field(5).toInt();
    h.spId = rs.Field(6).toInt() > 0 ? rs.Field(6).toInt() : 1;
    h.mode = rs.Field(7).toInt();
    doc.flags.inclusive = rs.Field(8).toInt() != 0;
    h.narration = Text(rs, 9);
    h.supBillNo = Text(rs, 10);
    h.branchId = rs.Field(11).toInt();
    h.salesmanId = rs.Field(12).toInt();
    doc.netAmount = Num(rs, 13);
    h.received = Num(rs, 14);
    h.creditDays = h.date.isValid() && h.dueDate.isValid() ? int(h.date.daysTo(h.dueDate)) : 0;

    const int mode = h.mode;
    h.partyId = 0;
    h.party = PartyFields{};
    // A credit document's party is its account, as the account stands.
    if (mode != 0 && actId > 0 && actId != 6)
        {
        PartyOptions o;
        o.edited = true;
        LoadParty(c, doc, actId, o, {});
    }
    h.mode = mode;  // the stored mode, whatever the account would select
    // Any other keeps the party as it was typed.
    if (mode != 1) {
        db::Recordset p = c.OpenRecordset(
            QStringLiteral("SELECT Act_ID, Act_Name, Address, Act_Town, Act_SSTNo, Act_CstNo, Act_Ph1, Act_Vat_tinno, "
                           "Act_Cell, AADHARNO, PANNO, GSTIN, GSTTaxType, ACTSTATE FROM NAME_TRAN WHERE Doc_Id = ?"),
            {docId});
        if (!p.Eof()) {
            PartyFields& f = h.party;
            if (p.Field(0).toInt() > 0)
                h.partyId = p.Field(0).toInt();
            f.name = Text(p, 1);
            f.address = Text(p, 2);
            f.town = Text(p, 3);
            f.sst = Text(p, 4);
            f.cst = Text(p, 5);
            f.phone = Text(p, 6);
            f.tin = Text(p, 7);
            f.cell = Text(p, 8);
            f.aadhar = Text(p, 9);
            f.pan = Text(p, 10);
            f.gstin = Text(p, 11);
            const int gst = p.Field(12).toInt();
            f.gstType = gst >= 0 && gst <= 3 ? gst : 2;
            f.state = Text(p, 13);
        }
    }
    return true;
}

// The line query of the type's line table.  Issue and receipt lines come
// in the same columns; what a receipt line has not is Null, and its own id
// stands where an issue line names the receipt it drew on.
QString LinesSql(bool inward)
{
    static const char* const kCols[][2] = {
        {"s.Delv_Id", "NULL"}, {"s.Ic_Id", nullptr}, {"s.Bill_Qty", nullptr}, {"s.Bill_Free", nullptr},
        {"s.Trdtype", nullptr}, {"s.Sale_Type", nullptr}, {"s.SRate", "s.IRate"}, {"s.Discount", nullptr},
        {"s.Dis_value", nullptr}, {"s.Act_id", nullptr}, {"s.Bl_value", nullptr}, {"s.Bl_Netval", nullptr},
        {"s.Sp_Id", nullptr}, {"s.Dc_DelvId", "s.Dc_RecdId"}, {"s.Oth_Col1", "NULL"}, {"s.Oth_Col2", "NULL"},
        {"s.Oth_Col3", "NULL"}, {"s.Oth_Col4", "NULL"}, {"s.Oth_Col5", "NULL"}, {"s.Oth_Col6", nullptr},
        {"s.Item_Cd", nullptr}, {"s.Oth_Col8", nullptr}, {"s.Recd_Id", nullptr}, {"s.StockConv", nullptr},
        {"s.Batch", nullptr}, {"s.Item_Description", nullptr}, {"s.OrdDelv_Id", "s.OrdRecd_Id"},
        {"s.VAT_Rate", nullptr}, {"s.VAT_Amt", nullptr}, {"s.VAT_ID", nullptr}, {"s.Rate_Type", nullptr},
        {"s.MRP", nullptr}, {"s.SGST_ActID", "NULL"}, {"s.SGST_TaxID", "NULL"}, {"s.CGST_Tax", "NULL"},
        {"s.CGST_TaxAmt", "NULL"}, {"s.SGST_Tax", "NULL"}, {"s.SGST_TaxAmt", "NULL"}, {"s.HSNCODE", "NULL"},
        {"s.Cess_Tax", "NULL"}, {"s.Cess_Amt", "NULL"}, {"s.Cess_ActID", "NULL"}};
    QStringList cols;
    for (const auto& c : kCols)
        cols << QString::fromLatin1(inward && c[1] ? c[1] : c[0]);
    return QStringLiteral(
               "SELECT %1, i.Item_Code, i.Item_Name, g.PsTax, t.Sale_Text, s.Lnno, g.IC_ID, ta.Set_No, g.Chrg_Set, "
               "gr.Chrg_Set, s.Adj_Qty, s.Adj_Free, s.Est_Qty, s.Est_Free, g.Sale_PACK, g.Pur_PACK, g.ThirdConv, "
               "g.PRate, g.Srate, g.SP_PurRate, g.PP_SaleRate FROM %2 s LEFT JOIN Item_Grp g ON g.IC_ID = s.Ic_Id "
               "LEFT JOIN Items i ON i.Item_ID = g.ITEM_ID "
               "LEFT JOIN Groups gr ON gr.Grp_Id = g.GRP_ID "
               "LEFT JOIN Ttype_Acnt ta ON ta.Ic_Id = s.Ic_Id AND ta.TT_ID = ? "
               // a sale type no longer kept leaves its name empty
               "LEFT JOIN SALE_TYPES t ON t.Sale_Type = s.Sale_Type WHERE s.Doc_Id = ? %3")
        .arg(cols.join(QStringLiteral(", ")),
             inward ? QStringLiteral("Stock_Recd") : QStringLiteral("Stock_Delv"),
             inward ? QStringLiteral("ORDER BY s.Lnno, s.Recd_Id")
                    : QStringLiteral("AND (s.Bom_Type IS NULL OR s.Bom_Type = 0) ORDER BY s.Lnno, s.Delv_Id"));
}

// What a loaded line's side records and charge list are found by.
struct LineKeys {
    int lnno = 0;
    bool itemFound = false;
    int typeItemSet = 0, itemSet = 0, groupSet = 0;  // Ttype_Acnt, Item_Grp, Groups
};

// The item lines in their saved order, with their items' code, name, tax
// rate and charge sets: one query.  Components of a bill of material are
// not lines.
std::vector<LineKeys> ReadLines(db::Connection& c, StockDocument& doc, int docId)
{
    doc.lines.Clear();
    std::vector<LineKeys> keys;
    int n = 0;
    for (db::Recordset rs = c.OpenRecordset(LinesSql(doc.S().inward), {doc.S().ttId, docId});
         !rs.Eof(); rs.MoveNext()) {
        const int r = doc.lines.AddRow();
        DocLine& l = doc.lines.Line(r);
        l.itemId = rs.Field(1).toInt();
        auto num = [&](int col, int f) { l.Set(col, Num(rs, f)); };
        auto text = [&](int col, int f) { l.cell[col] = Text(rs, f); };
        if (!rs.Field(0).isNull())
            num(DelvId, 0);  // a receipt line has none
        l.Set(LoadedItemId, l.itemId);
        num(Qty, 2);
        num(Free, 3);
        num(ReservedQty, 2);
        l.Set(EditQtyFreeTotal, Num(rs, 2) + Num(rs, 3));
        num(TradeTypeCode, 4);
        num(SaleTypeId, 5);
        num(Rate, 6);
        num(DiscPct, 7);
        num(Discount, 8);
        num(AccountId, 9);
        num(Amount, 10);
        num(NetAmount, 11);
        num(NetValue, 11);
        l.Set(NetBeforeCharges, Num(rs, 10) - Num(rs, 8));
        l.Set(SpreadNet, Num(rs, 10));
        num(StockPointId, 12);
        num(ChallanLineId, 13);
        text(Oth1, 14);
        text(Size, 15);
        text(Pieces, 16);
        text(Oth4, 17);
        text(SerialFrom, 18);
        num(SerialTo, 19);
        num(CashDiscPct, 20);
        text(Oth8, 21);
        num(RecdId, 22);
        if (doc.S().inward)
            num(PntId, 22);
        num(PackType, 23);
        text(Batch, 24);
        text(Description, 25);
        num(OrderId, 26);
        num(TaxRate, 27);
        num(TaxAmt, 28);
        num(TaxAccountId, 29);
        num(RateType, 30);
        num(Mrp, 31);
        num(SgstActId, 32);
        num(SgstTaxId, 33);
        num(CgstRate, 34);
        num(CgstAmt, 35);
        num(SgstRate, 36);
        num(SgstAmt, 37);
        text(HsnCode, 38);
        num(CessRate, 39);
        num(CessAmt, 40);
        num(CessActId, 41);
        l.Set(GstRate, Num(rs, 27) - Num(rs, 39));
        l.Set(Taxable, Num(rs, 11) - Num(rs, 28));  // the line value before tax
        l.Set(IssueConv, 1);
        text(Code, 42);
        text(ItemName, 43);
        l.itemPsTax = Num(rs, 44);
        text(SaleType, 45);
        l.Set(SNo, ++n);
        // Trade type, what later documents took from the line, estimates.
        const DocSettings& st = doc.S();
        const bool ordersOrIndents = KindIs(st, "Orders") || KindIs(st, "Indents");
        if (!ordersOrIndents && st.salesType != 1)
            l.cell[TradeType] = l.Num(TradeTypeCode) == 0 ? QStringLiteral("Second") : QStringLiteral("First");
        if (!KindIs(st, "Indents")) {
            l.Set(AdjustedQty, Num(rs, 51) + Num(rs, 52));
            num(EstQty, 53);
            num(EstFree, 54);
        }
        // The item's pack of the line, third conversion and rates of the
        // type's pack family.
        if (!rs.Field(47).isNull()) {
            text(Unit, l.Num(PackType) == 0 ? 55 : 56);
            num(ThirdConv, 57);
            l.Set(PRate, st.pack == 0 ? Num(rs, 60) : Num(rs, 58));
            l.Set(SRate, st.pack == 0 ? mdlGeneral::Round(Num(rs, 59), 2) : Num(rs, 61));
        }
        LineKeys k;
        k.lnno = rs.Field(46).toInt();
        k.itemFound = !rs.Field(47).isNull();
        k.typeItemSet = rs.Field(48).toInt();
        k.itemSet = rs.Field(49).toInt();
        k.groupSet = rs.Field(50).toInt();
        keys.push_back(k);
    }
    return keys;
}

// The charge set of a loaded line: the item's for the type, else the
// type's item set, else its group's; opening stock has none.
int LineChargeSetOf(const DocSettings& s, DocLine& l, const LineKeys& k)
{
    const bool opStock = s.vouchType.compare(QLatin1String("OpStock"), Qt::CaseInsensitive) == 0;
    const int itemSet = opStock ? 0 : ItemChargeSetOf(s, k.typeItemSet, k.itemSet, k.groupSet);
    const int groupSet = opStock ? 0 : k.groupSet;
    l.Set(ChargeSetId, itemSet);
    l.Set(GroupSetId, groupSet);
    if (itemSet > 0)
        return itemSet;
    if (s.itemSetNo >= 1)
        return s.itemSetNo;
    return std::max(groupSet, 0);
}

// Charges, analysis values and side tables onto the loaded lines and
// document; line charges, document charges and totals recomputed by the
// calculator.
void ApplySideRecords(StockDocument& doc, const std::vector<LineKeys>& keys, const SideRecords& side)
{
    const DocSettings& s = doc.S();
    const bool charges = LoadsChargesAndAnalysis(s);
    if (charges)
        LoadDocCharges(doc, side.charges.value(0));
    for (size_t i = 0; i < keys.size(); ++i) {
        const LineKeys& k = keys[i];
        DocLine& l = doc.lines.Line(int(i) + 1);
        const int set = LineChargeSetOf(s, l, k);
        if (charges && k.itemFound && set > 0)
            l.charges = MergeStoredCharges(GetLineChargeSet(s, set, false), side.charges.value(k.lnno));
        if (charges && side.analysis.contains(k.lnno) && k.lnno > 0)
            l.cell[Analysis] = QVariant::fromValue(side.analysis.value(k.lnno));
    }
    doc.analysis = charges ? side.analysis.value(0) : FieldRows{};
    for (size_t i = 0; i < keys.size(); ++i)
        if (!doc.lines.Line(int(i) + 1).charges.IsEmpty())
            CalcLineCharges(doc, int(i) + 1);
    if (doc.flags.HasDocCharges)
        CalcCharges(doc);
    doc.params = side.params;
    doc.installments = side.installments;
    doc.card = side.card;
    doc.flags.mPartySrNo = side.partySrNo;
}

} // namespace

StockLoadResult LoadStockDocumentInto(const DocContext& ctx, StockDocument& doc, int docId, const StockQuery* stock)
{
    StockLoadResult r;
    if (!ctx.conn || docId <= 0) {
        r.message = QStringLiteral("No document to open.");
        return r;
    }
    db::Connection& c = *ctx.conn;
    doc.charges.Clear();
    doc.flags.HasDocCharges = false;
    doc.transportCharges.clear();
    doc.ClearSideRecords();
    if (!ReadHeader(c, doc, docId)) {
        r.message = QStringLiteral("This document was deleted by another user.");
        return r;
    }
    const std::vector<LineKeys> keys = ReadLines(c, doc, docId);
    r.lines = int(keys.size());
    ApplySideRecords(doc, keys, ReadSideRecords(c, doc.S(), docId, doc.header.mode, doc.header.partyId));
    if (stock && doc.S().showStock != 0) {
        QList<int> items;
        for (int row = 1; row <= r.lines; ++row)
            items << doc.lines.Line(row).itemId;
        StockQuery q = *stock;
        if (q.spId > 0)
            q.spId = doc.header.spId;
        const QHash<int, double> stocks = GetItemsStock(c, items, q, doc.S().qtyDecimals);
        for (int row = 1; row <= r.lines; ++row) {
            DocLine& l = doc.lines.Line(row);
            l.Set(Stock, StockInLinePack(stocks.value(l.itemId), l.Num(PackType), l.Num(IssueConv)));
        }
    }
    doc.totals = CalcDocTotals(doc, true, GetLastItemRow(doc), true);
    // One empty row to type the next line into.
    doc.lines.AddRow();
    doc.lines.AllRowsChanged();
    doc.flags.DocChanged = false;
    r.found = true;
    return r;
}

bool LoadStockDocument(const DocContext& ctx, StockDocument& doc, int docId)
{
    return LoadStockDocumentInto(ctx, doc, docId).found;
}

} // namespace documents
