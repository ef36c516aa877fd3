#include "documents/PrintAfterSave.h"

#include "platform/db/Connection.h"
#include "platform/msg/MsgBox.h"
#include "shared/general/WindowRegistry.h"

namespace documents {

namespace {
const QString kTextService = QStringLiteral("DocumentPrint");
const QString kDesignedService = QStringLiteral("PreviewDocuments");

bool NotInstalled(const QString& what)
{
    MsgBox(QStringLiteral("The document is saved, but it cannot be printed: ") + what +
               QStringLiteral(" is not available in this installation."),
           vbInformation);
    return false;
}
} // namespace

TypePrintSettings ReadTypePrintSettings(db::Connection& c, int ttId)
{
    TypePrintSettings s;
    const db::Recordset r = c.OpenRecordset(
        QStringLiteral("SELECT Bl_PrintMode, Bl_PrintDest FROM TTYPES "
                       "WHERE TT_ID = ?"),
        {ttId});
    if (r.Eof())
        return s;
    s.found = true;
    s.printMode = r.GetInt(QStringLiteral("Bl_PrintMode"));
    s.printDest = r.GetInt(QStringLiteral("Bl_PrintDest"));
    return s;
}

bool CanPrintSavedDocuments()
{
    return registry::HasPrintService(kTextService) || registry::HasPrintService(kDesignedService);
}

bool PrintSavedDocument(db::Connection& c, int ttId, qint64 docId, const QString& modeText)
{
    const TypePrintSettings s = ReadTypePrintSettings(c, ttId);
    if (!s.found || docId <= 0)
        return false;
    auto asText = [&] {
        if (!registry::HasPrintService(kTextService))
            return NotInstalled(QStringLiteral("text printing"));
        // The save keeps every document, van challans too, in Doc_Header
        // (header kind 0); the kind printed still follows the type.
        registry::Print(kTextService, {{QStringLiteral("DocId"), QString::number(docId)},
                                       {QStringLiteral("Preview"), false},
                                       {QStringLiteral("DocType"), 0},
                                       {QStringLiteral("FromOrders"), false},
                                       {QStringLiteral("ModeText"), modeText}});
        return true;
    };
    auto designed = [&](int dest) {
        if (!registry::HasPrintService(kDesignedService))
            return NotInstalled(QStringLiteral("printing on designed layouts"));
        registry::Print(kDesignedService, {{QStringLiteral("DocId"), QString::number(docId)},
                                           {QStringLiteral("Dest"), dest},
                                           {QStringLiteral("Heading"), QStringLiteral("Invoice")},
                                           {QStringLiteral("ModeText"), modeText}});
        return true;
    };
    switch (s.printMode) {
    case 0:
        return asText();
    case 1:
        return designed(1);
    case 2:
        return MsgBox(QStringLiteral("Do you want print in DOS Mode"), vbYesNo + vbInformation) == vbYes
                   ? asText()
                   : designed(s.printDest == 1 ? 1 : 0);
    default:
        return false;
    }
}

} // namespace documents
