#pragma once
#include "platform/msg/MsgBox.h"
#include "session/gst/GstBlock.h"
#include "session/gst/GstSeeding.h"
#include "session/schema/Schema.h"
#include "session/startup/Installation.h"
#include "shared/general/SessionState.h"
#include "support/TestSupport.h"
#include "support/TemplateDb.h"

#include <QDate>
#include <QRegularExpression>

namespace gsttest {

using testsupport::Engine;
using testsupport::TestDb;

// A fresh core database and company year on one engine, GST switched on in
// the company's options from 1/Jul/2017, and n items.
class GstTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        core = std::make_unique<TestDb>(GetParam(), "core");
        company = std::make_unique<TestDb>(GetParam(), "company");
        testsupport::CreateFromTemplate(*core, schema::DbKind::Core);
        // The counts below are of the seeding's own layout rows: start from
        // none (the template's window pages share no id with them).
        for (const char* t : {"ddp_page", "DDP_Obj", "ddp_Cols"})
            core->conn->Execute(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        testsupport::CreateFromTemplate(*company, schema::DbKind::Company);
        gCoreConn = core->conn;
        gCompanyConn = company->conn;
        gCompanyId = QStringLiteral("001");
        gFinYear = QStringLiteral("2017");
        gFyDataLocation = company->dir.path();
        Core().Execute("UPDATE Sysprm SET GSTApplyDate = ?", {QDate(2017, 7, 1)});
        Co().Execute("UPDATE Sysprm SET GST = 1");
    }
    void TearDown() override
    {
        gst::SetFaultHook({});
        gst::ResetGSTState();
        gCoreConn.reset();
        gCompanyConn.reset();
        company.reset();
        core.reset();
    }

    db::Connection& Core() { return *core->conn; }
    db::Connection& Co() { return *company->conn; }
    int Count(db::Connection& c, const QString& sql, const QVariantList& p = {})
    {
        return c.Scalar(sql, p).toInt();
    }

    void AddItems(int n, int firstId = 1)
    {
        std::vector<QVariantList> rows;
        for (int i = 0; i < n; ++i)
            rows.push_back({firstId + i, firstId + i, 1});
        Co().InsertRows("Item_Grp", {"IC_ID", "ITEM_ID", "GRP_ID"}, rows);
    }

    // Row counts of everything the seeding writes, for before/after checks.
    QMap<QString, int> Snapshot()
    {
        QMap<QString, int> m;
        m["sale types"] = Count(Co(), "SELECT COUNT(*) FROM SALE_TYPES WHERE Sale_Type >= 215");
        m["ledgers"] = Count(Co(), "SELECT COUNT(*) FROM Accmst WHERE Act_ST >= 215");
        m["accounts"] = Count(Co(), "SELECT COUNT(*) FROM Accmst");
        m["ACCMST counter"] = Count(Co(), "SELECT Max_Id FROM doc_maxid WHERE Id_Name = 'ACCMST'");
        m["types"] = Count(Co(), "SELECT COUNT(*) FROM TTYPES WHERE TT_ID BETWEEN 500 AND 511");
        m["grid"] = Count(Co(), "SELECT COUNT(*) FROM Ttype_POptions WHERE Tt_Id BETWEEN 500 AND 511");
        m["postings"] = Count(Co(), "SELECT COUNT(*) FROM Ttype_Acnt WHERE TT_ID BETWEEN 500 AND 511");
        m["sections"] = Count(Co(), "SELECT COUNT(*) FROM GSTR_TranTypes");
        m["fixed fields"] = Count(Co(), "SELECT COUNT(*) FROM Reg_Fixed");
        m["objects"] = Count(Core(), "SELECT COUNT(*) FROM DDP_Obj");
        m["pages"] = Count(Core(), "SELECT COUNT(*) FROM ddp_page");
        m["columns"] = Count(Core(), "SELECT COUNT(*) FROM ddp_Cols");
        return m;
    }

    std::unique_ptr<TestDb> core, company;
};

// Compares a stored row with the values of an INSERT statement as written
// in the layout definitions ("VALUES (618, 0, 1, 'Item CGST Amt', ...)"):
// NULL, numbers by value, texts as they stand.  Returns the differences.
inline QStringList DiffRow(db::Connection& c, const QString& select, const QStringList& columns,
                           const QString& valuesText)
{
    QString body = valuesText.trimmed();
    body = body.mid(body.indexOf('(') + 1);
    body.chop(1);
    QStringList want;
    static const QRegularExpression item(R"(\s*('(?:[^']|'')*'|[^,]+)\s*(?:,|$))");
    for (auto it = item.globalMatch(body); it.hasNext();)
        want << it.next().captured(1).trimmed();
    db::Recordset rs = c.OpenRecordset(select);
    if (rs.Eof())
        return {"no row for: " + select};
    QStringList diffs;
    if (want.size() != columns.size())
        diffs << QString("%1 values for %2 columns").arg(want.size()).arg(columns.size());
    for (int i = 0; i < columns.size() && i < want.size(); ++i) {
        const QVariant got = rs.Field(columns[i]);
        const QString& w = want[i];
        bool same;
        if (w == "NULL")
            same = got.isNull();
        else if (w.startsWith('\''))
            same = !got.isNull() && got.toString() == w.mid(1, w.size() - 2).replace("''", "'");
        else
            same = !got.isNull() && got.toDouble() == w.toDouble();
        if (!same)
            diffs << QString("%1: want %2, got %3").arg(columns[i], w, got.isNull() ? "NULL" : got.toString());
    }
    return diffs;
}

} // namespace gsttest
