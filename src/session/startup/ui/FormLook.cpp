#include "session/startup/ui/FormLook.h"

#include <QPalette>
#include <QWidget>

namespace startupui {

void SetFormStyle(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(222, 228, 254));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace startupui
