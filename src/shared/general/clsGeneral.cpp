#include "shared/general/clsGeneral.h"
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
