#include "printing/ui/frm_DocFormates.h"

#include "shared/general/ui/FormStyle.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frm_DocFormates::frm_DocFormates(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_DocFormates"));
    setWindowTitle(QStringLiteral("Select a Bill Format for Printing"));
    LstFormats = new QListWidget(this);
    LstFormats->setObjectName(QStringLiteral("LstFormats"));
    LstFormats->setMinimumSize(320, 220);
    cmdOk = new QPushButton(QStringLiteral("&OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdOk->setDefault(true);
    for (QPushButton* b : {cmdOk, cmdCancel})
        b->setMinimumWidth(80);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(LstFormats);
    lay->addLayout(buttons);
    connect(cmdOk, &QPushButton::clicked, this, &frm_DocFormates::OnOk);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(LstFormats, &QListWidget::itemDoubleClicked, this, &frm_DocFormates::OnOk);
    mdlGeneral::SetFormStyle(this);
}

void frm_DocFormates::Load(db::Connection& core, db::Connection& company)
{
    LstFormats->clear();
    m_choices.clear();
    if (Printtype == 0) {
        m_choices = docformats::DesignedLayouts(core);
        for (const auto& c : m_choices)
            LstFormats->addItem(c.name);
        LstFormats->setCurrentRow(docformats::PreselectedRow(m_choices, DocFormat));
        return;
    }
    const QStringList titles = docformats::LayoutTitles(company);
    LstFormats->addItems(titles);
    const int at = int(titles.indexOf(Win_Format));
    LstFormats->setCurrentRow(at >= 0 ? at : (titles.isEmpty() ? -1 : 0));
}

void frm_DocFormates::OnOk()
{
    const int row = LstFormats->currentRow();
    if (row >= 0) {
        if (Printtype == 0 && row < int(m_choices.size()))
            DocFormat = m_choices[size_t(row)].ddId;
        else if (Printtype != 0)
            Win_Format = LstFormats->item(row)->text();
    }
    accept();
}

int frm_DocFormates::ChooseDesignedLayout(QWidget* parent, db::Connection& core, db::Connection& company, int current)
{
    frm_DocFormates f(parent);
    f.DocFormat = current;
    f.Printtype = 0;
    f.Load(core, company);
    f.exec();
    return f.DocFormat;
}
