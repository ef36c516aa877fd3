#pragma once
#include "shared/lists/PickListQuery.h"
#include "shared/lists/ui/PickListDialog.h"

// "Select Account": the modal pick list of accounts, and with the same
// window of salesmen, areas, serial numbers and bill numbers.  The caller
// presets gSelectedId (0, or the id already on its screen, which is then
// preselected), sets the public variables, calls FillGrid with its query,
// shows the window modally with Pick(), which hands back the chosen row (a
// struct; chosen false on Cancel).  For the callers that read them, the
// choice is also set into gSelectedId, gSelectedCode and gSelectedName:
// after a cancel gSelectedId is 0 (with FormHide: as the caller preset it)
// and the two texts keep their values.
//
// Keys: Enter (or OK, or a double-click) chooses the selected row, Esc
// cancels, F5 refreshes, Down moves from a filter box into the list.
// Typing in the code or name box either moves to the first row that begins
// with the text, or, when the company searches by contained text
// (gItemSearchByCode), runs the query again for rows whose name or code
// contains it.
class SelectAcnt_SSF : public PickListDialog {
    Q_OBJECT
public:
    explicit SelectAcnt_SSF(QWidget* parent = nullptr);
    ~SelectAcnt_SSF() override;

    // 0 accounts, 1 salesmen, 2 areas, 5 serial numbers, 6 bill numbers.
    int SearchType = 0;
    bool AccountOnly = false; // no place column; the name takes the width
    bool WithBal = false;     // show the balance column (4)
    bool Acttinno = false;    // show the VAT TIN column (6)
    // An SQL condition on the account query's columns, written in the
    // program, such as "Act_type = ?", applied to account lists; its values
    // go into FilterParams, never into the text.
    QString Filterstring;
    QVariantList FilterParams;
    bool FormHide = false; // OK and Cancel hide the window, keeping its rows
    bool Loaded = false;   // set by every fill; the first fill preselects
    int myRptID = 0;       // 15001 (serial tracking): the name box only positions

    // Fills the list from the caller's query: accounts in the company's
    // order (by name or by code), other kinds as the query gives them.
    // False (reported, list unchanged) when the query fails.
    bool FillGrid(const lists::PickQuery& query);
    // Shows the window modally and hands back the choice.
    lists::PickResult Pick();
    // The choice of the last OK or Cancel.
    const lists::PickResult& Result() const { return m_result; }
    // Runs the caller's query again with a contained-text condition on name
    // or code (codeOrName 0 from the code box, 1 from the name box); other
    // kinds reload the whole list.
    void Filternames(const QString& cond, int codeOrName);
    // Shows the contact details of the account of the current row.
    void Account_ContactDetails();

    // The controls besides the shared ones.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* LblPhone = nullptr;
    QLabel* lblarea = nullptr;
    QPushButton* Cmd_Cancel = nullptr;
    QPushButton* Cmd_OK = nullptr;

    void setVisible(bool visible) override;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    bool Refill(const QString& typed);
    void ChooseRow();
    void Cancel();
    void Refresh();
    void Unload(int result);
    void TextTyped(QLineEdit* box);
    void PrefixSearch(QLineEdit* box);
    void SetCurrent(int row, bool select, bool toTop = false);
    void SelectCurrent();
    void RowClicked(const QModelIndex& index);
    void LayoutColumns();
    void ApplyKind(bool afterFill);
    void WriteBox(QLineEdit* box, const QString& text);

    lists::PickQuery m_source;
    bool m_haveSource = false;
    bool m_rowChosen = false;
    bool m_writing = false; // the list itself writes into a filter box
    int m_searchByCode = 0;
    lists::PickResult m_result;
};
