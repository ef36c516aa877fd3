#pragma once
// The accounting query builder: every member returns a statement (text and
// bound values) with one meaning on both engines.  Reports, masters,
// documents and vouchers take their balance and register SQL from here.
#include <QString>
#include <QVariantList>

namespace acntsql {

// A statement ready for db::Connection::OpenRecordset(text, values).
// An empty text means there is nothing to run (an unknown dialect, or an
// empty selection that can give no rows).
struct Statement {
    QString text;
    QVariantList values;
    bool IsEmpty() const { return text.isEmpty(); }
};

} // namespace acntsql

// Members are declared here and defined one unit per query family.
class clsSQLACNT {
public:
    using Statement = acntsql::Statement;
};
