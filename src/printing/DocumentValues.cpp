#include "printing/DocumentValues.h"

#include "platform/db/Connection.h"
#include "printing/ClsConversion.h"
#include "printing/DocumentTaxSummary.h"
#include "printing/documentFields.h"
#include "session/company/CompanyOptions.h"
#include "session/company/clsCompany.h"
#include "session/login/LoginOptions.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kDate = QStringLiteral("dd/MMM/yyyy");
const QString kShortDate = QStringLiteral("dd/MM/yyyy");
const QString kCrLf = QStringLiteral("\r\n");

QString Str(const db::Recordset& rs, const QString& col)
{
    if (rs.Eof() || rs.FieldIndex(col) < 0)
        return {};
    return db::Recordset::TextOf(rs.Field(col));
}
double Num(const db::Recordset& rs, const QString& col)
{
    return rs.Eof() ? 0.0 : mdlGeneral::NullToNum(rs.Field(col));
}
QString DateText(const db::Recordset& rs, const QString& col, const QString& pattern)
{
    return rs.Eof() ? QString() : rs.GetDate(col).toString(pattern);
}
bool Blank(const QString& s) { return s.trimmed().isEmpty(); }
// "X joined with Y": X, then a comma and Y when Y is not empty.
QString Joined(const QString& x, const QString& y) { return y.isEmpty() ? x : x + QLatin1Char(',') + y; }
QString Flattened(const QString& s) { return QString(s).replace(kCrLf, QStringLiteral(",")); }

// The balance of the party up to the document's date; 0 and no value for
// the cash account and for no party.
bool HasBalance(qint64 partyId) { return partyId > 0 && partyId != 6; }

void CompanyValues(db::Connection& core, DocumentValues& v, const DesignedDocOptions& o)
{
    const db::Recordset c = core.OpenRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE cid = ?").arg(db::Ident(QStringLiteral("company master"), core.dialect())),
        {o.companyId});
    v.Add(QStringLiteral("csstno"), v.docDate < QDate(2014, 6, 1) ? Str(c, "SST") : Str(c, "dl20b"));
    v.Add(QStringLiteral("CAdd"), o.companyAddress);
    v.Add(QStringLiteral("CName"), o.companyName);
    v.Add(QStringLiteral("Ccstno"), Str(c, "CST"));
    const QString ph1 = Str(c, "phno1"), ph2 = Str(c, "phno2");
    QString phones;
    if (!ph1.isEmpty() || !ph2.isEmpty())
        phones = QStringLiteral("Phone Numbers :  ") + ph1 + (ph2.isEmpty() ? QString() : QLatin1Char(',') + ph2);
    v.Add(QStringLiteral("PAddr4"), phones);
    if (o.aadhaarPan) {
        v.Add(QStringLiteral("CAADHARNO"), Str(c, "AADHARNO"));
        v.Add(QStringLiteral("CPANNO"), Str(c, "PANNO"));
    }
    if (o.gstOn)
        v.Add(QStringLiteral("CGSTIN"), Str(c, "GSTIN"));
    if (o.companyTown) {
        const std::pair<const char*, const char*> cols[] = {{"Caddr1", "Add1"},     {"Caddr2", "add2"},  {"CTown", "town"},
                                                            {"CDistrict", "District"}, {"CState", "State"}, {"CPIN", "pin"},
                                                            {"CPHone", "phno1"},     {"CMobile", "phno2"}, {"CEmail", "EMailid"}};
        for (const auto& [name, col] : cols)
            v.Add(QString::fromLatin1(name), Str(c, QString::fromLatin1(col)));
    }
}

void HeadingValues(db::Connection& company, const db::Recordset& h, const db::Recordset& t, DocumentValues& v,
                   const DesignedDocOptions& o)
{
    const QString title = Str(t, "doc_Title");
    v.Add(QStringLiteral("rpHead"), title.isEmpty() ? Str(t, "TType") : title);

    if (o.delvDateAdvance) {
        v.Add(QStringLiteral("AdvanceAmt"), mdlGeneral::FormatAmount(Num(h, "AdvanceAmt"), 2, false, false, false));
        v.Add(QStringLiteral("Delv_Date"), DateText(h, "Delv_Date", kShortDate));
    }
    const bool ordersOrChallans = v.kind == QLatin1String("Transfer") || v.kind == QLatin1String("Orders") ||
                                  v.kind == QLatin1String("Delivery Challan");
    if (!ordersOrChallans && v.payMode != 0) {
        v.Add(QStringLiteral("DueDateCap"), QStringLiteral("Due Date"));
        v.Add(QStringLiteral("DueDate"), DateText(h, "Doc_DueDate", kDate));
    }
    if (v.kind == QLatin1String("Transfer")) {
        const int branches = company.Scalar(QStringLiteral("SELECT Opt_Fld27 FROM Sysprm")).toInt();
        const int points = company.Scalar(QStringLiteral("SELECT Opt_Fld28 FROM Sysprm")).toInt();
        const db::Recordset partner = company.OpenRecordset(
            QStringLiteral("SELECT Branch_Id, SP_ID FROM Doc_Header WHERE Doc_Id = ? AND Tt_Id = -2"), {v.docId + 1});
        // The names of this half's and the receiving half's branch or stock point.
        const auto fromTo = [&](const char* from, const char* to, const char* sql, const char* col) {
            const QString q = QString::fromLatin1(sql), c = QString::fromLatin1(col);
            v.Add(QString::fromLatin1(from), company.Scalar(q, {h.Field(c)}).toString());
            v.Add(QString::fromLatin1(to), partner.Eof() ? QString() : company.Scalar(q, {partner.Field(c)}).toString());
        };
        if (branches == 1)
            fromTo("branchfrom", "branchto", "SELECT Div_Name FROM Division WHERE Div_No = ?", "Branch_Id");
        if (points == 1)
            fromTo("spfrom", "spto", "SELECT Sp_Name FROM stk_point WHERE Sp_Id = ?", "SP_ID");
    }

    const bool orders = v.kind == QLatin1String("Orders"), challan = v.kind == QLatin1String("Delivery Challan");
    v.Add(QStringLiteral("vounocap"), orders ? QStringLiteral("Order No") : challan ? QStringLiteral("D.C.NO.")
                                                                                     : QStringLiteral("Invoice No."));
    v.Add(QStringLiteral("vouno"), v.docNoText);
    v.Add(QStringLiteral("vouchno"), v.docNoText);
    v.Add(QStringLiteral("Docnarration"), QStringLiteral("Narration: ") + Str(h, "Narration"));
    v.Add(QStringLiteral("DocDatecap"), orders ? QStringLiteral("Order Date") : challan ? QStringLiteral("D.C.Date.")
                                                                                         : QStringLiteral("Invoice Date."));
    v.Add(QStringLiteral("DocDate"), v.docDate.toString(kDate));
    v.Add(QStringLiteral("GrossCap"), QStringLiteral("Gross Value"));
    v.Add(QStringLiteral("NetCap"), QStringLiteral("Net Value"));
    const double billAmt = Num(h, "Bill_Amt");
    v.Add(QStringLiteral("BlValue"), QString::number(billAmt, 'f', 2));
    v.Add(QStringLiteral("AmountOnWords"), ClsConversion().convtext(billAmt));

    if (!h.IsNull("Salesman_Id") && h.GetInt("Salesman_Id") > 0) {
        const db::Recordset s = company.OpenRecordset(
            QStringLiteral("SELECT SalesMan_Name, Salesman_addr FROM Salesmen WHERE Salesman_Id = ?"), {h.Field("Salesman_Id")});
        v.Add(QStringLiteral("SalesManCap"), QStringLiteral("SalesMan"));
        v.Add(QStringLiteral("SalesMan"), Str(s, "SalesMan_Name"));
        v.Add(QStringLiteral("SalesManadd"), Str(s, "Salesman_addr").remove(kCrLf));
    }
    if (v.kind == QLatin1String("Purchase Return") || v.kind == QLatin1String("Sales Return")) {
        v.Add(QStringLiteral("RefNoCap"), QStringLiteral("Reference No"));
        v.Add(QStringLiteral("RefNo"), Str(h, "Supp_Billno"));
    }
    if (o.waybill) {
        v.Add(QStringLiteral("Supp_Way_BillNo"), Str(h, "Supp_Billno"));
        v.Add(QStringLiteral("Supp_Way_BillDate"), DateText(h, "Supp_BillDate", kShortDate));
    }
    v.Add(QStringLiteral("RemarksCap"), QStringLiteral("Narration"));
    v.Add(QStringLiteral("Remarks"), Str(h, "Narration"));
    if (!ordersOrChallans) {
        static const QString modes[] = {QStringLiteral("CASH"), QStringLiteral("CREDIT"), QStringLiteral("SUB")};
        v.Add(QStringLiteral("PCode"), v.payMode >= 0 && v.payMode <= 2 ? modes[v.payMode] : QStringLiteral("CREDIT CARD"));
    }
}

void PartyValues(db::Connection& core, db::Connection& company, bool toPrinter, DocumentValues& v,
                 const DesignedDocOptions& o)
{
    const bool typedOrder = v.kind == QLatin1String("Orders") && o.actNameInOrders && v.partyId == 0;
    const bool credit = v.payMode == 1 && !typedOrder;
    db::Recordset rec; // the party's record on either path
    if (credit) {
        rec = company.OpenRecordset(QStringLiteral("SELECT * FROM AccAdr WHERE Act_id = ?"), {v.partyId});
        v.Add(QStringLiteral("PartyName"),
              company.Scalar(QStringLiteral("SELECT Act_Name FROM Accmst WHERE Act_Id = ?"), {v.partyId}).toString());
        if (!rec.Eof()) {
            v.Add(QStringLiteral("PAddr1"), Joined(Str(rec, "add_line1"), Str(rec, "Add_Line2")));
            v.Add(QStringLiteral("PAddr2"), Joined(Str(rec, "Act_Town"), Str(rec, "Act_District")));
            const QString ph1 = Str(rec, "Act_Ph1"), ph2 = Str(rec, "Act_Ph2"), cell = Str(rec, "Act_Cell");
            if (!Blank(ph1) || !Blank(ph2) || !Blank(cell))
                v.Add(QStringLiteral("PAddr3"),
                      QString(ph1 + (Blank(ph1) || Blank(cell) ? QString() : QStringLiteral(",")) + cell).remove(kCrLf));
            if (company.Scalar(QStringLiteral("SELECT SPAformulaFeilds FROM Sysprm")).toInt() == 1) {
                v.Add(QStringLiteral("ShipmentName"), Str(rec, "Ship_Person"));
                v.Add(QStringLiteral("PSAddr1"), Joined(Str(rec, "Ship_Add_Line1"), Str(rec, "Ship_Add_Line2")));
                v.Add(QStringLiteral("PSAddr2"), Joined(Str(rec, "Ship_Act_Town"), Str(rec, "Ship_Act_District")));
                const QString s1 = Str(rec, "Ship_Act_Ph1"), s2 = Str(rec, "Ship_Act_Ph2");
                if (!Blank(s1) || !Blank(s2))
                    v.Add(QStringLiteral("PSAddr3"), QStringLiteral("Phone No. ") + Joined(s1, s2));
            }
            if (o.aadhaarPan) {
                v.Add(QStringLiteral("AADHARNO"), Str(rec, "AADHARNO"));
                v.Add(QStringLiteral("PANNO"), Str(rec, "d20b"));
            }
            if (o.gstOn)
                v.Add(QStringLiteral("GSTIN"), Str(rec, "GSTIN"));
            if (o.partyTown) {
                v.Add(QStringLiteral("PartyAddr1"), Flattened(Str(rec, "add_line1")));
                v.Add(QStringLiteral("PartyAddr2"), Flattened(Str(rec, "Add_Line2")));
                const std::pair<const char*, const char*> cols[] = {
                    {"PartyTown", "Act_Town"},       {"PartyPIN", "Act_PinNo"}, {"PartyDistrict", "Act_District"},
                    {"PartyState", "Act_state"},     {"PartyContactPerson", "Person"}, {"PartyPhone1", "Act_Ph1"},
                    {"PartyPhone2", "Act_Ph2"},      {"PartySTDCODE", "Act_STD"}, {"PartyMobile", "Act_Cell"},
                    {"PartyEmail", "Act_Email"}};
                for (const auto& [name, col] : cols)
                    v.Add(QString::fromLatin1(name), Str(rec, QString::fromLatin1(col)));
            }
            if (o.partyStateCode) {
                v.Add(QStringLiteral("Party_State"), Str(rec, "Act_state"));
                v.Add(QStringLiteral("Party_StateCode"), Str(rec, "Act_state").trimmed().left(2));
            }
            if (o.shipment) {
                const std::pair<const char*, const char*> cols[] = {
                    {"ShipmentAddr1", "Ship_Add_Line1"},  {"ShipmentAddr2", "Ship_Add_Line2"},
                    {"ShipmentTown", "Ship_Act_Town"},    {"ShipmentPIN", "Ship_Act_PinNo"},
                    {"ShipmentDistrict", "Ship_Act_District"}, {"ShipmentState", "Ship_Act_state"},
                    {"ShipmentContactPerson", "Ship_Person"},  {"ShipmentPhone1", "Ship_Act_Ph1"},
                    {"ShipmentPhone2", "Ship_Act_Ph2"},   {"ShipmentSTDCODE", "Ship_Act_STD"},
                    {"ShipmentMobile", "Ship_Act_Cell"},  {"ShipmentEmail", "Ship_Act_Email"},
                    {"ShipmentGSTIN", "Ship_Act_GSTIN"},  {"ShipmentAadharNo", "Ship_Act_AadharNo"},
                    {"ShipmentPANNo", "Ship_Act_PANNO"}};
                for (const auto& [name, col] : cols)
                    v.Add(QString::fromLatin1(name), Flattened(Str(rec, QString::fromLatin1(col))));
            }
        }
    } else {
        rec = company.OpenRecordset(QStringLiteral("SELECT * FROM Name_Tran WHERE Doc_id = ?"), {v.docId});
        if (!rec.Eof()) {
            v.Add(QStringLiteral("PartyName"), Str(rec, "Act_Name"));
            if (v.payMode != 1) {
                const QString addr = Str(rec, "Address"), town = Str(rec, "Act_Town");
                v.Add(QStringLiteral("PAddr1"), addr.size() > 2 ? Flattened(addr) : QString());
                v.Add(QStringLiteral("PAddr2"), town.size() > 2 ? town.left(40) : QString());
                const QString ph1 = Str(rec, "Act_Ph1"), cell = Str(rec, "Act_Cell");
                if (!Blank(ph1) || !Blank(cell))
                    v.Add(QStringLiteral("PAddr3"), ph1 + (Blank(ph1) ? QString() : QStringLiteral(",")) + cell);
            }
            if (o.aadhaarPan) {
                v.Add(QStringLiteral("AADHARNO"), Str(rec, "AADHARNO"));
                v.Add(QStringLiteral("PANNO"), Str(rec, "PANNO"));
            }
            if (o.gstOn)
                v.Add(QStringLiteral("GSTIN"), Str(rec, "GSTIN"));
            if (o.partyTown) {
                v.Add(QStringLiteral("PartyAddr1"), Flattened(Str(rec, "Address")));
                v.Add(QStringLiteral("PartyTown"), Str(rec, "Act_Town"));
                v.Add(QStringLiteral("PartyPhone1"), Str(rec, "Act_Ph1"));
                v.Add(QStringLiteral("PartyMobile"), Str(rec, "Act_Cell"));
            }
            if (o.partyStateCode) {
                v.Add(QStringLiteral("Party_State"), Str(rec, "ACTSTATE"));
                v.Add(QStringLiteral("Party_StateCode"), Str(rec, "ACTSTATE").trimmed().left(2));
            }
        }
    }
    if (!rec.Eof()) {
        const QString tin = Str(rec, "Act_VAT_Tinno"), sst = Str(rec, "Act_SSTNo"), cst = Str(rec, "Act_CstNo");
        if (!Blank(tin))
            v.Add(QStringLiteral("sst"), tin);
        else if (!Blank(sst))
            v.Add(QStringLiteral("sst"), sst);
        if (!Blank(cst))
            v.Add(QStringLiteral("cst"), QStringLiteral("CST No.    ") + cst);
    }

    const db::Recordset adr = company.OpenRecordset(
        QStringLiteral("SELECT a.Act_Transport, a.Person, (SELECT r.area_name FROM Areas r WHERE r.area_ID = a.Area_ID) "
                       "AS area_name FROM AccAdr a WHERE a.Act_id = ?"),
        {v.partyId});
    AddNew_FormulaFileds(v, Str(adr, "Act_Transport"));
    if (o.partyOutstanding && HasBalance(v.partyId))
        v.Add(QStringLiteral("Party_Outstanding"), BalanceText(PartyBalance(company, v.partyId, v.docDate, 0, o.modeText, v.partyInSecondBook)));
    if (o.partyCode && !Blank(v.partyCode) && v.partyId != 6)
        v.Add(QStringLiteral("Party_Code"), v.partyCode);
    if (o.areaName)
        v.Add(QStringLiteral("Area_name"), Str(adr, "area_name"));
    if (o.contactPerson)
        v.Add(QStringLiteral("Person"), Str(adr, "Person"));
    if (o.outstandingExclBill && HasBalance(v.partyId))
        v.Add(QStringLiteral("party_Outstanding_NotThisBill"),
              BalanceText(PartyBalance(company, v.partyId, v.docDate, v.docId, o.modeText, v.partyInSecondBook)));

    const db::Recordset h = company.OpenRecordset(
        QStringLiteral("SELECT Veh_NO, Owner_Name, Destination, DcFromDt, DcToDt, Ent_Uid, Bill_Time, BillPrinted, TNo "
                       "FROM Doc_Header WHERE Doc_Id = ?"),
        {v.docId});
    if (o.transport && !h.Eof())
        for (const char* col : {"Veh_NO", "Owner_Name", "Destination", "DcFromDt", "DcToDt"})
            v.Add(QString::fromLatin1(col), Str(h, QString::fromLatin1(col)));
    if (o.userName) {
        const QString user =
            core.Scalar(QStringLiteral("SELECT uname FROM %1 WHERE uid = ?").arg(db::Ident(QStringLiteral("user master"), core.dialect())),
                        {h.Eof() ? 0 : h.GetInt("Ent_Uid")})
                .toString();
        v.Add(QStringLiteral("Ent_Uid"), user);
        v.Add(QStringLiteral("Bill_Time"), Str(h, "Bill_Time"));
    }
    if (o.billCount) {
        // A print to the printer shows the count that includes itself.
        const int stored = h.Eof() ? 0 : h.GetInt("BillPrinted");
        v.Add(QStringLiteral("BillPrinted"), QString::number(toPrinter ? std::min(stored + 1, 255) : stored));
    }
    if (o.invNo)
        v.Add(QStringLiteral("InvNo_VORU"), QString::number(v.tno));
}

void ParameterValues(db::Connection& company, DocumentValues& v)
{
    db::Recordset p = company.OpenRecordset(
        QStringLiteral("SELECT TType_Prm.Pname, PVALUES.Value FROM (TTYPES INNER JOIN TType_Prm ON TTYPES.tt_id = "
                       "TType_Prm.Tt_id) INNER JOIN PVALUES ON TType_Prm.Pid = PVALUES.PM_ID WHERE TType_Prm.Print_opt = 1 "
                       "AND PVALUES.Doc_id = ? AND TTYPES.tt_id = ? ORDER BY TType_Prm.Pid"),
        {v.docId, v.typeId});
    for (int n = 1; !p.Eof(); p.MoveNext(), ++n) {
        v.Add(QStringLiteral("pm%1").arg(n), Str(p, "Pname"));
        v.Add(QStringLiteral("pm%1val").arg(n), Str(p, "Value"));
    }
}

void ChargeValues(db::Connection& company, DocumentValues& v)
{
    const int count =
        company.Scalar(QStringLiteral("SELECT COUNT(Chrg_id) FROM Docchdet WHERE Doc_Id = ?"), {v.docId}).toInt();
    double words = 0;
    int listed = 0;
    const QString from = QStringLiteral(
        "FROM CHRG_TYPES INNER JOIN (Docchdet INNER JOIN CHARGES ON Docchdet.Chrg_id = CHARGES.Chrg_Id) ON "
        "CHRG_TYPES.Chtp_Id = CHARGES.Chrg_Type WHERE Docchdet.Ln_No = 0 AND Docchdet.Doc_Id = ? ");
    if (count < 21) {
        db::Recordset c = company.OpenRecordset(
            QStringLiteral("SELECT Docchdet.Chrg_id, CHARGES.Chrg_Name, Docchdet.Rate, CHARGES.Chrg_Style, "
                           "SUM(Docchdet.Amount) AS Amount, Docchdet.CIndx, CHRG_TYPES.Chtp_Id ") +
                from +
                QStringLiteral("GROUP BY Docchdet.Chrg_id, CHARGES.Chrg_Name, Docchdet.Rate, CHARGES.Chrg_Style, "
                               "Docchdet.CIndx, CHRG_TYPES.Chtp_Id ORDER BY Docchdet.CIndx"),
            {v.docId});
        for (; !c.Eof(); c.MoveNext()) {
            ++listed;
            const double rate = Num(c, "Rate"), amount = Num(c, "Amount");
            v.Add(QStringLiteral("ch%1").arg(listed), Str(c, "Chrg_Name"));
            v.Add(QStringLiteral("chr%1").arg(listed),
                  rate != 0 ? QString::number(rate, 'f', 2) + QLatin1Char(' ') +
                                  (c.GetInt("Chrg_Style") == 0 ? QStringLiteral("%") : QString())
                            : QString());
            v.Add(QStringLiteral("chv%1").arg(listed), QString::number(amount, 'f', 2));
            const int type = c.GetInt("Chtp_Id");
            if (type == 1 || type == 10)
                words += std::abs(amount);
        }
    } else {
        db::Recordset c = company.OpenRecordset(
            QStringLiteral("SELECT CHARGES.Chrg_Type, CHRG_TYPES.Chtp_Name, SUM(Docchdet.Amount) AS Amount ") + from +
                QStringLiteral("GROUP BY CHARGES.Chrg_Type, CHRG_TYPES.Chtp_Name ORDER BY CHARGES.Chrg_Type"),
            {v.docId});
        for (; !c.Eof(); c.MoveNext()) {
            ++listed;
            const double amount = Num(c, "Amount");
            v.Add(QStringLiteral("ch%1").arg(listed), Str(c, "Chtp_Name"));
            v.Add(QStringLiteral("chv%1").arg(listed), mdlGeneral::NullToStr(amount));
            words += std::abs(amount);
        }
    }
    v.Add(QStringLiteral("charges"), listed);
    v.Add(QStringLiteral("Amtchrgonword"), ClsConversion().convtext(words));
}

void TaxValues(db::Connection& company, DocumentValues& v, const DesignedDocOptions& o)
{
    const auto amount = [&](double x) { return mdlGeneral::FormatAmount(x, 2, false, o.indianAmounts, false); };
    const TaxSummary vat = ReadVatSummary(company, v.docId, v.inward);
    if (vat.found) {
        v.Add(QStringLiteral("1%Amount"), amount(vat.Col("vat1")));
        v.Add(QStringLiteral("4%Amount"), amount(vat.Col("vat4")));
        v.Add(QStringLiteral("12.5%Amount"), amount(vat.Col("vat125")));
        v.Add(QStringLiteral("SPGROSS"), amount(vat.Col("vatSP")));
        if (o.salesExempt)
            v.Add(QStringLiteral("Salesexempt"), amount(vat.Col("VatExempted")));
        v.Add(QStringLiteral("1%VAT"), amount(vat.Col("vat1Tax")));
        v.Add(QStringLiteral("4%VAT"), amount(vat.Col("vat4Tax")));
        v.Add(QStringLiteral("12.5%VAT"), amount(vat.Col("vat125Tax")));
        v.Add(QStringLiteral("SPVAT"), amount(vat.Col("vatSPTax")));
    }
    if (!o.gstOn)
        return;
    const TaxSummary gst = ReadGstSummary(company, v.docId, v.inward);
    if (!gst.found)
        return;
    static const int rates[] = {3, 5, 12, 18, 28};
    for (int r : rates) {
        v.Add(QStringLiteral("GST%1%Amount").arg(r), amount(gst.Col(QStringLiteral("GST%1").arg(r))));
        v.Add(QStringLiteral("IGST%1%Amount").arg(r), amount(gst.Col(QStringLiteral("IGST%1").arg(r))));
    }
    for (int r : rates) {
        v.Add(QStringLiteral("GST%1%CGST").arg(r), amount(gst.Col(QStringLiteral("GST%1_CGST").arg(r))));
        v.Add(QStringLiteral("GST%1%SGST").arg(r), amount(gst.Col(QStringLiteral("GST%1_SGST").arg(r))));
        v.Add(QStringLiteral("IGST%1%TAX").arg(r), amount(gst.Col(QStringLiteral("IGST%1_TAX").arg(r))));
    }
}

void FooterValues(db::Connection& company, DocumentValues& v)
{
    const db::Recordset t = company.OpenRecordset(
        QStringLiteral("SELECT Foot_Note1, Foot_Note2, Foot_Note3, Foot_Note4 FROM TTYPES WHERE TT_ID = ?"), {v.typeId});
    for (int n = 1; n <= 4; ++n) {
        const QString text = Str(t, QStringLiteral("Foot_Note%1").arg(n));
        if (!text.isEmpty())
            v.Add(QStringLiteral("Footer%1").arg(n), text);
    }
}

} // namespace

DesignedDocOptions DesignedDocOptionsFromSession(const QString& modeText)
{
    DesignedDocOptions o;
    o.companyId = gCompanyId;
    o.companyName = gCompanyName;
    o.companyAddress = gCompanyAddress;
    o.dbName = gCompanyId + gFinYear;
    o.modeText = modeText;
    o.gstOn = gGSTOn != 0;
    o.aadhaarPan = gPrintAadharPan != 0;
    o.companyTown = gPrintCompanyTown != 0;
    o.delvDateAdvance = gPrintDelvDateAdvance != 0;
    o.waybill = gPrintWaybill != 0;
    o.actNameInOrders = gActNameInOrders == 1;
    o.partyTown = gPrintPartyAddress != 0;
    o.partyStateCode = gPrintPartyState != 0;
    o.shipment = gPrintShipment != 0;
    o.partyOutstanding = gPrintPartyOutstanding != 0;
    o.partyCode = gPrintPartyCode != 0;
    o.areaName = gPrintAreaName != 0;
    o.contactPerson = gPrintContactPerson != 0;
    o.outstandingExclBill = gPrintOutstandingExclBill != 0;
    o.transport = gTransportOn != 0;
    o.userName = gPrintUserName != 0;
    o.billCount = gPrintBillPrinted != 0;
    o.invNo = gPrintInvNo != 0;
    o.salesExempt = gPrintSalesExempt != 0;
    o.indianAmounts = gCurrencyFormat;
    o.copyCaptions = gPrintCopiesOn != 0;
    o.noCompanyHeader = gNoCompanyHeader != 0;
    const QString* caps[] = {&gCopyCaption1, &gCopyCaption2, &gCopyCaption3, &gCopyCaption4, &gCopyCaption5};
    for (int i = 0; i < 5; ++i)
        o.copyCaption[i] = *caps[i];
    o.businessType = gBusinessType;
    return o;
}

void DocumentValues::Add(const QString& name, const QVariant& value) { entries.emplace_back(name, value); }

QVariant DocumentValues::Value(const QString& name) const
{
    for (const auto& [n, val] : entries)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return val;
    return {};
}

bool DocumentValues::Has(const QString& name) const
{
    for (const auto& e : entries)
        if (e.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QVariantMap DocumentValues::Map() const
{
    QVariantMap m;
    for (const auto& [n, val] : entries)
        m.insert(n, val);
    return m;
}

QString LayoutFileOf(db::Connection& company, const QString& title)
{
    const db::Recordset r = company.OpenRecordset(
        QStringLiteral("SELECT layoutname FROM def_layouts WHERE Title = ?"), {title});
    return r.Eof() ? QStringLiteral("Sales1.rpt") : r.GetString("layoutname");
}

QString BalanceText(double balance)
{
    return mdlGeneral::FormatAmount(balance, 2, false, false, false) +
           (balance >= 0 ? QStringLiteral(" Dr") : QStringLiteral(" Cr"));
}

void AddNew_FormulaFileds(DocumentValues& v, const QString& Act_Transport)
{
    if (!Blank(Act_Transport))
        v.Add(QStringLiteral("Act_Transport"), Act_Transport);
}

DocumentValues BuildDocumentValues(db::Connection& core, db::Connection& company, qint64 docId, bool toPrinter,
                                   const DesignedDocOptions& o)
{
    DocumentValues v;
    v.docId = docId;
    const db::Recordset h = company.OpenRecordset(QStringLiteral("SELECT * FROM Doc_Header WHERE Doc_Id = ?"), {docId});
    if (h.Eof())
        return v;
    v.typeId = h.GetInt("Tt_Id");
    v.docDate = h.GetDate("Doc_Date");
    const db::Recordset t = company.OpenRecordset(QStringLiteral("SELECT * FROM TTYPES WHERE TT_ID = ?"), {v.typeId});
    if (t.Eof())
        return v;
    v.found = true;
    v.inward = t.GetInt("InWard") == 1;
    v.askFormat = t.GetInt("Bl_AskFormat") == 1;
    v.printer = Str(t, "Printer_1").trimmed();
    v.kind = Str(t, "VouchType");
    v.salesType = t.GetInt("salestype");
    v.copies = t.GetInt("Bl_Copies_1");
    v.hsnSwitch = t.GetInt("PrintHSNwise_TaxSum");
    v.layoutTitle = Str(t, "docfrmt");
    v.layoutFile = LayoutFileOf(company, v.layoutTitle);
    v.payMode = h.GetInt("Mode");
    v.partyId = h.GetInt64("Act_ID");
    if (v.payMode == 0)
        v.partyId = company.Scalar(QStringLiteral("SELECT Act_ID FROM Name_Tran WHERE Doc_id = ?"), {docId}).toLongLong();
    {
        const db::Recordset p =
            company.OpenRecordset(QStringLiteral("SELECT Act_Code, Act_CA FROM Accmst WHERE Act_Id = ?"), {v.partyId});
        v.partyCode = p.Eof() ? QString() : Str(p, "Act_Code");
        v.partyInSecondBook = !p.Eof() && p.GetInt("Act_CA") != 0;
    }
    v.tno = h.GetInt64("TNo");
    v.docNoText = Str(h, "TSeries") + QLatin1Char(' ') + QString::number(v.tno) + QLatin1Char(' ') + Str(h, "TExtn");

    CompanyValues(core, v, o);
    HeadingValues(company, h, t, v, o);
    PartyValues(core, company, toPrinter, v, o);
    ParameterValues(company, v);
    ChargeValues(company, v);
    TaxValues(company, v, o);
    FooterValues(company, v);
    return v;
}
