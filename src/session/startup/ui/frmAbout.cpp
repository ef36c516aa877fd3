#include "session/startup/ui/frmAbout.h"
#include "shared/general/ui/FormStyle.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVersionNumber>

namespace {
const char* const kMaker = "VJ Software Solutions";
const char* const kWebSite = "https://www.vjvendora.example";
} // namespace

QString frmAbout::VersionText()
{
    const QVersionNumber v = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return QStringLiteral("Version %1.%2.%3").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion());
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About VJ VENDORA+"));
    mdlGeneral::SetFormStyle(this);

    auto* product = new QLabel(QStringLiteral("VJ Vendora+"), this);
    QFont big = product->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    product->setFont(big);
    product->setStyleSheet(QStringLiteral("color: #1f3f8f;"));
    auto* tagline = new QLabel(QStringLiteral("Accounts, inventory and tax returns for trading firms"), this);
    lblVersion = new QLabel(VersionText(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    auto* developer = new QLabel(QStringLiteral("Developed by :  <b>%1</b>").arg(QLatin1String(kMaker)), this);

    auto* frame = new QGroupBox(QStringLiteral("Contact Information"), this);
    auto* contact = new QVBoxLayout(frame);
    const QString lines[6] = {
        {},
        QStringLiteral("E-mail :  support@vjvendora.example"),
        QStringLiteral("E-mail :  sales@vjvendora.example"),
        QStringLiteral("Customer Support :  Monday to Saturday, 9 AM to 7 PM"),
        QStringLiteral("Web site :  <a href=\"%1\">%1</a>").arg(QLatin1String(kWebSite)),
        QStringLiteral("Phone :  see the web site for your region"),
    };
    for (int i = 1; i <= 5; ++i) {
        Label2[i] = new QLabel(lines[i], frame);
        Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        contact->addWidget(Label2[i]);
    }
    Label2[4]->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(Label2[4], &QLabel::linkActivated, this, [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);

    auto* all = new QVBoxLayout(this);
    all->addWidget(product);
    all->addWidget(tagline);
    all->addWidget(lblVersion);
    all->addSpacing(6);
    all->addWidget(developer);
    all->addWidget(frame);
    all->addLayout(buttons);
}
