#pragma once
// A picture of a main window with its menus opened one by one below it.
#include <QImage>
#include <QList>
#include <QMenu>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace menushots {

inline QImage WithMenus(QWidget* main, const QList<QMenu*>& menus)
{
    const QImage top = main->grab().toImage();
    QList<QImage> shots;
    for (QMenu* m : menus) {
        m->ensurePolished();
        m->resize(m->sizeHint());
        shots << m->grab().toImage();
    }
    int width = 0, height = 0;
    for (const QImage& m : shots) {
        width += m.width() + 8;
        height = std::max(height, m.height());
    }
    QImage out(std::max(top.width(), width), top.height() + height + 8, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, top);
    int x = 0;
    for (const QImage& m : shots) {
        p.drawImage(x, top.height() + 8, m);
        x += m.width() + 8;
    }
    return out;
}

} // namespace menushots
