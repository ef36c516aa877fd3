#include "documents/DocParty.h"
#include "acntsql/clsSQLACNT.h"
#include "documents/StockSideRecords.h"
#include "shared/general/mdlGeneral.h"

#include <cmath>

namespace documents {

namespace {
bool Is(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

QString Text(db::Recordset& rs, const char* col) { return mdlGeneral::NullToStr(rs.Field(QLatin1String(col))); }
double Num(db::Recordset& rs, const char* col) { return mdlGeneral::NullToNum(rs.Field(QLatin1String(col))); }

acntsql::PostingFilter ViewModes(const PartyOptions& o)
{
    acntsql::PostingFilter f;
    if (o.viewModesOn)
        f.modes = o.sMode == QLatin1String("0") ? QStringLiteral("0,1") : QStringLiteral("1,2,3");
    return f;
}
} // namespace

// ---- picking ---------------------------------------------------------------

lists::PickQuery PartyAccountQuery(const DocSettings& s)
{
    QStringList types{QStringLiteral("Customer"), QStringLiteral("Supplier"), QStringLiteral("Customer-Supplier")};
    const QStringList customers{QStringLiteral("Customer"), QStringLiteral("Customer-Supplier")};
    const QStringList suppliers{QStringLiteral("Supplier"), QStringLiteral("Customer-Supplier")};
    const QStringList all = types;
    if (s.onlyCust && !s.inward)
        types = customers;
    if (s.onlySupp && s.inward)
        types = suppliers;
    if (s.onlyCust && Is(s.vouchType, "Sales Return"))
        types = customers;
    if (s.onlySupp && Is(s.vouchType, "Purchase Return"))
        types = suppliers;
    if (Is(s.vouchType, "Orders"))
        types = !s.inward ? (s.onlyCust ? customers : all) : (s.onlySupp ? suppliers : all);
    types = QStringList{QStringLiteral("Branch"), QStringLiteral("Bank")} + types +
            QStringList{QStringLiteral("Credit Card(Purchases)"), QStringLiteral("Credit Card(Sales)")};

    lists::PickQuery q;
    q.select = QStringLiteral("SELECT Accmst.Act_Id, Accmst.Act_Code, Accmst.Act_Name AS Name, AccAdr.Act_Town AS town, "
                              "Accmst.Act_type, AccAdr.Act_VAT_TINNO FROM Accmst LEFT JOIN AccAdr ON "
                              "Accmst.Act_Id = AccAdr.Act_id");
    QStringList marks;
    for (const QString& t : types) {
        marks << QStringLiteral("?");
        q.params << t;
    }
    q.where = QStringLiteral("Accmst.Act_Cat = ? AND Accmst.Act_Type IN (%1)").arg(marks.join(QLatin1Char(',')));
    q.params.prepend(QStringLiteral("A"));
    q.orderBy = QStringLiteral("Accmst.Act_Name");
    return q;
}

void PartyModeFilter(int mode, QString& filter, QVariantList& params)
{
    filter = mode == 3 ? QStringLiteral("Act_type = ?") : QStringLiteral("Act_type <> ?");
    params = {QStringLiteral("Bank")};
}

std::vector<PartyMessage> PartyPickMessages(db::Connection& c, const DocSettings& s, int actId)
{
    std::vector<PartyMessage> out;
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT GSTTaxType, Act_VAT_TINNO, GSTIN FROM AccAdr WHERE Act_id = ?"), {actId});
    const bool row = !rs.Eof();
    const int gst = row ? static_cast<int>(Num(rs, "GSTTaxType")) : 0;
    // Under GST a party is registered by its GSTIN; the VAT number counts
    // only before GST.
    const QString tin = !row ? QString() : s.gstOn ? Text(rs, "GSTIN") : Text(rs, "Act_VAT_TINNO");
    if (actId > 0) {
        switch (gst) {
        case 0: out.push_back({QStringLiteral("You are selected  'GST Registered' Account"), QStringLiteral("GST Registerd Account")}); break;
        case 1: out.push_back({QStringLiteral("You are selected  'GST Composition' Account"), QStringLiteral("GST Composition Account")}); break;
        case 2: out.push_back({QStringLiteral("You are selected  'Un-Registered' Account"), QStringLiteral("Un-Registered Account")}); break;
        default: break;
        }
    }
    if (s.IsSales()) {
        if (s.wholesale && tin.trimmed().isEmpty())
            out.push_back({QStringLiteral("You  Must  Select   Vat Account"), {}});
        else if (!s.wholesale && !tin.trimmed().isEmpty())
            out.push_back({QStringLiteral("You  Must  Select  Non  Vat Account"), {}});
    }
    return out;
}

// ---- loading ---------------------------------------------------------------

QString PhoneWithStd(const QString& phone, const QString& std)
{
    bool ok = false;
    const double n = std.trimmed().toDouble(&ok);
    return ok && n > 0 ? phone + QStringLiteral(" (") + std.trimmed() + QLatin1Char(')') : phone;
}

QString SetStatename(const QString& state, const QString& current, const QStringList& states,
                     const QString& companyState)
{
    for (const QString& e : states)
        if (!state.isEmpty() && e.compare(state, Qt::CaseInsensitive) == 0)
            return e;
    return current.isEmpty() ? companyState : current;
}

LoadPartyResult LoadParty(db::Connection& c, StockDocument& doc, int actId, const PartyOptions& o,
                          const QStringList& states)
{
    LoadPartyResult r;
    DocHeader& h = doc.header;
    const DocSettings& s = doc.S();
    h.partyCTPer = 0;
    if (actId <= 0)
        return r;
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT a.Act_Id, a.Act_Name, a.Act_Type, a.Act_Code, a.CTPer, a.Act_CA, d.GSTTaxType, "
                       "d.Act_Mode, d.area_id, d.Add_Line1, d.Add_Line2, d.Act_Town, d.Act_state, d.Act_Ph1, "
                       "d.Act_Cell, d.Act_cstno, d.Act_sstno, d.Act_STD, d.Act_VAT_TINNO, d.AADHARNO, d.d20b, "
                       "d.GSTIN, d.Act_Transport FROM Accmst a LEFT JOIN AccAdr d ON a.Act_Id = d.Act_id "
                       "WHERE a.Act_Id = ?"),
        {actId});
    if (rs.Eof())
        return r;
    r.found = true;
    r.transport = Text(rs, "Act_Transport");
    PartyFields& p = h.party;
    p.code = Text(rs, "Act_Code");
    p.name = Text(rs, "Act_Name");
    h.partyId = actId;
    p.address = Text(rs, "Add_Line1");
    const QString line2 = Text(rs, "Add_Line2");
    if (!line2.isEmpty())
        p.address += (p.address.isEmpty() ? QString() : QStringLiteral("\r\n")) + line2;
    h.partyCTPer = Num(rs, "CTPer");
    p.town = Text(rs, "Act_Town");
    p.cst = Text(rs, "Act_cstno");
    p.sst = Text(rs, "Act_sstno");
    p.cell = Text(rs, "Act_Cell");
    p.tin = Text(rs, "Act_VAT_TINNO");
    p.aadhar = Text(rs, "AADHARNO");
    p.pan = Text(rs, "d20b");
    p.gstin = Text(rs, "GSTIN");
    const int gst = static_cast<int>(Num(rs, "GSTTaxType"));
    if (gst >= 0 && gst <= 3)
        p.gstType = gst;
    else
        r.errors.push_back({QStringLiteral("Invalid GST tax type %1").arg(gst), {}});
    p.state = SetStatename(Text(rs, "Act_state"), p.state, states, o.companyState);
    r.tinColoured = !p.tin.isEmpty();
    p.phone = PhoneWithStd(Text(rs, "Act_Ph1"), Text(rs, "Act_STD"));

    // Payment modes the account may use.
    const QString& v = s.vouchType;
    if (Is(v, "Sales") || Is(v, "Sales Return") || Is(v, "Purchase") || Is(v, "Purchase Return")) {
        const bool sub = Num(rs, "Act_CA") != 0;
        const QString type = Text(rs, "Act_Type");
        auto& vis = r.modeVisible;
        switch (s.dbSave) {
        case 0:
            vis = {1, sub ? 0 : 1, sub && o.subBookOn ? 1 : 0, sub ? 0 : 1};
            r.selectMode = !sub ? (Is(type, "Bank") ? 3 : 1) : (o.subBookOn ? 2 : 0);
            break;
        case 1: {
            vis = {1, sub ? 0 : 1, 0, -1};
            if (sub) {
                r.selectMode = 0;
            } else if (s.billMode == 1) {
                const int m = static_cast<int>(Num(rs, "Act_Mode"));
                if (m >= 0 && m <= 3)
                    r.selectMode = m;
                else
                    r.errors.push_back({QStringLiteral("Invalid payment mode %1").arg(m), {}});
            }
            break;
        }
        case 2: vis = {1, 1, o.subBookOn ? 1 : 0, -1}; break;
        default: break;
        }
        if (r.selectMode >= 0)
            h.mode = r.selectMode;
    }
    const int areaId = static_cast<int>(Num(rs, "area_id"));

    if (Is(v, "Sales Return") || Is(v, "Indents") || Is(v, "Sales") || Is(v, "Delivery Challan") || Is(v, "Orders")) {
        db::Recordset a = c.OpenRecordset(
            QStringLiteral("SELECT Salesman_Id, Visit_Date FROM Areas WHERE Area_Id = ?"), {areaId});
        if (!a.Eof()) {
            r.areaFound = true;
            r.salesmanId = static_cast<int>(Num(a, "Salesman_Id"));
            const QVariant vd = a.Field(QStringLiteral("Visit_Date"));
            r.visitDate = vd.isNull() ? h.date : vd.toDate();
            h.salesmanId = r.salesmanId;
        }
    }
    try {
        ShowPartyBalance(c, doc, h.mode == 0 ? 6 : h.partyId, o);
    } catch (const db::DbError& e) {
        r.errors.push_back({e.Message(), {}});
    }
    return r;
}

bool ClearPartyAccount(StockDocument& doc)
{
    DocHeader& h = doc.header;
    if (h.mode != 0 || h.partyLoading)
        return false;
    h.partyId = 0;
    h.party.code.clear();
    h.creditLimit = 0;
    h.duesControlDays = 0;
    return true;
}

// ---- balance ---------------------------------------------------------------

PartyBalance ReadPartyBalance(db::Connection& c, int actId, const QDate& docDate, const PartyOptions& o)
{
    PartyBalance b;
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT d.Act_credit, d.Act_CrDays, d.Act_DuesControlDays FROM Accmst a LEFT JOIN AccAdr d "
                       "ON a.Act_Id = d.Act_id WHERE a.Act_Id = ?"),
        {actId});
    if (!rs.Eof()) {
        b.accountRow = true;
        b.creditLimit = Num(rs, "Act_credit");
        b.crDays = static_cast<int>(Num(rs, "Act_CrDays"));
        b.duesControlDays = static_cast<int>(Num(rs, "Act_DuesControlDays"));
    }
    clsSQLACNT q;
    q.DbtypeName = c.IsPostgres() ? 1 : 0;
    const acntsql::PostingFilter f = ViewModes(o);
    const QDate asOn = docDate.addDays(1); // rows of the document date count
    if (actId == 6) {
        const acntsql::Statement rec = q.GetCashRec001(asOn, f);
        const acntsql::Statement pay = q.GetCashPay001(asOn, f);
        b.balance = mdlGeneral::NullToNum(c.Scalar(rec.text, rec.values)) -
                    mdlGeneral::NullToNum(c.Scalar(pay.text, pay.values));
    } else {
        const acntsql::Statement st = q.GetBAL003(actId, asOn, acntsql::Book::DayBook, f);
        b.balance = mdlGeneral::NullToNum(c.Scalar(st.text, st.values));
    }
    return b;
}

void ShowPartyBalance(db::Connection& c, StockDocument& doc, int actId, const PartyOptions& o)
{
    if (actId < 1)
        return;
    DocHeader& h = doc.header;
    const PartyBalance b = ReadPartyBalance(c, actId, h.date, o);
    if (b.accountRow) {
        h.creditLimit = b.creditLimit;
        h.duesControlDays = b.duesControlDays;
        if (h.mode != 0)
            h.creditDays = b.crDays != 0 ? b.crDays : doc.S().defDays;
        if (!o.edited)
            h.dueDate = h.date.addDays(h.creditDays);
    }
    h.balance = b.balance;
    h.balanceShown = true;
}

QString CreditLimitText(double limit) { return mdlGeneral::FormatAmount(limit, 2, false, true) + QLatin1Char(' '); }

QString BalanceText(double balance, bool indianGrouping)
{
    return mdlGeneral::FormatAmount(std::fabs(balance), 2, false, indianGrouping) +
           (balance > 0 ? QStringLiteral(" Dr ") : QStringLiteral(" Cr "));
}

// ---- payment mode ----------------------------------------------------------

ModeSwitch OnModeChanged(StockDocument& doc, int mode, bool typedName, bool installmentsOption)
{
    DocHeader& h = doc.header;
    const DocSettings& s = doc.S();
    h.mode = mode;
    ModeSwitch m;
    m.partyFieldsEnabled = typedName || mode != 1;
    m.ledgerButtons = mode != 3 && !Is(s.vouchType, "Indents");
    m.cardTab = mode == 3;
    const bool gridReady = doc.flags.mGridReady;
    if (h.partyId <= 0 && gridReady && mode != 0)
        m.openPicker = true;
    else if (mode == 0 && gridReady)
        m.showCashBalance = true;
    if (!(s.IsSales() && mode == 1))
        m.installments = 0;
    else if (installmentsOption)
        m.installments = 1;
    if (mode != 0) {
        if (h.partyId <= 0) {
            PartyFields& p = h.party;
            p.name.clear(); p.address.clear(); p.cst.clear(); p.sst.clear();
            p.aadhar.clear(); p.pan.clear(); p.gstin.clear();
        }
        m.phoneLocked = !typedName && mode != 3;
    }
    m.dueDateVisible = !Is(s.vouchType, "OpStock") && mode != 0;
    m.partyButtonTabStop = mode != 0;
    return m;
}

// ---- next document ---------------------------------------------------------

void ClearForNewDoc(StockDocument& doc, int rows)
{
    doc.flags.mGridReady = false;
    DocHeader& h = doc.header;
    h.docId = 0;
    h.tno = 0;
    h.extn.clear();
    h.partyId = 0;
    h.party = PartyFields{};
    h.partyCTPer = 0;
    h.balanceShown = false;
    h.creditLimit = h.balance = 0;
    h.duesControlDays = 0;
    h.narration.clear();
    h.received = 0;
    h.supBillNo.clear();
    doc.lines.Clear();
    for (int i = 0; i < rows; ++i)
        doc.lines.AddRow();
    doc.transportCharges.clear();
    // The document's side records go with it; its charges start again from
    // the type's.
    doc.ClearSideRecords();
    if (doc.S().addCharges)
        LoadDocCharges(doc, {}, false);
    doc.totals = DocTotals{};
    doc.netAmount = doc.ItemNetValue = doc.netRate = 0;
    doc.flags.DocChanged = false;
    doc.flags.mGridReady = true;
}

} // namespace documents
