#include "documents/PrintAfterSave.h"
#include "documents/StockSave.h"
#include "documents/ui/Stk_Tran.h"
#include "session/company/CompanyOptions.h"
#include "shared/general/SessionState.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

using namespace documents;

void Stk_Tran::WireSave()
{
    connect(m_save, &QPushButton::clicked, this, &Stk_Tran::OnSaveClicked, Qt::UniqueConnection);
    if (!findChild<QShortcut*>(QStringLiteral("SaveKey"))) {
        auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), this);
        f3->setObjectName(QStringLiteral("SaveKey"));
        connect(f3, &QShortcut::activated, this, &Stk_Tran::OnSaveClicked);
    }
    connect(m_savePrint, &QPushButton::clicked, this, &Stk_Tran::OnSavePrintClicked, Qt::UniqueConnection);
    if (!findChild<QShortcut*>(QStringLiteral("SavePrintKey"))) {
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
        f10->setObjectName(QStringLiteral("SavePrintKey"));
        connect(f10, &QShortcut::activated, this, &Stk_Tran::OnSavePrintClicked);
    }
    // Printing after a save needs a print service.
    if (!CanPrintSavedDocuments())
        m_savePrint->setEnabled(false);
}

void Stk_Tran::OnSavePrintClicked()
{
    if (m_savePrint->isEnabled() && !m_savePrint->isHidden())
        SaveDocument(true);
}

void Stk_Tran::OnSaveClicked()
{
    if (m_save->isEnabled() && !m_save->isHidden())
        SaveDocument(false);
}

bool Stk_Tran::SaveDocument(bool printAfterSave)
{
    DocHeader& h = m_doc->header;
    h.docId = m_edmode ? m_documentId : 0;
    h.series = Txt_Series->text();
    h.tno = Txt_Number->text().trimmed().toInt();
    h.extn = Txt_Extn->text();
    h.date = DTP_Date->date();
    if (DTP_Duedate)
        h.dueDate = DTP_Duedate->date();
    h.narration = txtNarration->text();
    for (int i = 0; i < 4; ++i)
        if (Opt_Mode[i] && Opt_Mode[i]->isChecked())
            h.mode = i;
    h.partyId = Txt_Name->property("Tag").toInt();
    PartyFields& p = h.party;
    p.name = Txt_Name->text();
    p.address = Txt_Addr->text();
    p.town = Txt_Town->text();
    p.phone = Txt_phone->text();
    p.cell = Txt_Cell->text();
    p.cst = Txt_Cst->text();
    p.sst = Txt_SST->text();
    p.tin = TXt_Tin->text();
    p.gstin = txtGSTIn->text();
    p.pan = txtPANNO->text();
    p.gstType = cmbgsttype->currentIndex();
    p.state = TXT_STATE->currentText();

    TakeSideRecords();
    const DocContext ctx = Context();
    StockSaveOptions o;
    o.taskId = m_taskId;
    o.bomOn = gBomOn == 1;
    o.billToBillOn = gBillToBillOn == 1;
    const SaveResult r = SaveStockDocument(ctx, *m_doc, o);
    if (!r.saved) {
        h.docId = m_edmode ? m_documentId : 0;
        return false;
    }
    Txt_Number->setText(QString::number(r.tno));
    m_doc->flags.DocChanged = false;
    // The save is committed: printing it cannot undo it.
    if (printAfterSave)
        PrintSavedDocument(*ctx.conn, m_transId, r.docId, m_sMode);
    if (m_edmode)
        close();
    else
        ClearForNewDoc();
    return true;
}
