#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// Document services that need no window: the bill round-off and the
// missing document numbers.
class clsInvTran {
public:
    // Rounds a bill total by the type's round-off kind (0 nearest, 1 next,
    // other previous) and step.  Only the paise move, to a multiple of the
    // step; "next" always moves up, a negative total towards zero.  A step of
    // 0 returns the total unchanged.
    static double Rounded(double RndNo, qint16 RoundedType, double Nextno);

    // One series of a type with numbers missing between its lowest and
    // highest number of a date range.
    struct MisdocRow {
        QString ttype;          // the type's name
        QString missing;        // "3,4,9"
        int ttId = 0;
        QString series;
    };
    // The numbers missing from one type's series between two numbers (a
    // number used on any date is not missing); empty: none.
    static QList<qint32> GetMisdocMents(db::Connection& c, int ttId, const QString& series, qint32 fromNo,
                                        qint32 toNo);
    // Every series of the named types that has gaps between its lowest and
    // highest number dated within the range.
    static std::vector<MisdocRow> GetMisdocs(db::Connection& c, const QDate& from, const QDate& to,
                                             const QStringList& typeNames);
};
