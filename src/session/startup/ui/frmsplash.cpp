#include "session/startup/ui/frmsplash.h"
#include "session/startup/ui/frmAbout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

QPixmap frmsplash::Logo()
{
    const QSize size(460, 240);
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, size.height());
    bg.setColorAt(0, QColor(222, 228, 254));
    bg.setColorAt(1, QColor(160, 178, 236));
    p.fillRect(pm.rect(), bg);
    p.setPen(QPen(QColor(31, 63, 143), 2));
    p.drawRect(pm.rect().adjusted(1, 1, -2, -2));

    // The mark: two overlapping rounded squares with the initials.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(31, 63, 143));
    p.drawRoundedRect(QRectF(30, 62, 92, 92), 14, 14);
    p.setBrush(QColor(238, 140, 40));
    p.drawRoundedRect(QRectF(86, 118, 44, 44), 8, 8);
    QFont mark(QStringLiteral("DejaVu Sans"), 30, QFont::Bold);
    p.setFont(mark);
    p.setPen(Qt::white);
    p.drawText(QRectF(30, 62, 92, 86), Qt::AlignCenter, QStringLiteral("VJ"));
    p.drawText(QRectF(86, 114, 44, 44), Qt::AlignCenter, QStringLiteral("+"));

    QFont title(QStringLiteral("DejaVu Sans"), 26, QFont::Bold);
    p.setFont(title);
    p.setPen(QColor(31, 63, 143));
    p.drawText(QRectF(150, 64, 300, 48), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VJ Vendora+"));
    QFont sub(QStringLiteral("DejaVu Sans"), 10);
    p.setFont(sub);
    p.setPen(QColor(40, 48, 80));
    p.drawText(QRectF(152, 112, 300, 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Accounts, inventory and tax returns\nfor trading firms"));
    p.drawText(QRectF(20, size.height() - 34, size.width() - 40, 20), Qt::AlignLeft | Qt::AlignVCenter,
               frmAbout::VersionText());
    p.drawText(QRectF(20, size.height() - 34, size.width() - 40, 20), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Loading ..."));
    return pm;
}

frmsplash::frmsplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmsplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    ImgLogo = new QLabel(this);
    ImgLogo->setObjectName(QStringLiteral("ImgLogo"));
    ImgLogo->setPixmap(Logo());
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(ImgLogo);
    adjustSize();
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void frmsplash::CloseOnFirstActivation(QWidget* mainWindow)
{
    m_main = mainWindow;
    if (m_main)
        m_main->installEventFilter(this);
}

void frmsplash::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void frmsplash::mousePressEvent(QMouseEvent*) { close(); }

bool frmsplash::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_main && e->type() == QEvent::WindowActivate) {
        m_main->removeEventFilter(this);
        m_main = nullptr;
        close();
    }
    return false;
}
