#pragma once
#include <QByteArray>
#include <QString>

// Text for dot-matrix printers: one byte per character in the printer's code
// page.  Bytes below 128 pass unchanged (the printer's control codes among
// them); a character the page lacks becomes "?".
namespace print {

enum class CodePage { Cp437, Cp1252 };

// "437" (the default) or "1252" / "Windows-1252".
CodePage CodePageFromName(const QString& name);
// The installation's setting "print/code_page".
CodePage InstalledCodePage();

QByteArray Encode(const QString& text, CodePage page);
QString Decode(const QByteArray& bytes, CodePage page);

} // namespace print
