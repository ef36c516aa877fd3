#include "shared/general/ui/MdiChildren.h"

#include <QApplication>
#include <QHash>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace mdlGeneral {

QMdiArea* MainMdiArea()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(top))
            if (auto* area = qobject_cast<QMdiArea*>(main->centralWidget()))
                return area;
    return nullptr;
}

QWidget* ShowSingleChild(const QString& key, const std::function<QWidget*()>& make)
{
    static QHash<QString, QPointer<QWidget>> open;
    QPointer<QWidget>& w = open[key.toLower()];
    QMdiArea* area = MainMdiArea();
    if (!w) {
        w = make();
        if (!w)
            return nullptr;
        w->setAttribute(Qt::WA_DeleteOnClose);
        if (area) {
            QMdiSubWindow* sw = area->addSubWindow(w);
            sw->setAttribute(Qt::WA_DeleteOnClose);
        }
    }
    w->show();
    if (auto* sw = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        sw->showNormal();
        if (area)
            area->setActiveSubWindow(sw);
    }
    w->raise();
    w->activateWindow();
    return w;
}

} // namespace mdlGeneral
