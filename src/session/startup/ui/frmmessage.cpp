#include "session/startup/ui/frmmessage.h"
#include "shared/general/ui/FormStyle.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

frmmessage::frmmessage(const QString& company, const QDate& fyStart, const QDate& fyEnd, const QString& shortName,
                       bool* loginnow, QWidget* parent)
    : QDialog(parent), m_loginnow(loginnow)
{
    setObjectName(QStringLiteral("frmmessage"));
    setWindowTitle(QStringLiteral("New Company Creation"));
    mdlGeneral::SetFormStyle(this);

    auto* frame = new QGroupBox(this);
    auto value = [frame](const char* name, const QString& text) {
        auto* l = new QLabel(text, frame);
        l->setObjectName(QLatin1String(name));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    const QLocale en(QLocale::English);
    const QString fmt = QStringLiteral("dd/MMM/yyyy");
    lacmp = value("lacmp", company);
    lafin = value("lafin", en.toString(fyStart, fmt) + QStringLiteral(" - ") + en.toString(fyEnd, fmt));
    lashrt = value("lashrt", shortName);
    auto* form = new QFormLayout(frame);
    form->addRow(QStringLiteral("Company"), lacmp);
    form->addRow(QStringLiteral("Financial Year"), lafin);
    form->addRow(QStringLiteral("Short Name"), lashrt);

    auto* text = new QLabel(QStringLiteral("New Company has been Created with above Parameters."), this);

    cmdok = new QPushButton(QStringLiteral("O&K"), this);
    cmdok->setObjectName(QStringLiteral("cmdok"));
    cmdlogon = new QPushButton(QStringLiteral("&Logon Now"), this);
    cmdlogon->setObjectName(QStringLiteral("cmdlogon"));
    cmdlogon->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdlogon);
    buttons->addWidget(cmdok);

    auto* all = new QVBoxLayout(this);
    all->addWidget(frame);
    all->addWidget(text);
    all->addLayout(buttons);

    connect(cmdok, &QPushButton::clicked, this, [this] {
        if (m_loginnow)
            *m_loginnow = false;
        accept();
    });
    connect(cmdlogon, &QPushButton::clicked, this, [this] {
        if (m_loginnow)
            *m_loginnow = true;
        accept();
    });
}
