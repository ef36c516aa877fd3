#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace documents {
class DocLines;
}

// Document services that need no window: the bill round-off and the
// missing document numbers.
class clsInvTran {
public:
    // Rounds a bill total by the type's round-off kind (0 nearest, 1 next,
    // other previous) and step.  Only the paise move, to a multiple of the
    // step; "next" always moves up, a negative total towards zero.  A step of
    // 0 returns the total unchanged.
    static double Rounded(double RndNo, qint16 RoundedType, double Nextno);

    // One series of a type with numbers missing between its lowest and
    // highest number of a date range.
    struct MisdocRow {
        QString ttype;          // the type's name
        QString missing;        // "3,4,9"
        int ttId = 0;
        QString series;
    };
    // The numbers missing from one type's series between two numbers (a
    // number used on any date is not missing); empty: none.
    static QList<qint32> GetMisdocMents(db::Connection& c, int ttId, const QString& series, qint32 fromNo,
                                        qint32 toNo);
    // Every series of the named types that has gaps between its lowest and
    // highest number dated within the range.
    static std::vector<MisdocRow> GetMisdocs(db::Connection& c, const QDate& from, const QDate& to,
                                             const QStringList& typeNames);

    // Numbers the visible lines "1.", "2.", ... in column `col`; a removed
    // line keeps its text and takes no number.
    static void FillLineNo(documents::DocLines& lines, int col = 0);

    // After a purchase is saved: each item of the document takes the line's
    // rate as its purchase rate; with the company option upsalerates = 1 the
    // batch lines also set the pack sale rate (rate plus the item's margin)
    // and the unit sale rate (that over the issue conversion, or the pack
    // rate itself when the item has none).
    static void UpdateRecentPRates(db::Connection& c, int docId);

    // The stock point of a stored document when all its lines in `lineTable`
    // share one; 0 with none, several, or a table that holds no lines.
    static int DocumentStockPoint(db::Connection& c, const QString& lineTable, int docId);

    // A party's sales summary: monthly average of its sales since the year
    // start and its balance as a share of its sales (0 when it has none).
    struct HealthFigures {
        double totalSales = 0, averageSales = 0, balance = 0, outstandingPct = 0;
    };
    static HealthFigures GetHealthCode(db::Connection& c, int accNo, const QDate& fyStart, const QDate& curDate);

    // The price history of an item for a party: its lines of that side, cash
    // sales through their cash-party record, newest first.
    struct PriceRow {
        QString ttype;
        QDate date;
        QString docNo, pack;
        double rate = 0, qty = 0, free = 0, discount = 0;
        int actId = 0, icId = 0, docId = 0;
    };
    // The cash party (or an opening stock's description) of a document: its
    // one Name_Tran row, written again.
    struct CashParty {
        int actId = 0;
        QString name, address, town, sstNo, cstNo, phone, tinNo, cell, aadhar, pan, gstin, state;
        int gstTaxType = 0;
    };
    static void SaveCashPartyDets(db::Connection& c, int docId, const QString& vouchType,
                                  const QString& description, const CashParty& p);

    static std::vector<PriceRow> GetItemRateList(db::Connection& c, const QString& vouchType, bool inward,
                                                 int accNo, int icId);
};
