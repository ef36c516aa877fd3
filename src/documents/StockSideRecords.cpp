#include "documents/StockSideRecords.h"
#include "documents/ItemLines.h"
#include "shared/general/mdlGeneral.h"
#include <cmath>
#include <initializer_list>

namespace documents {

using namespace linecol;

namespace {

bool KindIn(const DocSettings& s, std::initializer_list<const char*> kinds)
{
    for (const char* k : kinds)
        if (s.vouchType.compare(QLatin1String(k), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int Whole(double v) { return int(std::nearbyint(v)); }

QString Text(db::Recordset& rs, int i) { return rs.Field(i).isNull() ? QString() : rs.Field(i).toString(); }
double Num(db::Recordset& rs, int i) { return mdlGeneral::NullToNum(rs.Field(i)); }

QDate DateOf(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

} // namespace

bool SavesCharges(const DocSettings& s) { return !KindIn(s, {"Orders"}); }
bool SavesAnalysis(const DocSettings& s)
{
    return !KindIn(s, {"Transfer", "OpStock", "Delivery Challan", "Orders", "Indents"});
}
bool LoadsChargesAndAnalysis(const DocSettings& s) { return !KindIn(s, {"Orders", "OpStock"}); }
bool KeepsInstallments(const StockDocument& doc)
{
    return doc.S().IsSales() && doc.S().optFld1 == 1 && doc.header.mode == 1;
}

FieldRows LineAnalysis(const DocLine& l)
{
    const QVariant& v = l.cell[Analysis];
    if (v.typeId() == qMetaTypeId<FieldRows>())
        return v.value<FieldRows>();
    return DecodeAnalysis(mdlGeneral::NullToStr(v));
}

// ---------------------------------------------------------------- writing

void WriteSideRecords(db::Connection& c, const StockDocument& doc, int docId, int lastRow, bool edit)
{
    const DocSettings& s = doc.S();
    const int last = std::min(lastRow, doc.lines.LineCount());

    if (SavesCharges(s)) {
        if (edit)
            c.Execute(QStringLiteral("DELETE FROM DOCCHDET WHERE Doc_Id = ?"), {docId});
        std::vector<QVariantList> rows;
        for (int r = 1, lnno = 0; r <= last; ++r) {
            const DocLine& l = doc.lines.Line(r);
            if (!IsSavedLine(l))
                continue;
            ++lnno;
            int index = 0;
            for (const LineCharge& ch : l.charges.items) {
                // The charge's own account when the company posts line
                // charges to them, else the line's.
                const int act = s.lineChargeAccount != 0 && ch.accountId != 0 ? ch.accountId
                                                                                : Whole(l.Num(AccountId));
                rows.push_back({docId, lnno, ch.chargeId, ++index, ch.rate, ch.value, act});
            }
        }
        if (doc.flags.HasDocCharges)
            for (int r = 1; r < doc.charges.Rows(); ++r) {
                const ChargeRow& ch = doc.charges.Row(r);
                rows.push_back({docId, 0, ch.chargeId, r, ch.rate, ch.Num(chargecol::Value), ch.accountId});
            }
        c.InsertRows(QStringLiteral("DOCCHDET"), {"Doc_Id", "Ln_No", "Chrg_Id", "CIndx", "Rate", "Amount", "Act_Id"},
                     rows);
    }

    if (SavesAnalysis(s)) {
        if (edit)
            c.Execute(QStringLiteral("DELETE FROM APM_VALUES WHERE DOC_ID = ?"), {docId});
        std::vector<QVariantList> rows;
        auto add = [&](int lnno, const FieldRows& pairs) {
            for (const QStringList& p : pairs)
                rows.push_back({docId, lnno, Whole(mdlGeneral::NullToNum(p.value(0))), p.value(1)});
        };
        add(0, doc.analysis);
        for (int r = 1, lnno = 0; r <= last; ++r)
            if (IsSavedLine(doc.lines.Line(r)))
                add(++lnno, LineAnalysis(doc.lines.Line(r)));
        c.InsertRows(QStringLiteral("APM_VALUES"), {"DOC_ID", "Ln_No", "apm_id", "apm_value"}, rows);
    }

    // Parameters: stored under their Pid, the key the reports join on.
    if (edit)
        c.Execute(QStringLiteral("DELETE FROM PVALUES WHERE Doc_Id = ?"), {docId});
    {
        std::vector<QVariantList> rows;
        for (const DocParam& p : doc.params)
            rows.push_back({docId, p.pid, p.value});
        c.InsertRows(QStringLiteral("PVALUES"), {"Doc_Id", "PM_ID", "Value"}, rows);
    }

    // Installments (the header's writer removed an edited document's): up
    // to the first that is not above 0.
    if (KeepsInstallments(doc)) {
        std::vector<QVariantList> rows;
        int n = 0;
        for (const Installment& i : doc.installments) {
            if (!(mdlGeneral::Round(i.amount, 2) > 0))
                break;
            rows.push_back({docId, ++n, mdlGeneral::Round(i.amount, 2), i.date.isValid() ? QVariant(i.date) : QVariant(),
                            i.dueDate.isValid() ? QVariant(i.dueDate) : QVariant()});
        }
        c.InsertRows(QStringLiteral("doc_split"), {"doc_id", "split_no", "split_amt", "split_date", "split_dueDate"},
                     rows);
    }

    // The card of a Credit Card document; a document paid otherwise keeps none.
    if (edit)
        c.Execute(QStringLiteral("DELETE FROM CreditCard WHERE Doc_id = ?"), {docId});
    if (doc.header.mode == 3)
        c.InsertRows(QStringLiteral("CreditCard"), {"Doc_id", "Crcardno", "BankName", "HolderName"},
                     {{docId, doc.card.number, doc.card.bank, doc.card.holder}});
}

// ---------------------------------------------------------------- reading

std::vector<DocParam> ReadDocParams(db::Connection& c, int ttId, int docId)
{
    std::vector<DocParam> out;
    // A new document has no stored values to join.
    const QString sql = docId > 0
        ? QStringLiteral("SELECT p.Pid, p.Pname, p.Type, p.param_Value, p.def_value, v.Value, v.PM_ID "
                         "FROM Ttype_Prm p LEFT JOIN PVALUES v ON v.PM_ID = p.Pid AND v.Doc_Id = ? "
                         "WHERE p.Tt_id = ? ORDER BY p.Pid")
        : QStringLiteral("SELECT Pid, Pname, Type, param_Value, def_value, NULL, NULL FROM Ttype_Prm "
                         "WHERE Tt_id = ? ORDER BY Pid");
    for (db::Recordset rs = c.OpenRecordset(sql, docId > 0 ? QVariantList{docId, ttId} : QVariantList{ttId});
         !rs.Eof(); rs.MoveNext()) {
        DocParam p;
        p.pid = rs.Field(0).toInt();
        p.name = Text(rs, 1);
        p.type = rs.Field(2).toInt();
        p.paramValue = rs.Field(3).toInt();
        p.defValue = Text(rs, 4);
        p.value = rs.Field(6).isNull() ? p.Initial() : Text(rs, 5);
        // Two stored rows of one parameter: the first counts.
        if (!out.empty() && out.back().pid == p.pid)
            continue;
        out.push_back(p);
    }
    return out;
}

SideRecords ReadSideRecords(db::Connection& c, const DocSettings& s, int docId, int mode, int partyId)
{
    SideRecords out;
    if (LoadsChargesAndAnalysis(s)) {
        for (db::Recordset rs = c.OpenRecordset(
                 QStringLiteral("SELECT Ln_No, Chrg_Id, Rate, Amount, Act_Id FROM DOCCHDET WHERE Doc_Id = ? "
                                "ORDER BY Ln_No, CIndx"),
                 {docId});
             !rs.Eof(); rs.MoveNext())
            out.charges[rs.Field(0).toInt()].push_back(
                {rs.Field(1).toInt(), Num(rs, 2), Num(rs, 3), Whole(Num(rs, 4))});
        for (db::Recordset rs = c.OpenRecordset(
                 QStringLiteral("SELECT Ln_No, apm_id, apm_value FROM APM_VALUES WHERE DOC_ID = ? "
                                "ORDER BY Ln_No, apm_id"),
                 {docId});
             !rs.Eof(); rs.MoveNext())
            out.analysis[rs.Field(0).toInt()] << QStringList{QString::number(rs.Field(1).toInt()), Text(rs, 2)};
    }
    out.params = ReadDocParams(c, s.ttId, docId);
    for (db::Recordset rs = c.OpenRecordset(
             QStringLiteral("SELECT split_date, split_dueDate, split_amt FROM doc_split WHERE doc_id = ? ORDER BY split_no"),
             {docId});
         !rs.Eof(); rs.MoveNext())
        out.installments.push_back({DateOf(rs.Field(0)), DateOf(rs.Field(1)), Num(rs, 2)});
    if (mode == 3) {
        db::Recordset rs = c.OpenRecordset(
            QStringLiteral("SELECT HolderName, BankName, Crcardno FROM CreditCard WHERE Doc_id = ?"), {docId});
        if (!rs.Eof())
            out.card = {Text(rs, 0), Text(rs, 1), Text(rs, 2)};
    }
    if (!KindIn(s, {"Orders"}) && partyId > 0) {
        db::Recordset rs = c.OpenRecordset(
            QStringLiteral("SELECT Sr_No FROM daybook WHERE Act_ID = ? AND Doc_ID = ? ORDER BY Sr_No"), {partyId, docId});
        if (!rs.Eof())
            out.partySrNo = Whole(Num(rs, 0));
    }
    return out;
}

// ---------------------------------------------------------------- applying

void LoadDocCharges(StockDocument& doc, const std::vector<StoredCharge>& stored, bool storedDocument)
{
    const DocSettings& s = doc.S();
    doc.charges.Clear();
    doc.flags.HasDocCharges = false;
    if (!s.addCharges)
        return;
    std::vector<int> ids;
    for (const StoredCharge& x : stored)
        ids.push_back(x.chargeId);
    if (ids.empty())
        ids = s.chargeSets.value(s.vouSetNo);
    for (int id : ids) {
        const ChargeDef* def = s.Charge(id);
        if (!def)
            continue;
        ChargeRow row = ChargeRow::FromDef(*def);
        if (storedDocument) {
            row.rate = 0;
            row.value = 0;
            row.valueBlank = false;
        }
        doc.charges.Add(row);
    }
    // The document's rates, values and accounts, each on the first row of
    // its charge not yet taken (a charge twice keeps both).
    std::vector<bool> taken(size_t(doc.charges.Count()), false);
    for (const StoredCharge& x : stored)
        for (int r = 1; r < doc.charges.Rows(); ++r) {
            ChargeRow& row = doc.charges.Row(r);
            if (row.chargeId != x.chargeId || taken[size_t(r - 1)])
                continue;
            taken[size_t(r - 1)] = true;
            row.rate = mdlGeneral::Round(x.rate, 2);
            row.value = mdlGeneral::Round(x.amount, 2);
            row.accountId = x.accountId;
            break;
        }
    doc.flags.HasDocCharges = doc.charges.Count() > 0;
    doc.UpdateRoundOffRow();
}

LineChargeList MergeStoredCharges(LineChargeList list, const std::vector<StoredCharge>& stored)
{
    for (LineCharge& ch : list.items)
        for (const StoredCharge& x : stored)
            if (x.chargeId == ch.chargeId) {
                ch.rate = x.rate;
                ch.value = x.amount;
                ch.accountId = x.accountId;
                break;
            }
    return list;
}

} // namespace documents
