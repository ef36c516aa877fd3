#include "setup/DocTypeSettings.h"

namespace doctypes {

namespace {

const QStringList& VoucherKinds()
{
    static const QStringList k = {QStringLiteral("Payments"), QStringLiteral("Receipts"), QStringLiteral("Credit Note"),
                                  QStringLiteral("Debit Note"), QStringLiteral("Journal Voucher")};
    return k;
}

enum Group { A, B, C, D };

struct Switch {
    int id;
    const char* caption;
    const char* description; // "%1" is the kind (Trade Type)
    Group group;
};

const Switch kSwitches[] = {
    {20009, "Trade Type", "First %1 or Second  %1", A},
    {20001, "Sale Type", "Salable,Broken,Expiry,Spoiled,Samples and Shortage", A},
    {20005, "C.D (%)", "Cash Discount in % Column", A},
    {20006, "Pcs", "No. Of Pieces Column", A},
    {20007, "Size", "Size of Item", A},
    {20011, "MRP", "MRP Column", A},
    {20012, "SRate", "Sale Rate Column", A},
    {20002, "Free", "Free Quantity Column", B},
    {20003, "Discount (%)", "Discount in % Column", C},
    {20004, "Discount", "Discount Amount Column", C},
    {20013, "HSN Code", "HSN Code of Item Name", D},
    {20014, "IGST%", "Integrated GST Rate%", D},
    {20015, "IGST Amt", "Integrated GST Tax Amount", D},
    {20016, "CGST%", "Central GST Rate%", D},
    {20017, "CGST Amt", "Central GST Tax Amount", D},
    {20018, "SGST%", "State GST Rate%", D},
    {20019, "SGST Amt", "State GST Tax Amount", D},
    {20020, "Cess%", "GST Cess Rate%", D},
    {20021, "Cess Amt", "GST Cess Tax Amount", D},
    {20022, "Addl.Cess", "Additional GST Cess Rate", D},
    {20023, "Addl.Cess Amt", "Additional GST Cess Amount", D},
    {20024, "GST%", "GST%", D},
};

ColumnEntry Entry(const Switch& s, const QString& kind)
{
    ColumnEntry e;
    e.id = s.id;
    e.caption = QString::fromLatin1(s.caption);
    QString d = QString::fromLatin1(s.description);
    e.description = d.contains(QLatin1String("%1")) ? d.arg(kind) : d;
    return e;
}

// The kinds that offer the discount (and, with GST, the GST) columns.
bool InGroupC(const QString& kind)
{
    static const QStringList k = {QStringLiteral("Sales Return"), QStringLiteral("Sales"), QStringLiteral("Purchase"),
                                  QStringLiteral("Purchase Return"), QStringLiteral("Orders"), QStringLiteral("OpStock"),
                                  QStringLiteral("Delivery Challan")};
    return k.contains(kind);
}

struct TabFieldDef {
    const char* id;
    const char* caption;
};
const TabFieldDef kTabFields[] = {
    {"StockPoint", "Stock Point"}, {"DocDate", "Document Date"},   {"DocNo", "Document No"},
    {"Party", "Party Name"},       {"Address", "Address"},         {"SSTNo", "SST No"},
    {"SalesMan", "Sales Man"},     {"SBillNo", "Supp Bill No /Way Bill No"},
    {"SBillDate", "Supp Bill Date /Way Bill Date"},                {"Mode", "Document Mode"},
    {"DueDate", "Due Date"},       {"Town", "Town"},               {"CSTNo", "CST No"},
    {"VanName", "VanName"},        {"Others", "Others"},           {"PendingDC", "Pending DC's"},
    {"Narration", "Narration"},    {"Plumber", "Plumber"},
};

} // namespace

bool IsStockKind(const QString& kind) { return !VoucherKinds().contains(kind); }

QList<ColumnEntry> ColumnEntries(const QString& kind, bool gstOn, int edition)
{
    const bool second = edition == 2;
    QList<ColumnEntry> out;
    if (!IsStockKind(kind))
        return out;
    const bool groupA = kind != QLatin1String("Indents") && !(second && kind == QLatin1String("Orders"));
    const bool groupC = InGroupC(kind) && !(second && kind == QLatin1String("Delivery Challan"));
    const bool groupD = InGroupC(kind) && gstOn && !second;
    for (const Switch& s : kSwitches) {
        if ((s.group == A && !groupA) || (s.group == C && !groupC) || (s.group == D && !groupD))
            continue;
        if (second && s.id == 20012)
            continue;
        out << Entry(s, kind);
    }
    return out;
}

ColumnEntry DefaultColumn(int id, const QString& kind)
{
    for (const Switch& s : kSwitches)
        if (s.id == id)
            return Entry(s, kind);
    return {};
}

const ColumnSetting* ColumnSettings::Find(int id) const
{
    for (const ColumnSetting& s : columns)
        if (s.id == id)
            return &s;
    return nullptr;
}

bool ColumnSettings::IsShown(int id) const
{
    const ColumnSetting* s = Find(id);
    return s && s->shown;
}

QString ColumnSettings::Caption(int id, const QString& fallback) const
{
    const ColumnSetting* s = Find(id);
    return s && !s->caption.isEmpty() ? s->caption : fallback;
}

ColumnSettings ReadColumnSettings(db::Connection& c, int ttId, bool gstOn)
{
    ColumnSettings out;
    const int last = gstOn ? kColLast : kColLastPlain;
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT p.Control_Id, p.Control_Value, k.col_cap FROM Ttype_POptions p "
                       "LEFT JOIN Col_Captions k ON k.tt_id = p.Tt_Id AND k.col_id = p.Control_Id "
                       "WHERE p.Tt_Id = ? AND p.Control_Id BETWEEN ? AND ? ORDER BY p.Control_Id"),
        {ttId, kColFirst, last});
    for (; !rs.Eof(); rs.MoveNext()) {
        ColumnSetting s;
        s.id = rs.Field(0).toInt();
        s.shown = rs.Field(1).toInt() != 0;
        s.caption = rs.Field(2).toString();
        if (s.caption.isEmpty())
            s.caption = DefaultColumn(s.id).caption;
        out.columns << s;
    }
    return out;
}

const QList<TabField>& TabFields()
{
    static const QList<TabField> fields = [] {
        QList<TabField> l;
        for (const TabFieldDef& d : kTabFields)
            l << TabField{QString::fromLatin1(d.id), QString::fromLatin1(d.caption)};
        return l;
    }();
    return fields;
}

bool TabOptions::IsStop(const QString& id) const
{
    for (auto it = stops.cbegin(); it != stops.cend(); ++it)
        if (it.key().compare(id, Qt::CaseInsensitive) == 0)
            return it.value();
    return false;
}

TabOptions ReadTabOptions(db::Connection& c, int ttId)
{
    TabOptions out;
    for (const TabField& f : TabFields())
        out.stops.insert(f.id, false);
    db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT Id_name, Value FROM POS_Options WHERE Tt_Id = ?"), {ttId});
    out.stored = !rs.Eof();
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString name = rs.Field(0).toString().trimmed();
        for (const TabField& f : TabFields())
            if (f.id.compare(name, Qt::CaseInsensitive) == 0)
                out.stops[f.id] = rs.Field(1).toInt() != 0;
    }
    if (!out.stored)
        for (const TabField& f : TabFields())
            out.stops[f.id] = f.id != QLatin1String("Plumber");
    return out;
}

void SaveTabOptions(db::Connection& c, int ttId, const QMap<QString, bool>& stops)
{
    std::vector<QVariantList> rows;
    for (const TabField& f : TabFields())
        rows.push_back({ttId, f.id, stops.value(f.id, false) ? 1 : 0});
    db::Transaction t(c);
    c.Execute(QStringLiteral("DELETE FROM POS_Options WHERE Tt_Id = ?"), {ttId});
    c.InsertRows(QStringLiteral("POS_Options"), {QStringLiteral("Tt_Id"), QStringLiteral("Id_name"), QStringLiteral("Value")},
                 rows);
    t.Commit();
}

} // namespace doctypes
