#include "masters/ui/RateCalcWindow.h"

#include "shared/controls/ui/NTBox.h"
#include "shared/general/ui/FormStyle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace ratecalc;

RateCalcWindow::RateCalcWindow(Kind kind, int taxType, bool indianGrouping, QWidget* parent)
    : QDialog(parent), m_kind(kind), m_indian(indianGrouping)
{
    const bool purchase = kind == Kind::Purchase;
    setWindowTitle(purchase ? QStringLiteral("Net Purchase Rate Calculation")
                            : QStringLiteral("Net Sale Rate Calculation :"));
    m_itemName = new QLineEdit(this);
    m_itemName->setReadOnly(true);
    auto* g = new QGridLayout;
    const QStringList heads = {QStringLiteral("Description"), QString(), QString(), QStringLiteral("Rate"),
                               QStringLiteral("Value")};
    for (int col = 0; col < heads.size(); ++col) {
        auto* h = new QLabel(heads[col], this);
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
        if (col >= 3)
            h->setAlignment(Qt::AlignRight);
        g->addWidget(h, 0, col);
    }
    auto numBox = [this] {
        auto* b = new NTBox(this);
        b->SetAlignment(1);
        b->setMinimumWidth(100);
        return b;
    };
    int row = 1;
    txt_gross = numBox();
    g->addWidget(new QLabel(QStringLiteral("Rate (Gross)"), this), row, 0);
    g->addWidget(txt_gross, row++, 4);
    const QStringList captions = {QStringLiteral("Excise"), QStringLiteral("Discount "), QStringLiteral("Excise "),
                                  QStringLiteral("C.S.Tax"), QStringLiteral("S.S.Tax"), QStringLiteral("Addings"),
                                  QStringLiteral("Less")};
    for (int r = 0; r < RowCount; ++r) {
        typeBox[r] = new QLabel(QStringLiteral("In %"), this);
        typeBox[r]->setMinimumWidth(54);
        spinner[r] = new QSpinBox(this);
        spinner[r]->setRange(1, 2);
        spinner[r]->setValue(2);
        spinner[r]->setFocusPolicy(Qt::NoFocus);
        spinner[r]->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        spinner[r]->setMaximumWidth(22);
        rateBox[r] = numBox();
        valueBox[r] = new QLineEdit(this);
        valueBox[r]->setReadOnly(true);
        valueBox[r]->setAlignment(Qt::AlignRight);
        valueBox[r]->setFocusPolicy(Qt::NoFocus);
        valueBox[r]->setMaximumWidth(110);
        connect(spinner[r], &QSpinBox::valueChanged, this, [this, r] { ModeChanged(r); });
        connect(rateBox[r], &NTBox::Change, this, [this] { Re_Call(); });
        if (r == BasicExcise && !purchase) {
            for (QWidget* w : std::initializer_list<QWidget*>{typeBox[r], spinner[r], rateBox[r], valueBox[r]})
                w->hide();
            continue;
        }
        g->addWidget(new QLabel(captions[r], this), row, 0);
        g->addWidget(typeBox[r], row, 1);
        g->addWidget(spinner[r], row, 2);
        g->addWidget(rateBox[r], row, 3);
        g->addWidget(valueBox[r], row++, 4);
    }
    txt_Diff = numBox();
    g->addWidget(new QLabel(QStringLiteral("Difference"), this), row, 0);
    g->addWidget(txt_Diff, row++, 4);
    Txt_Net = numBox();
    g->addWidget(new QLabel(purchase ? QStringLiteral("Net Purchase Rate") : QStringLiteral("Net Sale Rate"), this), row,
                 0);
    g->addWidget(Txt_Net, row++, 4);
    connect(txt_gross, &NTBox::Change, this, [this] { Re_Call(); });
    connect(txt_Diff, &NTBox::Change, this, [this] { Re_Call(); });

    auto* bar = new QHBoxLayout;
    bar->addStretch();
    const QStringList buttons = {QStringLiteral("&Close"), QStringLiteral("&Update"), QStringLiteral("&Help")};
    for (int i = 0; i < buttons.size(); ++i) {
        auto* b = new QPushButton(buttons[i], this);
        bar->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (i == 1)
                m_updated = true;
            else if (i == 0)
                m_updated = false;
            hide();
        });
        if (i == 1)
            b->setDefault(true);
    }

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_itemName);
    lay->addLayout(g);
    lay->addLayout(bar);
    mdlGeneral::SetFormStyle(this);

    // Under VAT or TOT the state sales tax takes no part.
    if (taxType != 0) {
        rateBox[Sst]->SetText(QStringLiteral("0"));
        rateBox[Sst]->setEnabled(false);
        valueBox[Sst]->setEnabled(false);
    }
    if (purchase)
        Txt_Net->SetText(QStringLiteral("0.00"));
}

void RateCalcWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    txt_gross->setFocus();
}

void RateCalcWindow::SetItemName(const QString& name) { m_itemName->setText(name); }

QString RateCalcWindow::NetRateText() const { return Txt_Net->Text(); }

BuildUp RateCalcWindow::BuildUp() const
{
    ratecalc::BuildUp b;
    b.gross = txt_gross->Value();
    for (int r = 0; r < RowCount; ++r)
        b.rows[r] = {rateBox[r]->Value(), spinner[r]->value() == 2};
    b.diff = txt_Diff->Value();
    return b;
}

void RateCalcWindow::SetBuildUp(const ratecalc::BuildUp& b)
{
    m_inRecalc = true;
    txt_gross->SetText(Fmt2(b.gross));
    for (int r = 0; r < RowCount; ++r) {
        spinner[r]->setValue(b.rows[r].percent ? 2 : 1);
        if (rateBox[r]->isEnabled())
            rateBox[r]->SetText(Fmt2(b.rows[r].rate));
    }
    txt_Diff->SetText(Fmt2(b.diff));
    m_inRecalc = false;
    Re_Call();
}

void RateCalcWindow::ModeChanged(int row)
{
    const bool percent = spinner[row]->value() == 2;
    typeBox[row]->setText(percent ? QStringLiteral("In %") : QStringLiteral("Amount"));
    if (percent && rateBox[row]->Text().size() > 6)
        rateBox[row]->SetText(rateBox[row]->Text().left(6));
    Re_Call();
}

void RateCalcWindow::Re_Call()
{
    if (m_inRecalc)
        return;
    m_inRecalc = true;
    const ratecalc::BuildUp b = BuildUp();
    const Result res = m_kind == Kind::Purchase ? CalcPurchase(b, m_indian) : CalcSale(b);
    for (int r = 0; r < RowCount; ++r) {
        valueBox[r]->setText(res.values[r]);
        if (res.rateCleared[r] && !rateBox[r]->Text().isEmpty())
            rateBox[r]->SetText(QString());
    }
    Txt_Net->SetText(res.netText);
    m_inRecalc = false;
}
