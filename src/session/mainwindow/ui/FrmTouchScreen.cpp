#include "session/mainwindow/ui/FrmTouchScreen.h"
#include "session/mainwindow/MenuRoutes.h"
#include "session/mainwindow/ui/MDIMain.h"
#include "shared/general/SessionState.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Css(const QColor& c) { return c.name(); }

// The launcher's picture: the program's mark on the top frame.
QPixmap Logo()
{
    QPixmap pm(96, 96);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(128, 0, 0));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(4, 4, 88, 88), 16, 16);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(40);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 96, 96), Qt::AlignCenter, QStringLiteral("VJ"));
    return pm;
}

} // namespace

FrmTouchScreen::FrmTouchScreen(MDIMain& main, QWidget* parent) : QWidget(parent), m_main(main)
{
    setObjectName(QStringLiteral("FrmTouchScreen"));
    setWindowTitle(QStringLiteral("Touch Screen"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("FrmTouchScreen { background: %1; }").arg(Css(QColor(222, 228, 254))));

    Fra_Top = new QFrame(this);
    Fra_Top->setObjectName(QStringLiteral("Fra_Top"));
    Fra_Top->setStyleSheet(QStringLiteral("#Fra_Top { background: %1; }").arg(Css(QColor(192, 192, 192))));
    pctlogo = new QLabel(Fra_Top);
    pctlogo->setPixmap(Logo());
    pctlogo->setAlignment(Qt::AlignCenter);
    lblCOmpanyname = new QLabel(QStringLiteral(".."), Fra_Top);
    lblCOmpanyname->setObjectName(QStringLiteral("lblCOmpanyname"));
    QFont cf(QStringLiteral("Times New Roman"));
    cf.setPointSizeF(21.75);
    cf.setBold(true);
    lblCOmpanyname->setFont(cf);
    lblCOmpanyname->setStyleSheet(
        QStringLiteral("color: %1; background: %2; padding: 6px 14px;").arg(Css(QColor(128, 0, 0)), Css(QColor(222, 228, 254))));
    auto* top = new QHBoxLayout(Fra_Top);
    top->addWidget(pctlogo);
    top->addWidget(lblCOmpanyname, 1);

    Fra_Left = new QFrame(this);
    Fra_Left->setObjectName(QStringLiteral("Fra_Left"));
    Fra_Left->setStyleSheet(QStringLiteral("#Fra_Left { background: %1; }").arg(Css(QColor(192, 192, 255))));
    auto* left = new QVBoxLayout(Fra_Left);
    QFont gf(QStringLiteral("Tahoma"));
    gf.setPointSize(12);
    gf.setBold(true);
    const QList<routes::TouchGroup>& groups = routes::TouchGroups();
    for (int g = 0; g < groups.size() && g < 5; ++g) {
        auto* b = new QPushButton(groups[g].caption, Fra_Left);
        b->setObjectName(groups[g].name);
        b->setFont(gf);
        b->setMinimumSize(250, 49);
        b->setStyleSheet(QStringLiteral("background: %1;").arg(Css(QColor(222, 228, 254))));
        connect(b, &QPushButton::clicked, this, [this, g] {
            LoadGroup(g);
            cmdOpt[0]->setFocus();
        });
        groupButtons[g] = b;
        left->addWidget(b);
    }
    left->addStretch(1);

    Fra_Right = new QFrame(this);
    Fra_Right->setObjectName(QStringLiteral("Fra_Right"));
    Fra_Right->setStyleSheet(QStringLiteral("#Fra_Right { background: %1; }").arg(Css(QColor(192, 255, 255))));
    auto* right = new QGridLayout(Fra_Right);
    QFont of(QStringLiteral("Times New Roman"));
    of.setPointSizeF(15.75);
    of.setBold(true);
    for (int i = 0; i < 10; ++i) {
        auto* b = new QPushButton(QStringLiteral("Accounts"), Fra_Right);
        b->setObjectName(QStringLiteral("cmdOpt%1").arg(i));
        b->setFont(of);
        b->setMinimumSize(250, 49);
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; } QPushButton:disabled { color: #9a8c80; }")
                             .arg(Css(QColor(255, 224, 192))));
        connect(b, &QPushButton::clicked, this, [this, b] { Dispatch(b->property("Tag").toString()); });
        cmdOpt[i] = b;
        right->addWidget(b, i / 2, i % 2);
    }
    right->setRowStretch(5, 1);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(Fra_Left);
    body->addWidget(Fra_Right, 1);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);
    all->addWidget(Fra_Top);
    all->addLayout(body, 1);
    LoadGroup(0);
    resize(900, 560);
}

void FrmTouchScreen::LoadGroup(int g)
{
    const QList<routes::TouchGroup>& groups = routes::TouchGroups();
    if (g < 0 || g >= groups.size())
        return;
    for (QPushButton* b : cmdOpt)
        b->setVisible(false);
    const routes::TouchGroup& group = groups.at(g);
    for (int i = 0; i < group.buttons.size() && i < 10; ++i) {
        cmdOpt[i]->setText(group.buttons.at(i).caption);
        cmdOpt[i]->setProperty("Tag", QString::number(group.tagBase + i + 1));
        cmdOpt[i]->setEnabled(m_main.EntryAvailable(group.buttons.at(i).entry));
        cmdOpt[i]->setVisible(true);
    }
    FitCaptions();
}

void FrmTouchScreen::FitCaptions()
{
    // The designed face, a step smaller where a long caption would not fit
    // its button.
    for (QPushButton* b : cmdOpt) {
        QFont f = b->font();
        f.setPointSizeF(15.75);
        const int room = std::max(b->width(), b->minimumWidth()) - 16;
        while (f.pointSizeF() > 9 && QFontMetrics(f).horizontalAdvance(b->text()) > room)
            f.setPointSizeF(f.pointSizeF() - 0.75);
        b->setFont(f);
    }
}

bool FrmTouchScreen::Dispatch(const QString& tag)
{
    const QString entry = routes::TouchEntry(tag);
    if (entry.isEmpty())
        return false;
    m_main.RunEntry(entry);
    return true;
}

void FrmTouchScreen::resizeEvent(QResizeEvent* e)
{
    // Every resize, the first when it shows included, starts again from the
    // Masters group with the open company's name.
    Load_Captions_TagValue();
    lblCOmpanyname->setText(gCompanyName.isEmpty() ? QStringLiteral("..") : gCompanyName);
    QWidget::resizeEvent(e);
    layout()->activate();
    FitCaptions();
}
