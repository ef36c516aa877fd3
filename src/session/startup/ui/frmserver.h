#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;

// "Locate Database Server": the data folder, the one that holds the core
// database.  Accepted when the folder typed or chosen holds one; it is then
// saved as the installation's data location and gDataLocation points at it.
class frmserver : public QDialog {
    Q_OBJECT
public:
    explicit frmserver(QWidget* parent = nullptr);

    QLineEdit* txtpath;
    QToolButton* cmdserver;
    QPushButton* cmdok;
    QPushButton* Command1;

private:
    void cmdserver_Click();
    void cmdok_Click();
};
