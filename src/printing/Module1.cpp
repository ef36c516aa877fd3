#include "printing/Module1.h"

#include "platform/print/RawPrint.h"
#include "shared/general/mdlGeneral.h"

#include <cmath>

qint16 gLineNo = 0;
qint16 gPageNo = 0;

namespace Module1 {

QString FitText(const QString& Text, int Width, int Align)
{
    if (Width <= 0)
        return {};
    QString t = Text.isEmpty() ? QStringLiteral(" ") : Text.left(Width);
    if (Align == 0)
        return t.leftJustified(Width, QLatin1Char(' '));
    if (Align == 1)
        return t.rightJustified(Width, QLatin1Char(' '));
    const int spare = Width - static_cast<int>(t.size());
    const int pad = static_cast<int>(std::nearbyint(spare / 2.0)); // halves to even
    return (t + QString(pad, QLatin1Char(' '))).right(Width).rightJustified(Width, QLatin1Char(' '));
}

void PutText(const QString& Text, int Code, bool EnterKey, int Prefix)
{
    QByteArray lead("\x12");
    QByteArray trail;
    if (Prefix != 1) {
        lead.append(static_cast<char>(Prefix));
        trail = QByteArray("\x12");
    }
    lead.append(static_cast<char>(Code));
    print::WritePiece({1, nullptr}, lead, Text, trail, EnterKey);
    if (!EnterKey)
        return;
    ++gLineNo;
    if (gLineNo > 66) {
        QByteArray fill;
        while (gLineNo < 72) {
            fill += "\r\n";
            ++gLineNo;
        }
        print::files::Write(1, fill);
        gLineNo = 0;
        ++gPageNo;
    }
}

QString FormatNumber(double Amount, int Decimals, bool BlankZero, bool IndianStyle)
{
    if (Decimals < 0)
        return {};
    if (Amount == 0 && BlankZero)
        return {};
    return mdlGeneral::FormatAmount(Amount, Decimals, false, IndianStyle);
}

} // namespace Module1
