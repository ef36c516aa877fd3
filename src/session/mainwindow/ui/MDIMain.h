#pragma once
#include <QMainWindow>

class QLabel;
class QMdiArea;

// The main window: the menus, toolbar and status bar of the session, and
// the area where every child window opens.
class MDIMain : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIMain(QWidget* parent = nullptr);
    ~MDIMain() override;
    QMdiArea* Area() const { return m_area; }

    // Status bar panels, numbered from 1: 1 the progress and help line,
    // 2 the user, 6 the working (login) date, 7 today's date.  A panel
    // shows once it has text.
    static constexpr int kPanels = 7;
    QLabel* Panel(int n) const;
    void SetPanelText(int n, const QString& text);

private:
    QMdiArea* m_area;
    QLabel* m_panels[kPanels] = {};
};
