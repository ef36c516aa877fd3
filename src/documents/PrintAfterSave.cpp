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

static bool PrintSaved(db::Connection& c, int ttId, qint64 docId, const QString& modeText)
{
    const TypePrintSettings s = ReadTypePrintSettings(c, ttId);
    if (!s.found || docId <= 0)
        return false;
    auto hand = [](const QString& service, const QString& what, const QVariantMap& args) {
        if (!registry::HasPrintService(service))
            return NotInstalled(what);
        registry::Print(service, args);
        return true;
    };
    // The save keeps every document, van challans too, in Doc_Header
    // (header kind 0); the kind printed still follows the type.
    auto asText = [&] {
        return hand(kTextService, QStringLiteral("text printing"),
                    {{QStringLiteral("DocId"), QString::number(docId)},
                     {QStringLiteral("Preview"), false},
                     {QStringLiteral("DocType"), 0},
                     {QStringLiteral("FromOrders"), false},
                     {QStringLiteral("ModeText"), modeText}});
    };
    auto designed = [&](int dest) {
        return hand(kDesignedService, QStringLiteral("printing on designed layouts"),
                    {{QStringLiteral("DocId"), QString::number(docId)},
                     {QStringLiteral("Dest"), dest},
                     {QStringLiteral("Heading"), QStringLiteral("Invoice")},
                     {QStringLiteral("ModeText"), modeText}});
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

bool PrintSavedDocument(db::Connection& c, int ttId, qint64 docId, const QString& modeText)
{
    // The document is committed before this runs: a print that fails says
    // why and leaves it as saved.
    try {
        return PrintSaved(c, ttId, docId, modeText);
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("The document is saved, but printing it failed: ") + QString::fromUtf8(e.what()),
               vbInformation);
        return false;
    }
}

} // namespace documents
