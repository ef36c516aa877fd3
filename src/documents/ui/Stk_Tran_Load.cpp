#include "documents/StockLoad.h"
#include "documents/ui/Stk_Tran.h"
#include "platform/msg/MsgBox.h"
#include "session/company/CompanyOptions.h"
#include "session/gst/GstSeeding.h"
#include "shared/general/SessionState.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QProgressDialog>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace documents;

namespace {
// A stored date outside a picker's range is shown as stored: the range
// widens to take it.
void ShowDate(QDateEdit* e, const QDate& d)
{
    if (!e || !d.isValid())
        return;
    if (d < e->minimumDate())
        e->setMinimumDate(d);
    if (d > e->maximumDate())
        e->setMaximumDate(d);
    e->setDate(d);
}
} // namespace

bool Stk_Tran::LoadStoredDocument()
{
    QProgressDialog progress(QStringLiteral("Loading the document..."), QString(), 0, 0, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);

    const DocContext ctx = Context();
    m_doc->flags.mGridReady = false;
    StockLoadResult r;
    try {
        // Each line's stock on its own line, as the fill shows it.
        StockQuery stock;
        stock.modeText = m_sMode;
        stock.viewModesOn = m_settings->zeroAcc;
        stock.spId = m_settings->showStockSpWise == 1 && gStockPointsOn == 1 ? 1 : 0;
        r = LoadStockDocumentInto(ctx, *m_doc, m_documentId, &stock);
    } catch (const db::DbError& e) {
        r.message = e.Message();
    }
    progress.close();
    if (!r.found) {
        MsgBox(r.message, vbInformation, msg::DefaultTitle());
        return false;
    }
    const DocHeader& h = m_doc->header;
    Txt_Series->setText(h.series);
    Txt_Number->setText(QString::number(h.tno));
    Txt_Extn->setText(h.extn);
    ShowDate(DTP_Date, h.date);
    ShowDate(DTP_Duedate, h.dueDate);
    txtNarration->setText(h.narration);
    Txt_BillNo->setText(h.supBillNo);
    // The stored mode is shown, not chosen: choosing one clears the party.
    if (h.mode >= 0 && h.mode < 4 && Opt_Mode[h.mode]) {
        const QSignalBlocker quiet(Opt_Mode[h.mode]);
        Opt_Mode[h.mode]->setChecked(true);
    }
    ShowHeaderParty();
    // A document dated before GST came in is computed the old way.
    if (m_settings->gstOn && gGSTApplyDate.isValid() && h.date < gGSTApplyDate)
        m_doc->flags.mGSTApplies = false;
    // A copy starts a new document: no stored ids, the next number.
    if (m_copyAnotherDoc) {
        m_doc->header.docId = 0;
        for (int row = 1; row < m_doc->lines.Rows(); ++row)
            m_doc->lines.Line(row).Set(linecol::DelvId, 0);
        const QString series = h.series;
        GetNextDocNo(series, true);
    }
    ShowSideRecords();
    ShowFillTotals();
    return true;
}
