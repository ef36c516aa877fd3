#include "documents/ItemLines.h"
#include "shared/general/mdlGeneral.h"
#include "shared/lists/PickListQuery.h"
#include <algorithm>

namespace documents {

namespace {

using mdlGeneral::NullToNum;
using mdlGeneral::NullToStr;

bool KindIs(const QString& v, const char* name) { return v.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

// The columns every item list read carries, in the order ReadRow reads them
// (the first is the row's key: IC_ID, or Items.Item_ID in size mode).
QString ItemColumns(bool purchasePack, bool sizeMode)
{
    QString s = sizeMode ? QStringLiteral("Items.Item_ID AS Key_Id, ") : QStringLiteral("Item_Grp.IC_ID AS Key_Id, ");
    s += QStringLiteral(
        "Items.Item_Code, Items.Item_Name, Item_Grp.Itm_size, Groups.GRP_NAME, %1 AS Pack, Item_Grp.RackNo, "
        "Item_Grp.Cat_Id, Item_Grp.Chrg_Set AS ItemSet, Groups.Chrg_Set AS GroupSet, "
        "Groups.Ws_DisCount AS GrpWsDiscount, Groups.Rs_Discount AS GrpRsDiscount, "
        "Item_Grp.Ws_DisCount AS ItmWsDiscount, Item_Grp.Rs_Discount AS ItmRsDiscount, Item_Grp.Sale_PACK, "
        "Item_Grp.Srate AS Rate, Item_Grp.MRP, Item_Grp.ThirdConv, Item_Grp.PRate, Items.Item_ID, Item_Grp.ModelNo, "
        "Item_Grp.PsTax, Item_Grp.Vip_Id, Item_Grp.Vop_Id, Items.Item_Description, Item_Grp.Measure, "
        "Item_Grp.Disc2Per, Item_Grp.IGST, Item_Grp.CGST, Item_Grp.SGST, Item_Grp.HSNCODE, Item_Grp.CGST_InputID, "
        "Item_Grp.CGST_OutPutID, Item_Grp.SGST_InputID, Item_Grp.SGST_OutPutID, Item_Grp.GSTCess, "
        "Item_Grp.GSTCess_ActID, Item_Grp.GSTAddLCessRate, Item_Grp.GSTAddlCess_ActID, "
        "Item_Grp.IC_ID, Item_Grp.GRP_ID, Item_Grp.Pur_PACK, Item_Grp.IssueConv, Item_Grp.SP_PurRate, "
        "Item_Grp.PP_SaleRate, Item_Grp.SGRATE, Item_Grp.SLESS, Item_Grp.SlessType, Groups.Trdtype, "
        "Item_Grp.IsPackandFarwardItem, Item_Grp.Batch_Updation, Item_Grp.Itm_Srno, Item_Grp.RateInc_Exclu_Type, "
        "Item_Grp.RateInc_Exclu_Per, Item_Grp.Recd_Disc, Item_Grp.PTR, Item_Grp.PGRate");
    s = s.arg(purchasePack ? QStringLiteral("Item_Grp.Pur_PACK") : QStringLiteral("Item_Grp.Sale_PACK"));
    for (int n = 1; n <= 10; ++n)
        s += QStringLiteral(", Item_Grp.SplRate%1").arg(n);
    return s;
}

const QString kItemFrom = QStringLiteral(
    " FROM (Items INNER JOIN Item_Grp ON Items.Item_ID = Item_Grp.ITEM_ID)"
    " LEFT JOIN Groups ON Item_Grp.GRP_ID = Groups.Grp_Id");

ItemListRow ReadRow(const db::Row& r)
{
    int i = 1; // 0 is the key
    auto num = [&]() { return NullToNum(r.Field(i++)); };
    auto id = [&]() { return int(NullToNum(r.Field(i++))); };
    auto text = [&]() { return NullToStr(r.Field(i++)); };
    ItemListRow x;
    x.code = text();
    x.name = text();
    x.size = text();
    x.grpName = text();
    x.pack = text();
    x.rackNo = text();
    x.catId = id();
    x.itemSet = id();
    x.groupSet = id();
    x.grpWsDiscount = num();
    x.grpRsDiscount = num();
    x.itmWsDiscount = num();
    x.itmRsDiscount = num();
    x.salePack = text();
    x.srate = num();
    x.rate = mdlGeneral::Round(x.srate, 2);
    x.mrp = num();
    x.thirdConv = num();
    x.pRate = num();
    x.itemId = id();
    x.modelNo = text();
    x.psTax = num();
    x.vipId = id();
    x.vopId = id();
    x.description = text();
    x.measure = num();
    x.disc2Per = num();
    x.igst = num();
    x.cgst = num();
    x.sgst = num();
    x.hsnCode = text();
    x.cgstInputId = id();
    x.cgstOutputId = id();
    x.sgstInputId = id();
    x.sgstOutputId = id();
    x.cess = num();
    x.cessActId = id();
    x.addlCess = num();
    x.addlCessActId = id();
    x.icId = id();
    x.grpId = id();
    x.purPack = text();
    x.issueConv = num();
    x.spPurRate = num();
    x.ppSaleRate = num();
    x.sgRate = num();
    x.sLess = num();
    x.sLessType = text();
    x.tradeType = id();
    x.packForward = id();
    x.batchUpdation = id();
    x.itmSrNo = id();
    x.rateIncExclType = id();
    x.rateIncExclPer = num();
    x.recdDisc = num();
    const double ptr = num();
    const double pgRate = num();
    x.rateByType = {x.pRate, x.srate, x.mrp, ptr, pgRate, x.sgRate};
    for (int n = 0; n < 10; ++n)
        x.rateByType[6 + n] = num();
    return x;
}

std::vector<ItemListRow> ReadRows(db::Connection& c, const QString& sql, const QVariantList& params)
{
    std::vector<ItemListRow> out;
    c.ForEachRow(sql, params, [&](const db::Row& r) { out.push_back(ReadRow(r)); });
    return out;
}

} // namespace

double ItemListRow::RateOfType(int rateType, int typePack) const
{
    if (rateType < 0 || rateType >= kRateTypeCount)
        rateType = 1;
    if (rateType == 1)
        return typePack == 0 ? srate : ppSaleRate;
    return rateByType[size_t(rateType)];
}

ItemListStatement ItemListSql(db::Connection&, const ItemListOptions& o)
{
    ItemListStatement st;
    QStringList where;
    // Group ids are numbers; anything else in the type's list is dropped.
    QStringList holes;
    for (const QString& g : o.groups.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = g.trimmed().toInt(&ok);
        if (ok) {
            holes << QStringLiteral("?");
            st.params << id;
        }
    }
    if (!holes.isEmpty())
        where << QStringLiteral("Item_Grp.GRP_ID IN (%1)").arg(holes.join(QLatin1Char(',')));
    if (o.itemStatus != -1) {
        where << QStringLiteral("(Item_Grp.Itm_Stat IS NULL OR Item_Grp.Itm_Stat = ?)");
        st.params << o.itemStatus;
    }
    const QString pattern = o.typed.isEmpty() ? QStringLiteral("%%") : lists::ContainsPattern(o.typed);
    where << QStringLiteral("(COALESCE(Items.Item_Name, '') LIKE ?%1 OR COALESCE(Items.Item_Code, '') LIKE ?%1)")
                 .arg(lists::kLikeEscape);
    st.params << pattern << pattern;
    st.sql = QStringLiteral("SELECT ") + ItemColumns(o.purchasePack, o.sizeMode) + kItemFrom +
             QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND ")) +
             (o.codeOrder ? QStringLiteral(" ORDER BY Items.Item_Code, Item_Grp.IC_ID")
                          : QStringLiteral(" ORDER BY Items.Item_Name, Item_Grp.IC_ID"));
    return st;
}

std::vector<ItemListRow> LoadItemList(db::Connection& c, const ItemListOptions& o)
{
    ItemListOptions keyed = o;
    keyed.sizeMode = false;
    const ItemListStatement st = ItemListSql(c, keyed);
    return ReadRows(c, st.sql, st.params);
}

std::vector<ItemListRow> FindItemsByCode(db::Connection& c, const QString& code, bool purchasePack)
{
    return ReadRows(c,
                    QStringLiteral("SELECT ") + ItemColumns(purchasePack, false) + kItemFrom +
                        QStringLiteral(" WHERE Items.Item_Code = ? ORDER BY Items.Item_Name, Item_Grp.IC_ID"),
                    {code});
}

// ---- discount structures ---------------------------------------------------

void DiscountStructures::Load(db::Connection& c)
{
    m_rows.clear();
    c.ForEachRow(QStringLiteral("SELECT Act_Id, Grp_Id, Ic_Id, Ws_DisCount, Rs_Discount FROM Dis_Structure"), {},
                 [&](const db::Row& r) {
                     m_rows.push_back({int(NullToNum(r.Field(0))), int(NullToNum(r.Field(1))),
                                       int(NullToNum(r.Field(2))), NullToNum(r.Field(3)), NullToNum(r.Field(4))});
                 });
}

double DiscountStructures::Find(int party, const ItemListRow& item, bool wholesale) const
{
    auto first = [&](auto match) -> const DiscountStructureRow* {
        for (const DiscountStructureRow& r : m_rows)
            if (r.actId == party && match(r))
                return &r;
        return nullptr;
    };
    const DiscountStructureRow* hit = first([&](const auto& r) { return r.icId == item.icId; });
    if (!hit)
        hit = first([&](const auto& r) { return r.grpId == item.grpId; });
    if (!hit)
        hit = first([&](const auto& r) { return r.grpId == item.catId; });
    if (!hit)
        hit = first([&](const auto& r) { return r.grpId == 0 && r.icId == 0; });
    if (hit)
        return wholesale ? hit->ws : hit->rs;
    const double own = wholesale ? item.itmWsDiscount : item.itmRsDiscount;
    return own != 0 ? own : (wholesale ? item.grpWsDiscount : item.grpRsDiscount);
}

// ---- rate of a new line ----------------------------------------------------

double RateWithIncExcl(double rate, int type, double per, bool lessDivides)
{
    if (per <= 0)
        return rate;
    if (type == 0)
        rate = rate + rate * per / 100;
    else if (lessDivides)
        rate = rate / (per + 100) * 100;
    else
        rate = rate - rate * per / 100;
    return mdlGeneral::Round(rate, 2, mdlGeneral::RoundMode::HalfToEven);
}

double GetLastSaleDiscount(db::Connection& c, int partyId, int icId)
{
    if (partyId == 0 || icId == 0)
        return 0;
    const QVariant v = c.Scalar(
        QStringLiteral("SELECT Stock_Delv.Discount FROM ((Stock_Delv INNER JOIN Doc_Header ON "
                       "Stock_Delv.Doc_Id = Doc_Header.Doc_Id) INNER JOIN TTYPES ON Doc_Header.Tt_Id = TTYPES.TT_ID) "
                       "LEFT JOIN NAME_TRAN ON Doc_Header.Doc_Id = NAME_TRAN.Doc_Id "
                       "WHERE TTYPES.VouchType = 'Sales' AND Stock_Delv.IC_ID = ? "
                       "AND (Doc_Header.Act_ID = ? OR NAME_TRAN.Act_ID = ?) AND COALESCE(Doc_Header.Doc_Cancel, 0) = 0 "
                       "ORDER BY Doc_Header.Doc_Date DESC, Doc_Header.Doc_Id DESC, Stock_Delv.Doc_Id DESC LIMIT 1"),
        {icId, partyId, partyId});
    return NullToNum(v);
}

LineFillSettings LoadLineFillSettings(db::Connection& c, int ttId)
{
    LineFillSettings f;
    f.typeRate = int(NullToNum(c.Scalar(QStringLiteral("SELECT Type_Rate FROM TTYPES WHERE TT_ID = ?"), {ttId})));
    db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT * FROM Sysprm"));
    if (!rs.Eof()) {
        auto num = [&](const char* name) {
            const int i = rs.FieldIndex(QString::fromLatin1(name));
            return i < 0 ? 0.0 : NullToNum(rs.Field(i));
        };
        f.lessDivides = num("RateInc_Exclu_LessType_Takes_DiffCalc_Sales") != 0;
        f.sizeColumnOne = num("Opt_Fld5") == 1;
        f.qtyDefaultOneOff = num("QtyDefault_One_Off") != 0;
        f.tradeType = int(num("TradeType"));
        f.barcodeId = int(num("BarcodeID"));
        f.itemParamsOn = num("Item_Params") != 0;
        f.viewModesOn = num("ZeroAcc") != 0;
    }
    if (c.TableExists(QStringLiteral("Sale_Types")))
        f.defSaleType =
            NullToStr(c.Scalar(QStringLiteral("SELECT Sale_Text FROM Sale_Types WHERE Sale_Type = 0")));
    return f;
}

int PartyRateType(db::Connection& c, int partyId)
{
    if (partyId < 1)
        return 0;
    return int(NullToNum(c.Scalar(QStringLiteral("SELECT Act_RATE FROM AccAdr WHERE Act_Id = ?"), {partyId})));
}

LineRate GetLineRate(db::Connection& c, const DocSettings& s, const LineFillSettings& f,
                     const DiscountStructures& ds, const RateInputs& in, const ItemListRow& item)
{
    LineRate out;
    const QString& kind = s.vouchType;
    const bool partyPath = KindIs(kind, "Sales") || KindIs(kind, "Sales Return") || KindIs(kind, "Orders") ||
                           (KindIs(kind, "Delivery Challan") && !s.inward);
    if (!partyPath) {
        out.rate = item.RateOfType(f.typeRate, s.pack);
    } else {
        const int party = in.creditCard ? 0 : in.partyId;
        out.rate = item.RateOfType(party < 1 ? f.typeRate : in.partyRateType, s.pack);
        if (s.discStructures == 1 && !s.recentDiscounts)
            out.discPct = ds.Find(in.partyId, item, s.wholesale); // the party box's account in any mode
        else if (s.recentDiscounts && KindIs(kind, "Sales"))
            out.discPct = GetLastSaleDiscount(c, party, item.icId);
        const double own = s.wholesale ? item.itmWsDiscount : item.itmRsDiscount;
        out.maxDiscPct = own <= 0 ? 100 : own;
    }
    if (KindIs(kind, "Sales") && out.rate > 0)
        out.rate = RateWithIncExcl(out.rate, item.rateIncExclType, item.rateIncExclPer, f.lessDivides);
    if (KindIs(kind, "Purchase"))
        out.discPct = item.recdDisc;
    return out;
}

// ---- charge sets -----------------------------------------------------------

namespace {
bool ItemSetKind(const QString& k)
{
    return KindIs(k, "Purchase") || KindIs(k, "Sales") || KindIs(k, "Sales Return") || KindIs(k, "Purchase Return");
}
} // namespace

int ItemChargeSetOf(const DocSettings& s, int typeItemSet, int itemSet, int groupSet)
{
    if (!ItemSetKind(s.vouchType))
        return 0;
    for (int set : {typeItemSet, itemSet, s.itemSetNo, groupSet})
        if (set > 0)
            return set;
    return 0;
}

int GetItemChargeSet(db::Connection& c, const DocSettings& s, const ItemListRow& item)
{
    if (!ItemSetKind(s.vouchType))
        return 0;
    const int set = int(NullToNum(c.Scalar(QStringLiteral("SELECT Set_No FROM Ttype_Acnt WHERE TT_ID = ? AND Ic_Id = ?"),
                                           {s.ttId, item.icId})));
    return ItemChargeSetOf(s, set, item.itemSet, item.groupSet);
}

LineChargeList GetLineChargeSet(const DocSettings& s, int setNo, bool withRates)
{
    LineChargeList out;
    out.setNo = setNo;
    const auto it = s.chargeSets.constFind(setNo);
    if (it == s.chargeSets.cend())
        return out;
    for (int id : *it) {
        const ChargeDef* d = s.Charge(id);
        if (!d)
            continue;
        LineCharge lc;
        lc.chargeId = d->id;
        lc.rate = withRates ? d->rate : 0;
        lc.accountId = d->accountId;
        lc.operation = d->adds ? 1 : -1;
        lc.surchargeOf = d->surchargeOf;
        lc.roundOff = d->roundOff ? 1 : 0;
        out.items.push_back(lc);
    }
    return out;
}

QString LineChargeSetText(const DocSettings& s, int setNo, bool withRates)
{
    const LineChargeList l = GetLineChargeSet(s, setNo, withRates);
    QStringList f{QString::number(l.setNo)};
    auto plain = [](double v) { return QString::number(v, 'g', 15); };
    for (const LineCharge& x : l.items)
        f << QString::number(x.chargeId) << plain(x.rate) << QStringLiteral("0") << QString::number(x.accountId)
          << QString::number(x.operation) << QString::number(x.surchargeOf) << QString::number(x.roundOff);
    return f.join(QLatin1Char(','));
}

// ---- stock -----------------------------------------------------------------

QHash<int, double> GetItemsStock(db::Connection& c, const QList<int>& icIds, const StockQuery& q, int qtyDecimals)
{
    QHash<int, double> out;
    QVariantList ids;
    for (int id : icIds)
        if (id != 0 && !ids.contains(id))
            ids << id;
    if (ids.isEmpty())
        return out;
    QString mode;
    if (q.viewModesOn)
        mode = NullToNum(q.modeText) == 0 ? QStringLiteral(" AND Doc_Header.Doc_Type IN (0,1)")
                                          : QStringLiteral(" AND Doc_Header.Doc_Type IN (1,2,3)");
    const QString marks = QStringList(ids.size(), QStringLiteral("?")).join(QLatin1Char(','));
    auto part = [&](const char* table, bool received, QVariantList& params) {
        const QString t = QString::fromLatin1(table);
        const QString qty = QStringLiteral("CASE WHEN %1.StockConv = 1 THEN (COALESCE(%1.Bill_Qty, 0) + "
                                           "COALESCE(%1.Bill_Free, 0)) * COALESCE(Item_Grp.IssueConv, 0) ELSE "
                                           "COALESCE(%1.Bill_Qty, 0) + COALESCE(%1.Bill_Free, 0) END")
                                .arg(t);
        QString sql = QStringLiteral("SELECT %1.IC_ID AS Ic, %2 AS Recd, %3 AS Delv FROM (%1 INNER JOIN Doc_Header ON "
                                     "%1.Doc_Id = Doc_Header.Doc_Id) INNER JOIN Item_Grp ON %1.IC_ID = Item_Grp.IC_ID "
                                     "WHERE %1.IC_ID IN (%4) AND %1.DcType IN (0,1) AND "
                                     "COALESCE(Doc_Header.Doc_Cancel, 0) = 0")
                          .arg(t, received ? qty : QStringLiteral("0"), received ? QStringLiteral("0") : qty, marks);
        params += ids;
        if (q.spId > 0) {
            sql += QStringLiteral(" AND %1.Sp_Id = ?").arg(t);
            params << q.spId;
        }
        return sql + mode;
    };
    // Received and issued of every item in one statement.
    QVariantList params;
    const QString recd = part("Stock_Recd", true, params);
    const QString delv = part("Stock_Delv", false, params);
    for (db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT Ic, SUM(Recd), SUM(Delv) FROM (") + recd +
                                                QStringLiteral(" UNION ALL ") + delv +
                                                QStringLiteral(") x GROUP BY Ic"),
                                            params);
         !rs.Eof(); rs.MoveNext())
        out.insert(rs.Field(0).toInt(), mdlGeneral::Round(NullToNum(rs.Field(1)), qtyDecimals) -
                                            mdlGeneral::Round(NullToNum(rs.Field(2)), qtyDecimals));
    return out;
}

double GetItemStock(db::Connection& c, int icId, const StockQuery& q, int qtyDecimals)
{
    return GetItemsStock(c, {icId}, q, qtyDecimals).value(icId, 0);
}

double StockInLinePack(double stock, double packType, double issueConv)
{
    if (packType == 0)
        return stock;
    return issueConv > 0 ? stock / issueConv : 0;
}

} // namespace documents
