#include "shared/general/ui/FormStyle.h"
#include "shared/general/HouseStyle.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>
#include <cmath>

namespace mdlGeneral {

namespace {

void SetRole(QWidget* w, QPalette::ColorRole role, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

void SetFamily(QWidget* w, int pointSize = 0)
{
    QFont f = w->font();
    f.setFamilies(HouseFontFamilies());
    if (pointSize > 0)
        f.setPointSize(pointSize);
    w->setFont(f);
}

} // namespace

void SetFormStyle(QWidget* window)
{
    if (!window)
        return;
    const QColor back = VbColor(kFormBackColor);
    SetRole(window, QPalette::Window, back);
    window->setAutoFillBackground(true);

    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(c)) {
            c->setAutoFillBackground(false);
            SetRole(c, QPalette::Window, back);
            SetFamily(c);
        } else if (qobject_cast<QGroupBox*>(c) || qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c) ||
                   qobject_cast<QTabWidget*>(c)) {
            SetRole(c, QPalette::Window, back);
            SetFamily(c);
        } else if (qobject_cast<QPushButton*>(c)) {
            SetRole(c, QPalette::Button, back);
            SetFamily(c, kButtonPointSize);
        }
    }
}

namespace {

// Children whose place the program sets itself: on the window, a group box
// or a plain container, and not managed by a layout.
bool PlacedByHand(const QWidget* c, const QWidget* window)
{
    const QWidget* p = c->parentWidget();
    if (!p || c->isWindow() || p->layout())
        return false;
    if (p == window || qobject_cast<const QGroupBox*>(p))
        return true;
    const char* cls = p->metaObject()->className();
    return qstrcmp(cls, "QWidget") == 0 || qstrcmp(cls, "QFrame") == 0;
}

} // namespace

bool ScaleFormControls(QWidget* window, bool resizeSizes)
{
    if (!window)
        return false;
    const double twipsX = 1440.0 / window->logicalDpiX();
    const double twipsY = 1440.0 / window->logicalDpiY();
    if (window->width() * twipsX <= kLayoutBaseWidthTwips)
        return false;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!PlacedByHand(c, window))
            continue;
        const QRect g = c->geometry();
        const TwipRect r = ScaleLayout({g.x() * twipsX, g.y() * twipsY, g.width() * twipsX, g.height() * twipsY},
                                       resizeSizes);
        c->setGeometry(static_cast<int>(std::lround(r.left / twipsX)), static_cast<int>(std::lround(r.top / twipsY)),
                       static_cast<int>(std::lround(r.width / twipsX)),
                       static_cast<int>(std::lround(r.height / twipsY)));
    }
    return true;
}

} // namespace mdlGeneral
