#pragma once
// A fresh company (built-in chart of accounts) on one engine, with the
// session a master window expects: an administrator, the year from April 2024.
#include "masters/Cls_COA.h"
#include "platform/msg/MsgBox.h"
#include "session/startup/Installation.h"
#include "shared/general/SessionHooks.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"
#include "support/CompanySession.h"
#include "support/FreshCompany.h"
#include "support/TestSupport.h"

#include <QMap>

namespace mastersfixture {

class CompanyTest : public testsupport::FreshCompanyTest {
protected:
    void SetUp() override
    {
        FreshCompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        testsupport::OpenCompanyYear(*t, 2024);
        testsupport::LogInAdmin();
    }
    db::Connection& c() { return *t->conn; }
    masters::CoaContext Ctx() const
    {
        masters::CoaContext x;
        x.fyStart = QDate(2024, 4, 1);
        x.today = QDate(2024, 5, 2);
        return x;
    }
    // A node written straight into the chart.
    void Node(int id, const QString& cat, int higher, int level, int index, int order, const QString& mg = "A",
              const QString& name = {})
    {
        c().Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code, Act_Cat, Act_MG, Rec_higher, Rec_level, "
                    "Rec_index, Rec_order, Act_CA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
                    {id, name.isEmpty() ? QStringLiteral("Node %1").arg(id) : name, QStringLiteral("N%1").arg(id), cat,
                     mg, higher, level, index, order});
    }
    // An opening row straight into the day book.
    void Opening(int acc, double amount, const QString& type, int div = 0, int docType = 0,
                 const QDate& date = QDate(2024, 3, 31), const QString& book = "daybook")
    {
        const int sr = c().Scalar("SELECT COALESCE(MAX(Sr_No), 0) + 1 FROM " + book).toInt();
        c().Execute("INSERT INTO " + book +
                        " (Sr_No, TRdate, Act_ID, Amount, Type, Doc_ID, Doc_Type, Div_No) VALUES (?, ?, ?, ?, ?, -1, ?, ?)",
                    {sr, date, acc, amount, type, docType, div});
    }
    // Makes every insert into AccAdr fail (on), or lets it pass again.
    void RefuseAddressRows(bool on)
    {
        if (!on)
            c().Execute(c().IsPostgres() ? "DROP TRIGGER no_adr ON accadr" : "DROP TRIGGER no_adr");
        else if (c().IsPostgres())
            c().ExecuteScript("CREATE OR REPLACE FUNCTION no_adr() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                              "'address refused'; END $$ LANGUAGE plpgsql;"
                              "CREATE TRIGGER no_adr BEFORE INSERT ON accadr FOR EACH ROW EXECUTE FUNCTION no_adr()");
        else
            c().Execute("CREATE TRIGGER no_adr BEFORE INSERT ON AccAdr BEGIN SELECT RAISE(ABORT, 'address refused'); END");
    }
    QMap<int, int> Orders()
    {
        QMap<int, int> m;
        for (db::Recordset rs = c().OpenRecordset("SELECT Act_Id, Rec_order FROM Accmst"); !rs.Eof(); rs.MoveNext())
            m[rs.Field(0).toInt()] = rs.Field(1).toInt();
        return m;
    }
};

} // namespace mastersfixture
