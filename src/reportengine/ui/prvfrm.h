#pragma once
#include <QWidget>

class QPushButton;
namespace reports {
class ReportViewer;
struct ReportSpec;
}

// The preview window of designed reports: the engine's viewer in the house
// look, with "&Close" asking before the report goes.
class prvfrm : public QWidget {
    Q_OBJECT
public:
    explicit prvfrm(QWidget* parent = nullptr);

    reports::ReportViewer* Viewer() const { return m_viewer; }
    // Lays the report out and shows it; false (with the engine's message)
    // when it cannot be run.
    bool Run(const reports::ReportSpec& spec);
    // Asks "Do You want Close the Report? "; Yes closes the window.
    void CmdCancel_Click();

    QPushButton* CmdCancel = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    reports::ReportViewer* m_viewer = nullptr;
};
