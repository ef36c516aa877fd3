#pragma once
#include <QColor>
#include <QStringList>

// The house look that every window takes (the windows layer applies it
// through mdlGeneral::SetFormStyle), and the layout arithmetic of windows
// laid out in twips.
namespace mdlGeneral {

// Colours are kept in the classic 0xBBGGRR order.
QColor VbColor(quint32 bgr);
// The window background: a pale blue (red 222, green 228, blue 254).
constexpr quint32 kFormBackColor = 0xFEE4DE;
// The house font, and the sans font that stands in where it is missing.
QStringList HouseFontFamilies();
constexpr int kButtonPointSize = 9;

// Large windows are laid out for an inner width of 12120 twips; wider, they
// grow once by these factors.  Positions at or left of/above the thresholds
// stay where they are.
constexpr double kLayoutBaseWidthTwips = 12120;
constexpr double kGrowAcrossPercent = 27.722772277228;
constexpr double kGrowDownPercent = 33.070866141732;
constexpr double kKeepTopTwips = 90;
constexpr double kKeepLeftTwips = 120;

struct TwipRect {
    double left = 0, top = 0, width = 0, height = 0;
};
// Where a control of a widened window goes: sizes grow only with
// resizeSizes, positions beyond the thresholds always.
TwipRect ScaleLayout(const TwipRect& r, bool resizeSizes);

} // namespace mdlGeneral

// The screen size in whole pixels (GetScreenSize), for the report windows
// and trees that size themselves by it.
extern qint16 gScreenWidthPx;
extern qint16 gScreenHeightPx;

namespace mdlGeneral {
void GetScreenSize();
// Called once when the main window first shows; nothing relies on it.
inline void GetScreenPixels() {}
} // namespace mdlGeneral
