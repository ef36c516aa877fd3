#include "printing/ClsConversion.h"

#include "shared/general/clsGeneral.h"

QString ClsConversion::convtext(double dbno)
{
    clsGeneral words;
    return QStringLiteral("Rupees ") + words.AmountWords(dbno, clsGeneral::PaiseAnd::Always) +
           QStringLiteral(" Only");
}
