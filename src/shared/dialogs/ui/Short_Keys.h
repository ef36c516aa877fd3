#pragma once
#include <QDialog>

class QPushButton;
class QTreeWidget;

// The list of an entry screen's shortcut keys (Ctrl+F1).  One window serves
// the program; it stays open (modeless) until the user closes it, and a
// second Ctrl+F1 refills it.
class Short_Keys : public QDialog {
    Q_OBJECT
public:
    // The one window, loaded when it is not (with the caption "Short cut
    // Keys for " and the list mTask_ID, which is 0, so empty).
    static Short_Keys* Instance();
    static bool IsLoaded();

    // Fills the list with shortcut list 1, 2 or 3 (clsGeneral::ShortKeyList),
    // loading the window when it is not; any other number changes nothing.
    static void Form_Keys(int listNo);

    QTreeWidget* LV_Keys;
    QPushButton* Cmd_Close;
    qint16 mTask_ID = 0;

private:
    Short_Keys();
    void FillList(int listNo);
};
