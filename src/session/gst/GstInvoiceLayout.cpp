#include "session/gst/GstInvoiceLayout.h"

#include "session/gst/GstLayoutCatalogue.h"

namespace gst {

namespace {

struct Obj {
    int section, line, code;
    const char* text; // fixed text of code 305
    int type, decimals, pitch, left, width, bold, align, print;
};

// Header at pitch 10, 80 columns; detail at pitch 15, 120 columns; footer
// at pitch 10, the first three charges (round-off among them) by name and
// amount beside the slab totals.  Type 1 numbers (Indian grouping), type 2 dates.
const Obj kObjects[] = {
    {1, 1, 1, nullptr, 0, 0, 10, 1, 80, 1, 2, 0},
    {1, 2, 17, nullptr, 0, 0, 10, 1, 80, 0, 2, 0},
    {1, 3, 305, "GSTIN:", 0, 0, 10, 1, 7, 0, 0, 0},
    {1, 3, 84, nullptr, 0, 0, 10, 8, 16, 0, 0, 0},
    {1, 3, 305, "State:", 0, 0, 10, 50, 7, 0, 0, 0},
    {1, 3, 8, nullptr, 0, 0, 10, 57, 24, 0, 0, 0},
    {1, 4, 15020, nullptr, 0, 0, 10, 1, 80, 1, 2, 0},
    {1, 5, 301, nullptr, 0, 0, 10, 1, 80, 0, 0, 0},
    {1, 6, 305, "No.", 0, 0, 10, 1, 4, 0, 0, 0},
    {1, 6, 101, nullptr, 0, 0, 10, 5, 24, 0, 0, 0},
    {1, 6, 305, "Date:", 0, 0, 10, 63, 6, 0, 0, 0},
    {1, 6, 102, nullptr, 2, 0, 10, 70, 11, 0, 0, 0},
    {1, 7, 305, "To:", 0, 0, 10, 1, 4, 0, 0, 0},
    {1, 7, 52, nullptr, 0, 0, 10, 5, 60, 1, 0, 0},
    {1, 8, 54, nullptr, 0, 0, 10, 5, 60, 0, 0, 0},
    {1, 9, 57, nullptr, 0, 0, 10, 5, 40, 0, 0, 0},
    {1, 10, 305, "GSTIN:", 0, 0, 10, 1, 7, 0, 0, 0},
    {1, 10, 85, nullptr, 0, 0, 10, 8, 16, 0, 0, 0},
    {1, 11, 301, nullptr, 0, 0, 10, 1, 80, 0, 0, 0},
    // Each heading ends where its right-aligned column below ends.
    {1, 12, 305, "Sr  Item                       HSN            Qty      Rate  Disc.   Taxable CGS"
                 "T%     CGST SGST%     SGST       Amount",
     0, 0, 15, 1, 120, 0, 0, 0},
    {2, 1, 233, nullptr, 0, 0, 15, 1, 3, 0, 1, 0},
    {2, 1, 203, nullptr, 0, 0, 15, 5, 26, 0, 0, 0},
    {2, 1, 621, nullptr, 0, 0, 15, 32, 9, 0, 0, 0},
    {2, 1, 209, nullptr, 1, 2, 15, 41, 9, 0, 1, 0},
    {2, 1, 211, nullptr, 1, 2, 15, 50, 10, 0, 1, 0},
    {2, 1, 214, nullptr, 1, 2, 15, 60, 7, 0, 1, 0},
    {2, 1, 489, nullptr, 1, 2, 15, 67, 10, 0, 1, 0},
    {2, 1, 617, nullptr, 1, 1, 15, 78, 5, 0, 1, 0},
    {2, 1, 618, nullptr, 1, 2, 15, 83, 9, 0, 1, 0},
    {2, 1, 619, nullptr, 1, 1, 15, 93, 5, 0, 1, 0},
    {2, 1, 620, nullptr, 1, 2, 15, 98, 9, 0, 1, 0},
    {2, 1, 478, nullptr, 1, 2, 15, 107, 13, 0, 1, 0},
    {3, 1, 301, nullptr, 0, 0, 10, 1, 80, 0, 0, 0},
    {3, 2, 305, "GST%      Taxable       CGST       SGST", 0, 0, 10, 1, 40, 0, 0, 0},
    {3, 3, 305, "3%", 0, 0, 10, 1, 5, 0, 0, 0},
    {3, 3, 540, nullptr, 1, 2, 10, 6, 12, 0, 1, 0},
    {3, 3, 550, nullptr, 1, 2, 10, 19, 10, 0, 1, 0},
    {3, 3, 551, nullptr, 1, 2, 10, 30, 10, 0, 1, 0},
    {3, 3, 305, "Total:", 0, 0, 10, 52, 14, 0, 0, 0},
    {3, 3, 512, nullptr, 1, 2, 10, 66, 15, 0, 1, 0},
    {3, 4, 305, "5%", 0, 0, 10, 1, 5, 0, 0, 0},
    {3, 4, 541, nullptr, 1, 2, 10, 6, 12, 0, 1, 0},
    {3, 4, 552, nullptr, 1, 2, 10, 19, 10, 0, 1, 0},
    {3, 4, 553, nullptr, 1, 2, 10, 30, 10, 0, 1, 0},
    {3, 4, 410, nullptr, 0, 0, 10, 52, 14, 0, 0, 2},
    {3, 4, 166, nullptr, 1, 2, 10, 66, 15, 0, 1, 2},
    {3, 5, 305, "12%", 0, 0, 10, 1, 5, 0, 0, 0},
    {3, 5, 542, nullptr, 1, 2, 10, 6, 12, 0, 1, 0},
    {3, 5, 554, nullptr, 1, 2, 10, 19, 10, 0, 1, 0},
    {3, 5, 555, nullptr, 1, 2, 10, 30, 10, 0, 1, 0},
    {3, 5, 411, nullptr, 0, 0, 10, 52, 14, 0, 0, 2},
    {3, 5, 167, nullptr, 1, 2, 10, 66, 15, 0, 1, 2},
    {3, 6, 305, "18%", 0, 0, 10, 1, 5, 0, 0, 0},
    {3, 6, 543, nullptr, 1, 2, 10, 6, 12, 0, 1, 0},
    {3, 6, 556, nullptr, 1, 2, 10, 19, 10, 0, 1, 0},
    {3, 6, 557, nullptr, 1, 2, 10, 30, 10, 0, 1, 0},
    {3, 6, 412, nullptr, 0, 0, 10, 52, 14, 0, 0, 2},
    {3, 6, 168, nullptr, 1, 2, 10, 66, 15, 0, 1, 2},
    {3, 7, 305, "28%", 0, 0, 10, 1, 5, 0, 0, 0},
    {3, 7, 544, nullptr, 1, 2, 10, 6, 12, 0, 1, 0},
    {3, 7, 558, nullptr, 1, 2, 10, 19, 10, 0, 1, 0},
    {3, 7, 559, nullptr, 1, 2, 10, 30, 10, 0, 1, 0},
    {3, 7, 305, "Net Amount:", 0, 0, 10, 52, 14, 1, 0, 2},
    {3, 7, 158, nullptr, 1, 2, 10, 66, 15, 1, 1, 2},
    {3, 8, 301, nullptr, 0, 0, 10, 1, 80, 0, 0, 0},
    {3, 9, 165, nullptr, 0, 0, 10, 1, 80, 0, 0, 2}, // "Rupees ... Only"
    {3, 11, 305, "For", 0, 0, 10, 45, 4, 0, 0, 0},
    {3, 11, 1, nullptr, 0, 0, 10, 49, 32, 0, 0, 0},
    {3, 14, 305, "Authorised Signatory", 0, 0, 10, 59, 22, 0, 1, 0},
};

bool HasNoObjects(db::Connection& c)
{
    return c.OpenRecordset(QStringLiteral("SELECT 1 AS result FROM ddp_Cols WHERE DD_ID = ?"), {kGstBillLayout}).Eof();
}

} // namespace

Block InvoiceLayoutBlock(db::ConnectionPtr core)
{
    Block b;
    b.name = QStringLiteral("invoice layout");
    b.conn = std::move(core);
    b.extraDue = [](db::Connection& c) { return HasNoObjects(c); };
    b.extraWrite = [](db::Connection& c, bool, BlockRun& run) {
        if (!HasNoObjects(c))
            return;
        QString sql = QStringLiteral("INSERT INTO ddp_Cols (DD_ID, Obj_Section, Line_No, Obj_ID, Obj_Value, Obj_Type, "
                                     "Obj_Decimals, Obj_Font, Obj_Left, Obj_Width, Obj_Bold, Obj_Align, Obj_Print, Obj_Supress) VALUES ");
        QVariantList params;
        bool first = true;
        for (const Obj& o : kObjects) {
            sql += first ? QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                         : QStringLiteral(", (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            first = false;
            params << kGstBillLayout << o.section << o.line << o.code
                   << (o.text ? QVariant(QString::fromLatin1(o.text)) : QVariant(QString())) << o.type << o.decimals
                   << o.pitch << o.left << o.width << o.bold << o.align << o.print
                   << (o.code >= 166 && o.code <= 168 ? 1 : 0); // no charge there: blank, not 0.00
        }
        c.Execute(sql, params);
        run.Done();
        c.Execute(QStringLiteral("UPDATE ddp_page SET DD_Width = 80, DD_Height = 72, P_Head_L = 12, Dtl_Lines = 30, "
                                 "Footer_L = 14 WHERE DD_ID = ?"),
                  {kGstBillLayout});
        run.Done();
    };
    return b;
}

} // namespace gst
