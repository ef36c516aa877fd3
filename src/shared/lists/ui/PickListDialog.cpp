#include "shared/lists/ui/PickListDialog.h"

#include "shared/lists/ui/PickListModel.h"
#include "shared/lists/ui/PickListView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

PickListDialog::PickListDialog(QWidget* parent, const QString& objectName, const QString& title,
                               const QString& recordsText)
    : QDialog(parent)
{
    picklistview::SetUpDialog(this, objectName, title);
    // Created in the order of the focus chain: the boxes, the grid, the buttons.
    Txt_Code = new QLineEdit(this);
    Txt_Code->setObjectName(QStringLiteral("Txt_Code"));
    Txt_Name = new QLineEdit(this);
    Txt_Name->setObjectName(QStringLiteral("Txt_Name"));
    Lbl_Records = new QLabel(recordsText, this);

    m_model = new PickListModel(this);
    FG_List = new QTableView(this);
    FG_List->setObjectName(QStringLiteral("FG_List"));
    picklistview::SetUp(FG_List, m_model);

    const picklistview::Buttons made = picklistview::MakeButtons(this);
    m_okButton = made.ok;
    m_cancelButton = made.cancel;
    Cmd_Refresh = made.refresh;
    Cmd_Help = made.help;
}

PickListDialog::~PickListDialog() = default;

int PickListDialog::CurrentRow() const
{
    return picklistview::CurrentRow(FG_List);
}

bool PickListDialog::CurrentRowSelected() const
{
    return picklistview::CurrentRowSelected(FG_List);
}
