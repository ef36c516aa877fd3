#pragma once
#include "documents/DocSettings.h"
#include "platform/db/Connection.h"
#include <QDate>
#include <QString>

// The number of a stock document: series text, number and extension.  The
// number proposed here is only a proposal; the save settles it under the
// number lock.
namespace documents {

// The session values the numbering reads (the window copies them from the
// company options).
struct NumberingOptions {
    bool viewModesOn = false;     // gViewModesOn
    bool salesSharedSeries = false; // CheckVTypeSeries_Sales: Sales types share one numbering
};

// The series type in use: the Z series type in view mode "0" while view
// modes are on, else the normal one.
int EffectiveSeriesType(const DocSettings& s, const NumberingOptions& o, const QString& sMode);

struct NextDocNo {
    QString series;
    int number = 1;
    bool seriesLocked = false; // the series box is locked and out of the tab order
};

// The series text (formed again from the date when recompute is set) and the
// next free number of that series in the view mode.  Throws db::DbError.
NextDocNo GetNextDocNo(db::Connection& c, const DocSettings& s, const NumberingOptions& o, const QString& sMode,
                       const QString& series, bool recompute, const QDate& docDate);

// True when the number is taken by another document (ownDocId: the edited
// document, 0 for a new one).  An empty extension matches rows whose
// extension is empty or Null; the view mode is not looked at.
bool DocNoExists(db::Connection& c, const DocSettings& s, const NumberingOptions& o, const QString& series,
                 int number, const QString& extn, int ownDocId);

// The extension box's key rule: capitals A-Z and the digits 1-9; a small
// letter typed first becomes a capital.  Returns the character to insert,
// or a null QChar when the key is refused.
QChar FilterExtnKey(const QString& text, int caret, QChar key);

} // namespace documents
