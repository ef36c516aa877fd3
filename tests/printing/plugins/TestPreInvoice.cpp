// A stand-in pre-printed stationery writer: writes what it was given.
#include "printing/PreInvoicePlugin.h"

#include <QFile>
#include <QObject>

class TestPreInvoice : public QObject, public PreInvoicePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VJ_PREINVOICE_PLUGIN_IID)
    Q_INTERFACES(PreInvoicePlugin)
public:
    void PrintInvoice(const PreInvoiceContext& ctx, QString& docId) override
    {
        QFile f(ctx.outputFile);
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.write(("PRE-PRINTED " + ctx.compnam + " [" + docId + "] " + ctx.CName + " " + ctx.MsgboxTitle + "\r\n")
                    .toUtf8());
    }
};

#include "TestPreInvoice.moc"
