#pragma once
#include <QDate>
#include <QDialog>

class QDateEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;

// Where the transaction date dialog writes its answer: the caller (the
// document register) holds these two fields.
struct SelectDateTarget {
    qint16 SDateType = 0; // -1 cancelled, 0 each keeps its own date, 1 all take SDate
    QDate SDate;
};

// Asks, before scheduled transactions are posted, which date the new
// documents take: each transaction's own date, or one date chosen here
// (gFyStart .. gLoginDate).  OK writes SDateType 0, or 1 and SDate; Cancel
// (and Esc) writes -1; closing the window writes nothing.
class Frm_SelectDate : public QDialog {
    Q_OBJECT
public:
    explicit Frm_SelectDate(QWidget* parent = nullptr);

    SelectDateTarget* Frm = nullptr;

    QGroupBox* Fra_Date;
    QRadioButton* OPtDate[2];
    QDateEdit* Dtp_Date;
    QPushButton* cmdok;
    QPushButton* cmdcancel;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void OnOk();
    void OnCancel();
};
