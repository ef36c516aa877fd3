#pragma once
#include <QString>

namespace company {

// The longest company id the new company window takes.
constexpr int kCompanyIdMaxLength = 10;

// A company id becomes part of a file name (VJ_DB/<id><year>.mdb) and of a
// schema name on the server (jq<id><year>), so it holds letters and digits
// only.  Returns the message to show for an id that may not be used, or the
// empty text for a good one.  Checked where an id is typed and where one is
// read from the core database.
QString CompanyIdProblem(const QString& cid);

} // namespace company
