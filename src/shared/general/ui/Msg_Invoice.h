#pragma once
#include <QWidget>

class QFrame;
class QLabel;
class QProgressBar;

// The wait window of voucher saving and document loading.  Callers show it
// modeless, set its title, the texts of Label1 and Label2 and the range and
// value of PbBar as their work goes on, and unload it when they finish.
class Msg_Invoice : public QWidget {
    Q_OBJECT
public:
    static Msg_Invoice* Instance(); // loaded when it is not
    static bool IsLoaded();
    static void Unload();

    QFrame* Picture1;
    QProgressBar* PbBar;
    QLabel* Label1;
    QLabel* Label2;

private:
    Msg_Invoice();
};
