#pragma once
// A company with a chart of parties, areas, salesmen and items for the
// pick-list and picker tests.
#include "session/startup/Installation.h"
#include "shared/general/SessionHooks.h"
#include "shared/general/SessionState.h"
#include "shared/lists/ListGlobals.h"
#include "shared/lists/PickListQuery.h"
#include "support/TestSupport.h"
#include "support/TemplateDb.h"

#include <QDir>
#include <QWidget>

namespace listfixtures {

// Ledger ids start here (the template's built-in accounts lie below).
constexpr int kFirstParty = 20001;

inline QString PartyName(int i)
{
    static const char* first[] = {"Ravi", "Anil", "Sunita", "Kiran", "Meena", "Suresh", "Lakshmi", "Farhan",
                                  "Gopal", "Deepa", "Imran", "Joseph", "Priya", "Venkat", "Harish", "Nisha"};
    static const char* second[] = {"Traders", "Stores", "Agencies", "Enterprises", "& Sons", "Distributors",
                                   "Textiles", "Medicals", "Hardware", "Provisions"};
    return QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(first[i % 16]), QString::fromLatin1(second[(i / 16) % 10]))
        .arg(i);
}

// count parties: every 25th a bank, a few named specially; each with a town,
// phone, contact and area.
inline void AddParties(db::Connection& c, int count)
{
    c.Execute("INSERT INTO Areas (Area_Id, Area_Name, Rec_higher, Rec_level, Rec_index, Rec_order) VALUES "
              "(1, 'Gandhi Nagar', 0, 0, 1, 1), (2, 'Market Road', 0, 0, 2, 2)");
    std::vector<QVariantList> acc, adr;
    auto add = [&](int id, const QString& name, const QString& code, const QString& type) {
        acc.push_back({id, name, code, type, QStringLiteral("A"), QStringLiteral("A"), 14, 3, 1, 0});
        adr.push_back({id, QStringLiteral("Person %1").arg(id), QStringLiteral("Town %1").arg(id % 7),
                       QStringLiteral("0861-%1").arg(200000 + id), QStringLiteral("98480%1").arg(10000 + id),
                       id % 2 + 1});
    };
    add(kFirstParty - 1, QStringLiteral("O'Brien Exports"), QStringLiteral("OBE"), QStringLiteral("Customer"));
    add(kFirstParty - 2, QStringLiteral("50% Off Store"), QStringLiteral("FIFTY"), QStringLiteral("Customer"));
    add(kFirstParty - 3, QStringLiteral("500 Store"), QStringLiteral("FIVEH"), QStringLiteral("Customer"));
    add(kFirstParty - 4, QStringLiteral("A_B Traders"), QStringLiteral("AUB"), QStringLiteral("Supplier"));
    add(kFirstParty - 5, QStringLiteral("AXB Traders"), QStringLiteral("AXB"), QStringLiteral("Supplier"));
    for (int i = 0; i < count; ++i) {
        const bool bank = i % 25 == 0;
        add(kFirstParty + i, bank ? QStringLiteral("State Bank A/c %1").arg(i) : PartyName(i),
            QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')), bank ? QStringLiteral("Bank") : QStringLiteral("Customer"));
    }
    c.InsertRows("Accmst", {"Act_Id", "Act_Name", "Act_Code", "Act_Type", "Act_MG", "Act_Cat", "Rec_higher",
                            "Rec_level", "Rec_index", "Rec_order"},
                 acc);
    c.InsertRows("AccAdr", {"Act_id", "Person", "Act_Town", "Act_Ph1", "Act_Cell", "area_id"}, adr);
}

// The party list as the pickers ask for it.
inline lists::PickQuery PartyQuery()
{
    lists::PickQuery q;
    q.select = "SELECT Accmst.Act_Id, Accmst.Act_Code, Accmst.Act_Name, AccAdr.Act_Town, ' ' AS Balance "
               "FROM Accmst LEFT JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id";
    q.where = "Act_Cat = 'A' AND Accmst.Act_Id > 8";
    q.orderBy = "Act_Name";
    return q;
}

// Saves a picture of a window for a person to look at.
inline QString SaveShot(QWidget* w, const QString& name)
{
    const QString path = QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral(".png");
    w->grab().save(path);
    return path;
}

class CompanyTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        t = std::make_unique<testsupport::TestDb>(GetParam());
        testsupport::CreateFromTemplate(*t, schema::DbKind::Company);
        gCompanyConn = t->conn;
        gUserId = 1;
        gUserType = QStringLiteral("ADMIN");
    }
    void TearDown() override
    {
        sessionhooks::Reset();
        lists::ResetListGlobals();
        gCompanyConn.reset();
        t.reset();
    }
    std::unique_ptr<testsupport::TestDb> t;
};

} // namespace listfixtures
