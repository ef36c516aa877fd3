#pragma once
#include "platform/print/CodePage.h"

#include <QStringList>

namespace print {

// The lines a person reads from a text print file: the printer's control
// codes (ESC sequences, SO, SI, DC2, DC4, CR) left out, decoded from the code
// page, split into pages at a form feed or after every linesPerPage lines.
QStringList TextPages(const QByteArray& bytes, CodePage page, int linesPerPage = 72);

} // namespace print
