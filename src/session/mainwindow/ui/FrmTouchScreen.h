#pragma once
#include <QWidget>

class MDIMain;
class QFrame;
class QLabel;
class QPushButton;

// The touch-screen launcher: five group buttons on the left, up to ten big
// option buttons on the right, each running a menu entry of the main window
// exactly as the menu does (routes::TouchGroups).  A button whose entry's
// window is not registered is disabled.
class FrmTouchScreen : public QWidget {
    Q_OBJECT
public:
    explicit FrmTouchScreen(MDIMain& main, QWidget* parent = nullptr);

    // Resets the option buttons to the Masters group.
    void Load_Captions_TagValue() { LoadGroup(0); }
    // Fills the option buttons with group g (0 Masters, 1 Activities,
    // 2 Stock Reports, 3 Registers, 4 Financial Reports).
    void LoadGroup(int g);
    // Runs the entry of an option button's tag; false for a tag of none.
    bool Dispatch(const QString& tag);

    QFrame* Fra_Top;
    QLabel* lblCOmpanyname;
    QLabel* pctlogo;
    QFrame* Fra_Left;
    QPushButton* groupButtons[5] = {};
    QFrame* Fra_Right;
    QPushButton* cmdOpt[10] = {};

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void FitCaptions();
    MDIMain& m_main;
};
