#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The check of a document layout against the values the designed document
// output fills: which known value names the layout does not declare.
namespace formulaaudit {

// The known names in the order the check goes through them: two empty
// entries, then the names (some held twice).  219 entries.
const QStringList& KnownFormulaFields();

// Where the document layouts are shipped.
QString DocumentLayoutsFolder();
// Every file name of the folder, whatever its extension; nullopt when the
// folder cannot be read.
std::optional<QStringList> LayoutFiles(const QString& folder);

// The value names (parameters) a layout file declares; nullopt when the
// file is not a layout of ours.
std::optional<QStringList> LayoutFormulaNames(const QString& path);

// Every known name (trimmed) that none of the declared names matches,
// without regard to case or surrounding blanks, in the known names' order.
// The two empty entries never match, so the list starts with two empty
// names.
QStringList MissingFormulaFields(const QStringList& declared);

} // namespace formulaaudit
