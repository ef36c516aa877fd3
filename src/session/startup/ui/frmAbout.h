#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// "About VJ VENDORA+": the version and the maker's contact details.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // "Version 1.0.0" from the application's version.
    static QString VersionText();

    QLabel* lblVersion;
    QLabel* Label2[6] = {}; // 1..5: contact lines; 4 is the web site
    QPushButton* cmdOK;
};
