#include "shared/general/PrinterModule.h"
#include <cmath>

namespace PrinterModule {

QString FormatField(const QString& text, int width, int align, bool margin, bool keepZero)
{
    if (width < 0)
        width = 0;
    QString s = text;
    if (!keepZero && (s == QLatin1String("0.00") || s == QLatin1String("0")))
        s = QStringLiteral(" ");
    if (s.isEmpty())
        s = QStringLiteral(" ");
    if (s.size() > width)
        s.truncate(width);
    if (align == 0) {
        s = s.leftJustified(width);
        return margin && width > 0 ? QLatin1Char(' ') + s.left(width - 1) : s;
    }
    if (align == 1) {
        s = s.rightJustified(width);
        return margin ? s + QLatin1Char(' ') : s;
    }
    // Centred: half the spare blanks (halves to even) behind, the rest in front.
    const int spare = width - int(s.size());
    const int behind = int(std::nearbyint(spare / 2.0)); // default rounding is to even
    return (s + QString(behind, QLatin1Char(' '))).rightJustified(width);
}

} // namespace PrinterModule
