#pragma once
#include <QString>

namespace db {
class Connection;
}

namespace documents {

// How a document type prints after a save (its TTYPES row).
struct TypePrintSettings {
    bool found = false;
    int printMode = 0;  // Bl_PrintMode: 0 text, 1 designed, 2 ask
    int printDest = 0;  // Bl_PrintDest: 0 preview, 1 printer (designed route)
};
TypePrintSettings ReadTypePrintSettings(db::Connection& c, int ttId);

// Prints a document just saved, by its type's print mode: 0 as text on the
// type's layout (print service "DocumentPrint"); 2 asks "Do you want print
// in DOS Mode" (Yes as 0, No on the designed layout to the type's print
// destination); 1 on the designed layout (print service "PreviewDocuments")
// straight to the printer; any other mode prints nothing.  A print service
// that is not installed is said plainly; the saved document stays as it is.
// True when the document was handed to a print service.  Runs after the
// save's transaction, never inside one.
bool PrintSavedDocument(db::Connection& c, int ttId, qint64 docId, const QString& modeText);

// Whether anything can print a saved document here.
bool CanPrintSavedDocuments();

} // namespace documents
