#pragma once
#include "masters/ItemPickSearch.h"
#include "shared/lists/ui/ItemPickList.h"
#include "shared/lists/ui/PickListDialog.h"
#include <QVariantList>

// "Select Item": the one modal pick list of items (and of groups, for the
// group pickers).  The caller presets gSelectedIcId (0, or the id to
// preselect), sets the public variables, calls FillGrid with its statement
// (whose last two parameters are the name and code patterns), shows it
// modally and reads gSelectedIcId, gSelectedItemCode, gSelectedItemName (and
// the discount globals) or Result() afterwards.  Cancel leaves 0.
//
// Typing in the code or name box moves to the first row that begins with
// the text (jump mode), or, when the company searches by contained text
// (gItemSearchByCode), runs the statement again with the typed text bound
// into its patterns.
class SelectItem_SSF : public PickListDialog, public ItemPickList {
    Q_OBJECT
public:
    explicit SelectItem_SSF(QWidget* parent = nullptr);
    ~SelectItem_SSF() override;

    bool NameOrCode = false;
    int StockCol = 0;  // 1 shows the closing stock (column 17)
    int PackCol = 0;   // 1 shows the pack (column 5)
    int SRateCol = 0;  // 1 shows the sale rate and MRP (15, 16)
    bool FrmHide = false;      // OK and Cancel hide the window, keeping its rows
    bool InvoiceEntry = false; // with sizes on, column 0 is Items.Item_ID

    void SetPackCol(int packCol) override { PackCol = packCol; }
    void FillGrid(const QString& sql, const QVariantList& params) override;
    // Re-queries for the typed text; box 0 gives the focus back to the code
    // box, 1 to the name box.
    void Filternames(const QString& text, int box);
    // Lays the columns out again.
    void CallResize();

    struct Choice {
        qint64 id = 0; // 0: none
        QString code;
        QString name;
    };
    Choice Result() const { return m_choice; }

    QPushButton* Command2 = nullptr; // O&K
    QPushButton* Command1 = nullptr; // &Cancel

    void setVisible(bool visible) override;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Run(const lists::Statement& st);
    void Refresh();
    void ChooseRow();
    void Cancel();
    void Close(int result);
    void TextTyped(QLineEdit* box);
    void Jump(QLineEdit* box);
    void SetCurrent(int row, bool select, bool toTop = false);
    void RowToBoxes(int row);
    void WriteBox(QLineEdit* box, const QString& text);
    void BuildIndexes();

    QString m_sql;
    QVariantList m_params;
    masters::JumpIndex m_codes;
    masters::JumpIndex m_names;
    Choice m_choice;
    bool m_busy = false;
};

namespace masters {
// Registers the item pick list under kItemPickListName.
void RegisterItemPickList();
} // namespace masters
