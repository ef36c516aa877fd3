#include "shared/general/clsGeneral.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/DbHelpers.h"
#include "shared/general/SessionHooks.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/clsGeneralRecords.h"
#include "shared/general/mdlGeneral.h"

#include <cmath>
#include <functional>

// ------------------------------------------------------- amount in words

QString clsGeneral::UnitWord(int digit)
{
    static const char* const words[] = {"", "One ", "Two ", "Three ", "Four ",
                                        "Five ", "Six ", "Seven ", "Eight ", "Nine "};
    return (digit >= 0 && digit <= 9) ? QString::fromLatin1(words[digit]) : QString();
}

QString clsGeneral::TensWord(int digit)
{
    static const char* const words[] = {"", "", "Twenty ", "Thirty ", "Fourty ",
                                        "Fifty ", "Sixty ", "Seventy ", "Eighty ", "Ninety "};
    return (digit >= 0 && digit <= 9) ? QString::fromLatin1(words[digit]) : QString();
}

QString clsGeneral::TeenWord(int digit)
{
    static const char* const words[] = {"Ten ", "Eleven ", "Twelve ", "Thirteen ", "Fourteen ",
                                        "Fifteen ", "Sixteen ", "Seventeen ", "Eighteen ", "Nineteen "};
    return (digit >= 0 && digit <= 9) ? QString::fromLatin1(words[digit]) : QString();
}

void clsGeneral::SplitDigits(const QString& amountText)
{
    for (int i = 1; i <= 13; ++i) {
        const QChar c = i <= amountText.size() ? amountText.at(i - 1) : QChar(u' ');
        d[i] = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.digitValue() : 0;
    }
}

void clsGeneral::BuildWords(bool paiseAnd)
{
    const QString crore = QStringLiteral("Crore ");

    // Hundreds of crores.  With a tens-of-crore digit the hundred reads like
    // the one beside a crore digit alone: "One Hundred and Twenty Three Crore".
    if (d[1] == 0)
        w[1].clear();
    else if (d[2] == 0 && d[3] == 0)
        w[1] = UnitWord(d[1]) + QStringLiteral("Hundred Crore ");
    else if (d[2] == 0)
        w[1] = UnitWord(d[1]);
    else
        w[1] = UnitWord(d[1]) + QStringLiteral("Hundred and ");

    if (d[2] == 0)
        w[2] = (d[1] > 0 && d[3] > 0) ? QStringLiteral("Hundred and ") : QString();
    else if (d[2] == 1)
        w[2] = TeenWord(d[3]) + crore;
    else
        w[2] = TensWord(d[2]) + (d[3] == 0 ? crore : QString());
    w[3] = (d[3] == 0 || d[2] == 1) ? QString() : UnitWord(d[3]) + crore;

    // A pair of digits with its unit: the teen form takes the capital.
    auto pair = [this](int t, int u, const QString& teenUnit, const QString& unit) {
        if (d[t] == 0)
            w[t].clear();
        else if (d[t] == 1)
            w[t] = TeenWord(d[u]) + teenUnit;
        else
            w[t] = TensWord(d[t]) + (d[u] == 0 ? unit : QString());
        w[u] = (d[u] == 0 || d[t] == 1) ? QString() : UnitWord(d[u]) + unit;
    };
    pair(4, 5, QStringLiteral("Lac "), QStringLiteral("lac "));
    pair(6, 7, QStringLiteral("Thousand "), QStringLiteral("thousand "));

    w[8] = d[8] == 0 ? QString() : UnitWord(d[8]) + QStringLiteral("hundred ");
    if (d[9] == 0)
        w[9] = (d[8] > 0 && d[10] > 0) ? QStringLiteral(" and ") : QString();
    else
        w[9] = d[9] == 1 ? TeenWord(d[10]) : TensWord(d[9]);
    w[10] = (d[10] == 0 || d[9] == 1) ? QString() : UnitWord(d[10]);
    w[11].clear();

    const QString paise = QStringLiteral("Paise");
    if (d[12] == 0)
        w[12].clear();
    else if (d[12] == 1)
        w[12] = QStringLiteral(" and ") + TeenWord(d[13]) + (d[13] == 0 ? paise : QString());
    else
        w[12] = QStringLiteral("and ") + TensWord(d[12]) + (d[13] == 0 ? paise : QString());
    if (d[13] == 0)
        w[13].clear();
    else if (d[12] == 1)
        w[13] = paise;
    else if (d[12] == 0 && paiseAnd)
        // "Six hundred Eighty and One Paise", never "Eighty One Paise".
        w[13] = QStringLiteral("and ") + UnitWord(d[13]) + paise;
    else
        w[13] = UnitWord(d[13]) + paise;
}

QString clsGeneral::JoinWords() const
{
    QString s;
    for (int i = 1; i <= 13; ++i)
        s += w[i];
    return s;
}

QString clsGeneral::WordsBelowCrore(qint64 rupees, int paise, bool paiseAnd)
{
    SplitDigits(QStringLiteral("%1.%2").arg(rupees, 10, 10, QLatin1Char(' ')).arg(paise, 2, 10, QLatin1Char('0')));
    BuildWords(paiseAnd);
    return JoinWords();
}

QString clsGeneral::convtext(double dbno)
{
    return QStringLiteral("Rs. ") + AmountWords(dbno, PaiseAnd::AfterRupees) + QStringLiteral(" Only");
}

QString clsGeneral::AmountWords(double dbno, PaiseAnd paiseAnd)
{
    if (!std::isfinite(dbno))
        return {};
    double amount = std::fabs(dbno);
    if (amount >= 9e16) // beyond whole paise in 64 bits: the figure itself
        return QString::number(amount, 'f', 2);
    // Rounded to paise, half away from zero.  Past a hundred thousand crore a
    // double holds no paise worth rounding.
    if (amount < 1e12)
        amount = mdlGeneral::Round(amount, 2);
    const qint64 totalPaise = std::llround(amount * 100.0);
    const qint64 rupees = totalPaise / 100;
    const int paise = static_cast<int>(totalPaise % 100);
    const bool paiseAndAlways = paiseAnd == PaiseAnd::Always || rupees > 0;
    constexpr qint64 kCrore = 10000000;

    if (rupees < 10000000000LL)
        return WordsBelowCrore(rupees, paise, paiseAndAlways);

    // A thousand crore and more: the number of crores in words (itself in
    // lakhs, thousands and hundreds, and in crores again when that large),
    // then "Crore ", then the rest below a crore with the paise.
    std::function<QString(qint64)> crores = [&](qint64 n) -> QString {
        if (n < kCrore)
            return WordsBelowCrore(n, 0, false);
        const QString high = crores(n / kCrore);
        return high + QStringLiteral("Crore ") + WordsBelowCrore(n % kCrore, 0, false);
    };
    const QString head = crores(rupees / kCrore);
    return head + QStringLiteral("Crore ") + WordsBelowCrore(rupees % kCrore, paise, true);
}

// ------------------------------------------------------ shortcut key lists

QList<clsGeneral::ShortKey> clsGeneral::ShortKeyList(int listNo)
{
    auto rows = [](std::initializer_list<std::pair<const char*, const char*>> l) {
        QList<ShortKey> out;
        for (const auto& [k, t] : l)
            out.append({QString::fromLatin1(k), QString::fromLatin1(t)});
        return out;
    };
    switch (listNo) {
    case 1:
        return rows({
            {"F1", "On-line Help where ever needed"},
            {"F2", "Items List for Selection in this Documnet"},
            {"F3", "Save the Document"},
            {"F6", "New Account Creation"},
            {"F7", "New Item Creation"},
            {"F8", "New Charge Addition for this Bill"},
            {"F9", "Deleting Selected Row in this Document"},
            {"F10", "Save & Print the Document at a time"},
            {"F11", "Move to Stock Inward Document"},
            {"F12", "Move to Stock Outward Document"},
            {"Esc", "Close Current Document"},
            {"Ctrl+H", "Bill History for Selected Item"},
            {"Ctrl+O", "New Accounting Voucher Entry"},
            {"Ctrl+Shift+M", "Displays Margin for Selected Item"},
            {"Ctrl+R", "Price History of Selected Item"},
            {"Ctrl+S", "Displays Stock Point wise Stock"},
            {"Ctrl + F1", "Short Keys List"},
            {"Ctrl + F9", "Move to Financial Vouchers"},
            {"Ctrl + F8", "Item Wise Parameters Values Entry"},
            {"Ctrl + F", "Find a Particular Item in Current Document"},
        });
    case 2:
        return rows({
            {"F1", "On-line Help"},
            {"F2", "Accounts List for Selection"},
            {"F3", "Saving Voucher"},
            {"F9", "Deleting Current Row"},
            {"F10", "Save & Print Voucher at a time"},
            {"F11", "Move to Stock Inward"},
            {"F12", "Move to Stock Outward"},
            {"Esc", "Close the current Voucher"},
            {"Ctrl + O", "New Voucher Entry"},
            {"Ctrl + F1", "Short Keys List"},
            {"Ctrl + F9", "Financial Vouchers"},
        });
    case 3:
        return rows({
            {"F1", "On-line Help"},
            {"F2", "Items List for Selection"},
            {"F3", "Save the Document"},
            {"F9", "Delete Current Row"},
            {"F10", "Saving and Printing  Document at a time"},
            {"F11", "Move to Stock Inward"},
            {"F12", "Move to Stock Outward"},
            {"Esc", "Close Document"},
            {"Ctrl + O", "New Voucher Entry"},
            {"Ctrl + F1", "Short Keys List"},
            {"Ctrl + F9", "Financial Vouchers"},
            {"Ctrl+R", "Price History of Item"},
            {"Ctrl+S", "Displays Stock Point wise Stock"},
            {"Ctrl + F", "Find a Particular Item in Current Document"},
        });
    default:
        return {};
    }
}

// ------------------------------------------------------- opening a document

bool clsGeneral::OpenDocument(int docId, db::Connection& conn)
{
    if (docId <= 0)
        return true; // a total line
    auto info = [](const QString& text) { MsgBox(text, vbInformation, msg::DefaultTitle()); };

    if (sessionhooks::CloseDayBookOn() && gUserType.toUpper() != QLatin1String("ADMIN")) {
        info(QStringLiteral("The Day Book is Closed. Only an Administrator can open Documents from Reports"));
        return true;
    }

    // The document's date, type and family in one read: -1 a voucher, else
    // the type's sales type (2: a van document).
    int id = docId;
    int type = 0;
    int family = 0;
    QDate date;
    {
        db::Recordset rs = conn.OpenRecordset(
            QStringLiteral("SELECT h.doc_date, h.tt_id, t.inward, t.salestype FROM doc_header h "
                           "LEFT JOIN ttypes t ON t.tt_id = h.tt_id WHERE h.doc_id = ?"),
            {docId});
        if (!rs.Eof()) {
            date = db::Recordset::DateOf(rs.Field(0));
            type = int(mdlGeneral::NullToNum(rs.Field(1)));
            family = mdlGeneral::NullToNum(rs.Field(2)) == -1 ? -1 : int(mdlGeneral::NullToNum(rs.Field(3)));
        }
    }
    if (type == -2) {
        // The inward half of a transfer: its outward half names it.
        id = int(mdlGeneral::NullToNum(
            conn.Scalar(QStringLiteral("SELECT doc_id FROM doc_header WHERE dc_no = ?"), {docId})));
        type = -3;
        if (id > 0)
            date = db::Recordset::DateOf(conn.Scalar(QStringLiteral("SELECT doc_date FROM doc_header WHERE doc_id = ?"), {id}));
    }
    const bool van = family == 2;
    const int count = int(mdlGeneral::NullToNum(conn.Scalar(
        van ? QStringLiteral("SELECT COUNT(*) FROM van_header WHERE doc_id = ?")
            : QStringLiteral("SELECT COUNT(*) FROM doc_header WHERE doc_id = ?"),
        {id})));
    if (count == 0) {
        info(QStringLiteral("This Document is Deleted by Another User"));
        return true;
    }

    const QString window = family == -1 ? QStringLiteral("frmReceipts") : QStringLiteral("OpenStockDocument");
    if (!registry::HasOpener(window)) {
        info(QStringLiteral("The entry window of this document is not available"));
        return true; // no window, so no lock
    }
    const QString key = (van ? QStringLiteral("VH'") : QStringLiteral("DH'")) + QString::number(id);
    const int lock = mdlGeneral::AcquireEditLock(key);
    if (lock == 0) {
        info(QStringLiteral("This Document is Modifying by Another User"));
        return false;
    }

    registry::Vars vars;
    if (family == -1) {
        vars = {{QStringLiteral("Doc_id"), id}, {QStringLiteral("edmode"), true}, {QStringLiteral("LockData"), lock}};
    } else {
        bool readOnly = false;
        if (date.isValid() && mdlGeneral::IsArchivedDate(date)) {
            info(QStringLiteral("Selected Document was Archeived. You can't Modify"));
            readOnly = true;
        }
        if (clsGeneralRecords::CheckRelatedDocuments(id)) {
            info(QStringLiteral("Related Information found in Another Document. Document will be Opened as 'Read-Only'"));
            readOnly = true;
        }
        if (readOnly)
            vars.insert(QStringLiteral("ReadOnlyDocument"), true);
        vars.insert(QStringLiteral("edmode"), true);
        vars.insert(QStringLiteral("TransId"), type);
        vars.insert(QStringLiteral("DocumentId"), id);
        vars.insert(QStringLiteral("EdFileId"), lock);
    }
    try {
        registry::Open(window, vars);
    } catch (...) {
        mdlGeneral::ReleaseEditLock(key, lock); // the window never took it over
        throw;
    }
    return true;
}
