#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// "Current Information": the open company, its financial years, the login
// date and the user.  What cannot be read is left empty.
class frminfo : public QDialog {
    Q_OBJECT
public:
    explicit frminfo(QWidget* parent = nullptr);

    QLabel* lblcname;
    QLabel* lblfy;
    QLabel* lbllogdt;
    QLabel* lbluser;
    QTableWidget* lstfy;
    QPushButton* Command1;

private:
    void Fill();
};
