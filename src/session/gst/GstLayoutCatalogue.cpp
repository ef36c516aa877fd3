#include "session/gst/GstLayoutCatalogue.h"
#include "session/gst/GstInvoiceLayout.h"

#include "shared/general/SessionState.h"

#include <QSet>

namespace gst {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }
// -1 stands for NULL in the tables below.
QVariant N(int v) { return v < 0 ? db::Null() : QVariant(v); }

// ------------------------------------------------------------ field codes

// Kinds of catalogue rows and the attributes that follow from the kind.
struct ObjKind {
    int ctype, width, type, decimals, font, optSno, optLineNo, align;
};
const ObjKind kIdentity{0, 15, 0, 0, 12, 2, 0, 0};
const ObjKind kItemRate{1, 6, 1, 2, 12, 0, 1, 1};
const ObjKind kItemAmount{1, 10, 1, 2, 12, 0, 1, 1};
const ObjKind kItemHsn{1, 35, 0, 0, 12, 0, 0, 0};
const ObjKind kGrossTotal{0, 11, 1, 2, 10, 0, 1, 1};
const ObjKind kTaxTotal{0, 9, 1, 2, 10, 0, 1, 1};

const int kRates[] = {3, 5, 12, 18, 28};

QVariantList ObjRow(int id, const QString& name, const ObjKind& k)
{
    const QVariant null = db::Null();
    return {id, 0, k.ctype, name, 1, k.width, 0, k.type, 0, k.decimals, k.font, 0, 0, 0, 0, null,
            k.optSno, k.optLineNo, null, 0, k.align, 0, 0, 0, 0, null};
}

SeedTable CatalogueTable()
{
    SeedTable t;
    t.table = QStringLiteral("DDP_Obj");
    t.columns = QStringList{"Obj_ID", "Task_Type", "Obj_CType", "Obj_Name", "obj_left", "Obj_Width", "Obj_Grp",
                            "Obj_Type", "Obj_Format", "Obj_Decimals", "Obj_Font", "Obj_Italic", "Obj_Bold",
                            "Obj_Uline", "Obj_Total", "Obj_Caption", "Opt_Sno", "Opt_LineNo", "Obj_relTable",
                            "Obj_Supress", "Obj_Align", "Obj_show", "Obj_Print", "Obj_forward", "Obj_reverse",
                            "obj_reqtxt"};
    t.keyColumns = QStringList{"Obj_ID"};
    // Identity numbers of the company (80, 81, 84) and of the account (82, 83, 85).
    const char* identity[] = {"Company AADHAR NO", "Company PAN NO", "Account AADHAR NO",
                              "Account PAN NO",    "Company GSTIN",  "Account GSTIN"};
    for (int i = 0; i < 6; ++i)
        t.rows.push_back(ObjRow(80 + i, L(identity[i]), kIdentity));
    // An item line's CGST and SGST rate and amount, and its HSN code.
    t.rows.push_back(ObjRow(617, QStringLiteral("Item CGST Rate"), kItemRate));
    t.rows.push_back(ObjRow(618, QStringLiteral("Item CGST Amt"), kItemAmount));
    t.rows.push_back(ObjRow(619, QStringLiteral("Item SGST Rate"), kItemRate));
    t.rows.push_back(ObjRow(620, QStringLiteral("Item SGST Amt"), kItemAmount));
    t.rows.push_back(ObjRow(621, QStringLiteral("Item HSN Code"), kItemHsn));
    // Totals by rate: gross of GST then IGST bills (540..549); tax of CGST
    // and SGST by rate (550..559), then IGST (560..564).
    int id = 540;
    for (const char* tax : {"GST", "IGST"})
        for (int r : kRates)
            t.rows.push_back(ObjRow(id++, QStringLiteral("%1 %2 % Gross Total Amount").arg(L(tax)).arg(r), kGrossTotal));
    for (int r : kRates)
        for (const char* tax : {"CGST", "SGST"})
            t.rows.push_back(ObjRow(id++, QStringLiteral("%1 %2 % Tax Total Amount").arg(L(tax)).arg(r), kTaxTotal));
    for (int r : kRates)
        t.rows.push_back(ObjRow(id++, QStringLiteral("IGST %1 % Tax Total Amount").arg(r), kTaxTotal));
    return t;
}

// ------------------------------------------------------------------ pages

struct PageSpec {
    int dd;
    const char* name;
    const char* title;
    int higher;
    int taskType;
    const char* fileName; // nullptr: NULL
    int width, height;
    int pHeadL;   // -1: NULL
    int dtlLines; // -1: NULL
    int scrStatus;
    int carryFwd; // -1: NULL
    int module;
};

// The register and return pages: 130 x 72 report pages of the GST menus.
PageSpec GstPage(int dd, const char* name, const char* title, int module)
{
    return {dd, name, title, 0, 3, nullptr, 130, 72, 0, -1, 0, 0, module};
}

const QStringList kPageColumns = {
    "DD_ID",      "DD_Type",   "DD_Name",      "DD_MTitle",   "DD_Higher",  "Task_Type",  "File_Name",
    "DD_Width",   "DD_Height", "Top_M",        "Bot_M",       "Left_M",     "Right_M",    "P_Head_L",
    "Col_Head_L", "Footer_L",  "Dtl_Lines",    "Dtl_Cols",    "Dtl_Head_L", "Dtl_Foot_L", "Chrg_L",
    "Col_Sep",    "Rev_Lines", "Main_Table",   "Obj_MGrp",    "Obj_SGrp",   "Obj_SGName", "Col_Merge",
    "Rpt_Visible", "Print_Head", "Print_Cmp",  "Print_SumBox", "print_Foot", "Page_Brk",  "Scr_Status",
    "ReplDesc",   "CapLine",   "Col_Heading",  "Sub_Caption", "Key_Fld",    "Page_index", "Carry_Fwd",
    "Module_Id"};

QVariantList PageRow(const PageSpec& p)
{
    const QVariant null = db::Null();
    return {p.dd, 0, L(p.name), L(p.title), p.higher, p.taskType, p.fileName ? QVariant(L(p.fileName)) : null,
            p.width, p.height, 0, 0, 0, 0, N(p.pHeadL),
            0, 0, N(p.dtlLines), 0, 0, 0, 0,
            0, 0, null, 0, 0, null, 0,
            0, 0, 0, 0, 0, 0, p.scrStatus,
            null, 0, 0, QStringLiteral("Sub"), null, 0, N(p.carryFwd),
            p.module};
}

SeedTable PageTable(const std::vector<PageSpec>& pages)
{
    SeedTable t;
    t.table = QStringLiteral("ddp_page");
    t.columns = kPageColumns;
    t.keyColumns = QStringList{"DD_ID"};
    for (const PageSpec& p : pages)
        t.rows.push_back(PageRow(p));
    return t;
}

// ---------------------------------------------------------------- columns

struct ColSpec {
    int dd, obj;
    QString caption;
    int type, format, decimals, supress, font, left, width, align, grdTot, subTot, pageTot, multiLine;
    int fldDecimals; // -1: NULL
    QString replTxt; // null: NULL
};

// The report layouts keep no column separator and show their columns on
// screen and in output; their cross-tab attributes are NULL.
bool IsReportFamily(int dd) { return dd == 13232 || dd == 13240 || dd == 13258 || dd == 13281 || dd == 13285; }

const QStringList kColColumns = {
    "DD_ID",       "Obj_Section", "Line_No",      "Obj_ID",      "Obj_Caption", "Obj_Value",   "Obj_Type",
    "Obj_Format",  "Obj_Decimals", "Obj_DecSup",  "Obj_Supress", "Obj_Font",    "Obj_Left",    "Obj_Width",
    "Obj_Bold",    "Obj_ULine",   "Obj_Italic",   "Obj_Align",   "Obj_ColColor", "Obj_DataColor", "Obj_ColSup",
    "Obj_Print",   "Obj_show",    "Obj_Grpby",    "Obj_GrdTot",  "Obj_SubTot",  "Obj_PageTot", "Obj_IncldNG",
    "Obj_Srtby",   "Obj_SrtOrd",  "Obj_RelTable", "Obj_Mrg",     "Obj_Flines",  "Obj_BLInes",  "Obj_MultiLine",
    "Obj_Repl",    "Obj_RunBal",  "Obj_RBalSgn",  "Obj_ReplTxt", "Col_ID",      "Row_ID",      "Obj_SupDup",
    "CrossTab_ID", "Fld_Decimals", "obj_percentage"};

QVariantList ColRow(const ColSpec& s)
{
    const QVariant null = db::Null();
    const bool report = IsReportFamily(s.dd);
    const QVariant zeroOrNull = report ? null : QVariant(0);
    return {s.dd, 2, 1, s.obj, s.caption, null, s.type,
            s.format, s.decimals, 0, s.supress, s.font, s.left, s.width,
            0, 0, 0, s.align, null, null, report ? 2 : 0,
            0, report ? 2 : 0, 0, s.grdTot, s.subTot, s.pageTot, 0,
            0, 0, null, 0, 0, 0, s.multiLine,
            0, null, null, s.replTxt.isNull() ? null : QVariant(s.replTxt), zeroOrNull, zeroOrNull, zeroOrNull,
            zeroOrNull, report ? N(s.fldDecimals) : QVariant(0),
            report ? null : QVariant(QStringLiteral("0"))};
}

// The register columns: one number and caption per place in all five
// registers; 1 to 8 are texts, 9 to 31 amounts.
QString RegisterCaption(int dd, int col)
{
    static const char* captions[] = {
        "Type",          "BillNo",         "BillDate",       "SuppBillNo",    "SuppBillDate", "PartyName",
        "Town",          "GSTIN",          "3% Taxable Amt", "1.5% CGST",     "1.5% SGST",    "3% IGST",
        "5% Taxable Amt", "2.5% CGST",     "2.5% SGST",      "5% IGST",       "12% Taxable Amt", "6% CGST",
        "6% SGST",       "12% IGST",       "18% Taxable Amt", "9% CGST",      "9% SGST",      "18% IGST",
        "28% Taxable Amt", "14% CGST",     "14% SGST",       "28% IGST",      "Exempted",     "Others",
        "Bill Amt"};
    if (col == 4 && dd == 58005)
        return QStringLiteral("HSN Code");
    if (col == 31 && dd != 58001 && dd != 58002)
        return QStringLiteral("Total Amt");
    return L(captions[col - 1]);
}

QList<int> Range(int from, int to)
{
    QList<int> r;
    for (int i = from; i <= to; ++i)
        r << i;
    return r;
}

struct RegisterLayout {
    int dd;
    QList<int> columns; // in the order written
    QList<int> hidden;  // width 0
    QList<int> narrow;  // width 1; every other column 12
};

std::vector<RegisterLayout> RegisterLayouts()
{
    const QList<int> hidden3and12 = Range(9, 12) + Range(17, 20); // 3 % and 12 % slabs
    return {
        {58001, QList<int>{2, 1} + Range(3, 31), hidden3and12, {2, 3}},
        {58002, QList<int>{1, 2, 3} + Range(6, 31), hidden3and12, {2, 3}},
        {58003, QList<int>{1, 3} + Range(9, 31), hidden3and12, {3}},
        {58004, QList<int>{1, 3} + Range(9, 31), Range(9, 20), {3}},
        {58005, QList<int>{1, 3, 4} + Range(9, 31), Range(9, 20), {3, 4}},
    };
}

std::vector<ColSpec> RegisterColumns()
{
    std::vector<ColSpec> out;
    for (const RegisterLayout& l : RegisterLayouts())
        for (int col : l.columns) {
            const bool text = col <= 8;
            const int width = l.hidden.contains(col) ? 0 : l.narrow.contains(col) ? 1 : 12;
            out.push_back({l.dd, col, RegisterCaption(l.dd, col), text ? 0 : 1, 0, text ? 0 : 2, 0, 10, col, width,
                           text ? 0 : 1, 0, 0, 0, 1, 0, QString()});
        }
    return out;
}

// The GST-era columns of reports and registers, in the order written, with
// the number of the block that writes each.
struct ReportColumn {
    int block, dd, obj;
    const char* caption;
    int type, format, decimals, supress, font, left, width, align, grdTot, subTot, pageTot, multiLine, fldDecimals;
};

const ReportColumn kReportColumns[] = {
    {1, 13240, 11214, "HSNCode", 0, 2, 2, 0, 10, 3, 8, 0, 0, 2, 2, 1, -1},
    {2, 13281, 132824, "GSTIN", 0, 2, 0, 1, 15, 13, 15, 0, 0, 0, 0, 0, -1},
    {2, 13281, 132825, "Aadhar No", 0, 2, 0, 1, 15, 14, 15, 0, 0, 0, 0, 0, -1},
    {2, 13281, 132826, "PAN No", 0, 2, 0, 1, 15, 14, 15, 0, 0, 0, 0, 0, -1},
    {3, 58001, 32, "Aadhar No", 0, 0, 0, 0, 10, 32, 0, 0, 0, 0, 0, 1, 0},
    {3, 58001, 33, "PAN NO", 0, 0, 0, 0, 10, 33, 0, 0, 0, 0, 0, 1, 0},
    {4, 58002, 32, "Aadhar No", 0, 0, 0, 0, 10, 32, 0, 0, 0, 0, 0, 1, 0},
    {4, 58002, 33, "PAN NO", 0, 0, 0, 0, 10, 33, 0, 0, 0, 0, 0, 1, 0},
    {6, 13281, 132827, "GSTTaxType", 0, 2, 0, 1, 15, 13, 15, 0, 0, 0, 0, 0, -1},
    {7, 58001, 34, "GSTTaxType", 0, 0, 0, 0, 10, 34, 0, 0, 0, 0, 0, 1, 0},
    {7, 58002, 34, "GSTTaxType", 0, 0, 0, 0, 10, 34, 0, 0, 0, 0, 0, 1, 0},
    {8, 58001, 35, "Cess Amt", 1, 0, 2, 0, 10, 30, 12, 1, 0, 0, 0, 1, 0},
    {8, 58001, 36, "Adnl.Cess Amt", 1, 0, 2, 0, 10, 30, 12, 1, 0, 0, 0, 1, 0},
    {8, 58002, 35, "Cess Amt", 1, 0, 2, 0, 10, 30, 12, 1, 0, 0, 0, 1, 0},
    {8, 58002, 36, "Adnl.Cess Amt", 1, 0, 2, 0, 10, 30, 12, 1, 0, 0, 0, 1, 0},
    {9, 58003, 32, "Cess Amt", 1, 0, 2, 0, 10, 30, 12, 1, 0, 0, 0, 1, 0},
    {9, 58003, 33, "Adnl.Cess Amt", 1, 0, 2, 0, 10, 31, 12, 1, 0, 0, 0, 1, 0},
    {9, 58004, 32, "Cess Amt", 1, 0, 2, 0, 10, 30, 12, 1, 0, 0, 0, 1, 0},
    {9, 58004, 33, "Adnl.Cess Amt", 1, 0, 2, 0, 10, 31, 12, 1, 0, 0, 0, 1, 0},
    {10, 58001, 37, "BillMode", 0, 0, 2, 0, 10, 3, 1, 1, 0, 0, 0, 1, 0},
    {10, 58002, 4, "BillMode", 0, 0, 0, 0, 10, 4, 1, 0, 0, 0, 0, 1, 0},
    {11, 58001, 38, "Bill Qty", 0, 0, 2, 0, 10, 38, 1, 1, 0, 0, 0, 1, 0},
    {11, 58002, 35, "Bill Qty", 0, 0, 0, 0, 10, 35, 1, 0, 0, 0, 0, 1, 0},
    {12, 13258, 13009, "Amt", 1, 2, 2, 1, 10, 8, 10, 1, 0, 0, 0, 1, 2},
    {12, 13258, 13010, "Disc Amt", 1, 2, 2, 1, 10, 9, 10, 1, 0, 0, 0, 1, 2},
    {12, 13258, 13011, "Taxable Amt", 1, 2, 2, 1, 10, 10, 12, 1, 0, 0, 0, 1, 2},
    {12, 13258, 13012, "Tax Amt", 1, 2, 2, 1, 10, 11, 10, 1, 0, 0, 0, 1, 2},
    {13, 13240, 11215, "Taxable Rate", 1, 0, 2, 1, 10, 13, 12, 1, 2, 2, 2, 1, -1},
    {13, 13240, 11216, "Net Rate", 1, 0, 2, 1, 10, 14, 12, 1, 2, 2, 2, 1, -1},
    {14, 54617, 546171, "Group Name", 0, 0, 0, 0, 10, 0, 40, 0, 0, 0, 0, 1, 0},
    {14, 54617, 546172, "Sale Qty", 1, 0, 2, 1, 10, 1, 15, 1, 0, 0, 0, 1, 0},
    {14, 54617, 546173, "Sale Value", 1, 0, 2, 1, 10, 2, 15, 1, 0, 0, 0, 1, 0},
    {14, 54617, 546174, "Returns Qty", 1, 0, 2, 1, 10, 3, 15, 1, 0, 0, 0, 1, 0},
    {14, 54617, 546175, "Returns Value", 1, 0, 2, 1, 10, 4, 15, 1, 0, 0, 0, 1, 0},
    {14, 54617, 546176, "Net Qty", 1, 0, 2, 1, 10, 5, 15, 1, 0, 0, 0, 1, 0},
    {14, 54617, 546177, "Net Value", 1, 0, 2, 1, 10, 6, 15, 1, 0, 0, 0, 1, 0},
    {15, 13285, 10501, "Group Name", 0, 2, 0, 0, 10, 0, 35, 0, 2, 2, 2, 1, -1},
    {15, 13285, 10502, "Opening, Stock", 1, 0, 2, 1, 10, 3, 0, 1, 0, 2, 2, 1, 1},
    {15, 13285, 10503, "Opening, Value", 1, 0, 2, 1, 10, 5, 15, 1, 0, 2, 2, 1, 2},
    {15, 13285, 10504, "Purchase, Stock", 1, 0, 2, 1, 10, 6, 0, 1, 0, 2, 2, 1, 1},
    {15, 13285, 10505, "Purchase, Value", 1, 0, 2, 1, 10, 8, 15, 1, 0, 2, 2, 1, 2},
    {15, 13285, 10506, "Sales Rtns, Stock", 1, 0, 3, 1, 10, 9, 0, 1, 0, 2, 2, 1, 1},
    {15, 13285, 10507, "Sales Rtns, Value", 1, 0, 2, 1, 10, 11, 0, 1, 0, 2, 2, 1, 2},
    {15, 13285, 10510, "Sales, Stock", 1, 0, 2, 1, 10, 14, 0, 1, 0, 2, 2, 1, 1},
    {15, 13285, 10511, "Sales, Value", 1, 0, 2, 1, 10, 16, 15, 1, 0, 2, 2, 1, 2},
    {15, 13285, 10512, "Purch Rtns, Stock", 1, 0, 3, 1, 10, 17, 0, 1, 0, 2, 2, 1, 1},
    {15, 13285, 10513, "Purch Rtns, Value", 1, 0, 2, 1, 10, 19, 0, 1, 0, 2, 2, 1, 2},
    {15, 13285, 10514, "Closing, Stock", 1, 0, 2, 1, 10, 22, 0, 1, 0, 2, 2, 1, 1},
    {15, 13285, 10515, "Closing, Value", 1, 0, 2, 1, 10, 24, 15, 1, 0, 2, 2, 1, 2},
    {15, 13285, 10517, "Opening, Rate", 1, 0, 2, 1, 10, 4, 0, 1, 0, 2, 2, 1, 2},
    {15, 13285, 10518, "Purchase, Rate", 1, 0, 2, 1, 10, 7, 0, 1, 0, 2, 2, 1, 2},
    {15, 13285, 10519, "Sales Rtns, Rate", 1, 0, 2, 1, 10, 10, 0, 1, 0, 2, 2, 1, 2},
    {15, 13285, 10520, "Sales, Rate", 1, 0, 2, 1, 10, 15, 0, 1, 0, 2, 2, 1, 2},
    {15, 13285, 10521, "Purch Rtns, Rate", 1, 0, 2, 1, 10, 18, 0, 1, 0, 2, 2, 1, 2},
    {15, 13285, 10522, "Closing, Rate", 1, 0, 2, 1, 10, 23, 0, 1, 0, 2, 2, 1, 2},
    {15, 13285, 10523, "Inward,Stock", 1, 0, 2, 1, 10, 12, 0, 1, 0, 2, 2, 1, 2},
    {15, 13285, 10524, "Inward,Value", 1, 0, 2, 1, 10, 13, 0, 1, 0, 2, 2, 1, 2},
    {15, 13285, 10525, "Outward,Stock", 1, 0, 2, 1, 10, 20, 0, 1, 0, 2, 2, 1, 2},
    {15, 13285, 10526, "Outward,Value", 1, 0, 2, 1, 10, 21, 0, 1, 0, 2, 2, 1, 2},
    {15, 13285, 10527, "Group Code", 0, 2, 0, 0, 10, 1, 8, 0, 2, 2, 2, 1, -1},
    {16, 55259, 552591, "User Name", 0, 0, 0, 0, 10, 1, 15, 0, 0, 0, 0, 1, 0},
    {16, 55259, 552592, "Cash", 1, 0, 2, 1, 10, 2, 13, 1, 0, 0, 0, 1, 0},
    {16, 55259, 552593, "Credit", 1, 0, 2, 1, 10, 3, 13, 1, 0, 0, 0, 1, 0},
    {16, 55259, 552594, "Card", 1, 0, 2, 1, 10, 4, 13, 1, 0, 0, 0, 1, 0},
    {16, 55259, 552595, "Total", 1, 0, 2, 1, 10, 5, 13, 1, 0, 0, 0, 1, 0},
    {17, 13232, 10414, "GST3,Gross", 1, 0, 2, 1, 10, 8, 0, 1, 0, 2, 2, 1, 2},
    {17, 13232, 10415, "GST3,Tax", 1, 0, 2, 1, 10, 9, 0, 1, 0, 2, 2, 1, 2},
    {17, 13232, 10416, "GST18,Gross", 1, 0, 2, 1, 10, 14, 10, 1, 0, 2, 2, 1, 2},
    {17, 13232, 10417, "GST18,Tax", 1, 0, 2, 1, 10, 15, 10, 1, 0, 2, 2, 1, 2},
    {17, 13232, 10418, "GST28,Gross", 1, 0, 2, 1, 10, 16, 10, 1, 0, 2, 2, 1, 2},
    {17, 13232, 10419, "GST28,Tax", 1, 0, 2, 1, 10, 17, 10, 1, 0, 2, 2, 1, 2},
};

std::vector<ColSpec> ReportColumns(int block)
{
    std::vector<ColSpec> out;
    for (const ReportColumn& r : kReportColumns)
        if (r.block == block)
            out.push_back({r.dd, r.obj, L(r.caption), r.type, r.format, r.decimals, r.supress, r.font, r.left,
                           r.width, r.align, r.grdTot, r.subTot, r.pageTot, r.multiLine, r.fldDecimals,
                           r.dd == 55259 && r.obj == 552591 ? QStringLiteral("Totals") : QString()});
    return out;
}

// A layout column is known by its layout and field code; where one layout
// is given two columns of one code (the output register's 35), by its
// caption too.
QString ColumnKey(const QVariantList& k)
{
    static const QSet<QString> doubled = [] {
        QSet<QString> seen, twice;
        auto note = [&](int dd, int obj) {
            const QString key = QStringLiteral("%1|%2").arg(dd).arg(obj);
            if (seen.contains(key))
                twice.insert(key);
            seen.insert(key);
        };
        for (const ColSpec& s : RegisterColumns())
            note(s.dd, s.obj);
        for (const ReportColumn& r : kReportColumns)
            note(r.dd, r.obj);
        return twice;
    }();
    const QString key = QStringLiteral("%1|%2").arg(k.value(0).toLongLong()).arg(k.value(1).toLongLong());
    return doubled.contains(key) ? key + QLatin1Char('|') + k.value(2).toString().toLower() : key;
}

SeedTable ColumnTable(const std::vector<ColSpec>& cols)
{
    SeedTable t;
    t.table = QStringLiteral("ddp_Cols");
    t.columns = kColColumns;
    t.keyColumns = QStringList{"DD_ID", "Obj_ID", "Obj_Caption"};
    t.keyText = ColumnKey;
    for (const ColSpec& c : cols)
        t.rows.push_back(ColRow(c));
    return t;
}

// Changes to columns already on a layout, made when their block writes its
// columns.
struct Move {
    int block, dd, obj;
    const char* caption; // nullptr: unchanged
    int left;
};

const Move kMoves[] = {
    {9, 58003, 30, nullptr, 32},
    {9, 58003, 31, nullptr, 33},
    {9, 58004, 30, nullptr, 32},
    {9, 58004, 31, nullptr, 33},
    {12, 13258, 13007, nullptr, 12},
    {17, 13232, 10409, "GST5,Gross", 10},
    {17, 13232, 10410, "GST5,Tax", 11},
    {17, 13232, 10411, "GST12,Gross", 12},
    {17, 13232, 10412, "GST12,Tax", 13},
    {17, 13232, 10413, "0%/Exempted", 18},
    {17, 13232, 10406, nullptr, 20},
};

Block CoreBlock(const QString& name, std::vector<SeedTable> tables)
{
    Block b;
    b.name = name;
    b.conn = gCoreConn;
    b.tables = std::move(tables);
    return b;
}

} // namespace

std::vector<Block> LayoutFieldBlocks()
{
    std::vector<Block> blocks;
    blocks.push_back(CoreBlock(QStringLiteral("field codes"), {CatalogueTable()}));
    blocks.push_back(CoreBlock(
        QStringLiteral("register layouts"),
        {PageTable({GstPage(58001, "GST Input Register", "GSTIP", 4),
                    GstPage(58005, "GST Output Register HSN Code & Day Wise", "GSTOPDHSN", 4),
                    GstPage(58002, "GST Output Register", "GSTOP", 4),
                    GstPage(58004, "GST Output Register-Day Wise", "GSTOPD", 4),
                    GstPage(58003, "GST Input Register-Day Wise", "GSTIPD", 4)}),
         ColumnTable(RegisterColumns())}));
    blocks.push_back(CoreBlock(QStringLiteral("return pages"),
                               {PageTable({GstPage(58021, "GSTR-1", "GSTR1", 6), GstPage(58022, "GSTR-2", "GSTR2", 6),
                                           GstPage(58023, "GSTR-3", "GSTR3", 6), GstPage(58024, "GSTR-4", "GSTR4", 6),
                                           GstPage(58025, "GSTR-9", "GSTR9", 6)})}));
    // The document types 500 to 511 print their bills, estimates and Form 21
    // on this layout; it comes as an empty 80-column document page that the
    // document designer fills in.
    blocks.push_back(CoreBlock(QStringLiteral("bill layout"),
                               {PageTable({{kGstBillLayout, "GST Invoice", "GSTINV", 0, 0, nullptr, 80, 72, 0, -1, 0, 0,
                                            0}})}));
    blocks.push_back(InvoiceLayoutBlock(gCoreConn));
    return blocks;
}

std::vector<Block> LayoutColumnBlocks()
{
    std::vector<Block> blocks;
    for (int n = 1; n <= 17; ++n) {
        const QString name = QStringLiteral("columns %1").arg(n);
        if (n == 5) {
            // The party's identity numbers as fixed fields of the user-defined registers.
            SeedTable t;
            t.table = QStringLiteral("Reg_Fixed");
            t.columns = QStringList{"Frc_Id", "Rc_Name", "Rc_Caption", "Tt_Type", "Col_Width"};
            t.keyColumns = QStringList{"Frc_Id"};
            t.rows = {{51, QStringLiteral("GSTIN"), QStringLiteral("GSTIN"), QStringLiteral("0"), 15},
                      {52, QStringLiteral("AadharNo"), QStringLiteral("AadharNo"), QStringLiteral("0"), 15},
                      {53, QStringLiteral("PANNO"), QStringLiteral("PANNO"), QStringLiteral("0"), 15}};
            Block b;
            b.name = name;
            b.conn = gCompanyConn;
            b.tables.push_back(std::move(t));
            blocks.push_back(std::move(b));
            continue;
        }
        std::vector<SeedTable> tables;
        if (n == 14)
            tables.push_back(PageTable({{54617, "Group wise Sales & Returns summary", "GrpSalesRet", 0, 0, nullptr, 80,
                                         72, -1, -1, 0, 0, 0}}));
        else if (n == 15)
            tables.push_back(PageTable({{13285, "Stock & Sales Consolidated", "Stock & Sales Consolidated", 10500, 1,
                                         "Stk_SLCO", 132, 72, 0, 0, 2, -1, 4}}));
        else if (n == 16)
            tables.push_back(PageTable({{55259, "User Wise Sales", "User Wise Sales", 0, 0, nullptr, 80, 72, 0, -1, 0,
                                         0, 4}}));
        tables.push_back(ColumnTable(ReportColumns(n)));
        Block b = CoreBlock(name, std::move(tables));
        std::vector<Move> moves;
        for (const Move& m : kMoves)
            if (m.block == n)
                moves.push_back(m);
        if (!moves.empty())
            b.extraWrite = [moves](db::Connection& c, bool wroteRows, BlockRun& run) {
                // The existing columns make room only in the run that adds the
                // block's columns: a later change by the user stays.
                if (!wroteRows)
                    return;
                for (const Move& m : moves) {
                    if (m.caption)
                        c.Execute(QStringLiteral("UPDATE ddp_Cols SET Obj_Caption = ?, Obj_Left = ? "
                                                 "WHERE DD_ID = ? AND Obj_ID = ?"),
                                  {L(m.caption), m.left, m.dd, m.obj});
                    else
                        c.Execute(QStringLiteral("UPDATE ddp_Cols SET Obj_Left = ? WHERE DD_ID = ? AND Obj_ID = ?"),
                                  {m.left, m.dd, m.obj});
                    run.Done();
                }
            };
        blocks.push_back(std::move(b));
    }
    return blocks;
}

} // namespace gst
