#pragma once
#include <QDialog>
#include <functional>

class QGroupBox;
class QListWidget;
class QPushButton;

// Choose one of the logged-in user's active companies: to open it (the
// window closes first, then the company opens) or, with the caption
// kDeleteCaption, to delete it (the window stays while nothing was deleted).
class frmusec : public QDialog {
    Q_OBJECT
public:
    static inline const QString kOpenCaption = QStringLiteral("Choose a Company to Open");
    static inline const QString kDeleteCaption = QStringLiteral("Choose a Company to Delete");

    explicit frmusec(QWidget* parent = nullptr);

    // Open Company: "Companies not Found!" when the core database has none,
    // else the chooser.  True when a company was opened.
    static bool OpenCompany(QWidget* parent);

    QGroupBox* Frame1;
    QListWidget* List1;
    QGroupBox* Frame2;
    QPushButton* cmdok;
    QPushButton* CmdCancel;

    // True when the delete mode's routine deleted the chosen company.
    bool deleted = false;
    // The delete routine of the delete mode: true when it deleted the company.
    std::function<bool(const QString& companyName)> deleteCompany;
    // True when the open of the chosen company succeeded.
    bool opened = false;

private:
    void Fill();
    void cmdok_Click();
};
