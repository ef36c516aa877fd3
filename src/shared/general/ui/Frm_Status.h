#pragma once
#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QFrame;

// The progress window of long runs: a caption, a bar and the percentage
// done.  One window serves the whole program; mdlGeneral::ShowStatus loads
// and shows it, StepStatus advances it, CloseStatus unloads it.
class Frm_Status : public QWidget {
    Q_OBJECT
public:
    // The one window, loaded when it is not.
    static Frm_Status* Instance();
    static bool IsLoaded();
    static void Unload();

    // Advances the bar (not past its maximum), writes the percentage when it
    // is shown, and lets the window repaint now and then, so that a long run
    // keeps it current.
    void Step(int steps = 1);
    // Repaints the window now.
    void Refresh();

    QLabel* Lbl_Caption;
    QProgressBar* PB;
    QLabel* LblValue;
    QFrame* Shape1;

private:
    Frm_Status();
    QElapsedTimer m_lastPaint;
};

namespace mdlGeneral {
// Makes ShowStatus, StepStatus, SetStatusCaption and CloseStatus drive
// Frm_Status (called once by each program).
void InstallStatusWindow();
} // namespace mdlGeneral
