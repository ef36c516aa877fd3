#include "setup/doctypes/TypePickers.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/ui/MdiChildren.h"
#include "vouchers/ui/frmReceipts.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace vouchersui {

namespace {
QString KindOf(const QString& vouchType)
{
    static const QMap<QString, QString> kinds{{"Receipts", "R"}, {"Payments", "P"}, {"Journal Voucher", "J"},
                                              {"Debit Note", "DN"}, {"Credit Note", "CN"}};
    return kinds.value(vouchType, vouchType);
}
} // namespace

void RegisterEntryWindows()
{
    registry::RegisterOpener(QStringLiteral("frmReceipts"), [](const registry::Vars& v) {
        if (!gCompanyConn)
            return;
        frmReceipts::Opening o;
        o.DocType = KindOf(v.value(QStringLiteral("DocType")).toString());
        o.Tid = v.value(QStringLiteral("Tid")).toInt();
        o.doc_name = v.value(QStringLiteral("doc_name")).toString();
        o.edmode = v.value(QStringLiteral("edmode")).toBool();
        o.Doc_id = v.value(QStringLiteral("Doc_id")).toInt();
        o.LockData = v.value(QStringLiteral("LockData")).toInt();
        o.ReadOnlyDocument = v.value(QStringLiteral("ReadOnlyDocument")).toBool();
        auto* w = new frmReceipts(o, *gCompanyConn);
        if (!w->Load()) {
            delete w;
            return;
        }
        if (QMdiArea* area = mdlGeneral::MainMdiArea()) {
            QMdiSubWindow* sub = area->addSubWindow(w);
            sub->resize(1100, 620);
            sub->show();
            area->setActiveSubWindow(sub);
        } else {
            w->resize(1100, 620);
            w->show();
        }
    });
    setup::pickerhooks::openVoucher = [](const QString& docType, int tid, const QString& name, int edmode) {
        registry::Open(QStringLiteral("frmReceipts"), {{QStringLiteral("DocType"), docType},
                                                      {QStringLiteral("Tid"), tid},
                                                      {QStringLiteral("doc_name"), name},
                                                      {QStringLiteral("edmode"), edmode != 0}});
    };
}

} // namespace vouchersui
