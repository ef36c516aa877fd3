#include "documents/ItemFill.h"
#include "documents/GridEntry.h"
#include "documents/DocCalc.h"
#include "platform/db/DbError.h"
#include "shared/general/mdlGeneral.h"

namespace documents {

namespace {

using namespace linecol;
using mdlGeneral::NullToNum;

bool KindIs(const QString& v, const char* name) { return v.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

bool Shown(const FillInputs& in, int col) { return col >= 0 && col < kShownColumns && in.widths[size_t(col)] > 0; }

// Where the cursor goes after a placed item, and whether a dialog opens.
void ChooseNextCell(StockDocument& doc, int row, const ItemListRow& item, const LineFillCache& cache,
                    const FillInputs& in, FillResult& res)
{
    const DocSettings& s = doc.S();
    DocLine& l = doc.lines.Line(row);
    res.row = row;
    res.column = doc.flags.mLineTax ? TaxAmt : in.column;
    if (l.Num(BatchType) > 0 && !s.inward) {
        res.next = FillNext::SelectBatch;
        return;
    }
    if (s.businessType == 2) {
        if (item.itmSrNo == 1) {
            res.next = FillNext::PieceLengths;
            res.column = Rate;
            return;
        }
        for (int c : {Size, Batch, Pieces})
            if (Shown(in, c)) {
                res.column = c;
                return;
            }
        res.column = Qty;
        return;
    }
    for (int c : {Size, Batch})
        if (Shown(in, c)) {
            res.column = c;
            return;
        }
    if (cache.opts.barcodeId >= 1 && l.Num(Qty) > 0 && l.Num(Rate) > 0) {
        // A scanned code: quantity 1 and on to the next row's code.
        l.Set(Qty, 1);
        RecomputeLine(doc, row, Qty, 1.0);
        if (row == doc.lines.LineCount())
            doc.lines.AddRow();
        res.row = row + 1;
        res.column = Code;
        return;
    }
    res.column = Shown(in, Pieces) ? Pieces : Qty;
}

} // namespace

QString NoItemMessage(const QString& code)
{
    return QStringLiteral("No One Item Found with this Code '") + code + QStringLiteral("'. Please Check your Item Code ");
}

void LineFillCache::Load(db::Connection& c, const DocSettings& s)
{
    opts = LoadLineFillSettings(c, s.ttId);
    discounts.Load(c);
}

const std::vector<ItemListRow>& LineFillCache::Items(db::Connection& c, const DocSettings& s)
{
    if (!itemsLoaded) {
        ItemListOptions o;
        o.purchasePack = s.pack != 0;
        o.groups = s.tGroups;
        o.itemStatus = 0;
        o.codeOrder = s.itemCodeOrder;
        items = LoadItemList(c, o);
        itemsLoaded = true;
    }
    return items;
}

FillResult FillItemLine(StockDocument& doc, int row, QString code, const DocContext& ctx, LineFillCache& cache,
                        const FillInputs& in)
{
    FillResult res;
    res.row = row;
    res.column = in.column;
    db::Connection& c = *ctx.conn;
    const DocSettings& s = doc.S();
    try {
        if (!code.trimmed().isEmpty()) {
            // The code as typed, bound: any status, any group.
            const std::vector<ItemListRow> found = FindItemsByCode(c, code, s.pack != 0);
            if (found.empty()) {
                res.next = s.itemSearchByCode != 0 ? FillNext::Quiet : FillNext::NotFound;
                if (res.next == FillNext::NotFound)
                    res.message = NoItemMessage(code);
                return res;
            }
            return PlaceItem(doc, row, found.front(), ctx, cache, in);
        }
        const std::vector<ItemListRow>& list = cache.Items(c, s);
        if (list.empty()) {
            res.next = FillNext::NotFound;
            res.message = kNoItemsMessage;
            return res;
        }
        DocLine& l = doc.lines.Line(row);
        const ItemListRow* hit = nullptr;
        auto find = [&](auto match) {
            for (const ItemListRow& r : list)
                if (match(r))
                    return &r;
            return static_cast<const ItemListRow*>(nullptr);
        };
        if (in.column == Code) {
            l.cell[Code] = in.codeBoxText;
            const QString want = in.codeBoxText;
            hit = find([&](const ItemListRow& r) { return r.code == want; });
        } else if (in.column == ItemName) {
            const QString want = l.Text(ItemName);
            hit = find([&](const ItemListRow& r) { return r.name == want; });
        } else if (l.itemId > 0) {
            const int id = l.itemId;
            hit = find([&](const ItemListRow& r) { return r.icId == id; });
        }
        if (hit)
            return PlaceItem(doc, row, *hit, ctx, cache, in);
        // Nothing by the column: the row starts again, the pick list opens.
        l.itemId = 0;
        for (int col : {ItemName, Unit, Stock})
            l.cell[col] = QString();
        for (int col : {Rate, GrossRate, Qty, Free, SerialFrom, DiscPct, Discount, Amount, NetAmount,
                        NetBeforeCharges, SpreadNet})
            l.Set(col, 0);
        doc.lines.RowChanged(row);
        res.next = FillNext::OpenPickList;
        return res;
    } catch (const db::DbError& e) {
        res.next = FillNext::NotFound;
        res.message = e.what();
        return res;
    }
}

FillResult PlaceItem(StockDocument& doc, int row, const ItemListRow& item, const DocContext& ctx,
                     LineFillCache& cache, const FillInputs& in)
{
    const DocSettings& s = doc.S();
    db::Connection& c = *ctx.conn;
    const DocLine before = doc.lines.Line(row);
    const bool gridReady = doc.flags.mGridReady;
    FillResult res;
    res.icId = item.icId;
    try {
        const LineFillSettings& f = cache.opts;
        // Everything that reads the database first: a failure then changes nothing.
        RateInputs ri{in.partyId, in.creditCard, in.partyRateType};
        const LineRate lr = GetLineRate(c, s, f, cache.discounts, ri, item);
        const int chargeSet = GetItemChargeSet(c, s, item);
        const int account = int(NullToNum(
            c.Scalar(QStringLiteral("SELECT Act_ID FROM Ttype_Acnt WHERE TT_ID = ? AND Ic_Id = ?"), {s.ttId, item.icId})));
        const QString params = ItemParamDefaults(c, item.icId, f.itemParamsOn);
        double stock = 0;
        if (s.showStock != 0) {
            StockQuery q;
            q.modeText = in.modeText;
            q.viewModesOn = f.viewModesOn;
            q.spId = s.showStockSpWise == 1 && in.stockPointsOn ? in.stockPointId : 0;
            stock = GetItemStock(c, item.icId, q, s.qtyDecimals);
        }

        doc.flags.mGridReady = false;
        DocLine& l = doc.lines.Line(row);
        const bool gst = doc.flags.mGSTApplies;
        const int spId = in.stockPointId > 0 ? in.stockPointId : in.firstStockPointId;
        res.stockPointChosen = in.stockPointId <= 0;

        l.itemId = item.icId;
        l.itemPsTax = item.psTax;
        l.cell[ItemParams] = params;
        l.cell[Code] = item.code;
        l.cell[ItemName] = item.name;
        l.cell[HsnCode] = item.hsnCode;
        if (s.firstOr == 1) {
            l.Set(CgstRate, item.cgst);
            l.Set(SgstRate, item.sgst);
        }
        if (gst) {
            l.Set(CessRate, item.cess);
            l.Set(CessActId, item.cessActId);
            l.Set(AddlCessRate, item.addlCess);
            l.Set(AddlCessActId, item.addlCessActId);
        }
        l.cell[Description] = item.description;
        l.cell[Size] = item.size;
        if (f.sizeColumnOne && !f.qtyDefaultOneOff)
            l.Set(Qty, 1);
        if (l.Text(SaleType).isEmpty()) {
            l.cell[SaleType] = f.defSaleType;
            l.Set(SaleTypeId, 0);
        }
        if (s.modelNoColumn)
            l.cell[Unit] = item.modelNo;
        else
            l.cell[Unit] = s.pack != 0 && !KindIs(s.vouchType, "Sales Return") ? item.purPack : item.salePack;

        // Rate and opening discount.
        l.Set(Rate, lr.rate);
        l.Set(GrossRate, lr.rate);
        if (lr.discPct)
            l.Set(DiscPct, *lr.discPct);
        res.maxDiscPct = lr.maxDiscPct;

        l.Set(IssueConv, item.issueConv == 0 || KindIs(s.vouchType, "Purchase Return") ? 1 : item.issueConv);
        l.Set(PackType, s.pack);
        if (s.showStock != 0) {
            res.stock = StockInLinePack(stock, l.Num(PackType), l.Num(IssueConv));
            res.stockShown = true;
            l.Set(Stock, res.stock);
        }
        l.Set(Measure, item.measure);
        l.Set(Disc1, item.disc2Per);
        l.Set(TradeTypeCode, item.tradeType);
        l.cell[TradeType] = item.tradeType == 0 ? QStringLiteral("Second") : QStringLiteral("First");
        l.Set(PRate, s.pack == 0 ? item.spPurRate : item.pRate);
        l.Set(SRate, s.pack == 0 ? item.srate : item.ppSaleRate);
        l.Set(Mrp, item.mrp);
        l.Set(SgRate, item.sgRate);
        l.Set(SLess, item.sLess);
        l.cell[SLessType] = item.sLessType.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0 ? QStringLiteral("%")
                                                                                                 : QString();
        const bool byPieces = (s.pcsTimesRate == 1 || doc.flags.pcsTimesRate) && Shown(in, Pieces);
        l.Set(Amount, mdlGeneral::Round((byPieces ? l.Num(Pieces) : l.Num(Qty)) * l.Num(Rate), 2));
        l.Set(ThirdConv, item.thirdConv);
        if (f.tradeType == 2 && item.thirdConv > 0)
            l.Set(Pieces, mdlGeneral::Round(l.Num(Qty) / item.thirdConv, s.pcsDecimals));

        // Charge set, posting account, stock point.
        l.Set(ChargeSetId, chargeSet);
        l.Set(GroupSetId, item.groupSet);
        l.charges = chargeSet > 0 ? GetLineChargeSet(s, chargeSet, true) : LineChargeList{};
        l.Set(AccountId, account);
        l.Set(StockPointId, spId);
        l.cell[Batch] = QString();
        if (!in.editMode)
            l.cell[RecdId] = QString();

        if (doc.flags.mLineTax) {
            const bool input = KindIs(s.vouchType, "Purchase") || KindIs(s.vouchType, "Purchase Return");
            if (gst && s.firstOr == 1) {
                l.Set(TaxAccountId, input ? item.cgstInputId : item.cgstOutputId);
                l.Set(SgstTaxId, input ? item.sgstInputId : item.sgstOutputId);
            } else {
                l.Set(TaxAccountId, input ? item.vipId : item.vopId);
            }
            l.Set(RateType, doc.flags.inclusive ? 1 : 0);
            const bool noTax = f.viewModesOn && in.modeText == QLatin1String("0");
            if (noTax) {
                l.Set(TaxRate, 0);
            } else if (gst) {
                l.Set(GstRate, item.psTax);
                l.Set(TaxRate, item.psTax + item.cess);
            } else {
                l.Set(TaxRate, item.psTax);
            }
        }
        l.Set(PackForwardItem, item.packForward);
        l.Set(BatchType, s.batchStockOn ? item.batchUpdation : 0);
        l.Set(CheckedQty, 0);
        // The last row filled: a fresh row below it for the next item.
        if (row == doc.lines.LineCount())
            doc.lines.AddRow();
        doc.flags.mGridReady = true;

        res.next = FillNext::Placed;
        ChooseNextCell(doc, row, item, cache, in, res);
        res.description = s.DescMode() == 1 && s.addCharges;

        CalcLineCharges(doc, row);
        if (doc.flags.HasDocCharges)
            CalcCharges(doc);
        doc.totals = CalcDocTotals(doc, true, GetLastItemRow(doc), true);
        doc.netAmount = doc.totals.docTotal;
        doc.flags.DocChanged = true;
        doc.lines.AllRowsChanged();
        return res;
    } catch (const db::DbError& e) {
        doc.lines.Line(row) = before;
        doc.flags.mGridReady = gridReady;
        doc.lines.RowChanged(row);
        res.next = FillNext::NotFound;
        res.message = e.what();
        return res;
    }
}

bool FillItemLine(const DocContext& ctx, StockDocument& doc, int row, int itemId)
{
    LineFillCache cache;
    cache.Load(*ctx.conn, doc.S());
    for (const ItemListRow& r : cache.Items(*ctx.conn, doc.S()))
        if (r.icId == itemId)
            return PlaceItem(doc, row, r, ctx, cache, FillInputs{}).next != FillNext::NotFound;
    return false;
}

} // namespace documents
