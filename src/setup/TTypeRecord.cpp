#include "setup/TTypeRecord.h"

#include "platform/db/Locks.h"
#include "platform/msg/MsgBox.h"

#include <QSet>
#include <climits>
#include <algorithm>

namespace ttypes {

namespace {

QList<Choice> Make(std::initializer_list<std::pair<const char*, int>> l)
{
    QList<Choice> out;
    for (const auto& p : l)
        out << Choice{QString::fromLatin1(p.first), p.second};
    return out;
}

int Num(const db::Recordset& rs, const char* name)
{
    const QVariant v = rs.Field(QString::fromLatin1(name));
    return v.isNull() ? 0 : qRound(v.toDouble());
}
QString Str(const db::Recordset& rs, const char* name)
{
    const QVariant v = rs.Field(QString::fromLatin1(name));
    return v.isNull() ? QString() : v.toString();
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

QString InList(const QList<int>& ids)
{
    QStringList s;
    for (int id : ids)
        s << QString::number(id);
    return s.join(QLatin1Char(','));
}

} // namespace

const QList<Choice>& SeriesChoices()
{
    static const QList<Choice> l = Make({{"Daily", 0}, {"Monthly", 2}, {"Yearly", 3}, {"Manual", 1}});
    return l;
}
const QList<Choice>& DaybookChoices()
{
    static const QList<Choice> l = Make(
        {{"Online Updation (Bill wise)", 1}, {"Daywise Consolidation Posting", 0}, {"Never Update Daybook", 2}});
    return l;
}
const QList<Choice>& RateChoices()
{
    static const QList<Choice> l = [] {
        QList<Choice> r = Make({{"Purchase Rate", 0}, {"Sale Rate", 1}, {"M.R.P", 2}, {"Dealer Price", 3},
                                {"Purchase Gross Rate", 4}, {"Sales Gross Rate", 5}});
        for (int i = 1; i <= 10; ++i)
            r << Choice{QStringLiteral("SPL.Rate%1").arg(i), 5 + i};
        return r;
    }();
    return l;
}
const QList<Choice>& ItemDescriptionChoices()
{
    static const QList<Choice> l = Make({{"Don't Display Item Description Column", 0},
                                         {"Display Item Description Column Immediate Item Selection", 1},
                                         {"Display Item Description Column when I Press Shift+F5", 2}});
    return l;
}
const QList<Choice>& ParamTypeChoices()
{
    static const QList<Choice> l = Make({{"Text", 1}, {"Date", 3}, {"Logical", 2}, {"Number", 0}});
    return l;
}
QString ParamTypeText(int code)
{
    for (const Choice& ch : ParamTypeChoices())
        if (ch.code == code)
            return ch.text;
    return {};
}
const QStringList& ParamFieldNames()
{
    static const QStringList l = {QString(), QStringLiteral("Transport Name"), QStringLiteral("Category"),
                                  QStringLiteral("Segment"), QStringLiteral("Application No"),
                                  QStringLiteral("Application Year")};
    return l;
}
int CodeOf(const QList<Choice>& list, const QString& text, int fallback)
{
    for (const Choice& ch : list)
        if (ch.text == text)
            return ch.code;
    return fallback;
}

// ------------------------------------------------------------ set-up by kind

KindSetup SetupForKind(const QString& kind, const KindOptions& o)
{
    KindSetup s;
    s.stock = doctypes::IsStockKind(kind);
    s.showVan = o.vanSalesOn;
    s.showTransport = o.transportOn;
    s.showStockPoint = o.stockPointsOn || !s.stock;
    s.showExempted = o.gstOn;
    if (o.gstOn) {
        s.taxCaptions[0] = QStringLiteral("IGST");
        s.taxCaptions[1] = QStringLiteral("GST");
    }
    if (s.stock) {
        s.showSubMode = o.subBookOn;
        s.showEstimate = o.viewModesOn;
        const QString sales = QStringLiteral(" Sales"), purchase = QStringLiteral(" Purchase");
        auto suffix = [&](const QString& x) {
            s.taxCaptions[0] += x;
            s.taxCaptions[1] += x;
        };
        const bool vatBox = o.taxType != 0;
        if (kind == QLatin1String("Purchase")) {
            s.rate = 0;
            s.pack = 1;
            suffix(purchase);
            s.showBilling = false;
            s.showServiceBill = true;
            s.showVatRate = vatBox;
        } else if (kind == QLatin1String("Sales Return")) {
            suffix(sales);
            s.showVatRate = vatBox;
        } else if (kind == QLatin1String("Sales")) {
            s.movement = 0;
            suffix(sales);
            s.showServiceBill = true;
            s.showVatRate = vatBox;
        } else if (kind == QLatin1String("Purchase Return")) {
            s.movement = 0;
            s.rate = 0;
            s.pack = 1;
            suffix(purchase);
            s.showBilling = false;
            s.showVatRate = vatBox;
        } else if (kind == QLatin1String("Orders")) {
            s.tabs[TabCharges] = false;
        }
        if (kind == QLatin1String("Transfer") || kind == QLatin1String("Delivery Challan") ||
            kind == QLatin1String("OpStock")) {
            s.showMovement = kind != QLatin1String("OpStock");
            s.showMode = false;
            s.rate = 1;
            s.showBilling = kind == QLatin1String("Delivery Challan");
            s.showPackLabel = false;
            s.showSalesType = false;
            s.showTaxType = false;
            s.tabs[TabCharges] = false;
            // The mode becomes "Credit"; its rule sets the posting back to
            // "Online Updation (Bill wise)" before the list is hidden.
            s.mode = 1;
            s.daybook = 1;
            s.showDaybook = false;
            if (kind == QLatin1String("Transfer")) {
                s.showSimilarType = false;
                s.showRate = false;
            }
        }
        return s;
    }
    // Voucher kinds.
    s.showItemDescription = false;
    s.tabs[TabCharges] = s.tabs[TabGroups] = s.tabs[TabColumns] = false;
    s.movementLabel = QStringLiteral("Accounting Mode");
    s.movementCaptions[0] = QStringLiteral("Sub");
    s.movementCaptions[1] = QStringLiteral("Main");
    s.showRateType = false;
    s.showMovement = o.subBookOn;
    s.movement = 1; // "Main"
    s.showCardModes = false;
    s.modeCaptions[1] = QStringLiteral("Bank");
    s.showDaybook = s.showRate = s.showTaxType = s.showBilling = s.showSalesType = false;
    s.showExempted = false;
    s.rateLabel = QStringLiteral("Default Account");
    s.stockPointLabel = QStringLiteral("Discount Account");
    s.showDefAccount = true;
    s.showSimilarType = s.showFindAccount = false;
    s.showTransport = false;
    if (kind == QLatin1String("Credit Note") || kind == QLatin1String("Debit Note")) {
        s.showStockPoint = false;
        s.rateLabel = kind.left(6) + QStringLiteral(" Account ");
        s.showMode = false;
    } else if (kind == QLatin1String("Journal Voucher")) {
        s.showStockPoint = false;
        s.rateLabel.clear();
        s.showDefAccount = false;
        s.showMode = false;
        s.showCashAccounts = true;
    }
    return s;
}

TTypeRecord NewRecord(const QString& kind, const KindOptions& o)
{
    const KindSetup s = SetupForKind(kind, o);
    TTypeRecord r;
    r.kind = kind;
    r.trmode = s.mode;
    r.inward = s.stock ? s.movement : -1;
    r.dbSave = s.stock ? s.daybook : 0; // a voucher starts in the "Main" book
    r.seriesType = 1;
    r.typeRate = s.rate;
    r.pack = s.pack;
    r.firstor = s.taxType;
    r.columnsShown = s.stock && s.tabs[TabColumns];
    if (r.columnsShown)
        for (const doctypes::ColumnEntry& e : doctypes::ColumnEntries(kind, o.gstOn, o.edition))
            r.columns << doctypes::ColumnSetting{e.id, false, e.caption};
    return r;
}

// ------------------------------------------------------------------ loading

LoadResult LoadTType(db::Connection& c, int ttId, const KindOptions& o)
{
    LoadResult out;
    TTypeRecord& r = out.rec;
    db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT * FROM TTYPES WHERE TT_ID = ?"), {ttId});
    if (rs.Eof()) {
        out.error = QStringLiteral("The document type no longer exists; another user may have deleted it.");
        return out;
    }
    r.ttId = ttId;
    r.kind = Str(rs, "VouchType");
    const bool stock = doctypes::IsStockKind(r.kind);
    r.name = Str(rs, "TType");
    r.shortName = Str(rs, "TType_Short");
    r.inward = Num(rs, "InWard");
    r.trmode = Num(rs, "trmode");
    r.dbSave = Num(rs, "DBSave");
    r.seriesType = Num(rs, "SeriesType");
    r.series = Str(rs, "Series");
    r.spId = Num(rs, "Sp_id");
    r.discountAccount = Num(rs, "LineWiseAccount");
    r.cashAccount = Num(rs, "Cash_naccno");
    r.defDays = rs.IsNull(QStringLiteral("Def_Days")) ? QVariant() : QVariant(Num(rs, "Def_Days"));
    r.vehChrgsetId = Num(rs, "Veh_ChrgsetID");
    r.salestype = Num(rs, "SalesType");
    r.wrtype = Str(rs, "WrType").toUpper() == QLatin1String("W") ? QStringLiteral("W") : QStringLiteral("R");
    r.pack = Num(rs, "Pack");
    r.typeRate = Num(rs, "Type_Rate");
    r.rateType = Num(rs, "Rate_Type");
    r.firstor = Num(rs, "Firstor");
    r.vatRateChange = Num(rs, "Vat_Rate_Change");
    r.serviceType = Num(rs, "Service_Type");
    r.itmsetno = Num(rs, "itmsetno");
    r.vousetno = Num(rs, "vousetno");
    r.itemChargesType = Num(rs, "Item_Charges_Type") == 0 ? 0 : 1;
    r.roundedOffType = Num(rs, "RoundedOffType");
    r.roundedOffTo = rs.Field(QStringLiteral("RoundedOffTo")).toDouble();
    r.tgroups = Str(rs, "TGroups");
    r.docfrmt = Str(rs, "docfrmt").trimmed();
    r.documentTypeId = Num(rs, "DocumentType_Id");
    r.ddId = Num(rs, "Dd_Id");
    r.form21 = Num(rs, "Form21");
    r.printer1 = Str(rs, "Printer_1");
    r.printer2 = Str(rs, "Printer_2");
    r.copies1 = Num(rs, "Bl_Copies_1");
    r.copies2 = Num(rs, "Bl_Copies_2");
    r.printMode = Num(rs, "Bl_PrintMode");
    r.printDest = Num(rs, "Bl_PrintDest");
    r.askFormat = Num(rs, "Bl_AskFormat");
    r.docTitle = Str(rs, "Doc_Title");
    for (int i = 0; i < 4; ++i)
        r.footNotes[i] = Str(rs, QStringLiteral("Foot_Note%1").arg(i + 1).toLatin1().constData());
    r.printHsn = Num(rs, "PrintHSNwise_TaxSum");
    r.srateBox = Num(rs, "Tt_SrateBox_PRate_MarginEntry");
    r.smsTmpId = Num(rs, "Tt_SMSTMPID");
    r.status = Num(rs, "Tt_Status") > 0 ? 1 : 0;

    // Option values outside their groups cannot be shown faithfully.
    QStringList bad;
    if (!InRange(r.trmode, 0, 3))
        bad << QStringLiteral("mode");
    if (!InRange(r.rateType, 0, 1))
        bad << QStringLiteral("tax calculation");
    if (!InRange(r.printDest, 0, 1))
        bad << QStringLiteral("printing destination");
    // Mode 2 (ask at each print) has no option on the screen; the screen
    // keeps it as stored.
    if (!InRange(r.printMode, 0, 2))
        bad << QStringLiteral("printing mode");
    if (stock) {
        if (!InRange(r.inward, 0, 1))
            bad << QStringLiteral("stock movement");
        if (!InRange(r.pack, 0, 1))
            bad << QStringLiteral("pack");
        if (!InRange(r.roundedOffType, 0, 2))
            bad << QStringLiteral("round off type");
        if (!InRange(r.firstor, 0, 2))
            bad << QStringLiteral("tax type");
    }
    if (!bad.isEmpty()) {
        out.error = QStringLiteral("The document type '%1' holds values this screen cannot show (%2).")
                        .arg(r.name, bad.join(QStringLiteral(", ")));
        return out;
    }

    for (db::Recordset p = c.OpenRecordset(
             QStringLiteral("SELECT Pid, Pname, Type, Print_opt, def_value, param_Value FROM Ttype_Prm "
                            "WHERE Tt_id = ? ORDER BY Pid"),
             {ttId});
         !p.Eof(); p.MoveNext()) {
        Parameter q;
        q.pid = Num(p, "Pid");
        q.name = Str(p, "Pname");
        q.type = Num(p, "Type");
        q.printOpt = Num(p, "Print_opt");
        q.defValue = Str(p, "def_value");
        q.field = Num(p, "param_Value");
        r.params << q;
    }

    r.columnsShown = stock && SetupForKind(r.kind, o).tabs[TabColumns];
    if (r.columnsShown) {
        const doctypes::ColumnSettings stored = doctypes::ReadColumnSettings(c, ttId, true);
        for (const doctypes::ColumnEntry& e : doctypes::ColumnEntries(r.kind, o.gstOn, o.edition)) {
            const doctypes::ColumnSetting* s = stored.Find(e.id);
            r.columns << doctypes::ColumnSetting{e.id, s && s->shown, s ? s->caption : e.caption};
        }
    }

    db::Recordset use = c.OpenRecordset(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM Doc_Header WHERE Tt_Id = ?) AS docs, "
                       "(SELECT COUNT(*) FROM DOCCHDET d INNER JOIN Doc_Header h ON h.Doc_Id = d.Doc_Id "
                       "WHERE h.Tt_Id = ? AND d.Ln_No > 0) AS lines"),
        {ttId, ttId});
    out.inUse = use.Field(0).toLongLong() > 0;
    out.lineChargesUsed = use.Field(1).toLongLong() > 0;
    return out;
}

// ------------------------------------------------------------------ checks

CheckResult CheckTType(db::Connection& c, const TTypeRecord& r, bool isNew)
{
    CheckResult x;
    auto fail = [&](const QString& m, int style, int tab, const QString& focus) {
        x.message = m;
        x.style = style;
        x.tab = tab;
        x.focus = focus;
        return x;
    };
    const QString name = r.name.trimmed(), shortName = r.shortName.trimmed();
    if (name.isEmpty())
        return fail(QStringLiteral("Transaction Name Must Be Filled"), vbInformation, TabGeneral, QStringLiteral("name"));
    if (shortName.isEmpty())
        return fail(QStringLiteral("Transaction Short Name Must Be Filled"), vbInformation, TabGeneral,
                    QStringLiteral("short"));
    if (r.seriesType == 1 && r.series.trimmed().isEmpty())
        return fail(QStringLiteral("Voucher Series Text should not be empty in Manual Sereies"), vbInformation,
                    TabGeneral, QStringLiteral("series"));
    const int self = isNew ? INT_MIN : r.ttId;
    db::Recordset rs = c.OpenRecordset(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM TTYPES WHERE TType = ? AND TT_ID <> ?), "
                       "(SELECT COUNT(*) FROM TTYPES WHERE TType_Short = ? AND TT_ID <> ?)"),
        {name, self, shortName, self});
    if (rs.Field(0).toLongLong() > 0)
        return fail(isNew ? QStringLiteral("'%1' Transaction Name Already Exists").arg(r.name)
                          : QStringLiteral("Entered Transaction Name '%1'  Already Exists").arg(r.name),
                    vbCritical, TabGeneral, QStringLiteral("name"));
    if (rs.Field(1).toLongLong() > 0)
        return fail(isNew ? QStringLiteral("'%1' Short Name Already Exists").arg(r.shortName)
                          : QStringLiteral("Entered Short Name '%1' Already Exists").arg(r.shortName),
                    vbCritical, TabGeneral, QStringLiteral("short"));
    for (int i = 0; i < r.params.size(); ++i)
        for (int j = i + 1; j < r.params.size(); ++j)
            if (r.params[i].name.trimmed() == r.params[j].name.trimmed())
                return fail(QStringLiteral("Duplecate Parameters found ... Check your Parameters"), vbInformation,
                            TabParameters, QStringLiteral("param:%1").arg(j));
    return x;
}

// ------------------------------------------------------------------- saving

void SaveTType(db::Connection& c, TTypeRecord& r, bool isNew, const SaveContext& ctx)
{
    const bool stock = doctypes::IsStockKind(r.kind);
    if (isNew && r.ttId == 0)
        throw db::DbError(QStringLiteral("No id was reserved for the new document type."));
    db::Transaction t(c);
    db::LockForWrite(c, QStringLiteral("TTYPES"));
    const QString name = r.name.trimmed(), shortName = r.shortName.trimmed();
    // Another desktop may have taken a name since the checks ran.
    db::Recordset dup = c.OpenRecordset(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM TTYPES WHERE TType = ? AND TT_ID <> ?), "
                       "(SELECT COUNT(*) FROM TTYPES WHERE TType_Short = ? AND TT_ID <> ?)"),
        {name, r.ttId, shortName, r.ttId});
    if (dup.Field(0).toLongLong() > 0)
        throw Refused(QStringLiteral("'%1' Transaction Name Already Exists").arg(r.name), QStringLiteral("name"));
    if (dup.Field(1).toLongLong() > 0)
        throw Refused(QStringLiteral("'%1' Short Name Already Exists").arg(r.shortName), QStringLiteral("short"));

    if (isNew)
        c.Execute(QStringLiteral("INSERT INTO TTYPES (TT_ID, VouchType) VALUES (?, ?)"), {r.ttId, r.kind});
    else if (c.Scalar(QStringLiteral("SELECT COUNT(*) FROM TTYPES WHERE TT_ID = ?"), {r.ttId}).toLongLong() == 0)
        throw Refused(QStringLiteral("The document type no longer exists; another user may have deleted it."));

    QStringList cols;
    QVariantList vals;
    auto set = [&](const char* col, const QVariant& v) {
        cols << QString::fromLatin1(col) + QStringLiteral(" = ?");
        vals << v;
    };
    set("TType", name);
    set("TType_Short", shortName);
    set("InWard", stock ? r.inward : -1);
    set("trmode", r.trmode);
    set("DBSave", r.dbSave);
    set("SeriesType", r.seriesType);
    set("Series", r.series);
    set("Rate_Type", r.rateType);
    set("Vat_Rate_Change", r.vatRateChange);
    set("Item_Charges_Type", r.itemChargesType);
    if (r.defDays.isValid())
        set("Def_Days", r.defDays.toInt());
    set("docfrmt", r.docfrmt);
    set("DocumentType_Id", r.documentTypeId);
    set("Dd_Id", r.ddId);
    set("Form21", r.form21);
    set("Printer_1", r.printer1);
    set("Printer_2", r.printer2);
    set("Bl_Copies_1", r.copies1);
    set("Bl_Copies_2", r.copies2);
    set("Bl_PrintMode", r.printMode);
    set("Bl_PrintDest", r.printDest);
    set("Bl_AskFormat", r.askFormat);
    set("Doc_Title", r.docTitle);
    for (int i = 0; i < 4; ++i) {
        cols << QStringLiteral("Foot_Note%1 = ?").arg(i + 1);
        vals << r.footNotes[i];
    }
    set("PrintHSNwise_TaxSum", r.printHsn);
    set("Tt_SrateBox_PRate_MarginEntry", r.srateBox);
    set("Tt_SMSTMPID", r.smsTmpId);
    if (r.vehChrgsetId.isValid())
        set("Veh_ChrgsetID", r.vehChrgsetId.toInt());
    set("Tt_Status", r.status);
    set("Ent_Uid", ctx.userId);
    set("Ent_Date", ctx.today);
    if (stock) {
        if (r.spId.isValid()) {
            set("Sp_id", r.spId.toInt());
            set("LineWiseAccount", r.spId.toInt());
        }
        set("SalesType", r.salestype);
        set("WrType", r.wrtype);
        set("Pack", r.pack);
        set("Type_Rate", r.typeRate);
        set("Firstor", r.firstor);
        set("Service_Type", r.serviceType);
        set("itmsetno", r.itmsetno);
        set("vousetno", r.vousetno);
        set("RoundedOffType", r.roundedOffType);
        set("RoundedOffTo", r.roundedOffTo);
        set("TGroups", r.tgroups);
    } else {
        if (r.discountAccount.isValid())
            set("LineWiseAccount", r.discountAccount.toInt());
        if (r.cashAccount.isValid())
            set("Cash_naccno", r.cashAccount.toInt());
        set("SalesType", r.salestype);
    }
    vals << r.ttId;
    c.Execute(QStringLiteral("UPDATE TTYPES SET ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" WHERE TT_ID = ?"),
              vals);

    // Parameters keep their ids: documents hold their values under them.  A
    // new parameter takes an id above every id the type or its documents use.
    int next = 1 + c.Scalar(QStringLiteral("SELECT MAX(m) FROM (SELECT MAX(Pid) AS m FROM Ttype_Prm WHERE Tt_id = ? "
                                           "UNION ALL SELECT MAX(v.PM_ID) FROM PVALUES v INNER JOIN Doc_Header h "
                                           "ON h.Doc_Id = v.Doc_id WHERE h.Tt_Id = ?) x"),
                            {r.ttId, r.ttId})
                       .toInt();
    for (const Parameter& p : r.params)
        next = std::max(next, p.pid + 1);
    std::vector<QVariantList> prm;
    for (Parameter& p : r.params) {
        if (p.pid <= 0)
            p.pid = next++;
        prm.push_back({r.ttId, p.pid, p.name, p.type, p.printOpt, p.defValue, p.field});
    }
    c.Execute(QStringLiteral("DELETE FROM Ttype_Prm WHERE Tt_id = ?"), {r.ttId});
    if (!prm.empty())
        c.InsertRows(QStringLiteral("Ttype_Prm"),
                     {QStringLiteral("Tt_id"), QStringLiteral("Pid"), QStringLiteral("Pname"), QStringLiteral("Type"),
                      QStringLiteral("Print_opt"), QStringLiteral("def_value"), QStringLiteral("param_Value")},
                     prm);

    if (stock && isNew) {
        c.Execute(QStringLiteral("DELETE FROM Ttype_Acnt WHERE TT_ID = ?"), {r.ttId});
        if (r.allItemsAccount > 0)
            c.Execute(QStringLiteral("INSERT INTO Ttype_Acnt (Ic_Id, TT_ID, Act_ID) SELECT IC_ID, ?, ? FROM Item_Grp"),
                      {r.ttId, r.allItemsAccount});
        else if (r.copyFrom != 0)
            c.Execute(QStringLiteral("INSERT INTO Ttype_Acnt (Ic_Id, TT_ID, Act_ID, Set_No, Ent_Date, Ent_Uid) "
                                     "SELECT Ic_Id, ?, Act_ID, Set_No, Ent_Date, Ent_Uid FROM Ttype_Acnt WHERE TT_ID = ?"),
                      {r.ttId, r.copyFrom});
    }

    if (stock && r.columnsShown && !r.columns.isEmpty()) {
        // Only the offered switches are rewritten: the GST columns of a type
        // saved while GST is off, and captions of other ids, stay.
        QList<int> ids;
        std::vector<QVariantList> sw, cap;
        for (const doctypes::ColumnSetting& s : r.columns) {
            ids << s.id;
            sw.push_back({r.ttId, s.id, s.shown ? -1 : 0});
            const QString caption = s.caption.isEmpty() ? doctypes::DefaultColumn(s.id, r.kind).caption : s.caption;
            cap.push_back({r.ttId, s.id, caption});
        }
        c.Execute(QStringLiteral("DELETE FROM Ttype_POptions WHERE Tt_Id = ? AND Control_Id IN (%1)").arg(InList(ids)),
                  {r.ttId});
        c.Execute(QStringLiteral("DELETE FROM Col_Captions WHERE tt_id = ? AND col_id IN (%1)").arg(InList(ids)),
                  {r.ttId});
        c.InsertRows(QStringLiteral("Ttype_POptions"),
                     {QStringLiteral("Tt_Id"), QStringLiteral("Control_Id"), QStringLiteral("Control_Value")}, sw);
        c.InsertRows(QStringLiteral("Col_Captions"), {QStringLiteral("tt_id"), QStringLiteral("col_id"), QStringLiteral("col_cap")},
                     cap);
    }
    t.Commit();
}

// ------------------------------------------------------------------ deleting

QString DeleteRefusalBeforeLock(int ttId)
{
    return ttId < 1 ? QStringLiteral("Default Transaction Types can't be Deleted.") : QString();
}

QString DeleteTType(db::Connection& c, int ttId, const QString& name)
{
    if (!DeleteRefusalBeforeLock(ttId).isEmpty())
        return DeleteRefusalBeforeLock(ttId);
    db::Transaction t(c);
    // No document or schedule of the type may be written until the type is
    // gone (on SQLite the open write transaction already holds the file).
    if (c.IsPostgres())
        c.Execute(QStringLiteral("LOCK TABLE Doc_Header, SHEDULE IN SHARE MODE"));
    db::Recordset rs = c.OpenRecordset(QStringLiteral("SELECT (SELECT COUNT(*) FROM SHEDULE WHERE Tid = ?), "
                                                      "(SELECT COUNT(*) FROM Doc_Header WHERE Tt_Id = ?)"),
                                       {ttId, ttId});
    if (rs.Field(0).toLongLong() > 0)
        return QStringLiteral("'%1' Transaction was found Schedule Trasactions.  You can't Delete this Transaction")
            .arg(name);
    const qint64 docs = rs.Field(1).toLongLong();
    if (docs > 0)
        return QStringLiteral("'%1' Transaction has %2 Document(s).  You can't Delete this Transaction").arg(name).arg(docs);
    static const char* const kTables[][2] = {{"Ttype_Items", "TT_Id"},   {"Ttype_Acnt", "TT_ID"},
                                             {"Ttype_Prm", "Tt_id"},     {"Ttype_POptions", "Tt_Id"},
                                             {"Col_Captions", "tt_id"},  {"POS_Options", "Tt_Id"},
                                             {"TTYPES", "TT_ID"}};
    for (const auto& tb : kTables)
        c.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(tb[0]), QLatin1String(tb[1])), {ttId});
    t.Commit();
    return {};
}

} // namespace ttypes
