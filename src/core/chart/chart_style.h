#pragma once

#include <QColor>
#include <QFont>

namespace gi {

// Fonts, colours and spacing of every chart, in logical pixels (a printer page is laid out as a 96 dpi screen).
namespace ChartStyle {

QFont titleFont();  // white, bold, 13 px
QFont footFont();   // 11 px italic
QFont axisFont();   // 10 px
QFont markFont();   // about 9 px text
QFont legendFont(); // 11 px
QFont noticeFont(); // 14 px: the text of a chart without values

inline constexpr qreal kMargin = 10;
inline constexpr qreal kGap = 8;
inline constexpr qreal kTitlePadding = 6;
inline constexpr qreal kMarkPaddingX = 4;
inline constexpr qreal kMarkPaddingY = 1.5;
inline constexpr qreal kMarkGap = 4;
inline constexpr qreal kMarkRadius = 3;
inline constexpr qreal kSwatch = 10;

inline const QColor kBackground{255, 255, 255};
inline const QColor kTitleGradientStart{36, 77, 138};
inline const QColor kText{58, 68, 82};
inline const QColor kFootText{90, 100, 114};
inline const QColor kAxisLine{150, 161, 176};
inline const QColor kGridLine{225, 230, 238};
inline const QColor kZeroLine{150, 161, 176};
inline const QColor kPlotBackground{249, 250, 252};
inline const QColor kBackWall{244, 246, 250};
inline const QColor kSideWall{232, 236, 242};
inline const QColor kFloor{222, 228, 236};
inline const QColor kWallEdge{196, 204, 215};
inline const QColor kMarkFill{255, 255, 255}; // opaque: a translucent fill costs eight times as much
inline const QColor kMarkBorder{160, 170, 184};
inline const QColor kLeader{140, 150, 164};
inline const QColor kLegendBorder{214, 220, 228};
// Line of a line series whose points differ in colour.
inline const QColor kNeutralLine{84, 98, 120};
// The dashed goal line, and the outline of the point under the mouse.
inline const QColor kGoalLine{30, 50, 100};
inline const QColor kHighlight{20, 24, 32};

} // namespace ChartStyle

} // namespace gi
