#include "session/mainwindow/ui/MDIMain.h"
#include "platform/msg/MsgBox.h"
#include "session/company/clsCompany.h"
#include "session/startup/Startup.h"

#include <QDate>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>

MDIMain::MDIMain(QWidget* parent) : QMainWindow(parent), m_area(new QMdiArea(this))
{
    setObjectName(QStringLiteral("mainfrm"));
    setWindowTitle(msg::DefaultTitle());
    m_area->setViewMode(QMdiArea::SubWindowView);
    m_area->setBackground(QColor(0xDE, 0xE4, 0xFE).darker(115));
    setCentralWidget(m_area);

    QStatusBar* sb = statusBar();
    sb->setObjectName(QStringLiteral("sb"));
    sb->setSizeGripEnabled(true);
    for (int i = 0; i < kPanels; ++i) {
        auto* l = new QLabel(sb);
        l->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setContentsMargins(4, 0, 4, 0);
        l->setVisible(false);
        if (i == 0)
            sb->addWidget(l, 1);
        else
            sb->addPermanentWidget(l);
        m_panels[i] = l;
    }
    SetPanelText(1, QStringLiteral("Ready ... "));
    SetPanelText(7, startup::StatusDate(QDate::currentDate()));

    gCompanyOpenUi.setCaption = [this](const QString& caption) { setWindowTitle(caption); };
    gCompanyOpenUi.setLoginDate = [this](const QDate& d) { SetPanelText(6, startup::StatusDate(d)); };
    resize(1024, 700);
}

MDIMain::~MDIMain()
{
    gCompanyOpenUi.setCaption = nullptr;
    gCompanyOpenUi.setLoginDate = nullptr;
}

QLabel* MDIMain::Panel(int n) const { return n >= 1 && n <= kPanels ? m_panels[n - 1] : nullptr; }

void MDIMain::SetPanelText(int n, const QString& text)
{
    if (QLabel* l = Panel(n)) {
        l->setText(text);
        l->setVisible(n == 1 || !text.isEmpty());
    }
}
