#include "printing/FormulaFieldsAudit.h"

#include "platform/files/Settings.h"
#include "platform/reports/LayoutReader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace formulaaudit {

const QStringList& KnownFormulaFields()
{
    static const QStringList names{
    "", "", "1%Amount", "1%VAT", "12.5%Amount", "12.5%VAT", "4%Amount", "4%VAT", "AADHARNO", "Act_Transport",
    "Act_Transport", "Amtchrgonword", "Bill_Time", "Bill_Time", "BillPrinted", "BillPrinted", "BlValue",
    "Branchfrom", "Branchto", "CAADHARNO", "CAdd", "Ccstno", "CGSTIN", "Ch1", "Ch2", "Ch3", "Ch4", "Ch5",
    "Ch6", "Ch7", "Ch8", "Ch9", "charges", "ChR1", "ChR2", "ChR3", "ChR4", "ChR5", "ChR6", "ChR7", "ChR8",
    "ChR9", "ChrgAmt", "ChV1", "ChV2", "ChV3", "ChV4", "ChV5", "ChV6", "ChV7", "ChV8", "ChV9", "CName",
    "CPANNO", "Csstno", "Cst", "Destination", "DocDate", "DocDatecap", "Docnarration", "DueDate", "DueDateCap",
    "Ent_Uid", "Ent_Uid", "Footer1", "Footer2", "Footer3", "Footer4", "GrossCap", "GST12%Amount", "GST12%CGST",
    "GST12%SGST", "GST18%Amount", "GST18%CGST", "GST18%SGST", "GST28%Amount", "GST28%CGST", "GST28%SGST",
    "GST3%Amount", "GST3%CGST", "GST3%SGST", "GST5%Amount", "GST5%CGST", "GST5%SGST", "GSTIN", "Head",
    "IGST12%Amount", "IGST12%TAX", "IGST18%Amount", "IGST18%TAX", "IGST28%Amount", "IGST28%TAX",
    "IGST3%Amount", "IGST3%TAX", "IGST5%Amount", "IGST5%TAX", "InvNo_VORU", "NetCap", "noofcopies",
    "Owner_Name", "PAddr1", "PAddr2", "PAddr4", "PANNO", "Party_Code", "Party_Outstanding",
    "party_Outstanding_NotThisBill", "PartyName", "PCode", "Pm1", "Pm10", "Pm10Val", "Pm11", "Pm11Val", "Pm12",
    "Pm12Val", "Pm13", "Pm13Val", "Pm14", "Pm14Val", "Pm15", "Pm15Val", "Pm16", "Pm16Val", "Pm1Val", "Pm2",
    "Pm2Val", "Pm3", "Pm3Val", "Pm4", "Pm4Val", "Pm5", "Pm5Val", "Pm6", "Pm6Val", "Pm7", "Pm7", "Pm7Val",
    "Pm8", "Pm8Val", "Pm9", "Pm9Val", "PSAddr1", "PSAddr2", "PSAddr3", "RefNo", "RefNoCap", "Remarks",
    "RemarksCap", "rpHead", "Salesexempt", "SalesMan", "SalesManadd", "SalesManadd1", "SalesManadd2",
    "SalesManCap", "ShipmentName", "Spfrom", "SPGROSS", "spto", "SPVAT", "Sst", "Veh_NO", "vouchno", "vouno",
    "vounocap", "Caddr1", "Caddr2", "CTown", "CDistrict", "CState", "CPIN", "CPHone", "CMobile", "CEmail",
    "PartyAddr1", "PartyAddr2", "PartyTown", "PartyPIN", "PartyDistrict", "PartyState", "PartyContactPerson",
    "PartyPhone1", "PartyPhone2", "PartySTDCODE", "PartyMobile", "PartyEmail", "Caddr1", "Caddr2", "CTown",
    "CDistrict", "CState", "CPIN", "CPHone", "CMobile", "CEmail", "Area_Name", "Person", "ShipmentAddr1",
    "ShipmentAddr2", "ShipmentTown", "ShipmentPIN", "ShipmentDistrict", "ShipmentState",
    "ShipmentContactPerson", "ShipmentPhone1", "ShipmentPhone2", "ShipmentSTDCODE", "ShipmentMobile",
    "ShipmentEmail", "ShipmentGSTIN", "ShipmentAadharNo", "ShipmentPANNo", "Supp_Way_BillNo",
    "Supp_Way_BillDate", "Party_State", "Party_StateCode", "Delv_Date", "AdvanceAmt"
    };
    return names;
}

QString DocumentLayoutsFolder() { return settings::AssetsFolder() + QStringLiteral("/layouts/documents"); }

std::optional<QStringList> LayoutFiles(const QString& folder)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists() || !dir.isReadable())
        return std::nullopt;
    return dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

std::optional<QStringList> LayoutFormulaNames(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject top = doc.object();
    if (top.value(QStringLiteral("format")).toInt(-1) != reports::kLayoutFormatVersion)
        return std::nullopt;
    QStringList names;
    const QJsonValue params = top.value(QStringLiteral("parameters"));
    if (params.isUndefined())
        return names;
    if (!params.isArray())
        return std::nullopt;
    for (const QJsonValue& v : params.toArray()) {
        if (!v.isString())
            return std::nullopt;
        names << v.toString();
    }
    return names;
}

QStringList MissingFormulaFields(const QStringList& declared)
{
    QSet<QString> have;
    for (const QString& d : declared)
        if (!d.trimmed().isEmpty())
            have.insert(d.trimmed().toUpper());
    QStringList out;
    for (const QString& name : KnownFormulaFields()) {
        const QString t = name.trimmed();
        if (t.isEmpty() || !have.contains(t.toUpper()))
            out << t;
    }
    return out;
}

} // namespace formulaaudit
