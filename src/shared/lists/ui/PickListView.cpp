#include "shared/lists/ui/PickListView.h"

#include "shared/controls/ui/KeyFilters.h"
#include "shared/general/ui/FormStyle.h"

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace picklistview {

double TwipsPerPixel(const QWidget* w)
{
    const double dpi = w->logicalDpiX() > 0 ? w->logicalDpiX() : 96;
    return 1440.0 / dpi;
}

void SetUp(QTableView* view, QAbstractItemModel* model, int headerTwips)
{
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setSectionsClickable(false);
    view->horizontalHeader()->setFixedHeight(int(headerTwips / TwipsPerPixel(view)));
    view->horizontalHeader()->setStretchLastSection(false);
}

int CurrentRow(const QTableView* view)
{
    const QModelIndex i = view->selectionModel()->currentIndex();
    return i.isValid() ? i.row() : -1;
}

bool CurrentRowSelected(const QTableView* view)
{
    const int r = CurrentRow(view);
    return r >= 0 && view->selectionModel()->isRowSelected(r, QModelIndex());
}

void SetCurrent(QTableView* view, int row, int col, bool select, bool toTop)
{
    QAbstractItemModel* m = view->model();
    if (row < 0 || row >= m->rowCount())
        return;
    const QModelIndex idx = m->index(row, col);
    QItemSelectionModel* sm = view->selectionModel();
    if (select) {
        sm->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        sm->clearSelection();
        sm->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
    }
    view->scrollTo(idx, toTop ? QAbstractItemView::PositionAtTop : QAbstractItemView::EnsureVisible);
}

void SetUpDialog(QDialog* dialog, const QString& objectName, const QString& title)
{
    dialog->setObjectName(objectName);
    dialog->setWindowTitle(title);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setModal(true);
}

Buttons MakeButtons(QWidget* parent)
{
    Buttons b;
    b.ok = new QPushButton(QStringLiteral("O&K"), parent);
    b.cancel = new QPushButton(QStringLiteral("&Cancel"), parent);
    b.refresh = new QPushButton(QStringLiteral("&Refresh"), parent);
    b.help = new QPushButton(QStringLiteral("&Help"), parent);
    b.ok->setDefault(true);
    for (QPushButton* each : {b.ok, b.cancel, b.refresh, b.help})
        each->setAutoDefault(false);
    return b;
}

void WatchKeys(QWidget* dialog, QLineEdit* codeBox, QLineEdit* nameBox)
{
    dialog->installEventFilter(dialog);
    for (QWidget* w : dialog->findChildren<QWidget*>())
        w->installEventFilter(dialog);
    Stnd_Varables::AttachNameFilter(codeBox, true, true, true);
    Stnd_Varables::AttachNameFilter(nameBox, true, true, false);
    mdlGeneral::SetFormStyle(dialog);
}

void ApplyColumnWidths(QTableView* view, const QList<int>& widthsTwips, double twipsPerPixel)
{
    for (int c = 0; c < widthsTwips.size(); ++c) {
        view->setColumnHidden(c, widthsTwips[c] <= 0);
        if (widthsTwips[c] > 0)
            view->setColumnWidth(c, int(widthsTwips[c] / twipsPerPixel + 0.5));
    }
}

void FocusBox(QLineEdit* box)
{
    box->setFocus(Qt::OtherFocusReason);
    box->deselect();
    box->end(false);
}

} // namespace picklistview
