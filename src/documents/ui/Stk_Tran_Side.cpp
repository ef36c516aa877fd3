// The side records on the entry window: the document type's parameters and
// the card of a Credit Card document.
#include "documents/StockSideRecords.h"
#include "documents/ui/Stk_Tran.h"
#include "platform/msg/MsgBox.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace documents;

void Stk_Tran::BuildSideRecords()
{
    auto* params = new QWidget;
    params->setObjectName(QStringLiteral("Fra_Params"));
    auto* pl = new QVBoxLayout(params);
    grdparam = new QTableWidget(0, 2);
    grdparam->setObjectName(QStringLiteral("grdparam"));
    grdparam->setHorizontalHeaderLabels({QStringLiteral("Parameter"), QStringLiteral("Value")});
    grdparam->verticalHeader()->hide();
    grdparam->horizontalHeader()->setStretchLastSection(true);
    pl->addWidget(grdparam);
    // Before the last tab ("Others"), in the order of their hot keys.
    m_paramsTab = SST_Others->insertTab(SST_Others->count() - 1, params, QStringLiteral("&4 - Parameters"));

    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("Fra_Card"));
    auto* cl = new QFormLayout(card);
    auto box = [&](const char* name, const QString& caption) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        cl->addRow(caption, e);
        return e;
    };
    Text1 = box("Text1", QStringLiteral("Holder Name"));
    Text3 = box("Text3", QStringLiteral("Bank Name"));
    Text2 = box("Text2", QStringLiteral("Card No."));
    m_cardTab = SST_Others->insertTab(SST_Others->count() - 1, card, QStringLiteral("&6 - Credit Card"));
    if (Opt_Mode[3])
        connect(Opt_Mode[3], &QRadioButton::toggled, this,
                [this](bool on) { SST_Others->setTabVisible(m_cardTab, on); });

    // A new document: the type's parameters at their start and its
    // document charges.
    try {
        m_doc->params = ReadDocParams(m_conn, m_transId, 0);
    } catch (const db::DbError& e) {
        MsgBox(e.Message(), vbInformation, msg::DefaultTitle());
    }
    LoadDocCharges(*m_doc, {}, false);
    ShowSideRecords();
}

void Stk_Tran::ShowSideRecords()
{
    if (!grdparam)
        return;
    const std::vector<DocParam>& params = m_doc->params;
    grdparam->setRowCount(int(params.size()));
    for (int r = 0; r < int(params.size()); ++r) {
        auto* name = new QTableWidgetItem(params[size_t(r)].name);
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        grdparam->setItem(r, 0, name);
        grdparam->setItem(r, 1, new QTableWidgetItem(params[size_t(r)].value));
    }
    SST_Others->setTabVisible(m_paramsTab, !params.empty());
    // The card number shows its last four digits only.
    const CardDetails& c = m_doc->card;
    Text1->setText(c.holder);
    Text3->setText(c.bank);
    Text2->setText(MaskedCardNumber(c.number));
    SST_Others->setTabVisible(m_cardTab, Opt_Mode[3] && Opt_Mode[3]->isChecked());
}

void Stk_Tran::TakeSideRecords()
{
    if (!grdparam)
        return;
    std::vector<DocParam>& params = m_doc->params;
    for (int r = 0; r < int(params.size()) && r < grdparam->rowCount(); ++r)
        if (const QTableWidgetItem* v = grdparam->item(r, 1))
            params[size_t(r)].value = v->text();
    CardDetails& c = m_doc->card;
    c.holder = Text1->text();
    c.bank = Text3->text();
    // The shown number stands for the stored one until another is typed.
    if (Text2->text() != MaskedCardNumber(c.number))
        c.number = Text2->text().trimmed();
}
