#pragma once
#include <QDate>
#include <QString>

// Moves one document between the normal series (class 1) and the
// separately numbered "Actual" series (class 0).  The document takes the
// next number of the series it moves into; the documents after it in the
// series it leaves move down by one.  Doc_Header and the document's rows in
// the day book and its sub book (TCBOOK) change together, in one transaction.
class clsZero {
public:
    // docId: the document.  ttId: the document type whose series settings
    // apply; -1 takes the document's own type and returns it.  toMode: the
    // class the document moved to (class 1 goes to 0, any other to 1).
    // Returns true when moved; a missing document or a failed statement
    // throws db::DbError and changes nothing.
    bool ModeChange(int docId, int& ttId, int& toMode);

    // The series text of a number: SeriesType 0 "ddMMyyyy" of the date, 1 the
    // fixed text, 2 "MMyyyy", 3 "yyyy", any other the empty text.
    static QString SeriesText(int seriesType, const QString& fixedText, const QDate& docDate);
};
