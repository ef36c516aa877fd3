#pragma once
#include "platform/db/Connection.h"
#include <QString>
#include <vector>

// The chart of accounts with its opening balances, as the list of accounts
// shows it: one line per group or account in tree order, parents first, each
// line laid out in fixed-width columns (a fixed-pitch font lines them up),
// with a column header and a totals line.  One query reads the chart and one
// sums the openings; the rest is done in memory.
namespace masters {

struct ChartLine {
    int id = 0;
    int parent = 0;     // 0: a root
    bool group = false; // Act_Cat "G"
    int depth = 0;
    QString key;        // "G" or "A" followed by the id
    QString mainGroup;
    QString name, code, town;
    double debit = 0, credit = 0;
    QString text;       // the whole line
};

struct ChartTotals {
    double debit = 0;
    double credit = 0;
};

struct ChartTree {
    std::vector<ChartLine> lines; // parents before their members
    QString header;
    QString footer;
    ChartTotals totals;
};

// W, the screen allowance: 0 up to 1024 pixels, else (pixels - 1024) / 10
// rounded half to even.
int Screen_ResWise_Width(int screenWidthPx);
// E, the extra name width of a window wider than 12000 twips.
int ExtraNameWidth(int screenAllowance, int innerWidthTwips);

// Which opening rows count: series class 3, and with view modes off also
// class 0 and rows without a class.  branch 0: every branch.
ChartTree LoadChartTree(db::Connection& conn, int branch, bool viewModesOn, int extraWidth);

// The totals of the same rows, without the chart.
ChartTotals LoadChartTotals(db::Connection& conn, int branch, bool viewModesOn);

// The pieces of the display.
QString ChartHeader(int extraWidth);
QString ChartFooter(const ChartTotals& t, int differenceWidth);
QString ChartLineText(const ChartLine& l, int extraWidth);
// Account 5's line showing the difference on the side that balances the list.
QString DifferenceLine(const QString& name, const QString& code, int level, const ChartTotals& t);

} // namespace masters
