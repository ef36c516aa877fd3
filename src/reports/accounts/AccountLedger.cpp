// The account ledger: the query over the chosen accounts, read once, and
// the hand-over to the ledger window with this run's layout choices.
#include "reports/accounts/AccountLedger.h"
#include "reports/accounts/Cls_AccReports.h"
#include "reports/accounts/DesignedReports.h"
#include "reportengine/ClsLedger.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/WindowRegistry.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

using accounts::AccountLedgerOptions;
using accounts::AccountLedgerRun;

namespace {

// The record the window keeps; the option screen reads it back on Change
// Selection, Refresh runs the ledger again from it.
ClsRptParamsPtr ParamsOf(const AccountLedgerOptions& o)
{
    auto p = std::make_shared<ClsRptParams>();
    p->Rptid = accounts::kAccountLedgerId;
    p->M_IcIds = accounts::IdText(o.actIds);
    p->m_branchId = o.branchId;
    p->m_FromDate = o.fromDate;
    p->m_ToDate = o.toDate;
    p->M_Smode = o.sMode;
    p->M_SmId = o.mode;
    p->m_GroupOrCompany = o.withRunningbal != 0;
    p->M_DocDatebase = o.debitFirst == -1;
    p->Rate1 = o.movedAccsOnly == -1 ? 1 : 0;
    p->Rate2 = o.printPageIndex == -1 ? 1 : 0;
    p->Rate3 = o.continuesPages == -1 ? 1 : 0;
    p->M_RptOrder = o.acNameOrder == -1;
    p->Amount = o.startingPage;
    p->M_WithTown = o.printTown == -1;
    p->M_rptTType = o.grpType;
    p->m_withStd = o.mobileNoWithActname != 0;
    return p;
}


// The ledger's rows, built in memory from a few reads (the opening
// balances, the accounts' names and the inward types, the period's
// postings) in the order and with the values of the ledger statement
// (clsSQLACNT::GetLDG002), which the hand-over keeps for the outputs that
// run it again.
class LedgerRows {
public:
    LedgerRows(db::Connection& c, const clsSQLACNT& sql, const acntsql::LedgerQuery& q) : m_q(q)
    {
        m_set.columns = {QStringLiteral("1"),        QStringLiteral("date1"),    QStringLiteral("601"),
                         QStringLiteral("603"),      QStringLiteral("604"),      QStringLiteral("610"),
                         QStringLiteral("997"),      QStringLiteral("998"),      QStringLiteral("607"),
                         QStringLiteral("602"),      QStringLiteral("999"),      QStringLiteral("611"),
                         QStringLiteral("zoomcol"),  QStringLiteral("Doc_type"), QStringLiteral("rptOrder"),
                         QStringLiteral("Act_id"),   QStringLiteral("Code"),     QStringLiteral("TN"),
                         QStringLiteral("srno"),     QStringLiteral("Tseries"),  QStringLiteral("DateOrd"),
                         QStringLiteral("ChqNo"),    QStringLiteral("ChqDate"),  QStringLiteral("doc_Duedate")};
        ReadOpenings(c, sql.GetLDG003(q));
        ReadAccounts(c, sql.GetLDG004(q), sql.GetLDG006());
        ReadPostings(c, sql.GetLDG005(q));
        Order();
    }
    reports::DataSet Take() { return std::move(m_set); }

private:
    enum Col { Name = 0, Code = 16, kCols = 24 };
    struct Account {
        int owner = 0;
        QVariant name, code;
        int rank = 0;
    };
    // What the rows are ordered by, in the statement's order.
    struct Key {
        int first, actId, order, day, series;
        qint64 number, srNo;
        int row;
    };

    void ReadOpenings(db::Connection& c, const acntsql::Statement& st)
    {
        const DateTexts& day = Dates(m_q.from);
        const QVariant zero = 0, one = 1, opBal = QStringLiteral("OpBal"), opText = QStringLiteral("Opening Balance"),
                       zeroText = QStringLiteral("0");
        c.ForEachRow(st.text, st.values, [&](const db::Row& r) {
            const double b = r.GetDouble(4);
            const QVariant actId = r.Field(0);
            std::vector<QVariant> row;
            row.reserve(kCols);
            row.emplace_back(r.Field(1));                      // 1
            row.emplace_back(day.text);                        // date1
            row.emplace_back(day.text);                        // 601
            row.emplace_back(opBal);                           // 603
            row.emplace_back(opText);                          // 604
            row.emplace_back(zero);                            // 610
            row.emplace_back(b > 0 ? QVariant(b) : zero);      // 997
            row.emplace_back(b < 0 ? QVariant(-b) : zero);     // 998
            row.emplace_back(zero);                            // 607
            row.emplace_back(m_empty);                         // 602
            row.emplace_back(m_empty);                         // 999
            row.emplace_back(r.Field(3));                      // 611
            row.emplace_back(zero);                            // zoomcol
            row.emplace_back(zero);                            // Doc_type
            row.emplace_back(zero);                            // rptOrder
            row.emplace_back(actId);                           // Act_id
            row.emplace_back(r.Field(2));                      // Code
            row.emplace_back(one);                             // TN
            row.emplace_back(zero);                            // srno
            row.emplace_back(m_empty);                         // Tseries
            row.emplace_back(zeroText);                        // DateOrd
            row.emplace_back(m_empty);                         // ChqNo
            row.emplace_back(m_empty);                         // ChqDate
            row.emplace_back(m_empty);                         // doc_Duedate
            m_keys.push_back(Key{Rank(row), actId.toInt(), 0, int(m_q.from.toJulianDay()), SeriesRank(QString()), 1,
                                 0, int(m_set.rows.size())});
            m_set.rows.push_back(std::move(row));
        }, db::Plan::EachRun);
    }

    void ReadAccounts(db::Connection& c, const acntsql::Statement& st, const acntsql::Statement& types)
    {
        c.ForEachRow(types.text, types.values, [&](const db::Row& r) {
            if (!r.IsNull(1) && r.GetInt64(1) == -1)
                m_inward.insert(int(r.GetInt64(0)));
        });
        c.ForEachRow(st.text, st.values, [&](const db::Row& r) {
            Account a;
            a.owner = int(r.GetInt64(1));
            a.name = r.Field(2);
            a.code = r.Field(3);
            m_accounts.insert(int(r.GetInt64(0)), a);
        });
        for (Account& a : m_accounts)
            a.rank = m_q.byName ? RankOf(a.name) : RankOf(a.code);
    }

    void ReadPostings(db::Connection& c, const acntsql::Statement& st)
    {
        const QVariant zero = 0, one = 1, null = db::Null();
        c.ForEachRow(st.text, st.values, [&](const db::Row& r) {
            const auto acc = m_accounts.constFind(int(r.GetInt64(0)));
            if (acc == m_accounts.constEnd())
                return;
            const DateTexts& dt = DayOf(r, 1);
            const QDate& day = dt.day;
            const qint64 side = r.GetInt64(2);
            const QVariant amount = r.Field(3);
            const Document& h = DocumentOf(r);
            const QVariant srNo = r.Field(8);
            std::vector<QVariant> row;
            row.reserve(kCols);
            row.emplace_back(acc->name);                                  // 1
            row.emplace_back(dt.text);                                    // date1
            row.emplace_back(dt.text);                                    // 601
            row.emplace_back(h.doc);                                      // 603
            row.emplace_back(r.IsNull(4) ? null : Text(r.Utf8(4)));      // 604
            row.emplace_back(zero);                                       // 610
            row.emplace_back(side == 1 ? amount : zero);                  // 997
            row.emplace_back(side == -1 ? amount : zero);                 // 998
            row.emplace_back(r.Field(5));                                 // 607
            row.emplace_back(m_empty);                                    // 602
            row.emplace_back(m_empty);                                    // 999
            row.emplace_back(h.chq);                                      // 611
            row.emplace_back(r.Field(6));                                 // zoomcol
            row.emplace_back(r.Field(7));                                 // Doc_type
            row.emplace_back(one);                                        // rptOrder
            row.emplace_back(acc->owner);                                 // Act_id
            row.emplace_back(acc->code);                                  // Code
            row.emplace_back(h.number);                                   // TN
            row.emplace_back(srNo);                                       // srno
            row.emplace_back(h.series);                                   // Tseries
            row.emplace_back(dt.key);                                     // DateOrd
            row.emplace_back(m_empty);                                    // ChqNo
            row.emplace_back(m_empty);                                    // ChqDate
            row.emplace_back(h.due);                                      // doc_Duedate
            m_keys.push_back(Key{acc->rank, acc->owner, 1, int(day.toJulianDay()), h.seriesRank, h.numberKey,
                                 r.GetInt64(8), int(m_set.rows.size())});
            m_set.rows.push_back(std::move(row));
        }, db::Plan::EachRun);
    }

    // What a posting shows of its document, made once per document: its
    // number, series, cheque amount and due date.
    struct Document {
        QVariant doc, series, number, chq, due;
        int seriesRank = 0;
        qint64 numberKey = 0;
    };
    const Document& DocumentOf(const db::Row& r)
    {
        if (r.IsNull(9)) {
            if (!m_noDocument) {
                m_noDocument.emplace();
                m_noDocument->doc = m_noDocument->series = m_noDocument->due = m_empty;
                m_noDocument->number = db::Null();
                m_noDocument->chq = m_q.groups ? QVariant(0) : db::Null();
                m_noDocument->seriesRank = SeriesRank(QString());
                m_noDocument->numberKey = -2147483647;
            }
            return *m_noDocument;
        }
        const qint64 id = r.GetInt64(9);
        auto it = m_documents.find(id);
        if (it != m_documents.end())
            return *it;
        Document h;
        const QString series = r.GetString(10);
        h.number = r.Field(11);
        h.doc = series + QLatin1Char(' ') + (r.IsNull(11) ? QString() : r.GetString(11)) + r.GetString(12);
        h.series = series.isEmpty() ? m_empty : QVariant(series);
        h.chq = m_q.groups ? QVariant(0) : r.Field(13);
        h.due = !r.IsNull(14) && (r.IsNull(15) || !m_inward.contains(int(r.GetInt64(15)))) ? Dates(r.GetDate(14)).text
                                                                                            : m_empty;
        h.seriesRank = SeriesRank(series);
        h.numberKey = h.number.isNull() ? qint64(-2147483647) : r.GetInt64(11);
        return *m_documents.insert(id, std::move(h));
    }

    // One text for every cell that holds the same (the narrations of a
    // book repeat).
    const QVariant& Text(QByteArrayView utf8)
    {
        const std::string_view key(utf8.data(), size_t(utf8.size()));
        auto it = m_texts.find(key);
        if (it == m_texts.end())
            it = m_texts.emplace(std::string(key), QString::fromUtf8(utf8)).first;
        return it->second;
    }
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };

    // The texts of a day, made once per day.
    struct DateTexts {
        QVariant text, key;
        QDate day;
    };
    const DateTexts& Dates(const QDate& d)
    {
        auto it = m_dates.find(d.toJulianDay());
        if (it == m_dates.end())
            it = m_dates.insert(d.toJulianDay(),
                                DateTexts{accounts::DateText(d), d.toString(QStringLiteral("yyyyMMdd")), d});
        return *it;
    }
    // The date of a row's cell, read again only when its text is not the
    // last row's (the postings come mostly in date order).
    const DateTexts& DayOf(const db::Row& r, int col)
    {
        const QByteArrayView text = r.Utf8(col);
        if (m_lastDayText.isNull() || text != QByteArrayView(m_lastDayText)) {
            m_lastDay = Dates(r.GetDate(col));
            m_lastDayText = text.toByteArray();
        }
        return m_lastDay;
    }

    // Texts are ordered by their code points (UTF-8 bytes), Null as empty.
    // A text's number in the order first met; Places turns it into its
    // place in the ordering.
    static int Met(QHash<QString, int>& met, const QString& t)
    {
        const auto it = met.constFind(t);
        if (it != met.constEnd())
            return *it;
        const int r = int(met.size());
        met.insert(t, r);
        return r;
    }
    int RankOf(const QVariant& v) { return Met(m_firstRank, v.isNull() ? QString() : v.toString()); }
    int Rank(const std::vector<QVariant>& row) { return m_q.byName ? RankOf(row[Name]) : RankOf(row[Code]); }
    int SeriesRank(const QString& s) { return Met(m_seriesRank, s); }
    // Turns the ranks given in the order of meeting into code-point order.
    static std::vector<int> Places(const QHash<QString, int>& ranks)
    {
        std::vector<std::pair<QByteArray, int>> texts;
        texts.reserve(size_t(ranks.size()));
        for (auto it = ranks.cbegin(); it != ranks.cend(); ++it)
            texts.emplace_back(it.key().toUtf8(), it.value());
        std::sort(texts.begin(), texts.end());
        std::vector<int> place(texts.size());
        for (size_t i = 0; i < texts.size(); ++i)
            place[size_t(texts[i].second)] = int(i);
        return place;
    }

    void Order()
    {
        const std::vector<int> first = Places(m_firstRank), series = Places(m_seriesRank);
        // The keys packed in two words each compared at once: the name or
        // code and the account; the part (opening first), day and series.
        struct Packed {
            quint64 ledger, place;
            qint64 number, srNo;
            int row;
        };
        std::vector<Packed> keys;
        keys.reserve(m_keys.size());
        for (const Key& k : m_keys)
            keys.push_back(Packed{quint64(first[size_t(k.first)]) << 32 | quint32(k.actId),
                                  quint64(k.order) << 56 | quint64(quint32(k.day)) << 24
                                      | quint64(series[size_t(k.series)]),
                                  k.number, k.srNo, k.row});
        std::sort(keys.begin(), keys.end(), [](const Packed& a, const Packed& b) {
            return std::tie(a.ledger, a.place, a.number, a.srNo) < std::tie(b.ledger, b.place, b.number, b.srNo);
        });
        std::vector<std::vector<QVariant>> rows;
        rows.reserve(m_set.rows.size());
        for (const Packed& k : keys)
            rows.push_back(std::move(m_set.rows[size_t(k.row)]));
        m_set.rows = std::move(rows);
    }

    const acntsql::LedgerQuery& m_q;
    const QVariant m_empty = QString(QLatin1String(""));
    reports::DataSet m_set;
    std::vector<Key> m_keys;
    QHash<int, Account> m_accounts;
    QSet<int> m_inward; // the inward transaction types
    QHash<qint64, DateTexts> m_dates;
    DateTexts m_lastDay;     // a copy: the hash's values move as it grows
    QByteArray m_lastDayText;
    QHash<QString, int> m_firstRank, m_seriesRank;
    QHash<qint64, Document> m_documents;
    std::optional<Document> m_noDocument;
    std::unordered_map<std::string, QVariant, TextHash, std::equal_to<>> m_texts;
};

} // namespace

namespace accounts {

QString IdText(const QList<int>& ids)
{
    QStringList out;
    for (int id : ids)
        out << QString::number(id);
    return out.join(QLatin1Char(','));
}

QList<int> IdsFromText(const QString& text)
{
    QList<int> out;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (ok)
            out << id;
    }
    return out;
}

AccountLedgerOptions LedgerOptionsFrom(const ClsRptParams& p)
{
    AccountLedgerOptions o;
    o.actIds = IdsFromText(p.M_IcIds);
    o.branchId = p.m_branchId;
    o.fromDate = p.m_FromDate;
    o.toDate = p.m_ToDate;
    o.sMode = p.M_Smode;
    o.mode = p.M_SmId;
    o.withRunningbal = p.m_GroupOrCompany ? -1 : 0;
    o.debitFirst = p.M_DocDatebase ? -1 : 0;
    o.movedAccsOnly = p.Rate1 == 1 ? -1 : 0;
    o.printPageIndex = p.Rate2 == 1 ? -1 : 0;
    o.continuesPages = p.Rate3 == 1 ? -1 : 0;
    o.acNameOrder = p.M_RptOrder ? -1 : 0;
    o.startingPage = int(p.Amount);
    o.printTown = p.M_WithTown ? -1 : 0;
    o.grpType = p.M_rptTType;
    o.mobileNoWithActname = p.m_withStd ? 1 : 0;
    return o;
}

void RegisterLedgerRoutines(std::function<ReportContext()> ctx,
                            std::function<std::shared_ptr<db::Connection>()> layouts)
{
    registry::RegisterReportRoutine(kAccountLedgerId, [ctx, layouts](const registry::Vars& vars) {
        const ClsRptParamsPtr p = vars.value(QStringLiteral("Objparams")).value<ClsRptParamsPtr>();
        if (!p)
            return;
        AccountLedgerOptions o = LedgerOptionsFrom(*p);
        o.optscreen = vars.value(QStringLiteral("optscreen"), 0).toInt();
        if (layouts)
            o.layouts = layouts();
        const ReportContext c = ctx();
        o.designedLayout = c.designedLedger;
        Cls_AccReports(c).ShowAccountLedger(o);
    });
}

} // namespace accounts

AccountLedgerRun Cls_AccReports::GetAccountLedger(const AccountLedgerOptions& o)
{
    AccountLedgerRun run;
    try {
        acntsql::LedgerQuery q;
        q.book = o.mode == 0 ? acntsql::Book::DayBook : acntsql::Book::TcBook;
        q.ids = o.actIds;
        q.from = o.fromDate;
        q.to = o.toDate;
        q.filter = acntsql::PostingFilter{m_ctx.viewModesOn ? o.sMode : QString(), o.branchId};
        q.groups = o.grpType != 0;
        q.withTown = o.printTown == -1;
        q.withMobile = o.mobileNoWithActname != 0;
        q.byName = o.acNameOrder == -1;
        q.movedOnly = o.movedAccsOnly == -1;
        const acntsql::Statement st = m_sql.GetLDG002(q);

        auto d = std::make_shared<ClsDataBase>();
        // The company connection lives as long as the session's windows.
        d->Cnn = std::shared_ptr<db::Connection>(m_ctx.conn, [](db::Connection*) {});
        d->LayoutCnn = o.layouts ? o.layouts : m_ctx.layouts;
        d->QryStr = {st.text, st.values};
        // The rows are read once here, in parts, and put together in
        // memory; the window takes them as they are.
        d->RstData = LedgerRows(*m_ctx.conn, m_sql, q).Take();
        d->QryExeMethod = 0;
        d->RptCaption = QStringLiteral("Ledger From %1 TO %2").arg(accounts::DateText(o.fromDate),
                                                                 accounts::DateText(o.toDate));
        d->ExcludeIDs = o.withRunningbal == 0 ? QStringLiteral("|999|") : QString();
        // This run's layout choices; the shared layout rows stay as they are.
        d->Overrides.left.insert(QStringLiteral("997"), o.debitFirst == -1 ? 5 : 6);
        d->Overrides.left.insert(QStringLiteral("998"), o.debitFirst == -1 ? 6 : 5);
        d->Overrides.width.insert(QStringLiteral("602"), 0);
        d->Overrides.pageBreak = o.continuesPages == -1 ? 0 : 1;
        d->Overrides.pageIndex = o.printPageIndex == -1 ? 1 : 0;
        QStringList caps, vals;
        accounts::BranchHeading(*m_ctx.conn, o.branchId, caps, vals);
        d->HeadOpt = caps.join(QLatin1Char('|'));
        d->HeadOptVal = vals.join(QLatin1Char('|'));
        d->DesignedActLdg = o.designedLayout;
        d->mBranchId = o.branchId;
        d->mAct_Ids = accounts::IdText(o.actIds);
        d->m_FromDate = o.fromDate;
        d->m_ToDate = o.toDate;

        run.reportId = accounts::kAccountLedgerId;
        run.rowCount = d->RstData->RowCount();
        run.result = run.rowCount > 0;
        run.data = std::move(d);
        run.params = ParamsOf(o);
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbOKOnly);
        run = {};
    }
    return run;
}

bool Cls_AccReports::ShowAccountLedger(const AccountLedgerOptions& o)
{
    const AccountLedgerRun run = GetAccountLedger(o);
    // The preview of a company that prints the designed ledger: its rows as
    // read, with this run's paging.
    if (o.optscreen == 1 && o.designedLayout && run.data && registry::HasService(accounts::kActLdgDesigned)) {
        const ClsDataBase& d = *run.data;
        return registry::Call(accounts::kActLdgDesigned,
                              {{QStringLiteral("Query"), d.QryStr.sql},
                               {QStringLiteral("Values"), d.QryStr.values},
                               {QStringLiteral("Rows"), QVariant::fromValue(DataSetPtr(
                                                            std::make_shared<const reports::DataSet>(
                                                                d.RstData.value_or(reports::DataSet()))))},
                               {QStringLiteral("Title"), d.RptCaption},
                               {QStringLiteral("StartPageNO"), o.startingPage},
                               {QStringLiteral("PageBreak"), d.Overrides.pageBreak.value_or(1)},
                               {QStringLiteral("HeadOptVal"), d.HeadOptVal}})
            .toBool();
    }
    return accounts::ShowHandOver(run, o.optscreen, o.startingPage);
}

bool accounts::ShowHandOver(const HandOverRun& run, int optscreen, int startingPage)
{
    if (!run.data)
        return false;
    try {
        const ClsDataBase::Result r =
            run.data->GetScreen(run.reportId, optscreen, run.rowCount, startingPage, run.params);
        return run.result && r.ledger != nullptr;
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbOKOnly);
        return false;
    }
}
