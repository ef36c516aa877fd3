#include "shared/dialogs/ui/Frm_SelectDate.h"
#include "shared/general/SessionState.h"
#include "shared/general/ui/FormStyle.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Frm_SelectDate::Frm_SelectDate(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_SelectDate"));
    setWindowTitle(QStringLiteral("Select Trnsaction Date"));

    Fra_Date = new QGroupBox(QStringLiteral("Scheduled Transaction Posting Date"), this);
    OPtDate[0] = new QRadioButton(QStringLiteral("Transaction Date "), Fra_Date);
    OPtDate[1] = new QRadioButton(QStringLiteral("with This Date"), Fra_Date);
    OPtDate[0]->setChecked(true);
    Dtp_Date = new QDateEdit(Fra_Date);
    Dtp_Date->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    // Month names as "Sep", not a regional "Sept".
    Dtp_Date->setLocale(QLocale::c());
    Dtp_Date->setCalendarPopup(true);
    if (gFyStart.isValid() && gLoginDate.isValid() && gFyStart <= gLoginDate)
        Dtp_Date->setDateRange(gFyStart, gLoginDate);
    // It opens on the login date, the usual choice.
    if (gLoginDate.isValid())
        Dtp_Date->setDate(gLoginDate);
    QSizePolicy sp = Dtp_Date->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    Dtp_Date->setSizePolicy(sp);
    Dtp_Date->setMinimumWidth(130);
    Dtp_Date->hide();

    auto* grid = new QGridLayout(Fra_Date);
    grid->setHorizontalSpacing(12);
    grid->addWidget(OPtDate[0], 0, 0);
    grid->addWidget(OPtDate[1], 1, 0);
    grid->addWidget(Dtp_Date, 1, 1);
    grid->setColumnStretch(2, 1);

    cmdok = new QPushButton(QStringLiteral("O&K"), this);
    cmdcancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdok->setDefault(true);
    cmdok->setAutoDefault(true);
    cmdcancel->setAutoDefault(false);
    for (QPushButton* b : {cmdok, cmdcancel})
        b->setMinimumWidth(80);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdok);
    buttons->addWidget(cmdcancel);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Fra_Date);
    lay->addLayout(buttons);

    connect(OPtDate[1], &QRadioButton::toggled, Dtp_Date, &QWidget::setVisible);
    connect(cmdok, &QPushButton::clicked, this, &Frm_SelectDate::OnOk);
    connect(cmdcancel, &QPushButton::clicked, this, &Frm_SelectDate::OnCancel);

    mdlGeneral::SetFormStyle(this);
}

void Frm_SelectDate::OnOk()
{
    if (Frm) {
        if (OPtDate[1]->isChecked()) {
            Frm->SDateType = 1;
            Frm->SDate = Dtp_Date->date();
        } else {
            Frm->SDateType = 0;
        }
    }
    accept();
}

void Frm_SelectDate::OnCancel()
{
    if (Frm)
        Frm->SDateType = -1;
    reject();
}

void Frm_SelectDate::keyPressEvent(QKeyEvent* e)
{
    // Esc presses Cancel (the close box, unlike it, writes nothing).
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        cmdcancel->click();
        return;
    }
    QDialog::keyPressEvent(e);
}
