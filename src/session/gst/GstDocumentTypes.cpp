#include "session/gst/GstDocumentTypes.h"

#include "session/gst/GstLayoutCatalogue.h"
#include "shared/general/SessionState.h"

#include <QDateTime>

namespace gst {

namespace {

// Which tax columns a type's entry grid shows.
enum class GridTax { CgstSgst, Igst, None };

struct DocType {
    int id;
    const char* ttype;
    const char* vouchType;
    const char* shortName;
    const char* series;
    const char* docfrmt;
    const char* entered; // Ent_Date
    int dbsave, inward, trmode, vousetno, firstor, pack, typeRate, rateType;
    GridTax grid;
    bool discount; // shows the discount per cent column (20003)
};

const DocType kTypes[] = {
    {500, "GST Purchases", "Purchase", "GPU", "GP", "Format15", "2017-06-23 20:56:55", 1, 1, 1, 0, 1, 1, 0, 0, GridTax::CgstSgst, true},
    {501, "IGST Purchases", "Purchase", "IPU", "IPS", "Format16", "2017-06-23 20:57:02", 1, 1, 0, 0, 0, 1, 0, 0, GridTax::Igst, true},
    {502, "GST Purchase DCS", "Delivery Challan", "GPD", "GPDC", "Format15", "2017-06-23 20:56:43", 2, 1, 1, 4, 1, 1, 0, 0, GridTax::None, false},
    {503, "IGST Purchase DCS", "Delivery Challan", "IPD", "IPDC", "Format16", "2017-06-23 20:30:30", 2, 1, 1, 4, 0, 1, 0, 0, GridTax::None, false},
    {504, "GST Purchase Returns", "Purchase Return", "GPR", "GPR", "Format15", "2017-06-23 20:56:37", 1, 0, 1, 0, 1, 1, 0, 0, GridTax::CgstSgst, true},
    {505, "IGST Purchase Returns", "Purchase Return", "IPR", "IPS", "Format16", "2017-06-23 20:56:33", 1, 0, 0, 0, 0, 1, 0, 0, GridTax::Igst, true},
    {506, "GST Sales", "Sales", "GSA", "GSAL", "Format15", "2017-06-23 20:57:18", 1, 0, 0, 0, 1, 0, 1, 1, GridTax::CgstSgst, false},
    {507, "IGST Sales", "Sales", "ISA", "ISAL", "Format16", "2017-06-23 20:57:11", 1, 0, 0, 0, 0, 0, 1, 1, GridTax::Igst, true},
    {508, "GST Sales DCS", "Delivery Challan", "GSD", "GPDC", "Format15", "2017-06-23 20:52:56", 2, 0, 1, 0, 1, 1, 1, 0, GridTax::None, false},
    {509, "IGST Sales DCS", "Delivery Challan", "ISD", "IPDC", "Format16", "2017-06-23 20:53:07", 2, 0, 1, 0, 0, 1, 1, 0, GridTax::None, false},
    {510, "GST Sales Returns", "Sales Return", "GSR", "GSR", "Format15", "2017-06-23 20:56:18", 1, 1, 0, 0, 1, 0, 1, 1, GridTax::CgstSgst, true},
    {511, "IGST Sales Returns", "Sales Return", "ISR", "ISR", "Format16", "2017-06-23 20:56:07", 1, 1, 0, 0, 0, 0, 1, 1, GridTax::Igst, false},
};

const DocType* FindType(int id)
{
    for (const DocType& t : kTypes)
        if (t.id == id)
            return &t;
    return nullptr;
}

QString L(const char* s) { return QString::fromLatin1(s); }

const QStringList kTypeColumns = {
    "TT_ID", "ttype", "vouchtype", "ipstyle", "docfrmt", "dbsave", "inward", "trmode", "itmsetno", "vousetno",
    "firstor", "series", "SeriesType", "Cash_naccno", "Bank_naccno", "Sub_naccno", "Def_Days", "Foot_Note1",
    "Foot_Note2", "Foot_Note3", "Foot_Note4", "Doc_Title", "LineWiseAccount", "WrType", "Item_Groups", "SalesType",
    "Document_type", "Pack", "Type_Rate", "Add_Charges", "TType_Short", "Inv_Stenvo", "Inv_Format", "Allow_Acccode",
    "Salesman_Id", "TGroups", "Vformat", "Contra_Account", "Sp_id", "ZTSeries", "ZSeriesType", "RoundedOffType",
    "RoundedOffTo", "DocumentType_Id", "Dd_Id", "Printer_1", "Printer_2", "Bl_Copies_1", "Bl_Copies_2",
    "Bl_PrintMode", "Bl_PrintDest", "Form21", "Bl_AskFormat", "Service_Type", "Vat_Rate_Change", "Rate_Type",
    "Item_Charges_Type", "Ent_Date", "Ent_Uid", "Tt_Status", "Tt_SMSTMPID", "Tt_SrateBox_PRate_MarginEntry",
    "OLDTT_ID", "Veh_ChrgsetID"};

QVariantList TypeRow(const DocType& t)
{
    const QVariant null = db::Null();
    const QString empty = QStringLiteral("");
    const QDateTime entered = QDateTime::fromString(L(t.entered), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return {t.id, L(t.ttype), L(t.vouchType), 0, L(t.docfrmt), t.dbsave, t.inward, t.trmode, 0, t.vousetno,
            t.firstor, L(t.series), 1, 0, 0, 0, 0, empty,
            empty, empty, empty, empty, 1, QStringLiteral("W"), null, 0,
            0, t.pack, t.typeRate, 0, L(t.shortName), 0, null, 1,
            0, empty, 0, null, 1, null, 0, 0,
            1.0, kGstBillLayout, kGstBillLayout, empty, null, 0, 0,
            1, 0, kGstBillLayout, 0, 0, 0, t.rateType,
            0, entered, 1, 0, 0.0, 0,
            null, 0};
}

// The GST types that have no item posting row at all.  Each type gets the
// rows of all items in one statement, so a type either has them or has none;
// the rows of items made later are the item master's.  (One index probe per
// type: a join against all the posting rows would cost a login dearly.)
const QString kTypesWithoutPostings = QStringLiteral(
    "SELECT t.TT_ID FROM TTYPES t WHERE t.TT_ID BETWEEN 500 AND 511 "
    "AND (SELECT 1 FROM Ttype_Acnt a WHERE a.TT_ID = t.TT_ID LIMIT 1) IS NULL "
    "AND EXISTS (SELECT 1 FROM Item_Grp) ORDER BY t.TT_ID");

} // namespace

const QList<int>& GridControls()
{
    static const QList<int> ids = {20001, 20002, 20003, 20004, 20005, 20006, 20007, 20009, 20011,
                                   20012, 20013, 20014, 20015, 20016, 20017, 20018, 20019};
    return ids;
}

QList<int> ShownGridControls(int ttId)
{
    const DocType* t = FindType(ttId);
    if (!t || t->grid == GridTax::None)
        return {};
    QList<int> shown;
    if (t->discount)
        shown << 20003;
    shown << 20013; // HSN code
    if (t->grid == GridTax::Igst)
        shown << 20014 << 20015;
    else
        shown << 20016 << 20017 << 20018 << 20019;
    return shown;
}

Block DocumentTypesBlock()
{
    SeedTable types;
    types.table = QStringLiteral("TTYPES");
    types.columns = kTypeColumns;
    types.keyColumns = QStringList{"TT_ID"};
    for (const DocType& t : kTypes)
        types.rows.push_back(TypeRow(t));

    SeedTable grid;
    grid.table = QStringLiteral("Ttype_POptions");
    grid.columns = QStringList{"Tt_Id", "Control_Id", "Control_Value"};
    grid.keyColumns = QStringList{"Tt_Id", "Control_Id"};
    for (int i = int(std::size(kTypes)) - 1; i >= 0; --i) {
        const QList<int> shown = ShownGridControls(kTypes[i].id);
        for (int control : GridControls())
            grid.rows.push_back({kTypes[i].id, control, shown.contains(control) ? -1 : 0});
    }

    Block b;
    b.name = QStringLiteral("document types");
    b.conn = gCompanyConn;
    b.tables.push_back(std::move(types));
    b.tables.push_back(std::move(grid));
    // The document types' id counter moves past the GST types, so a type the
    // user makes later never takes one of their ids.
    static const QString kCounterBehind =
        QStringLiteral("SELECT 1 FROM doc_maxid WHERE Id_Name = 'TTYPES' AND COALESCE(Max_Id, 0) < 512");
    b.extraDue = [](db::Connection& c) {
        return !c.OpenRecordset(kTypesWithoutPostings).Eof() || !c.OpenRecordset(kCounterBehind).Eof();
    };
    b.extraWrite = [](db::Connection& c, bool, BlockRun& run) {
        c.Execute(QStringLiteral("UPDATE doc_maxid SET Max_Id = 512 WHERE Id_Name = 'TTYPES' AND COALESCE(Max_Id, 0) < 512"));
        for (db::Recordset rs = c.OpenRecordset(kTypesWithoutPostings); !rs.Eof(); rs.MoveNext()) {
            c.Execute(QStringLiteral("INSERT INTO Ttype_Acnt (Ic_Id, TT_ID, Act_ID) SELECT IC_ID, ?, 0 FROM Item_Grp"),
                      {rs.GetInt(QStringLiteral("TT_ID"))});
            run.Done();
        }
    };
    return b;
}

// ----------------------------------------------------------- return sections

namespace {
struct Section {
    const char* code;
    const char* name;
    const char* description;
};

// Descriptions are kept as they stand, trailing and double blanks included.
const Section kGstr2[] = {
    {"B2B", "B2B Supplies", "Details of invoices of Taxable supplies made to other registered taxpayers"},
    {"B2BUR", "B2B Un Registered", "B2BUR Inward supplies from unregistered Supplier"},
    {"IMPS", "IMPS Import of Services", "Import of Service"},
    {"IMPG", "IMPG Import of Goods", "Import of Inputs/Capital goods from Overseas/SEZ"},
    {"CDNR", "Credit/ Debit Note",
     "Enter Credit/ Debit Notes/Refund vouchers issued by the registered supplier during the tax period but not "
     "added by him in his GSTR-1. Debit or credit note issued against invoice will be reported here against "
     "original invoice, hence fill the details of original invoice also which was furnished in  earlier/current "
     "period tax period."},
    {"CDNUR", "Credit/ Debit Note for unregistered Persons",
     "Credit/ Debit Notes/Refund vouchers issued to the unregistered supplier"},
    {"AT", "Tax liability on advances", "Advance amount Paid for reverse charge supplies in the tax period"},
    {"ATADJ", "Advance adjustments",
     "Adjustment of tax already paid  on advance receipt of consideration and invoices issued in the current "
     "period for the supplies attracting reverse charge"},
    {"EXEMPT", "EXEMPT",
     "Supplies from Composition taxable person, Nil Rated, Exempted and Non GST supplies received "},
    {"ITCR", "Input tax Credit Reversal/Reclaim", "Input tax Credit Reversal/Reclaim"},
    {"HSNSUM", "HSN Summary", "HSN wise summary of goods /services received during the tax period"},
};

const Section kGstr4[] = {
    {"4B(B2B)", "B2B(ReverseCharge)", "Inward Supplies received from a registered supplier (attracting reverse charge)"},
    {"4C(B2BUR)", "B2BUR", "Inward Supplies received from an unregistered supplier"},
    {"4D(IMPS)", "IMPS", "Import of Services "},
    {"5B(CDNR)", "CDNR", "Debit Notes/Credit Notes (for registered)"},
    {"5B(CDNUR)", "CDNUR", "Debit Notes/Credit Notes (for unregistered)"},
    {"6(TXOS)", "TXOS", "Tax on outward supplies made"},
    {"8A(AT)", "AT", "Advance amount paid for reverse charge supplies in the tax period"},
    {"8B(ATADJ)", "ATADJ", "Advance amount on which tax was paid in earlier period"},
};
} // namespace

Block ReturnSectionsBlock(const QString& returnType)
{
    SeedTable t;
    t.table = QStringLiteral("GSTR_TranTypes");
    t.columns = QStringList{"GSTR_Type", "GSTR_Code", "GSTR_Name", "GSTR_Description", "GSTR_Ord", "GSTR_Status"};
    t.keyColumns = QStringList{"GSTR_Type", "GSTR_Code"};
    auto add = [&](const Section* begin, const Section* end) {
        int ord = 0;
        for (const Section* s = begin; s != end; ++s)
            t.rows.push_back({returnType, L(s->code), L(s->name), L(s->description), ++ord, 0});
    };
    if (returnType == QLatin1String("GSTR-2"))
        add(std::begin(kGstr2), std::end(kGstr2));
    else
        add(std::begin(kGstr4), std::end(kGstr4));
    Block b;
    b.name = returnType;
    b.conn = gCompanyConn;
    b.tables.push_back(std::move(t));
    return b;
}

} // namespace gst
