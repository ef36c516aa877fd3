#include "vouchers/VoucherEntry.h"
#include "acntsql/clsSQLACNT.h"
#include "shared/general/mdlGeneral.h"
#include "platform/db/Recordset.h"
#include <QLocale>
#include <cmath>

namespace vouchers {

namespace {
const char* const kLayouts[] = {
    // receipts and payments, narration first (bank layout)
    "Sr.No|BillNo|<Narration|<Code|<Account|<Town|>Gross Amount|>Discount|>Net Amount|<AmtSign.|<Series|>No|>Ext.|"
    "<Type|<ChequeDate|<DepositDate|<Chq / DD No|<Bank Name|<BankPlace|>Status|>Hr / Rtn.Date|Sr_no|Adj_id|"
    "AllowMinusVals|ImportCollection_DtldID",
    // receipts and payments, narration last, bank
    "SNo|BillNo|<Code|<Account|<Town|>Gross Amount|>Discount|>Net Amount|<Narration|<AmtSign.|<Series|>No|>Ext.|"
    "<Type|<ChequeDate|<DepositDate|<Chq / DD No|<Bank Name|<BankPlace|>Status|>Hr / Rtn.Date|Sr_No|Adj_id|"
    "AllowMinusVals|ImportCollection_DtldID",
    // receipts and payments, narration last, cash
    "SNo|BillNo|<Code|<Account|<Town|>Gross Amount|>Discount|>Net Amount|<Narration|<AmtSign.|<Series|>No|>Ext.|"
    "Adj_id|AllowMinusVals|ImportCollection_DtldID",
    "Sr.No|BillNo|<Narration|<Code|<Account|<Town|>Amount|>Discount|>Net Amount|Adj_id",
    "SNo|BillNo|<Code|<Account|<Town|>Amount|>Discount|>Net Amount|<Narration|<AmtSign.|<Series|>No|>Ext.|Adj_id",
    "Sr.No|BillNo|<Narration|<Code|<Account|<Town|>Debit|>Credit|>Net Amount|<Sign|||||||||sr_no|Adj_id",
    "SNo|BillNo|<Code|<Account|<Town|>Debit|>Credit|>Net Amount|<Narration|<Sign|||||||||sr_no|Adj_id",
};

bool IsNotes(const VoucherType& t) { return t.docType == QLatin1String("DN") || t.docType == QLatin1String("CN"); }

bool In(const QString& s, std::initializer_list<const char*> list)
{
    for (const char* x : list)
        if (s.compare(QLatin1String(x), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

QStringList LayoutHeaders(const VoucherType& t)
{
    const bool first = t.vformat != 0;
    int i;
    if (t.IsReceiptOrPayment())
        i = first ? 0 : (t.trmode != 0 ? 1 : 2);
    else if (IsNotes(t))
        i = first ? 3 : 4;
    else
        i = first ? 5 : 6;
    QStringList out;
    for (QString s : QString::fromLatin1(kLayouts[i]).split(QLatin1Char('|'))) {
        if (s.startsWith(QLatin1Char('<')) || s.startsWith(QLatin1Char('>')))
            s.remove(0, 1);
        out << s;
    }
    while (out.size() < t.ColumnCount())
        out << QString();
    return out;
}

std::vector<int> BaseColumnWidths(const Voucher& v, bool billNoOn)
{
    const VoucherType& t = v.Type();
    const LineColumns& c = v.Cols();
    std::vector<int> w(size_t(t.ColumnCount()), 0);
    w[0] = 500;
    w[size_t(c.code)] = 900;
    w[size_t(c.account)] = 4500;
    w[size_t(c.town)] = 2000;
    if (t.IsJournal()) {
        w[size_t(c.amount)] = 1700;
        w[size_t(c.discount)] = 1700;
        w[size_t(c.narration)] = 2100;
    } else {
        if (t.IsReceiptOrPayment() && v.lineDiscountOn) {
            w[size_t(c.amount)] = 1500;
            w[size_t(c.discount)] = 1000;
        }
        w[size_t(c.netAmount)] = 1500;
        w[size_t(c.narration)] = 2500;
        if (billNoOn && t.docType == QLatin1String("R"))
            w[vcol::BillNo] = 1000;
    }
    return w;
}

bool AdmitsLineAccount(const VoucherType& t, int headerAccountId, int salestype, const AccountFacts& a)
{
    if (a.id <= 0 || a.id == headerAccountId || a.category != QLatin1String("A"))
        return false;
    const bool sub = t.dbsave == 1;
    const bool caNull = a.subAccount.isNull();
    const int ca = a.subAccount.toInt();
    const bool incomeExpense = In(a.mainGroup, {"I", "E"});
    const bool assetKinds =
        In(a.type, {"Asset", "Liability", "Bank", "Credit Card(Purchases)", "Credit Card(Sales)"});
    if (t.IsReceiptOrPayment()) {
        if (a.id == 5 || a.id == 7 || a.id == 8 || (sub && a.id == 6))
            return false;
        return sub ? (caNull || ca > 0) : (caNull || ca == 0);
    }
    if (IsNotes(t)) {
        if (sub ? ca <= 0 : !(caNull || ca == 0))
            return false;
        return incomeExpense || assetKinds;
    }
    // journals
    if (a.id == 5 || a.id == 6)
        return false;
    if (!sub) {
        if (!(caNull || ca == 0))
            return false;
        return salestype != 0 || !In(a.type, {"Cash", "Bank"});
    }
    const bool party = In(a.type, {"Customer", "Supplier", "Customer-Supplier", "Goldsmith"}) ||
                       (salestype == 1 && In(a.type, {"Cash", "Bank"}));
    return (party && ca > 0) || incomeExpense || assetKinds;
}

QString AdmissionSql(const VoucherType& t, int headerAccountId, int salestype, QVariantList& values)
{
    // Mirrors AdmitsLineAccount; the tests hold the two together.
    const bool sub = t.dbsave == 1;
    const QString caZero = QStringLiteral("(a.Act_CA IS NULL OR a.Act_CA = 0)");
    const QString caSub = QStringLiteral("(a.Act_CA IS NULL OR a.Act_CA > 0)");
    const QString ie = QStringLiteral("(UPPER(a.Act_MG) IN ('I','E') OR a.Act_Type IN ('Asset','Liability','Bank',"
                                      "'Credit Card(Purchases)','Credit Card(Sales)'))");
    QString s = QStringLiteral(" AND a.Act_Cat = 'A' AND a.Act_Id <> ?");
    values << headerAccountId;
    if (t.IsReceiptOrPayment()) {
        s += sub ? QStringLiteral(" AND a.Act_Id NOT IN (5,6,7,8) AND ") + caSub
                 : QStringLiteral(" AND a.Act_Id NOT IN (5,7,8) AND ") + caZero;
    } else if (IsNotes(t)) {
        s += QStringLiteral(" AND ") + (sub ? QStringLiteral("a.Act_CA > 0") : caZero) + QStringLiteral(" AND ") + ie;
    } else {
        s += QStringLiteral(" AND a.Act_Id NOT IN (5,6)");
        if (!sub) {
            s += QStringLiteral(" AND ") + caZero;
            if (salestype == 0)
                s += QStringLiteral(" AND COALESCE(a.Act_Type,'') NOT IN ('Cash','Bank')");
        } else {
            s += QStringLiteral(" AND ((a.Act_Type IN ('Customer','Supplier','Customer-Supplier','Goldsmith'") +
                 (salestype == 1 ? QStringLiteral(",'Cash','Bank'") : QString()) +
                 QStringLiteral(") AND a.Act_CA > 0) OR ") + ie + QStringLiteral(")");
        }
    }
    return s;
}

QString DefaultNarration(db::Connection& conn, const QString& docType, const QString& accountName, bool fromList)
{
    const QVariant n = conn.Scalar(
        QStringLiteral("SELECT Narration FROM NrMast WHERE Act_Name = ? ORDER BY Narration"), {accountName});
    if (!n.isNull() && !n.toString().isEmpty())
        return n.toString();
    if (docType != QLatin1String("R"))
        return {};
    return fromList ? QStringLiteral("By Receipt No.   Dated ") : QStringLiteral("By Receipt No.  Dated");
}

LineAccountResult ResolveLineAccount(db::Connection& conn, Voucher& v, int row, const QString& code, int salestype)
{
    LineAccountResult r;
    const QString typed = code.trimmed();
    if (typed.isEmpty() || v.Line(row).accountId > 0)
        return r;
    struct Found { AccountFacts f; QString code, name, town; };
    std::vector<Found> rows;
    conn.ForEachRow(
        QStringLiteral("SELECT a.Act_Id, a.Act_Code, a.Act_Name, a.Act_Type, a.Act_MG, a.Act_Cat, a.Act_CA, "
                       "(SELECT MAX(d.Act_Town) FROM AccAdr d WHERE d.Act_id = a.Act_Id) AS town "
                       "FROM Accmst a WHERE a.Act_Code = ? ORDER BY a.Act_Id"),
        {typed}, [&](const db::Row& x) {
            rows.push_back({AccountFacts{int(x.GetInt64(0)), x.GetString(3), x.GetString(4), x.GetString(5),
                                         x.Field(6)},
                            x.GetString(1), x.GetString(2), x.GetString(7)});
        });
    const VoucherType& t = v.Type();
    for (const Found& x : rows) {
        const AccountFacts& f = x.f;
        if (t.IsJournal() && salestype == 0 && f.type.compare(QLatin1String("Bank"), Qt::CaseInsensitive) == 0 &&
            f.id != v.header.accountId && f.category == QLatin1String("A")) {
            r.message = QStringLiteral("Bank Accounts are not Allowed.");
            return r;
        }
        if (!AdmitsLineAccount(t, v.header.accountId, salestype, f))
            continue;
        const LineColumns& c = v.Cols();
        v.Line(row).accountId = f.id;
        v.SetText(row, c.code, x.code);
        v.SetText(row, c.account, x.name);
        v.SetText(row, c.town, x.town);
        v.SetText(row, c.narration, DefaultNarration(conn, t.docType, x.name, false));
        r.filled = true;
        return r;
    }
    return r;
}

void FillLineFromList(db::Connection& conn, Voucher& v, int row, int accountId, const QString& code,
                      const QString& name, const QString& town)
{
    const LineColumns& c = v.Cols();
    v.Line(row).accountId = accountId;
    v.SetText(row, c.code, code);
    v.SetText(row, c.account, name);
    v.SetText(row, c.town, town);
    if (v.Text(row, c.narration).trimmed().isEmpty())
        v.SetText(row, c.narration, DefaultNarration(conn, v.Type().docType, name, true));
}

std::optional<QChar> ExtensionKey(QChar c)
{
    if (c == QLatin1Char('\b'))
        return c;
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return c.toUpper();
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        return c;
    return std::nullopt;
}

int SeriesBoxNumber(db::Connection& conn, const Voucher& v, const QString& series)
{
    if (v.header.edmode && series.compare(v.header.seriesTag, Qt::CaseInsensitive) == 0)
        return v.header.loadedTno;
    const QVariant n = conn.Scalar(
        QStringLiteral("SELECT MAX(TNo) FROM Doc_Header WHERE UPPER(TSeries) = UPPER(?) AND Tt_Id = ?"),
        {series, v.Type().tid});
    return (n.isNull() ? 0 : n.toInt()) + 1;
}

bool ReceiptExistsForBill(db::Connection& conn, int billDocId, int editingDocId)
{
    const QVariant n = conn.Scalar(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM daybook WHERE adj_id = ? AND Doc_ID <> ?) + "
                       "(SELECT COUNT(*) FROM TCBOOK WHERE adj_id = ? AND Doc_ID <> ?)"),
        {billDocId, editingDocId, billDocId, editingDocId});
    return n.toInt() > 0;
}

HeaderAccount DefaultHeaderAccount(db::Connection& conn, const VoucherType& t)
{
    HeaderAccount h;
    const QString col = t.trmode == 2 ? QStringLiteral("Sub_naccno") : QStringLiteral("Cash_naccno");
    int id = 0;
    if (t.trmode >= 0 && t.trmode <= 2)
        id = conn.Scalar(QStringLiteral("SELECT ") + col + QStringLiteral(" FROM TTYPES WHERE TT_ID = ?"), {t.tid})
                 .toInt();
    if (id >= 1) {
        h.id = id;
        h.name = conn.Scalar(QStringLiteral("SELECT Act_Name FROM Accmst WHERE Act_Id = ?"), {id}).toString();
        return h;
    }
    const QString kind = (t.trmode == 0 || t.trmode == 2) ? QStringLiteral("Cash") : QStringLiteral("Bank");
    conn.ForEachRow(QStringLiteral("SELECT Act_Id, Act_Name FROM Accmst WHERE Act_Type = ? ORDER BY Act_Name"), {kind},
                    [&](const db::Row& r) {
                        if (h.id == 0) {
                            h.id = int(r.GetInt64(0));
                            h.name = r.GetString(1);
                        }
                    });
    return h;
}

Balance FormatBalance(double balance, bool currencyFormat)
{
    Balance b;
    b.value = balance;
    b.text = mdlGeneral::FormatAmount(std::fabs(balance), 2, false, currencyFormat);
    b.side = balance >= 0 ? QStringLiteral("Dr") : QStringLiteral("Cr");
    return b;
}

} // namespace vouchers

// ---- Lookups and balances of the entry window ------------------------------

namespace vouchers {

namespace {
clsSQLACNT SqlOf(db::Connection& conn)
{
    clsSQLACNT q;
    q.DbtypeName = conn.IsPostgres() ? 1 : 0;
    return q;
}

double SumOf(db::Connection& conn, const acntsql::Statement& s)
{
    if (s.IsEmpty())
        return 0;
    return conn.Scalar(s.text, s.values).toDouble();
}
} // namespace

lists::PickQuery LineAccountListQuery(db::Connection& conn, const VoucherType& t, int headerAccountId,
                                      int salestype, const QString& modes)
{
    const acntsql::Book book = t.dbsave == 1 ? acntsql::Book::TcBook : acntsql::Book::DayBook;
    const acntsql::Statement s = SqlOf(conn).GetREC008(book, {}, acntsql::PostingFilter{modes, 0}, 0);
    lists::PickQuery q;
    q.select = QStringLiteral("SELECT * FROM (") + s.text + QStringLiteral(") r");
    q.params = s.values;
    QVariantList admit;
    q.where = QStringLiteral("r.Act_Id IN (SELECT a.Act_Id FROM Accmst a WHERE a.Act_Id > 0") +
              AdmissionSql(t, headerAccountId, salestype, admit) + QStringLiteral(")");
    q.params += admit;
    q.orderBy = QStringLiteral("Act_Name");
    return q;
}

lists::PickQuery HeaderAccountListQuery(const Voucher& v)
{
    const VoucherType& t = v.Type();
    lists::PickQuery q;
    q.select = QStringLiteral(
        "SELECT Accmst.Act_Id, Accmst.Act_Code, Accmst.Act_Name AS Name, AccAdr.Act_Town, '' AS Balance, "
        "AccAdr.Person, AccAdr.Add_Line1, AccAdr.Add_Line2, AccAdr.Act_District, AccAdr.act_cstno, "
        "AccAdr.act_sstno, AccAdr.d20b, AccAdr.d21b, AccAdr.Act_Credit, AccAdr.Act_CrDays "
        "FROM Accmst LEFT JOIN AccAdr ON Accmst.Act_Id = AccAdr.Act_id");
    QStringList ids;
    for (int r = 1; r <= v.GetLastLineRow(); ++r)
        if (v.Line(r).accountId > 0) {
            ids << QStringLiteral("?");
            q.params << v.Line(r).accountId;
        }
    const QString notLines =
        ids.isEmpty() ? QString() : QStringLiteral(" AND Accmst.Act_Id NOT IN (") + ids.join(',') + ')';
    if (IsNotes(t)) {
        q.where = QStringLiteral("Accmst.Act_Cat = 'A' AND Accmst.Act_Type IN ('Customer','Supplier',"
                                 "'Customer-Supplier') AND ") +
                  (t.dbsave == 1 ? QStringLiteral("Accmst.Act_CA > 0")
                                 : QStringLiteral("(Accmst.Act_CA IS NULL OR Accmst.Act_CA = 0)")) +
                  notLines;
    } else {
        q.where = QStringLiteral("Accmst.Act_Type = ?") + notLines;
        q.params.prepend((t.trmode == 0 || t.trmode == 2) ? QStringLiteral("Cash") : QStringLiteral("Bank"));
    }
    q.orderBy = QStringLiteral("Act_Name");
    return q;
}

bool ApplyHeaderPick(Voucher& v, const lists::PickResult& r)
{
    if (!r.chosen || r.id <= 0)
        return false;
    v.header.accountId = r.id;
    v.header.accountName = r.name;
    return true;
}

bool ApplyLinePick(db::Connection& conn, Voucher& v, int row, const lists::PickResult& r)
{
    const int was = v.Line(row).accountId;
    const int result = r.chosen ? r.id : was;
    const LineColumns& c = v.Cols();
    if (result != was)
        v.SetText(row, v.Type().AnalysisColumn(), QString());
    if (result > 0 && v.Text(row, c.narration).trimmed().isEmpty())
        v.SetText(row, c.narration, DefaultNarration(conn, v.Type().docType, r.chosen ? r.name : v.Text(row, c.account), true));
    if (result < 1 || result == was)
        return false;
    const QString town =
        conn.Scalar(QStringLiteral("SELECT MAX(Act_Town) FROM AccAdr WHERE Act_id = ?"), {result}).toString();
    v.Line(row).accountId = result;
    v.SetText(row, c.code, r.code);
    v.SetText(row, c.account, r.name);
    v.SetText(row, c.town, town);
    return true;
}

bool ApplyNarrationPick(db::Connection& conn, Voucher& v, int row, int salestype, const QString& narration,
                        const lists::PickResult& account)
{
    if (narration.trimmed().isEmpty())
        return false;
    const LineColumns& c = v.Cols();
    v.SetText(row, c.narration, narration);
    if (v.Line(row).accountId > 0 || !account.chosen || account.id <= 0)
        return true;
    AccountFacts f;
    bool found = false;
    conn.ForEachRow(QStringLiteral("SELECT Act_Id, Act_Type, Act_MG, Act_Cat, Act_CA FROM Accmst WHERE Act_Id = ?"),
                    {account.id}, [&](const db::Row& x) {
                        f = AccountFacts{int(x.GetInt64(0)), x.GetString(1), x.GetString(2), x.GetString(3),
                                         x.Field(4)};
                        found = true;
                    });
    if (found && AdmitsLineAccount(v.Type(), v.header.accountId, salestype, f)) {
        v.Line(row).accountId = account.id;
        v.SetText(row, c.account, account.name);
        v.SetText(row, c.code, account.code);
    }
    return true;
}

double HeaderAccountBalance(db::Connection& conn, int accountId, const QDate& date, const QString& modes)
{
    const clsSQLACNT q = SqlOf(conn);
    const acntsql::PostingFilter f{modes, 0};
    const QDate asOn = date.addDays(1);
    if (accountId == 6)
        return SumOf(conn, q.GetCashRec001(asOn, f)) - SumOf(conn, q.GetCashPay001(asOn, f));
    return SumOf(conn, q.GetBAL003(accountId, asOn, acntsql::Book::DayBook, f));
}

double LineAccountBalance(db::Connection& conn, int accountId, const QDate& date, const QString& modes, int branch)
{
    return SumOf(conn, SqlOf(conn).GetBAL003(accountId, date.addDays(1), acntsql::Book::DayBook,
                                             acntsql::PostingFilter{modes, branch}));
}

QString LineBalanceText(double balance, bool currencyFormat)
{
    const Balance b = FormatBalance(balance, currencyFormat);
    return b.text + QLatin1Char(' ') + b.side + QLatin1Char(' ');
}

QString ModeHotKeys::Key(int keyCode, int shift, const QString& mode)
{
    if (!m_on || !m_check)
        return mode;
    const qint64 k = (qint64(keyCode) << 8) | shift;
    if (m_plain.contains(k))
        return mode;
    int key = keyCode, sh = shift;
    const QString out = m_check(key, sh, mode);
    // A hot key either changes the mode or is taken (zeroed); any other
    // key is asked about once.
    if (out == mode && key == keyCode && sh == shift)
        m_plain.insert(k);
    return out;
}

std::vector<DocParameter> LoadDocParameters(db::Connection& conn, int tid)
{
    std::vector<DocParameter> out;
    conn.ForEachRow(QStringLiteral("SELECT Pname, Type FROM Ttype_Prm WHERE Tt_id = ? ORDER BY Pid"), {tid},
                    [&](const db::Row& r) { out.push_back({r.GetString(0), int(r.GetInt64(1))}); });
    return out;
}

QString ParamNumberText(double value, bool currencyFormat)
{
    if (std::fabs(value) < 0.005)
        return {};
    return mdlGeneral::FormatAmount(value, 2, false, currencyFormat);
}

QString ParamLogicalText(bool checked) { return checked ? QStringLiteral("True") : QStringLiteral("False"); }

QString ParamDateText(const QDate& d)
{
    return d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd/MMM/yyyy")) : QString();
}

double ParamNumberValue(const QString& cell)
{
    QString s = cell;
    s.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
    return s.toDouble();
}

QDate CellDate(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    for (const char* f : {"dd/MMM/yyyy", "dd/MM/yyyy", "yyyy-MM-dd", "d/M/yyyy"}) {
        const QDate d = QLocale::c().toDate(t, QLatin1String(f));
        if (d.isValid())
            return d;
    }
    return {};
}

QVariantMap ChequeArgs(const Voucher& v, int row)
{
    const VoucherHeader& h = v.header;
    auto date = [&](int col) { const QDate d = CellDate(v.Text(row, col)); return d.isValid() ? QVariant(d) : QVariant(); };
    return {{QStringLiteral("Srno"), 0},
            {QStringLiteral("SaveData"), false},
            {QStringLiteral("btype"), v.Text(row, vcol::ChqType)},
            {QStringLiteral("ChqDate"), date(vcol::ChqDate)},
            {QStringLiteral("DepositDate"), date(vcol::DepositDate)},
            {QStringLiteral("HonDate"), date(vcol::HrDate)},
            {QStringLiteral("chqno"), v.Text(row, vcol::ChqNo)},
            {QStringLiteral("BankName"), v.Text(row, vcol::BankName)},
            {QStringLiteral("BankPlace"), v.Text(row, vcol::BankPlace)},
            {QStringLiteral("ChqStatus"), v.Text(row, vcol::Status)},
            {QStringLiteral("Rec_Pay"), v.Type().docType == QLatin1String("R")},
            {QStringLiteral("billno"), (h.series + h.number + h.extn).trimmed()},
            {QStringLiteral("BillDate"), QLocale::c().toString(h.date, QStringLiteral("dd/MMM/yyyy"))},
            {QStringLiteral("Mode"), h.mode},
            {QStringLiteral("FrmType"), 0}};
}

void TakeCheque(Voucher& v, int row, const QVariantMap& answer)
{
    if (answer.isEmpty())
        return; // cancelled: the line keeps its details
    v.SetText(row, vcol::ChqType, answer.value(QStringLiteral("btype")).toString());
    v.SetText(row, vcol::ChqDate, ParamDateText(answer.value(QStringLiteral("ChqDate")).toDate()));
    v.SetText(row, vcol::DepositDate, ParamDateText(answer.value(QStringLiteral("DepositDate")).toDate()));
    v.SetText(row, vcol::HrDate, ParamDateText(answer.value(QStringLiteral("HonDate")).toDate()));
    v.SetText(row, vcol::ChqNo, answer.value(QStringLiteral("chqno")).toString());
    v.SetText(row, vcol::BankName, answer.value(QStringLiteral("BankName")).toString());
    v.SetText(row, vcol::BankPlace, answer.value(QStringLiteral("BankPlace")).toString());
    v.SetText(row, vcol::Status, answer.value(QStringLiteral("ChqStatus")).toString());
}

} // namespace vouchers
