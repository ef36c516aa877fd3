#pragma once
#include "platform/db/Connection.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QString>
#include <memory>

namespace testsupport {

// A small trading company on one engine for the accounting reports: a
// company database from the template with its report work tables beside it
// (a second SQLite file attached as "vjinfo", or a schema of its own on the
// server, named by WorkPrefix()).
class AccountsCompany {
public:
    explicit AccountsCompany(Engine e);

    // The company's connection, with the work tables reachable.
    db::Connection& Co() { return *company->conn; }
    // Another connection to the same company (another desktop).
    db::ConnectionPtr OpenAnother() const;
    QString WorkPrefix() const { return m_prefix; }
    Engine engine() const { return company->engine; }
    db::Connection& Work() { return *work->conn; }

    // A ledger (Act_Cat "A") or group ("G") under a group; main group and
    // level follow from the parent.  Call Renumber() after the last one.
    void AddAccount(int id, const QString& name, const QString& cat, int parent, int subType = 0,
                    const QString& town = {});
    // Rec_order in tree order (pre-order by Rec_index), as the account master keeps it.
    void Renumber();
    // One posting row.
    void Post(const QDate& date, int actId, double amount, const QString& type, int docId = 1, int docType = 1,
              int branch = 1);

    // The small company the report tests share (year from 1/Apr/2024):
    // debtors 10001 "Arun Traders" (Pune) and 10002 "Bala Stores" under
    // Sundry Debtors (level 3), creditor 10003 "Chetan Mills" (Mumbai), sales
    // 10004, purchases 10005, office expenses 10006, bank 10007; openings,
    // cash and credit sales, a purchase, cash receipts and payments, a row of
    // series 0 and one of branch 2, and rows on 1/Apr/2024 and 31/Mar/2025.
    void SmallCompany();
    static QDate FyStart() { return QDate(2024, 4, 1); }
    static QDate FyEnd() { return QDate(2025, 3, 31); }

    std::unique_ptr<TestDb> company;
    std::unique_ptr<TestDb> work;

private:
    void Attach(db::Connection& c) const;
    QString m_prefix;
    int m_sr = 0;
};

// A test on both engines over a fresh AccountsCompany ("co"), none when the
// engine is skipped.
class AccountsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        co = std::make_unique<AccountsCompany>(GetParam());
    }
    std::unique_ptr<AccountsCompany> co;
};

// Whether two result sets hold the same rows in any order: names without
// regard to case, numbers to 2 decimals, Null only as Null.
::testing::AssertionResult SameRows(db::Recordset a, db::Recordset b);

} // namespace testsupport
