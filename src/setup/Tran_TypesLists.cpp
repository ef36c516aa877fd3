#include "setup/Tran_TypesLists.h"

#include "masters/Charges.h"

#include <climits>

namespace ttypes {

namespace {

QList<ListEntry> Read(db::Connection& c, const QString& sql, const QVariantList& args = {})
{
    QList<ListEntry> out;
    for (db::Recordset rs = c.OpenRecordset(sql, args); !rs.Eof(); rs.MoveNext())
        out << ListEntry{rs.Field(0).toString(), rs.Field(1).toInt()};
    return out;
}

} // namespace

ScreenLists LoadScreenLists(db::Connection& c, db::Connection* core, const QString& kind, int editId)
{
    ScreenLists l;
    const bool stock = doctypes::IsStockKind(kind);
    l.smsTemplates = Read(c, QStringLiteral("SELECT SMSTmpName, SMSTMPID FROM SMS_Templates ORDER BY SMSTmpName"));
    if (stock) {
        l.stockPoints = Read(c, QStringLiteral("SELECT Sp_Name, Sp_Id FROM Stk_Point ORDER BY Sp_Name"));
        for (const charges::ChargeSet& s : charges::ListSets(c))
            l.chargeSets << ListEntry{s.name, s.setNo};
        l.similarTypes = Read(c, QStringLiteral("SELECT TType, TT_ID FROM TTYPES WHERE VouchType = ? AND TT_ID <> ?"),
                              {kind, editId == 0 ? INT_MIN : editId});
        for (db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT Title FROM def_layouts")); !rs.Eof(); rs.MoveNext())
            l.documentLayouts << rs.Field(0).toString();
    } else {
        l.stockPoints = Read(c, QStringLiteral("SELECT Act_Name, Act_Id FROM Accmst WHERE Act_Cat = 'A' AND Act_MG IN ('I','E') "
                                               "AND Act_Id NOT IN (5, 7, 8) ORDER BY Act_Name"));
        if (kind == QLatin1String("Receipts") || kind == QLatin1String("Payments")) {
            const QString q = QStringLiteral("SELECT Act_Name, Act_Id FROM Accmst WHERE Act_Cat = 'A' AND Act_Type = ? "
                                             "ORDER BY Act_Name");
            l.defAccounts = Read(c, q, {QStringLiteral("Cash")});
            l.bankAccounts = Read(c, q, {QStringLiteral("Bank")});
        } else if (kind != QLatin1String("Journal Voucher")) {
            l.defAccounts = Read(c, QStringLiteral("SELECT Act_Name, Act_Id FROM Accmst WHERE Act_Cat = 'A' AND Act_Id > 8 "
                                                   "AND COALESCE(Act_Type, '') <> 'Cash' ORDER BY Act_Name"));
        }
    }
    if (core)
        l.textLayouts = Read(*core, QStringLiteral("SELECT DD_Name, DD_Id FROM ddp_page WHERE Task_Type = 0 AND dd_type = 0 "
                                                   "ORDER BY DD_Name"));
    return l;
}

QList<KindNode> LoadTypesTree(db::Connection& c, const TreeOptions& o)
{
    QStringList excluded{QStringLiteral("Process")};
    if (!o.dcOn)
        excluded << QStringLiteral("Delivery Challan");
    if (!o.ordersOn)
        excluded << QStringLiteral("Orders");
    if (!o.indentsOn)
        excluded << QStringLiteral("Indents");
    QList<KindNode> out;
    for (db::Recordset rs = c.OpenRecordset(
             QStringLiteral("SELECT VouchType, Dsp_type FROM vtypes WHERE Voucher_Id >= 0 ORDER BY Voucher_Id"));
         !rs.Eof(); rs.MoveNext()) {
        const QString k = rs.Field(0).toString();
        if (!excluded.contains(k, Qt::CaseInsensitive))
            out << KindNode{k, rs.Field(1).toString(), {}};
    }
    for (db::Recordset rs = c.OpenRecordset(
             QStringLiteral("SELECT TType, TT_ID, VouchType FROM TTYPES WHERE TT_ID <> -2 AND TT_ID <> ? ORDER BY TType"),
             {o.edition == 2 ? -3 : -2});
         !rs.Eof(); rs.MoveNext()) {
        for (KindNode& n : out)
            if (n.kind.compare(rs.Field(2).toString(), Qt::CaseInsensitive) == 0)
                n.types << ListEntry{rs.Field(0).toString(), rs.Field(1).toInt()};
    }
    return out;
}

} // namespace ttypes

namespace ttypes {

QList<RegisterFormat> LoadRegisterFormats(db::Connection& c)
{
    QList<RegisterFormat> out;
    for (db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT Reg_Id, Reg_Title, vtype FROM Registers ORDER BY Reg_Id"));
         !rs.Eof(); rs.MoveNext())
        out << RegisterFormat{rs.Field(0).toInt(), rs.Field(1).toString(), rs.Field(2).toString()};
    return out;
}

void DeleteRegisterFormat(db::Connection& c, int regId)
{
    db::Transaction t(c);
    c.Execute(QStringLiteral("DELETE FROM Registers WHERE Reg_Id = ?"), {regId});
    c.Execute(QStringLiteral("DELETE FROM Reg_Columns WHERE Reg_Id = ?"), {regId});
    t.Commit();
}

} // namespace ttypes
