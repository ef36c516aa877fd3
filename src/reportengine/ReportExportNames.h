#pragma once
#include <QString>

// Where a report window writes its exports: VJ_HOME/Voru/<base>.<suffix>.
// The base is the caption's first six characters with blanks at either end
// removed, or "Rpt1" for a blank caption.
namespace reportexport {

QString BaseName(const QString& caption);
// The folder, made when missing.
QString Folder();
QString FileName(const QString& caption, const QString& suffix);

} // namespace reportexport
