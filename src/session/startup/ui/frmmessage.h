#pragma once
#include <QDate>
#include <QDialog>

class QLabel;
class QPushButton;

// "New Company Creation": the company just made, and whether to log on to
// it now.  The buttons set *loginnow (Logon Now: true, OK: false); closing
// the window otherwise leaves it as it was.
class frmmessage : public QDialog {
    Q_OBJECT
public:
    frmmessage(const QString& company, const QDate& fyStart, const QDate& fyEnd, const QString& shortName,
               bool* loginnow, QWidget* parent = nullptr);

    QLabel* lacmp;
    QLabel* lafin;
    QLabel* lashrt;
    QPushButton* cmdok;
    QPushButton* cmdlogon;

private:
    bool* m_loginnow;
};
