#include "shared/general/HouseStyle.h"

#include <QGuiApplication>
#include <QScreen>

qint16 gScreenWidthPx = 0;
qint16 gScreenHeightPx = 0;

namespace mdlGeneral {

QColor VbColor(quint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QStringList HouseFontFamilies()
{
    return {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")};
}

TwipRect ScaleLayout(const TwipRect& r, bool resizeSizes)
{
    TwipRect out = r;
    if (resizeSizes) {
        out.width += kGrowAcrossPercent / 100.0 * r.width;
        out.height += kGrowDownPercent / 100.0 * r.height;
    }
    if (r.top > kKeepTopTwips)
        out.top += kGrowDownPercent / 100.0 * r.top;
    if (r.left > kKeepLeftTwips)
        out.left += kGrowAcrossPercent / 100.0 * r.left;
    return out;
}

void GetScreenSize()
{
    const QScreen* s = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    if (!s)
        return;
    gScreenWidthPx = static_cast<qint16>(s->size().width());
    gScreenHeightPx = static_cast<qint16>(s->size().height());
}

} // namespace mdlGeneral
