#pragma once
#include <QMainWindow>

class QMdiArea;

// The main window: the menus, toolbar and status bar of the session, and
// the area where every child window opens.
class MDIMain : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIMain(QWidget* parent = nullptr);
    QMdiArea* Area() const { return m_area; }

private:
    QMdiArea* m_area;
};
