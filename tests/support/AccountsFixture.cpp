#include "support/AccountsFixture.h"
#include "session/schema/Schema.h"
#include "session/startup/Installation.h"

#include <QHash>
#include <algorithm>
#include <functional>

namespace testsupport {

AccountsCompany::AccountsCompany(Engine e)
{
    company = std::make_unique<TestDb>(e, QStringLiteral("company"));
    work = std::make_unique<TestDb>(e, QStringLiteral("work"));
    installation::CreateCompanyDatabase(*company->conn);
    schema::CreateDatabase(*work->conn, schema::DbKind::Work);
    m_prefix = e == Engine::SQLite ? QStringLiteral("vjinfo.") : work->schema + QLatin1Char('.');
    Attach(*company->conn);
}

void AccountsCompany::Attach(db::Connection& c) const
{
    if (!c.IsPostgres())
        c.Execute(QStringLiteral("ATTACH DATABASE ? AS vjinfo"), {work->path});
}

db::ConnectionPtr AccountsCompany::OpenAnother() const
{
    db::ConnectionPtr c = company->Open();
    Attach(*c);
    return c;
}

void AccountsCompany::AddAccount(int id, const QString& name, const QString& cat, int parent, int subType,
                                 const QString& town)
{
    db::Recordset p = Co().OpenRecordset(
        QStringLiteral("SELECT Act_MG, Rec_level FROM Accmst WHERE Act_Id = ?"), {parent});
    const int index = Co().Scalar(QStringLiteral("SELECT COALESCE(MAX(Rec_index), 0) + 1 FROM Accmst WHERE Rec_higher = ?"),
                                  {parent}).toInt();
    Co().Execute(QStringLiteral("INSERT INTO Accmst (Act_Id, Act_Name, Act_MG, Act_Cat, Rec_higher, Rec_level, "
                                "Rec_index, Rec_order, Act_ST) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?)"),
                 {id, name, p.GetString(QStringLiteral("Act_MG")), cat, parent, p.GetInt(QStringLiteral("Rec_level")) + 1,
                  index, subType});
    if (!town.isNull())
        Co().Execute(QStringLiteral("INSERT INTO AccAdr (Act_id, Act_Town) VALUES (?, ?)"), {id, town});
}

void AccountsCompany::Renumber()
{
    QHash<int, QList<QPair<int, int>>> children; // parent -> (index, id)
    for (db::Recordset rs = Co().OpenRecordset(QStringLiteral("SELECT Act_Id, Rec_higher, Rec_index FROM Accmst"));
         !rs.Eof(); rs.MoveNext())
        children[rs.GetInt(QStringLiteral("Rec_higher"))] << qMakePair(rs.GetInt(QStringLiteral("Rec_index")),
                                                                       rs.GetInt(QStringLiteral("Act_Id")));
    int order = 0;
    db::Transaction tr(Co());
    std::function<void(int)> walk = [&](int parent) {
        auto list = children.value(parent);
        std::sort(list.begin(), list.end());
        for (const auto& c : list) {
            Co().Execute(QStringLiteral("UPDATE Accmst SET Rec_order = ? WHERE Act_Id = ?"), {++order, c.second});
            walk(c.second);
        }
    };
    walk(0);
    tr.Commit();
}

void AccountsCompany::Post(const QDate& date, int actId, double amount, const QString& type, int docId, int docType,
                           int branch)
{
    Co().Execute(QStringLiteral("INSERT INTO daybook (Sr_No, TRdate, Act_ID, Amount, Type, Doc_ID, Doc_Type, Div_No) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {++m_sr, date, actId, amount, type, docId, docType, branch});
}

void AccountsCompany::SmallCompany()
{
    AddAccount(10001, QStringLiteral("Arun Traders"), QStringLiteral("A"), 14, 0, QStringLiteral("Pune"));
    AddAccount(10002, QStringLiteral("Bala Stores"), QStringLiteral("A"), 14);
    AddAccount(10003, QStringLiteral("Chetan Mills"), QStringLiteral("A"), 20, 0, QStringLiteral("Mumbai"));
    AddAccount(10004, QStringLiteral("Sales Local"), QStringLiteral("A"), 23, 13);
    AddAccount(10005, QStringLiteral("Purchase Local"), QStringLiteral("A"), 24, 12);
    AddAccount(10006, QStringLiteral("Office Expenses"), QStringLiteral("A"), 28, 101);
    AddAccount(10007, QStringLiteral("City Bank"), QStringLiteral("A"), 13);
    Renumber();

    const QDate d1(2024, 4, 1);
    // Openings.
    Post(d1, 10001, 5000, "D", -1);
    Post(d1, 10007, 25000, "D", -1);
    Post(d1, 5, 30000, "C", -1);
    // A cash sale on the first day.
    Post(d1, 6, 1000, "D", 1);
    Post(d1, 10004, 1000, "C", 1);
    // A credit sale, a cash receipt.
    Post(QDate(2024, 5, 10), 10001, 20000, "D", 2);
    Post(QDate(2024, 5, 10), 10004, 20000, "C", 2);
    Post(QDate(2024, 6, 1), 10001, 15000, "R", 3);
    // A purchase, a cash payment and an expense paid in cash.
    Post(QDate(2024, 7, 15), 10005, 12000.25, "D", 4);
    Post(QDate(2024, 7, 15), 10003, 12000.25, "C", 4);
    Post(QDate(2024, 8, 1), 10003, 8000, "P", 5);
    Post(QDate(2024, 8, 2), 10006, 500.5, "P", 6);
    // A sale of series 0 and a sale of branch 2.
    Post(QDate(2024, 9, 1), 10002, 3000, "D", 7, 0);
    Post(QDate(2024, 9, 1), 10004, 3000, "C", 7, 0);
    Post(QDate(2024, 10, 1), 10002, 1200, "D", 8, 1, 2);
    Post(QDate(2024, 10, 1), 10004, 1200, "C", 8, 1, 2);
    // A cash sale on the last day.
    Post(QDate(2025, 3, 31), 6, 700, "D", 9);
    Post(QDate(2025, 3, 31), 10004, 700, "C", 9);
}

namespace {
QStringList Normalised(db::Recordset rs)
{
    QStringList rows;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const QVariant v = rs.Field(i);
            bool num = false;
            const double d = v.toDouble(&num);
            if (v.isNull())
                cells << QStringLiteral("<null>");
            else if (num && v.typeId() != QMetaType::QDate)
                cells << QString::number(std::round(d * 100) / 100, 'f', 2);
            else if (v.typeId() == QMetaType::QDate)
                cells << v.toDate().toString(Qt::ISODate);
            else
                cells << v.toString().toLower();
        }
        rows << cells.join(QLatin1Char('|'));
    }
    rows.sort();
    return rows;
}
} // namespace

::testing::AssertionResult SameRows(db::Recordset a, db::Recordset b)
{
    const QStringList x = Normalised(a);
    const QStringList y = Normalised(b);
    if (a.FieldCount() != b.FieldCount())
        return ::testing::AssertionFailure() << "columns " << a.FieldCount() << " vs " << b.FieldCount();
    for (int i = 0; i < std::max(x.size(), y.size()); ++i)
        if (x.value(i) != y.value(i))
            return ::testing::AssertionFailure() << "row " << i << " of " << x.size() << "/" << y.size() << ": "
                                                 << x.value(i).toStdString() << " vs " << y.value(i).toStdString();
    return ::testing::AssertionSuccess() << x.size() << " rows";
}

} // namespace testsupport
