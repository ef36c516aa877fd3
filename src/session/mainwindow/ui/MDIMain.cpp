#include "session/mainwindow/ui/MDIMain.h"
#include "platform/msg/MsgBox.h"

#include <QMdiArea>
#include <QStatusBar>

MDIMain::MDIMain(QWidget* parent) : QMainWindow(parent), m_area(new QMdiArea(this))
{
    setWindowTitle(msg::DefaultTitle());
    m_area->setViewMode(QMdiArea::SubWindowView);
    m_area->setBackground(QColor(0xDE, 0xE4, 0xFE).darker(115));
    setCentralWidget(m_area);
    statusBar();
    resize(1024, 700);
}
