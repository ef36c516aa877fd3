#pragma once

namespace printingui {
// Registers the print services of this area for the earlier areas:
// "PrintTextFile" (Path, ToPrinter, PrinterName) for those that hand text
// files on, "PreviewDocuments" (DocId, Dest, Heading, ModeText) for the
// stock entry window and the document register.
void RegisterWindows();
} // namespace printingui
