#include "session/company/clsCompany.h"
#include "platform/msg/MsgBox.h"
#include "session/schema/Schema.h"
#include "session/startup/SQLServer.h"
#include "shared/general/SessionState.h"

#include <QDir>

int gUpdateMaxFromJoin = 0;

namespace {

// Columns that older databases get a first value for when they are added
// (beyond their declared default).
struct FirstValue { const char* table; const char* column; const char* value; };
const FirstValue kFirstValues[] = {
    {"Sysprm", "MRP_Cap", "M.R.P Rate"},
    {"Sysprm", "SaleRate_Cap", "Sale Rate"},
    {"Sysprm", "DP_Cap", "Dealer Price"},
    {"Sysprm", "SG_Cap", "Sales Gross Price"},
};

QStringList EnsureKind(db::Connection& conn, schema::DbKind kind)
{
    QStringList added;
    const QHash<QString, QStringList> have = schema::ColumnsOfAll(conn); // one read, not two per table
    for (const schema::Table* t : schema::TablesOf(kind)) {
        const auto it = have.constFind(schema::TableKey(*t));
        if (it == have.constEnd())
            continue;
        for (const QString& col : schema::EnsureColumns(conn, *t, *it)) {
            added << t->name + QLatin1Char('.') + col;
            for (const FirstValue& f : kFirstValues)
                if (t->name.compare(QLatin1String(f.table), Qt::CaseInsensitive) == 0
                    && col.compare(QLatin1String(f.column), Qt::CaseInsensitive) == 0)
                    conn.Execute(QStringLiteral("UPDATE %1 SET %2 = ?").arg(db::Ident(t->name, conn.dialect()), col),
                                 {QString::fromUtf8(f.value)});
        }
    }
    // Declared indexes reach older databases too (the day book's covering
    // index for balances among them).
    schema::EnsureIndexes(conn, schema::TablesOf(kind));
    schema::EnsureTransient(conn, schema::TablesOf(kind));
    return added;
}

bool ColumnIn(db::Connection* c, const QString& table, const QString& column)
{
    if (!c)
        return false;
    try {
        return c->ColumnExists(table, column);
    } catch (const db::DbError&) {
        return false;
    }
}

} // namespace

bool clsCompany::IsColumnExists_DA_VeriDB(const QString& table, const QString& column)
{
    return ColumnIn(gInfoConn.get(), table, column);
}

bool clsCompany::IsColumnExists_VJCORE_DB(const QString& table, const QString& column)
{
    return ColumnIn(gCoreConn.get(), table, column);
}

bool clsCompany::IsTableExists(const QString& table)
{
    try {
        return gCompanyConn && gCompanyConn->TableExists(table);
    } catch (const db::DbError&) {
        return false;
    }
}

QStringList clsCompany::addNewTables()
{
    QStringList made;
    const QHash<QString, QStringList> have = schema::ColumnsOfAll(*gCompanyConn);
    for (const schema::Table* t : schema::TablesOf(schema::DbKind::Company))
        if (!have.contains(schema::TableKey(*t)) && schema::EnsureTable(*gCompanyConn, *t))
            made << t->name;
    return made;
}

QStringList clsCompany::UpdateNewFields(db::Connection& conn)
{
    db::Transaction tr(conn);
    QStringList added = EnsureKind(conn, schema::DbKind::Company);
    // Sale types once kept their kind as a byte; on the server the column
    // becomes a whole number (SQLite keeps any number in any column).
    if (conn.IsPostgres() && conn.TableExists(QStringLiteral("SALE_TYPES"))) {
        const QString type = conn.Scalar(QStringLiteral(
            "SELECT data_type FROM information_schema.columns WHERE table_schema = current_schema() "
            "AND table_name = 'sale_types' AND column_name = 'sale_type'")).toString();
        if (!type.isEmpty() && type != QLatin1String("integer"))
            conn.ExecuteIgnoringErrors(QStringLiteral(
                "ALTER TABLE sale_types ALTER COLUMN sale_type TYPE integer USING NULLIF(trim(sale_type::text), '')::numeric::integer"));
    }
    tr.Commit();
    return added;
}

namespace {
// The report work tables: in the info database on SQLite, in schema vjwork
// on the server.
db::ConnectionPtr WorkConnection()
{
    if (gCompanyConn && gCompanyConn->IsPostgres()) {
        db::PgParams p = gCompanyConn->Params();
        p.searchPath = {QStringLiteral("vjwork")};
        return db::Connection::OpenPostgres(p);
    }
    return gInfoConn;
}
} // namespace

QStringList clsCompany::UpdateNewFields_WKINFODB()
{
    db::ConnectionPtr c = WorkConnection();
    if (!c)
        return {};
    db::Transaction tr(*c);
    QStringList added = EnsureKind(*c, schema::DbKind::Work);
    if (c == gInfoConn)
        added += EnsureKind(*c, schema::DbKind::Info);
    tr.Commit();
    return added;
}

QStringList clsCompany::UpdateNewFields_VJCORE_DB()
{
    if (!gCoreConn)
        return {};
    db::Transaction tr(*gCoreConn);
    const QStringList added = EnsureKind(*gCoreConn, schema::DbKind::Core);
    tr.Commit();
    return added;
}

const QList<clsCompany::CounterSource>& clsCompany::CounterSources()
{
    static const QList<CounterSource> list = {
        {"ACCMST", "Accmst", "Act_Id"},          {"APM_MASTER", "Apm_Master", "Apm_Id"},
        {"AREAS", "Areas", "Area_Id"},           {"CHARGES", "Charges", "Chrg_Id"},
        {"CHRGSETMST", "ChrgSetMst", "Set_No"},  {"DAYBOOK", "DAYBOOK", "SR_NO"},
        {"DC_DELV", "Dc_Delv", "DcDelv_Id"},     {"DC_RECD", "Dc_Recd", "DcRecd_Id"},
        {"DOC_HEADER", "Doc_Header", "DOC_ID"},  {"GROUPS", "Groups", "Grp_Id"},
        {"ITEM_GRP", "Item_Grp", "Ic_Id"},       {"ITEMS", "Items", "Item_Id"},
        {"LR", "Lr", "Lr_Id"},                   {"ORD_DELV", "Ord_Delv", "OrdDelv_Id"},
        {"ORD_HEADER", "Ord_Header", "Ord_Id"},  {"ORD_RECD", "Ord_Recd", "OrdRecd_Id"},
        {"REGISTERS", "Registers", "Reg_Id"},    {"SALESMEN", "SalesMen", "SalesMan_Id"},
        {"SHEDULE", "Shedule", "Sid"},           {"STK_POINT", "Stk_Point", "Sp_Id"},
        {"STOCK_DELV", "Stock_Delv", "Delv_Id"}, {"STOCK_RECD", "Stock_Recd", "Recd_Id"},
        {"TCBOOK", "TcBook", "Sr_No"},           {"TTYPES", "TTypes", "Tt_id"},
        {"VAN", "Van", "Van_Id"},                {"VAN_DELV", "Van_Delv", "VanDelv_Id"},
        {"VAN_HEADER", "Van_Header", "Doc_Id"},  {"VAN_RECD", "Van_Recd", "VanRecd_Id"},
        {"INDENTS", "Indents", "Indent_id"},
    };
    return list;
}

bool clsCompany::Update_DocMaxID()
{
    if (!gCompanyConn) {
        MsgBox(QStringLiteral("No company is open."), vbExclamation);
        return false;
    }
    db::Connection& c = *gCompanyConn;
    try {
        // The counters: each moves up to one past the highest id in use, in
        // one statement, and never down, so an id already handed out to
        // another desktop is never handed out again.
        {
            db::Transaction tr(c);
            for (const CounterSource& s : CounterSources()) {
                const QString maxq = QStringLiteral("(SELECT COALESCE(MAX(%1), 0) + 1 FROM %2)")
                                         .arg(QLatin1String(s.key), QLatin1String(s.table));
                c.Execute(QStringLiteral("UPDATE doc_maxid SET Max_Id = %1 WHERE Id_Name = ? AND "
                                         "COALESCE(Max_Id, 0) < %1").arg(maxq),
                          {QString::fromLatin1(s.idName)});
            }
            c.Execute(QStringLiteral("UPDATE Item_Grp SET Cost_Calculated = 0"));
            tr.Commit();
        }
        addNewTables();
        UpdateNewFields(c);
        UpdateNewFields_VJCORE_DB();
        UpdateNewFields_WKINFODB();
        {
            db::Transaction tr(c);
            if (gUpdateMaxFromJoin != 0)
                c.Execute(QStringLiteral("UPDATE Item_Grp SET Item_Usage = 1 WHERE Ic_Id IN "
                                         "(SELECT Ic_Id FROM Stock_Delv UNION SELECT Ic_Id FROM Stock_Recd)"));
            else // items with both an issue and a receipt line
                c.Execute(QStringLiteral("UPDATE Item_Grp SET Item_Usage = 1 WHERE Ic_Id IN (SELECT Ic_Id FROM Stock_Delv) "
                                         "AND Ic_Id IN (SELECT Ic_Id FROM Stock_Recd)"));
            for (const char* col : {"DiscValue1_Recd", "DiscValue2_Recd", "DiscValue3_Recd", "QtyDiscValue_Recd"})
                c.Execute(QStringLiteral("UPDATE Stock_Recd SET %1 = 0 WHERE %1 IS NULL").arg(QLatin1String(col)));
            tr.Commit();
        }
    } catch (const db::DbError& e) {
        MsgBox(QStringLiteral("Update Maximums stopped: ") + e.Description(), vbCritical);
        return false;
    }
    MsgBox(QStringLiteral("Update Maximums Completed Sucessfully."), vbInformation);
    return true;
}

void clsCompany::UpdateOlderData()
{
    if (gCompanyConn) {
        db::Connection& c = *gCompanyConn;
        db::Transaction tr(c);
        // The patch's columns are declared with their tables; adding what is
        // missing brings them.  The old tax number moves into its new column
        // only when that column is made, never over what was typed since.
        const bool hadTinNo = c.ColumnExists(QStringLiteral("Name_tran"), QStringLiteral("Act_Vat_tinno"));
        UpdateNewFields(c);
        if (!hadTinNo && c.ColumnExists(QStringLiteral("Name_tran"), QStringLiteral("Act_Vat_tin")))
            c.Execute(QStringLiteral("UPDATE Name_tran SET Act_Vat_tinno = Act_Vat_tin"));
        tr.Commit();
    }
    try {
        UpdateNewFields_WKINFODB();
        if (db::ConnectionPtr w = WorkConnection())
            if (const schema::Table* t = schema::FindTable(QStringLiteral("Stockvalues")))
                schema::EnsureTable(*w, *t);
    } catch (const db::DbError&) {
        // as before: the work table is made at its next use
    }
}

void clsCompany::ClearYearTransactions(db::Connection& c, const std::function<void(int)>& progress)
{
    auto step = [&](int v) {
        if (progress)
            progress(v);
    };
    step(0);
    db::Transaction tr(c);
    auto del = [&](std::initializer_list<const char*> tables) {
        for (const char* t : tables)
            c.Execute(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    };
    del({"DAYBOOK", "ADJUST", "Adjusted"});
    c.Execute(QStringLiteral("UPDATE ACCMST SET Act_Opbal = 0, Act_OpSign = CASE WHEN Act_MG = 'A' OR Act_MG = 'I' "
                             "THEN 'C' ELSE 'D' END"));
    del({"accbdg", "apm_values", "Dc_delv", "dc_recd", "stock_recd", "Stock_values"});
    step(5);
    del({"stock_delv", "docchdet", "Lr", "Margin", "Name_tran", "ord_delv", "Ord_header", "Ord_recd"});
    step(10);
    del({"Pvalues", "remmemo", "Sl_targets", "Tcbook", "Van_header", "Van_recd"});
    step(20);
    del({"Van_delv", "bnktran", "doc_header", "Depr", "Indents", "Sm_Incentives", "WayBills", "TMPDoc_Header"});
    tr.Commit();
    step(45);
}

void clsCompany::DeleteData(const QString& companyId, const QString& year, const QString& location,
                            const std::function<void(int)>& progress)
{
    QString loc = location;
    while (loc.endsWith(QLatin1Char('/')))
        loc.chop(1);
    const QString folder = gEdition == 2 ? QStringLiteral("WK_DB") : QStringLiteral("VJ_DB");
    db::ConnectionPtr c = db::Connection::OpenSQLite(loc + QLatin1Char('/') + folder + QLatin1Char('/') + companyId
                                                     + year + QStringLiteral(".mdb"));
    ClearYearTransactions(*c, progress);
}
