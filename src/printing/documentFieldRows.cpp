#include "platform/db/Connection.h"
#include "printing/documentFieldText.h"
#include "printing/documentFields.h"

using namespace docfield;

namespace {
// Columns read by name into code keys.
void ReadInto(const db::Recordset& rs, FieldRow& row, std::initializer_list<std::pair<int, const char*>> cols)
{
    for (const auto& [code, name] : cols)
        row[code] = rs.Field(QString::fromLatin1(name));
}
} // namespace

bool HideZeroChargeNames(db::Connection& company)
{
    const db::Recordset rs = company.OpenRecordset(QStringLiteral("SELECT ChrgNamesEmpty_ValueZero FROM Sysprm"));
    return !rs.Eof() && rs.GetInt("ChrgNamesEmpty_ValueZero") == 1;
}

void ReadDocumentFieldRows(db::Connection& core, db::Connection& company, const QString& companyId, qint64 docId,
                           qint64 partyId, DocumentFieldRows& rows)
{
    const db::Recordset co = core.OpenRecordset(
        QStringLiteral("SELECT * FROM ") + db::Ident(QStringLiteral("[company master]"), core.dialect()) +
            QStringLiteral(" WHERE cid = ?"),
        {companyId});
    rows.hasCompany = !co.Eof();
    if (rows.hasCompany)
        ReadInto(co, rows.company,
                 {{1, "Companyname"}, {2, "Add1"}, {3, "add2"}, {4, "Town"}, {5, "District"}, {6, "phno1"},
                  {7, "phno2"}, {8, "State"}, {9, "EMailid"}, {10, "CST"}, {11, "SST"}, {12, "MfgLicense"},
                  {14, "Pin"}, {15, "dl20b"}, {16, "dl21b"}, {80, "AADHARNO"}, {81, "PANNO"}, {84, "GSTIN"}});

    if (partyId != 0) {
        const db::Recordset p = company.OpenRecordset(
            QStringLiteral(
                "SELECT m.Act_Code, m.Act_Name, a.Person, a.Add_Line1, a.Add_Line2, a.Act_Town, a.Act_District, "
                "a.Act_state, a.Act_Ph1, a.Act_Ph2, a.Act_cstno, a.Act_sstno, a.Act_VAT_TINNO, a.d20b, a.d21b, "
                "r.Area_Name, a.Act_PinNo, a.AADHARNO, a.GSTIN, a.ship_Person, a.ship_Add_Line1, a.ship_Add_Line2, "
                "a.ship_Act_Town, a.ship_Act_District, a.ship_Act_state, a.ship_Act_Ph1, a.ship_Act_Ph2 "
                "FROM (AccMst m LEFT JOIN AccAdr a ON a.Act_id = m.Act_Id) LEFT JOIN Areas r ON r.Area_Id = a.area_id "
                "WHERE m.Act_Id = ?"),
            {partyId});
        rows.hasParty = !p.Eof();
        if (rows.hasParty)
            ReadInto(p, rows.party,
                     {{51, "Act_Code"},       {52, "Act_Name"},       {53, "Person"},         {54, "Add_Line1"},
                      {55, "Add_Line2"},      {57, "Act_Town"},       {58, "Act_District"},   {59, "Act_state"},
                      {60, "Act_Ph1"},        {61, "Act_Ph2"},        {62, "Act_cstno"},      {63, "Act_sstno"},
                      {65, "Act_VAT_TINNO"},  {66, "d20b"},           {67, "d21b"},           {73, "Area_Name"},
                      {75, "Act_PinNo"},      {82, "AADHARNO"},       {83, "d20b"},           {85, "GSTIN"},
                      {253, "ship_Person"},   {254, "ship_Add_Line1"}, {255, "ship_Add_Line2"}, {257, "ship_Act_Town"},
                      {258, "ship_Act_District"}, {259, "ship_Act_state"}, {260, "ship_Act_Ph1"},
                      {261, "ship_Act_Ph2"}});
    }

    // Parameters 1..9, 255 and 10..18; the greatest value where one repeats.
    company.ForEachRow(QStringLiteral("SELECT PM_ID, MAX(Value) FROM PVALUES WHERE Doc_Id = ? GROUP BY PM_ID"), {docId},
                       [&](const db::Row& r) {
                           const int pm = r.Field(0).toInt();
                           const int code = pm >= 1 && pm <= 9 ? 110 + pm
                                            : pm == 255        ? 157
                                            : pm >= 10 && pm <= 18 ? 415 + pm
                                                                   : 0;
                           if (code != 0)
                               rows.params[code] = r.Field(1);
                       });

    company.ForEachRow(QStringLiteral("SELECT c.Chrg_Name, d.Rate, d.Amount, c.Chrg_Style, c.Chrg_Type "
                                      "FROM DOCCHDET d INNER JOIN Charges c ON c.Chrg_Id = d.Chrg_Id "
                                      "WHERE d.Doc_Id = ? AND d.Ln_No = 0 ORDER BY d.CIndx"),
                       {docId}, [&](const db::Row& r) {
                           DocumentCharge c;
                           c.name = Text(r.Field(0));
                           c.rate = r.Field(1).toDouble();
                           c.amount = r.Field(2).toDouble();
                           c.style = r.Field(3).toInt();
                           c.type = r.Field(4).toInt();
                           rows.charges.push_back(c);
                       });

    // Line charges by line number (the line's position), summed per charge.
    rows.lineCharges.assign(rows.lines.size(), {});
    rows.lineChargeSums.clear();
    std::map<int, size_t> sumIndex;
    company.ForEachRow(QStringLiteral("SELECT Ln_No, Chrg_Id, SUM(Amount) FROM DOCCHDET WHERE Doc_Id = ? AND Ln_No > 0 "
                                      "GROUP BY Ln_No, Chrg_Id ORDER BY Chrg_Id, Ln_No"),
                       {docId}, [&](const db::Row& r) {
                           const int ln = r.Field(0).toInt();
                           const int chrg = r.Field(1).toInt();
                           const double amount = r.Field(2).toDouble();
                           if (ln >= 1 && size_t(ln) <= rows.lineCharges.size())
                               rows.lineCharges[size_t(ln - 1)].push_back(amount);
                           const auto [it, added] = sumIndex.emplace(chrg, rows.lineChargeSums.size());
                           if (added)
                               rows.lineChargeSums.push_back(0);
                           rows.lineChargeSums[it->second] += amount;
                       });

    // Serial numbers of each line (by its stored line number).
    rows.extraLines.assign(rows.lines.size(), {});
    std::map<qint64, size_t> byLnNo;
    for (size_t i = 0; i < rows.lines.size(); ++i)
        byLnNo.emplace(Has(rows.lines[i], 233) ? qint64(Num(rows.lines[i], 233)) : qint64(i + 1), i);
    company.ForEachRow(QStringLiteral("SELECT Ln_No, Sr_No FROM Stock_Values WHERE Doc_Id = ? AND Sr_No IS NOT NULL "
                                      "AND Sr_No <> '' ORDER BY Ln_No, Ln_Index"),
                       {docId}, [&](const db::Row& r) {
                           const auto it = byLnNo.find(r.Field(0).toLongLong());
                           if (it != byLnNo.end())
                               rows.extraLines[it->second] << r.Field(1).toString();
                       });
}
