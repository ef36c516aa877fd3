#include "shared/lists/ui/PickListView.h"

#include <QHeaderView>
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

} // namespace picklistview
