#include "documents/clsInvTran.h"
#include "documents/StockDocument.h"
#include "shared/general/mdlGeneral.h"
#include <cmath>

using mdlGeneral::Round;
using mdlGeneral::RoundMode;

double clsInvTran::Rounded(double RndNo, qint16 RoundedType, double Nextno)
{
    if (Nextno == 0)
        return RndNo;
    if (RoundedType == 1) {
        // Up to the next step: the paise are taken above the floor, so a
        // negative total moves towards zero too.
        const double x = Round(RndNo, 2);
        const double whole = std::floor(x);
        const double paise = Round(x - whole, 2);
        const double q = std::ceil(Round(paise / Nextno, 2));
        return Round(whole + q * Nextno, 7);
    }
    double f = Round(RndNo - std::floor(RndNo), 2, RoundMode::HalfToEven);
    if (f / Nextno >= 1)
        f = Round(f - std::floor(Round(f / Nextno, 7)) * Nextno, 7);
    if (f <= 0 || f == Round(Nextno, 7))
        return RndNo;
    const double h = Nextno / 2;
    if (RoundedType == 0 && (Round(f - h, 2) == 0 || f >= h))
        return Round(RndNo - f + Nextno, 7);
    return Round(RndNo - f, 7);
}

QList<qint32> clsInvTran::GetMisdocMents(db::Connection& c, int ttId, const QString& series, qint32 fromNo,
                                         qint32 toNo)
{
    QList<qint32> missing;
    if (toNo <= fromNo)
        return missing;
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT DISTINCT TNo FROM Doc_Header WHERE Tt_Id = ? AND COALESCE(TSeries, '') = ? "
                       "AND TNo > ? AND TNo <= ? ORDER BY TNo"),
        {ttId, series, fromNo, toNo});
    qint64 next = qint64(fromNo) + 1;
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 n = rs.GetInt64(QStringLiteral("TNo"));
        for (; next < n; ++next)
            missing << qint32(next);
        next = n + 1;
    }
    for (; next <= toNo; ++next)
        missing << qint32(next);
    return missing;
}

std::vector<clsInvTran::MisdocRow> clsInvTran::GetMisdocs(db::Connection& c, const QDate& from, const QDate& to,
                                                          const QStringList& typeNames)
{
    std::vector<MisdocRow> out;
    if (typeNames.isEmpty())
        return out;
    QStringList marks;
    QVariantList params{from, to};
    for (const QString& n : typeNames) {
        marks << QStringLiteral("?");
        params << n;
    }
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT h.Tt_Id AS tt_id, COALESCE(h.TSeries, '') AS tseries, MIN(h.TNo) AS lo, "
                       "MAX(h.TNo) AS hi, t.TType AS ttype FROM TTYPES t INNER JOIN Doc_Header h ON t.TT_ID = h.Tt_Id "
                       "WHERE h.Doc_Date >= ? AND h.Doc_Date <= ? AND t.TType IN (%1) "
                       "GROUP BY h.Tt_Id, COALESCE(h.TSeries, ''), t.TType ORDER BY h.Tt_Id, 2")
            .arg(marks.join(QLatin1Char(','))),
        params);
    for (; !rs.Eof(); rs.MoveNext()) {
        const int ttId = rs.GetInt(QStringLiteral("tt_id"));
        const QString series = rs.GetString(QStringLiteral("tseries"));
        const QList<qint32> gaps = GetMisdocMents(c, ttId, series, qint32(rs.GetInt64(QStringLiteral("lo"))),
                                                  qint32(rs.GetInt64(QStringLiteral("hi"))));
        if (gaps.isEmpty())
            continue;
        QStringList texts;
        for (qint32 n : gaps)
            texts << QString::number(n);
        out.push_back({rs.GetString(QStringLiteral("ttype")), texts.join(QLatin1Char(',')), ttId, series});
    }
    return out;
}

void clsInvTran::FillLineNo(documents::DocLines& lines, int col)
{
    int n = 1;
    for (int r = 1; r < lines.Rows(); ++r) {
        documents::DocLine& l = lines.Line(r);
        if (l.hidden)
            continue;
        l.cell[col] = QString::number(n++) + QLatin1Char('.');
    }
    lines.AllRowsChanged();
}

void clsInvTran::UpdateRecentPRates(db::Connection& c, int docId)
{
    // The document's last line of an item gives its rate.
    c.Execute(QStringLiteral(
                  "UPDATE Item_Grp SET PRate = (SELECT r.IRate FROM Stock_Recd r WHERE r.Ic_Id = Item_Grp.IC_ID "
                  "AND r.Doc_Id = ? ORDER BY r.Recd_Id DESC LIMIT 1) "
                  "WHERE IC_ID IN (SELECT Ic_Id FROM Stock_Recd WHERE Doc_Id = ?)"),
              {docId, docId});
    if (mdlGeneral::NullToNum(c.Scalar(QStringLiteral("SELECT upsalerates FROM Sysprm"))) != 1)
        return;
    const QString batchLine = QStringLiteral(
        "FROM Stock_Recd r WHERE r.Ic_Id = Item_Grp.IC_ID AND r.Doc_Id = ? AND r.Batch IS NOT NULL AND r.Batch <> ''");
    c.Execute(QStringLiteral("UPDATE Item_Grp SET PP_SaleRate = (SELECT r.IRate + r.IRate * COALESCE(Item_Grp.item_margin, 0) "
                             "/ 100 %1 ORDER BY r.Recd_Id DESC LIMIT 1) WHERE EXISTS (SELECT 1 %1)")
                  .arg(batchLine),
              {docId, docId});
    c.Execute(QStringLiteral("UPDATE Item_Grp SET Srate = CASE WHEN COALESCE(IssueConv, 0) = 0 THEN PP_SaleRate "
                             "ELSE PP_SaleRate / IssueConv END WHERE EXISTS (SELECT 1 %1)")
                  .arg(batchLine),
              {docId});
}

clsInvTran::HealthFigures clsInvTran::GetHealthCode(db::Connection& c, int accNo, const QDate& fyStart,
                                                   const QDate& curDate)
{
    HealthFigures h;
    h.totalSales = mdlGeneral::NullToNum(c.Scalar(
        QStringLiteral("SELECT SUM(Bill_Amt) FROM Doc_Header WHERE Act_ID = ? AND Tt_Id IN "
                       "(SELECT TT_ID FROM TTYPES WHERE VouchType = 'Sales')"),
        {accNo}));
    const int months = (curDate.year() - fyStart.year()) * 12 + curDate.month() - fyStart.month();
    if (h.totalSales > 0 && months > 0)
        h.averageSales = h.totalSales / months;
    h.balance = mdlGeneral::NullToNum(c.Scalar(
        QStringLiteral("SELECT SUM(Amount * CASE WHEN Type IN ('D', 'P') THEN 1 ELSE -1 END) FROM DayBook "
                       "WHERE Act_id = ?"),
        {accNo}));
    if (h.totalSales != 0)
        h.outstandingPct = h.balance / h.totalSales * 100;
    return h;
}

std::vector<clsInvTran::PriceRow> clsInvTran::GetItemRateList(db::Connection& c, const QString& vouchType,
                                                              bool inward, int accNo, int icId)
{
    const bool recd = (vouchType == QLatin1String("Transfer") && inward) || vouchType == QLatin1String("Sales Return") ||
                      vouchType == QLatin1String("Purchase");
    const QString t = recd ? QStringLiteral("Stock_Recd") : QStringLiteral("Stock_Delv");
    const QString rate = recd ? QStringLiteral("IRate") : QStringLiteral("SRate");
    std::vector<PriceRow> out;
    c.ForEachRow(
        QStringLiteral("SELECT TTYPES.TType, Doc_Header.Doc_Date, TTYPES.TType_Short, Doc_Header.TSeries, Doc_Header.TNo, "
                       "Doc_Header.TExtn, CASE WHEN TTYPES.Pack = 1 THEN Item_Grp.Pur_PACK ELSE Item_Grp.Sale_PACK END, "
                       "%1.%2, %1.Bill_Qty, %1.Bill_Free, %1.Discount, Doc_Header.Act_ID, %1.Ic_Id, Doc_Header.Doc_Id "
                       "FROM ((%1 INNER JOIN Item_Grp ON %1.Ic_Id = Item_Grp.IC_ID) INNER JOIN Doc_Header ON "
                       "Doc_Header.Doc_Id = %1.Doc_Id) INNER JOIN TTYPES ON TTYPES.TT_ID = Doc_Header.Tt_Id "
                       "LEFT JOIN NAME_TRAN ON Doc_Header.Doc_Id = NAME_TRAN.Doc_Id "
                       "WHERE (Doc_Header.Act_ID = ? OR NAME_TRAN.Act_ID = ?) AND %1.Ic_Id = ? "
                       "ORDER BY Doc_Header.Doc_Date DESC, TTYPES.TType_Short, Doc_Header.TSeries, Doc_Header.TNo, "
                       "Doc_Header.TExtn")
            .arg(t, rate),
        {accNo, accNo, icId}, [&](const db::Row& r) {
            PriceRow p;
            p.ttype = r.GetString(0);
            p.date = r.GetDate(1);
            p.docNo = QStringList{r.GetString(2), r.GetString(3), r.GetString(4), r.GetString(5)}.join(QLatin1Char(' '));
            p.pack = r.GetString(6);
            p.rate = r.GetDouble(7);
            p.qty = r.GetDouble(8);
            p.free = r.GetDouble(9);
            p.discount = r.GetDouble(10);
            p.actId = int(r.GetInt64(11));
            p.icId = int(r.GetInt64(12));
            p.docId = int(r.GetInt64(13));
            out.push_back(p);
        });
    return out;
}

void clsInvTran::SaveCashPartyDets(db::Connection& c, int docId, const QString& vouchType, const QString& description,
                                   const CashParty& p)
{
    c.Execute(QStringLiteral("DELETE FROM NAME_TRAN WHERE Doc_Id = ?"), {docId});
    if (vouchType == QLatin1String("OpStock")) {
        c.Execute(QStringLiteral("INSERT INTO NAME_TRAN (Doc_Id, Act_Name) VALUES (?, ?)"), {docId, description});
        return;
    }
    c.Execute(QStringLiteral("INSERT INTO NAME_TRAN (Doc_Id, Act_ID, Act_Name, Address, Act_Town, Act_SSTNo, "
                             "Act_CstNo, Act_Ph1, Act_Vat_tinno, Act_Cell, AADHARNO, PANNO, GSTIN, GSTTaxType, ACTSTATE) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {docId, p.actId, p.name, p.address, p.town, p.sstNo, p.cstNo, p.phone, p.tinNo, p.cell, p.aadhar, p.pan,
               p.gstin, p.gstTaxType, p.state});
}

int clsInvTran::DocumentStockPoint(db::Connection& c, const QString& lineTable, int docId)
{
    // Only the line tables; the name is never taken from elsewhere into SQL.
    static const QStringList kLineTables = {QStringLiteral("Stock_Recd"), QStringLiteral("Stock_Delv"),
                                            QStringLiteral("DC_Recd"),    QStringLiteral("DC_Delv"),
                                            QStringLiteral("Ord_Recd"),   QStringLiteral("Ord_Delv")};
    QString table;
    for (const QString& t : kLineTables)
        if (t.compare(lineTable, Qt::CaseInsensitive) == 0)
            table = t;
    if (table.isEmpty())
        return 0;
    int found = 0, count = 0;
    c.ForEachRow(QStringLiteral("SELECT DISTINCT Sp_Id FROM %1 WHERE Doc_Id = ?").arg(table), {docId},
                 [&](const db::Row& r) {
                     found = int(r.GetInt64(0));
                     ++count;
                 });
    return count == 1 ? found : 0;
}
