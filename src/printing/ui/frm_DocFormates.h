#pragma once
#include "printing/DocFormats.h"

#include <QDialog>
#include <vector>

class QListWidget;
class QPushButton;

namespace db {
class Connection;
}

// "Select a Bill Format for Printing": the layouts a document can print on,
// the given one preselected (else the first).  OK takes the chosen one into
// DocFormat (Printtype 0, designed text layouts) or Win_Format (Printtype 1,
// the report engine's layout titles); Cancel changes nothing.  Printer_Name
// goes through unchanged.
class frm_DocFormates : public QDialog {
    Q_OBJECT
public:
    explicit frm_DocFormates(QWidget* parent = nullptr);

    int DocFormat = 0;
    int Printtype = 0;
    QString Win_Format;
    QString Printer_Name;

    // Fills the list for Printtype (core: designed layouts; company: titles).
    void Load(db::Connection& core, db::Connection& company);

    QListWidget* LstFormats = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The layout a designed document prints on: the chooser shown modally
    // over parent, the current one back on Cancel.
    static int ChooseDesignedLayout(QWidget* parent, db::Connection& core, db::Connection& company, int current);

private:
    void OnOk();
    std::vector<docformats::Choice> m_choices;
};
