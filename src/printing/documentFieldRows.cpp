#include "platform/db/Connection.h"
#include "printing/documentFieldText.h"
#include "printing/documentFields.h"

using namespace docfield;

namespace {
// Columns read by name into code keys.
void ReadInto(const db::Recordset& rs, FieldRow& row, std::initializer_list<std::pair<int, const char*>> cols)
{
    for (const auto& [code, name] : cols)
        row[code] = rs.Field(QString::fromLatin1(name));
}
} // namespace

bool HideZeroChargeNames(db::Connection& company)
{
    const db::Recordset rs = company.OpenRecordset(QStringLiteral("SELECT ChrgNamesEmpty_ValueZero FROM Sysprm"));
    return !rs.Eof() && rs.GetInt("ChrgNamesEmpty_ValueZero") == 1;
}
