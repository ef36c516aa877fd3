#include "masters/AccountSave.h"

#include "acntsql/clsSQLACNT.h"
#include "masters/AccountDelete.h"
#include "masters/AccountKinds.h"
#include "session/login/UserTasks.h"
#include "shared/general/mdlGeneral.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace masters {

namespace {

// A check that failed inside the transaction (another desktop took the name
// or code in the meantime).
struct Refused {
    QString message;
    SaveResult::Focus focus;
};

SaveResult Stopped(SaveResult out, const QString& message, SaveResult::Focus focus)
{
    out.saved = false;
    out.message = message;
    out.focus = focus;
    return out;
}

QString Noun(bool account) { return account ? QStringLiteral(" Account ") : QStringLiteral(" Group "); }

bool Taken(db::Connection& conn, const char* column, const QString& value, bool editing, int accNo)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM Accmst WHERE %1 = ?").arg(QLatin1String(column));
    QVariantList v{value};
    if (editing) {
        sql += QStringLiteral(" AND Act_Id <> ?");
        v << accNo;
    }
    return conn.Scalar(sql, v).toInt() > 0;
}

// The name and code checks, in their order.
void CheckUnique(db::Connection& conn, const AccountForm& f, const QString& code)
{
    if (Taken(conn, "Act_Name", f.rec.name, f.editing, f.accNo))
        throw Refused{Noun(f.account) + QStringLiteral(" Name already exists with this name "), SaveResult::Name};
    if (Taken(conn, "Act_Code", code, f.editing, f.accNo))
        throw Refused{Noun(f.account) + QStringLiteral(" Code already exists with this Code "), SaveResult::Code};
}

using Str = QString AccountAddress::*;
struct TextCol {
    const char* col;
    Str member;
};
const TextCol kAddressText[] = {
    {"Person", &AccountAddress::Person},
    {"Add_Line1", &AccountAddress::Add_Line1},
    {"Add_Line2", &AccountAddress::Add_Line2},
    {"Act_Town", &AccountAddress::Act_Town},
    {"Act_District", &AccountAddress::Act_District},
    {"Act_state", &AccountAddress::Act_state},
    {"Act_PinNo", &AccountAddress::Act_PinNo},
    {"Act_Ph1", &AccountAddress::Act_Ph1},
    {"Act_Ph2", &AccountAddress::Act_Ph2},
    {"Act_STD", &AccountAddress::Act_STD},
    {"Act_Cell", &AccountAddress::Act_Cell},
    {"Act_email", &AccountAddress::Act_email},
    {"Act_cstno", &AccountAddress::Act_cstno},
    {"Act_sstno", &AccountAddress::Act_sstno},
    {"Act_Transport", &AccountAddress::Act_Transport},
    {"Act_VAT_TINNO", &AccountAddress::Act_VAT_TINNO},
    {"Act_Photo", &AccountAddress::Act_Photo},
    {"ship_Person", &AccountAddress::ship_Person},
    {"ship_Add_Line1", &AccountAddress::ship_Add_Line1},
    {"ship_Add_Line2", &AccountAddress::ship_Add_Line2},
    {"ship_Act_Town", &AccountAddress::ship_Act_Town},
    {"ship_Act_District", &AccountAddress::ship_Act_District},
    {"ship_Act_state", &AccountAddress::ship_Act_state},
    {"ship_Act_PinNo", &AccountAddress::ship_Act_PinNo},
    {"ship_Act_Ph1", &AccountAddress::ship_Act_Ph1},
    {"ship_Act_Ph2", &AccountAddress::ship_Act_Ph2},
    {"ship_Act_STD", &AccountAddress::ship_Act_STD},
    {"ship_Act_Cell", &AccountAddress::ship_Act_Cell},
    {"ship_Act_Email", &AccountAddress::ship_Act_Email},
    {"d20b", &AccountAddress::d20b},
    {"AADHARNO", &AccountAddress::AADHARNO},
    {"GSTIN", &AccountAddress::GSTIN},
    {"Ship_Act_GSTIN", &AccountAddress::Ship_Act_GSTIN},
    {"Ship_Act_AadharNo", &AccountAddress::Ship_Act_AadharNo},
    {"Ship_Act_PANNO", &AccountAddress::Ship_Act_PANNO},
};

} // namespace

QString PhotoFileName(int accNo, const QString& pickedFile)
{
    return QString::number(accNo) + QFileInfo(pickedFile).fileName().right(4);
}

AccountLoadResult LoadAccount(db::Connection& conn, int accNo, int branch, const QString& modes,
                              const QDate& fyStart)
{
    AccountLoadResult r;
    db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT * FROM Accmst WHERE Act_Id = ?"), {accNo});
    if (rs.Eof())
        return r;
    r.found = true;
    AccountForm& f = r.form;
    f.editing = true;
    f.accNo = accNo;
    f.account = rs.GetString(QStringLiteral("Act_Cat")).trimmed().toUpper() != QLatin1String("G");
    AccountRecord& a = f.rec;
    a.id = accNo;
    a.name = rs.GetString(QStringLiteral("Act_Name"));
    while (a.name.endsWith(QLatin1Char(' ')))
        a.name.chop(1);
    a.type = rs.GetString(QStringLiteral("Act_Type"));
    a.code = rs.GetString(QStringLiteral("Act_Code"));
    a.mainGroup = rs.GetString(QStringLiteral("Act_MG"));
    a.higher = rs.GetInt(QStringLiteral("Rec_higher"));
    a.cat = f.account ? QStringLiteral("A") : QStringLiteral("G");
    a.tradeType = rs.GetString(QStringLiteral("Act_TT"));
    a.controlAcc = rs.GetInt(QStringLiteral("Act_CA"));
    a.opSplit = rs.GetInt(QStringLiteral("Act_OpSplit")) != 0;
    a.subType = rs.GetInt(QStringLiteral("Act_ST"));
    a.billMode = rs.GetInt(QStringLiteral("Act_billMode"));
    a.chqAmt = rs.GetDouble(QStringLiteral("ChqAmt"));
    a.ctPer = rs.GetDouble(QStringLiteral("CTPer"));
    a.salesmanId = rs.GetInt(QStringLiteral("SM_ID"));
    f.oldName = a.name;
    f.parentId = a.higher;
    f.billWise = a.opSplit;
    r.level = rs.GetInt(QStringLiteral("Rec_level"));
    r.recHigher = a.higher;
    r.opBal = rs.GetDouble(QStringLiteral("Act_Opbal"));
    r.parentName = conn.Scalar(QStringLiteral("SELECT Act_Name FROM Accmst WHERE Act_Id = ?"), {a.higher}).toString();

    db::Recordset ad = conn.OpenRecordset(QStringLiteral("SELECT * FROM AccAdr WHERE Act_id = ?"), {accNo});
    if (!ad.Eof()) {
        AccountAddress& x = f.address;
        for (const TextCol& t : kAddressText)
            x.*(t.member) = ad.GetString(QLatin1String(t.col));
        x.Act_credit = ad.GetDouble(QStringLiteral("Act_credit"));
        x.Act_CrDays = ad.GetInt(QStringLiteral("Act_CrDays"));
        x.area_id = ad.GetInt(QStringLiteral("area_id"));
        x.Act_Mode = ad.GetInt(QStringLiteral("Act_Mode"));
        x.Act_RATE = ad.GetInt(QStringLiteral("Act_RATE"));
        x.GstTaxType = ad.GetInt(QStringLiteral("GstTaxType"));
        x.Act_DuesControlDays = ad.GetInt(QStringLiteral("Act_DuesControlDays"));
        f.photoFile = x.Act_Photo;
    }
    db::Recordset tx = conn.OpenRecordset(QStringLiteral("SELECT * FROM Tax_Rates WHERE Act_id = ?"), {accNo});
    if (!tx.Eof()) {
        f.cst = tx.GetDouble(QStringLiteral("Cst"));
        f.sst = tx.GetDouble(QStringLiteral("sst"));
        f.commodity = tx.GetString(QStringLiteral("act_commadity"));
        f.addTax = tx.GetDouble(QStringLiteral("Add_TaxRate"));
        f.surCharge = tx.GetDouble(QStringLiteral("Sur_Charge"));
    }
    for (db::Recordset b = conn.OpenRecordset(QStringLiteral("SELECT Mon_index, BdgAmt FROM accbdg WHERE Act_id = ?"),
                                              {accNo});
         !b.Eof(); b.MoveNext()) {
        const int m = b.GetInt(QStringLiteral("Mon_index"));
        if (m >= 1 && m <= 12)
            f.budget[size_t(m - 1)] = b.GetDouble(QStringLiteral("BdgAmt"));
    }

    const clsSQLACNT q;
    const acntsql::PostingFilter filter{modes, branch};
    if (f.billWise) {
        const acntsql::Statement s = q.GetACNT002(accNo, a.controlAcc > 0 ? QStringLiteral("Tcbook") : QStringLiteral("Daybook"),
                                                  filter, fyStart, false);
        for (db::Recordset o = conn.OpenRecordset(s.text, s.values); !o.Eof(); o.MoveNext()) {
            OpeningLine l;
            l.series = o.GetString(QStringLiteral("TSeries")).trimmed();
            l.tno = o.GetInt(QStringLiteral("Tno"));
            l.extn = o.GetString(QStringLiteral("TExtn"));
            l.date = o.Field(QStringLiteral("TRdate")).toDate();
            l.amount = o.GetDouble(QStringLiteral("Amount"));
            l.sign = o.GetString(QStringLiteral("Type")) + QLatin1Char('r');
            f.rows << l;
        }
    } else {
        const acntsql::Statement s = q.GetACNT012(a.controlAcc, accNo, filter, fyStart);
        db::Recordset o = conn.OpenRecordset(s.text, s.values);
        if (!o.Eof()) {
            f.amount = o.GetDouble(QStringLiteral("Amount"));
            f.sign = o.GetString(QStringLiteral("Type")) + QLatin1Char('r');
        }
    }
    return r;
}

SaveResult SaveAccount(db::Connection& conn, const SaveRequest& req, const CoaContext& ctx)
{
    SaveResult out;
    AccountForm f = req.form;
    const QString code = f.rec.code.trimmed();
    try {
        if (!UserTasks::HasRight(kAccountsTask, f.editing ? UserTasks::Edit : UserTasks::New))
            throw Refused{QStringLiteral("You have no right to ") +
                              (f.editing ? QStringLiteral("change") : QStringLiteral("create")) +
                              QStringLiteral(" accounts."),
                          SaveResult::None};
        if (code.isEmpty())
            throw Refused{QStringLiteral("Account Code Must be entered"), SaveResult::Code};
        CheckUnique(conn, f, code);

        // A top-level group changes its name and code only.
        if (f.editing && !f.account
            && conn.Scalar(QStringLiteral("SELECT Rec_level FROM Accmst WHERE Act_Id = ?"), {f.accNo}).toInt() == 0) {
            db::Transaction t(conn);
            CheckUnique(conn, f, code);
            conn.Execute(QStringLiteral("UPDATE Accmst SET Act_Name = ?, Act_Code = ? WHERE Act_Id = ?"),
                         {f.rec.name, code, f.accNo});
            t.Commit();
            out.saved = out.topLevelRename = true;
            out.accNo = f.accNo;
            return out;
        }

        if (!req.rowsCheck.ok) {
            out.row = req.rowsCheck.row;
            throw Refused{req.rowsCheck.message, SaveResult::Rows};
        }

        // The parent group: none found means group 1.
        out.parentId = 1;
        out.mainGroup = QStringLiteral("A");
        out.level = 1;
        if (f.parentId > 0) {
            db::Recordset p = conn.OpenRecordset(
                QStringLiteral("SELECT Act_Id, Act_MG, Rec_level FROM Accmst WHERE Act_Id = ?"), {f.parentId});
            if (!p.Eof()) {
                out.parentId = p.GetInt(QStringLiteral("Act_Id"));
                out.mainGroup = p.GetString(QStringLiteral("Act_MG"));
                out.level = p.GetInt(QStringLiteral("Rec_level")) + 1;
            }
        }
        if (out.level > 8)
            throw Refused{QStringLiteral("Max Level Reached. You can't create more Accounts to this Group"),
                          SaveResult::Group};
        if (f.editing) {
            const int before =
                conn.Scalar(QStringLiteral("SELECT Rec_higher FROM Accmst WHERE Act_Id = ?"), {f.accNo}).toInt();
            out.groupChanged = f.parentId > 0 && before > 0 && before != out.parentId;
        }
    } catch (const Refused& r) {
        return Stopped(out, r.message, r.focus);
    } catch (const db::DbError& e) {
        return Stopped(out, e.Description(), SaveResult::Failure);
    }

    Cls_COA coa(ctx);
    const bool sub = f.rec.controlAcc > 0;
    QList<OpeningLine> lines;
    if (f.account) {
        if (f.billWise)
            lines = f.rows;
        else {
            OpeningLine one;
            one.date = ctx.fyStart.addDays(-1);
            one.series = QStringLiteral("OpBal");
            one.tno = 1;
            one.amount = f.amount;
            one.sign = f.sign;
            lines << one;
        }
    }
    QString photoTarget;
    try {
        // Ids first: no transaction may be open while they are taken.
        if (!f.editing) {
            bool ok = false;
            f.accNo = mdlGeneral::NextDocMaxIds(QStringLiteral("accmst"), QStringLiteral("1")).toInt(&ok);
            if (!ok || f.accNo <= 0)
                throw db::DbError(QStringLiteral("No account id could be reserved."));
        }
        Cls_COA::OpeningIds ids;
        if (f.account)
            ids = coa.ReserveOpeningIds(conn, int(lines.size()), req.branch, req.sMode, sub);

        AccountRecord rec = f.rec;
        rec.id = f.accNo;
        rec.code = code;
        rec.higher = out.parentId;
        rec.mainGroup = out.mainGroup;
        rec.cat = f.account ? QStringLiteral("A") : QStringLiteral("G");
        rec.opSplit = f.billWise;

        out.photoFile = f.photoFile;
        if (!req.photoSource.isEmpty()) {
            photoTarget = PhotoFileName(f.accNo, req.photoSource);
            out.photoFile = QDir::toNativeSeparators(req.photoFolder + QLatin1Char('/') + photoTarget);
        }

        db::Transaction t(conn);
        CheckUnique(conn, f, code);
        coa.Add_Accmst(conn, rec, f.editing ? -1 : 0);
        if (!f.oldName.isEmpty() && f.oldName != f.rec.name)
            for (const char* table : {"NrMast", "depr"})
                conn.Execute(QStringLiteral("UPDATE %1 SET Act_name = ? WHERE Act_name = ?").arg(QLatin1String(table)),
                             {f.rec.name, f.oldName});
        if (f.account)
            coa.UpdateOpeningBalance(conn, f.accNo, lines, req.branch, req.sMode, sub, ids);
        if (f.account && HasAddressRow(rec.type)) {
            AccountAddress adr = f.address;
            adr.Act_Photo = out.photoFile;
            coa.Add_AccAdr(conn, f.accNo, adr);
        } else if (IsTradingKind(rec.type)) {
            coa.Add_TaxRates(conn, f.accNo, f.cst, f.sst, f.commodity, f.addTax, f.surCharge);
            coa.Add_AccBdg(conn, f.accNo, f.budget);
        }
        t.Commit();
    } catch (const Refused& r) {
        return Stopped(out, r.message, r.focus);
    } catch (const db::DbError& e) {
        return Stopped(out, e.Description(), SaveResult::Failure);
    }
    out.saved = true;
    out.accNo = f.accNo;

    // The picture goes in once the rows are in.
    if (!photoTarget.isEmpty()) {
        QDir().mkpath(req.photoFolder);
        const QString target = req.photoFolder + QLatin1Char('/') + photoTarget;
        QFile::remove(target);
        if (!QFile::copy(req.photoSource, target))
            out.message = QStringLiteral("The account is saved, but its photo could not be copied to ") +
                QDir::toNativeSeparators(target);
    }
    return out;
}

} // namespace masters
