#pragma once
#include <QString>

// Documents and vouchers printed as fixed-width text: to a file or as one
// raw job (named "VJ VENDORA+") on a dot-matrix printer, every piece led by
// DC4 DC2 so that the previous piece's width and pitch are cancelled.
// Destination 0 is the printer, any other value a file.
namespace mdlTextPrinting {

// A file: empties it and returns its number (0 and nothing opened for an
// empty name).  The printer: opens the module's one job; when the printer
// cannot be had, says so and no job is open.  Returns 0 for the printer.
// File errors throw print::PrintError.
int StartPrintJob(int Destination, const QString& Filename, const QString& Printer_Name);
// True when the module holds an open printer job.
bool JobOpen();
// EnterKey -1 ends the line and adds one to Line_No; any other value does not.
// False when the printer has no job.
bool SendText(const QString& sText, qint16& Line_No, int EnterKey, int FontCode, int FileNo, int Destination);
// Bytes written as they stand: no reset in front, no line end.
bool SendRaw(const QByteArray& bytes, int FileNo, int Destination);
bool Forward_ReversePaper(float dLines, bool Reverse, int Destination, int FileNo);
// The printer: queues the job (false, with a message naming the printer and
// the spooler's reason, when it is refused).  A file: closes it.
bool StopPrintJob(int Destination, int FileNo);

} // namespace mdlTextPrinting
