#pragma once
#include <QDialog>

class QRadioButton;
class QPushButton;

// The view-mode chooser: "Actual", "Accounting" and "Both" (entry windows)
// or "All" (reports).  Set SecMode and SecTaskType before showing; after
// it closes, Display tells whether the user confirmed and SecMode holds the
// chosen mode.
class FrmZeroDialog : public QDialog {
    Q_OBJECT
public:
    FrmZeroDialog(int secTaskType, const QString& secMode, QWidget* parent = nullptr);

    int SecInvAcc = 0; // the accounts flag of the caller (not used here)
    QString SecMode;
    int SecTaskType = 0;
    bool Display = false;

    // The buttons by their number: 0 "Actual", 1 "Both"/"All", 3 "Accounting".
    QRadioButton* OptZero(int index) const;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void Confirm();
    QRadioButton* m_opt[4] = {nullptr, nullptr, nullptr, nullptr};
};
