#include "session/login/ui/FrmZeroDialog.h"
#include "shared/general/ui/FormStyle.h"
#include "session/login/mdl012.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FrmZeroDialog::FrmZeroDialog(int secTaskType, const QString& secMode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), SecMode(secMode), SecTaskType(secTaskType)
{
    setObjectName(QStringLiteral("FrmZeroDialog"));
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    const bool reports = secTaskType == 1 || secTaskType == 3;
    m_opt[0] = new QRadioButton(QStringLiteral("Actual"), frame);
    m_opt[3] = new QRadioButton(QStringLiteral("Accounting"), frame);
    m_opt[1] = new QRadioButton(reports ? QStringLiteral("All") : QStringLiteral("Both"), frame);
    auto* options = new QVBoxLayout(frame);
    for (int i : {0, 3, 1}) {
        m_opt[i]->setObjectName(QStringLiteral("OptZero_%1").arg(i));
        options->addWidget(m_opt[i]);
    }

    cmdOK = new QPushButton(QStringLiteral("&O.K"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(frame);
    outer->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, [this] { Display = false; });

    // The current mode's caption picks the button.
    const QString caption = mdl012::ChngModeDisplay(secMode, secTaskType);
    int selected = 1;
    if (caption.compare(QLatin1String("Actual"), Qt::CaseInsensitive) == 0)
        selected = 0;
    else if (caption.compare(QLatin1String("Accounting"), Qt::CaseInsensitive) == 0)
        selected = 3;
    m_opt[selected]->setChecked(true);
    m_opt[selected]->setFocus();
    mdlGeneral::SetFormStyle(this);
}

QRadioButton* FrmZeroDialog::OptZero(int index) const
{
    return index >= 0 && index < 4 ? m_opt[index] : nullptr;
}

void FrmZeroDialog::Confirm()
{
    int chosen = 1;
    if (m_opt[0]->isChecked())
        chosen = 0;
    else if (m_opt[3]->isChecked())
        chosen = 3;
    SecMode = mdl012::ModeOfChoice(chosen, SecTaskType);
    Display = true;
    accept();
}
