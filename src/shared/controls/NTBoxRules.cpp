#include "shared/controls/NTBoxRules.h"

#include <cmath>

namespace NTBoxRules {

bool IsNumeric(const QString& text)
{
    int i = 0;
    const int n = text.size();
    if (i < n && text[i] == QLatin1Char('-'))
        ++i;
    int digits = 0;
    int points = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (c == QLatin1Char('.') && points == 0)
            ++points;
        else
            return false;
    }
    return digits > 0;
}

bool Accepts(const QString& candidate, double maxval)
{
    if (candidate.isEmpty())
        return true;
    if (!IsNumeric(candidate))
        return false;
    bool ok = false;
    // "5." and ".5" read as 5 and 0.5; a lone "-." never gets here.
    const double v = candidate.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    return maxval == 0 || v <= maxval;
}

QString CandidateForKey(const EditState& s, int keyAscii)
{
    const int len = s.text.size();
    const int start = qBound(0, s.selStart, len);
    const int sel = qBound(0, s.selLength, len - start);
    const int rightLen = len - start - sel;
    if (keyAscii == 8) {
        const int leftLen = sel > 0 ? start : qMax(0, start - 1);
        return s.text.left(leftLen) + s.text.right(rightLen);
    }
    return s.text.left(start) + QChar(keyAscii) + s.text.right(rightLen);
}

int FilterKey(const EditState& s, int keyAscii, double limit)
{
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit && keyAscii != 8 && keyAscii != '-' && keyAscii != '.')
        return 0; // never numeric
    if (keyAscii == 8 && s.selStart == 0)
        return 8; // the box deletes a selection, if there is one
    if (keyAscii == '-')
        return (s.selStart == 0 && !s.text.startsWith(QLatin1Char('-'))) ? keyAscii : 0;
    return Accepts(CandidateForKey(s, keyAscii), limit) ? keyAscii : 0;
}

int CheckDeleteKey(const EditState& s, int keyCode, double limit)
{
    if (keyCode != 46)
        return keyCode;
    const int len = s.text.size();
    if (s.selStart >= len)
        return 46;
    const int start = qMax(0, s.selStart);
    const int removed = s.selLength > 0 ? qMin(s.selLength, len - start) : 1;
    const QString candidate = s.text.left(start) + s.text.right(len - start - removed);
    return Accepts(candidate, limit) ? 46 : 0;
}

QString CutDecimals(const QString& text, int decimals, bool* caretToEnd)
{
    if (caretToEnd)
        *caretToEnd = false;
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return text;
    const int have = text.size() - dot - 1;
    if (have < decimals)
        return text;
    if (caretToEnd)
        *caretToEnd = true;
    return text.left(dot + 1 + decimals);
}

} // namespace NTBoxRules
