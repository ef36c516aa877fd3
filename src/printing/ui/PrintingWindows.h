#pragma once

namespace printingui {
// Registers the print services of this area for the earlier areas:
//   "PrintTextFile": Path, ToPrinter, PrinterName - a finished text file to
//     the printer or the text viewer;
//   "DocumentPrint": DocId (one id or a comma list, as text), Preview,
//     DocType (0 documents, 11 van challans, 9 an indent's purchase order),
//     FromOrders, and optionally ModeText (the view mode the printed balances
//     follow) - saved documents printed as text on their type's layout;
//     true when printed or shown;
//   "PreviewDocuments": DocId, Dest, Heading, ModeText - saved documents on
//     their type's designed layout, to the viewer or the printer;
// and the formula fields audit window ("FrmCrystalFields_Audit").
void RegisterWindows();
} // namespace printingui
