#include "masters/Charges.h"

#include "platform/db/Locks.h"
#include "shared/general/mdlGeneral.h"

#include <QStringList>

namespace charges {

namespace {

// Columns of a charge with its type and account names, in this order.
const char* kChargeSelect =
    "SELECT c.Chrg_Id, c.Chrg_Name, c.Chrg_Type, t.Chtp_Name, c.Chrg_Rate, c.Chrg_Style, c.Chrg_Gross, "
    "c.Act_Id, a.Act_Name, c.Chrg_Cost, c.PostDaybook, c.chrg_higher, c.Chrg_roundoff, c.Usage_Type ";

const char* kChargeFrom = "FROM Charges c LEFT JOIN CHRG_TYPES t ON t.Chtp_Id = c.Chrg_Type "
                          "LEFT JOIN Accmst a ON a.Act_Id = c.Act_Id ";

Charge ReadCharge(db::Recordset& r)
{
    Charge ch;
    ch.id = static_cast<int>(mdlGeneral::NullToNum(r.Field(0)));
    ch.name = mdlGeneral::NullToStr(r.Field(1));
    ch.type = static_cast<int>(mdlGeneral::NullToNum(r.Field(2)));
    ch.typeName = mdlGeneral::NullToStr(r.Field(3));
    ch.rate = mdlGeneral::NullToNum(r.Field(4));
    ch.style = static_cast<int>(mdlGeneral::NullToNum(r.Field(5)));
    ch.gross = static_cast<int>(mdlGeneral::NullToNum(r.Field(6)));
    ch.actId = static_cast<int>(mdlGeneral::NullToNum(r.Field(7)));
    ch.actName = mdlGeneral::NullToStr(r.Field(8));
    ch.cost = mdlGeneral::NullToNum(r.Field(9)) != 0;
    ch.postDaybook = static_cast<int>(mdlGeneral::NullToNum(r.Field(10)));
    ch.higher = static_cast<int>(mdlGeneral::NullToNum(r.Field(11)));
    ch.roundoff = mdlGeneral::NullToNum(r.Field(12)) != 0;
    ch.usageType = static_cast<int>(mdlGeneral::NullToNum(r.Field(13)));
    return ch;
}

QList<Charge> ReadCharges(db::Connection& c, const QString& sql, const QVariantList& values)
{
    QList<Charge> out;
    db::Recordset r = c.OpenRecordset(sql, values);
    for (; !r.Eof(); r.MoveNext())
        out << ReadCharge(r);
    return out;
}

int Count(db::Connection& c, const QString& sql, const QVariantList& values)
{
    db::Recordset r = c.OpenRecordset(sql, values);
    return r.Eof() ? 0 : static_cast<int>(mdlGeneral::NullToNum(r.Field(0)));
}

int NextNumber(db::Connection& c, const QString& sql)
{
    db::Recordset r = c.OpenRecordset(sql);
    return static_cast<int>((r.Eof() ? 0 : mdlGeneral::NullToNum(r.Field(0))) + 1);
}

} // namespace

QString StyleText(int style)
{
    switch (style) {
    case StylePercentage: return QStringLiteral("Percentage");
    case StyleQuantity: return QStringLiteral("Quantity");
    case StyleAmount: return QStringLiteral("Amount");
    default: return QStringLiteral("Pcs");
    }
}

QString CalcOnText(int gross) { return gross == 0 ? QStringLiteral("Net") : QStringLiteral("Gross"); }

QString RateText(double rate) { return QString::number(mdlGeneral::Round(std::fabs(rate), 2), 'f', 2); }

QList<Charge> ListCharges(db::Connection& c, int usageType)
{
    return ReadCharges(c,
                       QString::fromLatin1(kChargeSelect) +
                           QString::fromLatin1(kChargeFrom) + QStringLiteral("WHERE c.Usage_Type = ? ORDER BY c.Chrg_Name, c.Chrg_Id"),
                       {usageType});
}

QList<ChargeType> ChargeTypes(db::Connection& c, int usageType)
{
    QString sql = QStringLiteral("SELECT Chtp_Id, Chtp_Name, Chtp_Op FROM CHRG_TYPES");
    if (usageType == 1)
        sql += QStringLiteral(" WHERE Chtp_Id IN (5, 6)");
    sql += QStringLiteral(" ORDER BY Chtp_Name");
    QList<ChargeType> out;
    for (db::Recordset r = c.OpenRecordset(sql); !r.Eof(); r.MoveNext())
        out.append({static_cast<int>(mdlGeneral::NullToNum(r.Field(0))), mdlGeneral::NullToStr(r.Field(1)),
                    mdlGeneral::NullToNum(r.Field(2)) != 0});
    return out;
}

QList<Charge> AllCharges(db::Connection& c)
{
    return ReadCharges(c,
                       QString::fromLatin1(kChargeSelect) +
                           QString::fromLatin1(kChargeFrom) + QStringLiteral("ORDER BY c.Chrg_Name, c.Chrg_Id"),
                       {});
}

bool ChargeFound(db::Connection& c, int id)
{
    return Count(c, QStringLiteral("SELECT COUNT(*) FROM DOCCHDET WHERE Chrg_Id = ?"), {id}) > 0 ||
           Count(c, QStringLiteral("SELECT COUNT(*) FROM ChrgSets WHERE chrg_Id = ?"), {id}) > 0;
}

bool ChargeOnDocument(db::Connection& c, int id)
{
    return Count(c, QStringLiteral("SELECT MAX(Doc_Id) FROM DOCCHDET WHERE Chrg_Id = ?"), {id}) > 0;
}

SaveCheck CheckCharge(db::Connection& c, const Charge& ch, bool isNew)
{
    if (ch.name.trimmed().isEmpty())
        return {QStringLiteral("Charge Name must be entered"), QStringLiteral("name"), {}};
    if (ch.type == 0)
        return {QStringLiteral("Charge Type must be selected"), QStringLiteral("type"), {}};
    if (Count(c, QStringLiteral("SELECT COUNT(*) FROM Charges WHERE Chrg_Name = ? AND Chrg_Id <> ?"),
              {ch.name, isNew ? -1 : ch.id}) > 0)
        return {QStringLiteral("Charge Name Duplicate Found..."), QStringLiteral("name"), {}};
    if (ch.style == StylePercentage && ch.rate > 100) {
        if (ch.type == kTypeDiscount || ch.type == kTypeProductionDeduction)
            return {QStringLiteral("Charge Rate can't exceed 100"), QStringLiteral("rate"), {}};
        return {{}, QStringLiteral("rate"), QStringLiteral("Charge Rate exceeds 100.  Do you Continue?")};
    }
    return {};
}

int SaveCharge(db::Connection& c, const Charge& ch, bool isNew, const SaveContext& ctx)
{
    db::Transaction tr(c);
    db::LockForWrite(c, QStringLiteral("CHARGES"));
    // Checked again under the lock: another desktop may have taken the name.
    if (Count(c, QStringLiteral("SELECT COUNT(*) FROM Charges WHERE Chrg_Name = ? AND Chrg_Id <> ?"),
              {ch.name, isNew ? -1 : ch.id}) > 0)
        throw Refused(QStringLiteral("Charge Name Duplicate Found..."));
    const int higher = ch.type == kTypeSurcharge ? ch.higher : 0;
    const double rate = mdlGeneral::Round(ch.rate, 2);
    int id = ch.id;
    if (isNew) {
        id = NextNumber(c, QStringLiteral("SELECT MAX(Chrg_Id) FROM Charges"));
        if (id > kMaxChargeId)
            throw Refused(QStringLiteral("No more charges can be created: the charge numbers are used up (%1).")
                              .arg(kMaxChargeId));
        c.Execute(QStringLiteral("INSERT INTO Charges (Chrg_Id, Chrg_Name, Chrg_Type, Chrg_Rate, Chrg_Style, "
                                 "Chrg_Gross, Act_Id, Chrg_Cost, PostDaybook, chrg_higher, Chrg_roundoff, "
                                 "Usage_Type, ENT_DATE, ENT_UID) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                  {id, ch.name, ch.type, rate, ch.style, ch.gross, ch.actId, ch.cost ? -1 : 0, ch.postDaybook, higher,
                   ch.roundoff ? 1 : 0, ctx.usageType,
                   ctx.loginDate.isValid() ? QVariant(ctx.loginDate) : QVariant(), ctx.userId});
    } else {
        const int n = c.Execute(QStringLiteral("UPDATE Charges SET Chrg_Name = ?, Chrg_Type = ?, Chrg_Rate = ?, "
                                               "Chrg_Style = ?, Chrg_Gross = ?, Act_Id = ?, Chrg_Cost = ?, "
                                               "PostDaybook = ?, chrg_higher = ?, Chrg_roundoff = ? WHERE Chrg_Id = ?"),
                                {ch.name, ch.type, rate, ch.style, ch.gross, ch.actId, ch.cost ? -1 : 0,
                                 ch.postDaybook, higher, ch.roundoff ? 1 : 0, ch.id});
        if (n == 0)
            throw Refused(QStringLiteral("The charge \"%1\" was deleted by another user.").arg(ch.name));
    }
    tr.Commit();
    return id;
}

void DeleteCharge(db::Connection& c, int id)
{
    db::Transaction tr(c);
    db::LockForWrite(c, QStringLiteral("CHARGES"));
    if (ChargeFound(c, id) ||
        Count(c, QStringLiteral("SELECT COUNT(*) FROM Charges WHERE chrg_higher = ? AND Chrg_Id <> ?"), {id, id}) > 0)
        throw Refused(QStringLiteral("Data already entered for this Charge."));
    c.Execute(QStringLiteral("DELETE FROM Charges WHERE Chrg_Id = ?"), {id});
    tr.Commit();
}

// ---- Charge sets ---------------------------------------------------------

QList<ChargeSet> ListSets(db::Connection& c)
{
    QList<ChargeSet> out;
    for (db::Recordset r = c.OpenRecordset(QStringLiteral("SELECT set_no, set_name FROM ChrgSetMst ORDER BY set_name"));
         !r.Eof(); r.MoveNext())
        out.append({static_cast<int>(mdlGeneral::NullToNum(r.Field(0))), mdlGeneral::NullToStr(r.Field(1))});
    return out;
}

QList<Charge> SetMembers(db::Connection& c, int setNo)
{
    return ReadCharges(c,
                       QString::fromLatin1(kChargeSelect) +
                           QStringLiteral("FROM ChrgSets s INNER JOIN Charges c ON c.Chrg_Id = s.chrg_Id "
                                          "INNER JOIN CHRG_TYPES t ON t.Chtp_Id = c.Chrg_Type "
                                          "LEFT JOIN Accmst a ON a.Act_Id = c.Act_Id "
                                          "WHERE s.Set_No = ? ORDER BY s.Grd_Indx"),
                       {setNo});
}

bool SetInUse(db::Connection& c, int setNo)
{
    return Count(c, QStringLiteral("SELECT COUNT(*) FROM TTYPES WHERE ItmSetNo = ? OR VouSetNo = ? OR Veh_ChrgsetID = ?"),
                 {setNo, setNo, setNo}) > 0 ||
           Count(c, QStringLiteral("SELECT COUNT(*) FROM Ttype_Acnt WHERE Set_No = ?"), {setNo}) > 0 ||
           Count(c, QStringLiteral("SELECT COUNT(*) FROM Item_Grp WHERE Chrg_Set = ?"), {setNo}) > 0 ||
           Count(c, QStringLiteral("SELECT COUNT(*) FROM Groups WHERE Chrg_Set = ?"), {setNo}) > 0;
}

int SaveSet(db::Connection& c, int setNo, const QString& name, const QList<int>& chargeIds, int userId,
            const QDate& today)
{
    const QString stored = name.trimmed();
    if (stored.isEmpty())
        throw Refused(QStringLiteral("Charge set name must be entered"));
    if (chargeIds.isEmpty())
        throw Refused(QStringLiteral("No charge(s) selected for this charge Set"));
    db::Transaction tr(c);
    db::LockForWrite(c, QStringLiteral("CHRGSETMST"));
    if (Count(c, QStringLiteral("SELECT COUNT(*) FROM ChrgSetMst WHERE set_name = ? AND set_no <> ?"),
              {stored, setNo > 0 ? setNo : -1}) > 0)
        throw Refused(QStringLiteral("Charge set name already exists. Give another name"));
    if (setNo > 0) {
        c.Execute(QStringLiteral("UPDATE ChrgSetMst SET set_name = ?, Ent_Date = ?, Ent_Uid = ? WHERE set_no = ?"),
                  {stored, today, userId, setNo});
        c.Execute(QStringLiteral("DELETE FROM ChrgSets WHERE Set_No = ?"), {setNo});
    } else {
        setNo = NextNumber(c, QStringLiteral("SELECT MAX(set_no) FROM ChrgSetMst"));
        c.Execute(QStringLiteral("INSERT INTO ChrgSetMst (set_no, set_name, Ent_Date, Ent_Uid) VALUES (?,?,?,?)"),
                  {setNo, stored, today, userId});
    }
    std::vector<QVariantList> rows;
    for (int i = 0; i < chargeIds.size(); ++i)
        rows.push_back({setNo, chargeIds.at(i), i});
    c.InsertRows(QStringLiteral("ChrgSets"), {QStringLiteral("Set_No"), QStringLiteral("chrg_Id"), QStringLiteral("Grd_Indx")},
                 rows);
    tr.Commit();
    return setNo;
}

void DeleteSet(db::Connection& c, int setNo)
{
    db::Transaction tr(c);
    db::LockForWrite(c, QStringLiteral("CHRGSETMST"));
    if (SetInUse(c, setNo))
        throw Refused(QStringLiteral("This charge set already tagged to transaction type"));
    c.Execute(QStringLiteral("DELETE FROM ChrgSets WHERE Set_No = ?"), {setNo});
    c.Execute(QStringLiteral("DELETE FROM ChrgSetMst WHERE set_no = ?"), {setNo});
    tr.Commit();
}

// ---- Charge selection ----------------------------------------------------

QList<Charge> ChargesNotIn(db::Connection& c, const QList<int>& notIn)
{
    QString sql = QString::fromLatin1(kChargeSelect) +
                  QString::fromLatin1(kChargeFrom);
    QVariantList values;
    if (!notIn.isEmpty()) {
        QStringList marks;
        for (int id : notIn) {
            marks << QStringLiteral("?");
            values << id;
        }
        sql += QStringLiteral(" WHERE c.Chrg_Id NOT IN (%1)").arg(marks.join(QLatin1Char(',')));
    }
    sql += QStringLiteral(" ORDER BY c.Chrg_Name, c.Chrg_Id");
    return ReadCharges(c, sql, values);
}

PickedCharge Pick(const Charge& ch, int chosenTypeId)
{
    PickedCharge p;
    p.id = ch.id;
    p.name = ch.name;
    p.rate = ch.rate;
    p.adds = !(chosenTypeId == kTypeDiscount || chosenTypeId == kTypeProductionDeduction || chosenTypeId == kTypeRoundOff);
    p.style = ch.style;
    p.gross = ch.gross;
    p.actId = ch.actId;
    p.type = ch.type;
    p.postDaybook = ch.postDaybook;
    p.higher = ch.higher;
    p.roundoff = ch.roundoff;
    return p;
}

QString PickedCharge::GridRow(int qtyDecimals) const
{
    const QStringList f = {
        QString::number(id),
        name,
        QString::number(rate, 'f', std::max(0, qtyDecimals)),
        QString(),
        adds ? QStringLiteral("True") : QStringLiteral("False"),
        QString::number(style),
        QString::number(gross),
        actId ? QString::number(actId) : QString(),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QString::number(type),
        QString::number(postDaybook),
        QString::number(higher),
        roundoff ? QStringLiteral("1") : QStringLiteral("0"),
    };
    return f.join(QLatin1Char('\t'));
}

} // namespace charges
